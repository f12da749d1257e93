/*
 * Turns a '|'-separated list of description and pattern pairs into Qt's ";;"-separated save-dialog
 * filter string.
 */
#include "SaveFilter.h"

#include <QStringList>

QString QtSaveFilter(const char* filter)
{
    const QStringList parts = QString::fromLatin1(filter).split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs, so a trailing unpaired part is dropped: "A|*.a|B" gives only "A
    // (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Everything from the first " (" is cut, so "Text (*.txt)" becomes "Text" before Qt's own
        // pattern list is appended.
        const qsizetype paren = description.indexOf(QLatin1String(" ("));
        if (paren >= 0)
            description.truncate(paren);
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        out << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return out.join(QStringLiteral(";;"));
}
