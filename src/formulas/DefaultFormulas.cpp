/*
 * Supplies the built-in formula set from a Qt resource and keeps an installed copy in the user's
 * data folder. LoadInstalledFormulas ties the steps together: install when missing, load, and when
 * a readable file fails to load, set it aside and fall back to the built-in set.
 */
#include "DefaultFormulas.h"

#include "ColorFormula.h"
#include "DamagedFile.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    SafeWriteFile(fileName, data);
}

QString InstallDefaultFormulasIfMissing()
{
    const QString fileName = InstalledFormulaFileName();
    if (!QFileInfo::exists(fileName))
        WriteDefaultFormulas(fileName);
    return fileName;
}

TInstalledFormulas LoadInstalledFormulas(TColorFormulaList& list)
{
    TInstalledFormulas result;
    result.FileName = InstallDefaultFormulasIfMissing();
    QStringList messages;
    // A load failure on a file that still opens means it could not be parsed or was refused; only
    // that case reaches the set-aside path, while an unopenable file is merely reported.
    if (list.LoadFromFile(result.FileName, false, &messages) || !QFile(result.FileName).open(QIODevice::ReadOnly)) {
        result.Messages = messages;
        return result;
    }
    // An empty name means the file could not be moved and stays in place.
    const QString keptAs = SetAsideDamagedFile(result.FileName);
    result.DamagedMessage = DamagedFileMessage(QStringLiteral("formula file"), result.FileName,
        messages.join(QLatin1Char('\n')), keptAs, QStringLiteral("the default formulas"));
    if (keptAs.isEmpty()) {
        // Left in place (its folder is read-only): the built-in set from memory.
        list.LoadFromData(DefaultFormulaData(), false, &result.Messages);
        return result;
    }
    // Rewriting and then loading from disk keeps the list equal to the file that later saves
    // replace; this throws when the write fails.
    WriteDefaultFormulas(result.FileName);
    list.LoadFromFile(result.FileName, false, &result.Messages);
    return result;
}
