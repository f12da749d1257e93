#include "DefaultFormulas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

QByteArray DefaultFormulaData()
{
    QFile resource(QStringLiteral(":/Formulas"));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("The built-in formula resource is missing");
    return resource.readAll();
}

QString InstalledFormulaFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Formulas.cff");
}

void WriteDefaultFormulas(const QString& fileName)
{
    const QByteArray data = DefaultFormulaData();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
}

QString InstallDefaultFormulasIfMissing()
{
    const QString fileName = InstalledFormulaFileName();
    if (!QFileInfo::exists(fileName))
        WriteDefaultFormulas(fileName);
    return fileName;
}
