// The installed formula file at start-up: written from the built-in set when missing; a
// file that cannot be parsed is kept under a new name and the built-in set takes its place;
// a file with an unreadable formula is read in part and left where it is.

#include "TestMain.h"

#include "FileFixture.h"

#include "ColorFormula.h"
#include "DefaultFormulas.h"
#include "FormulaFile.h"

#include <QFile>

namespace {

// Counts the formulas in the bundled resource, so these tests follow the built-in set without a
// fixed number.
int DefaultCount()
{
    TColorFormulaList list;
    list.LoadFromData(DefaultFormulaData(), false);
    return list.Count();
}

} // namespace

class TestInstalledFormulas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function; removing the installed file and its ".damaged"
    // copy makes every test start with neither.
    void init()
    {
        const QString file = InstalledFormulaFileName();
        for (const QString& f : {file, file + QStringLiteral(".damaged")})
            QFile::remove(f);
    }

    // With no file present, LoadInstalledFormulas writes the resource bytes under the installed
    // name, loads them and leaves both message fields empty.
    void missingFileIsInstalled()
    {
        TColorFormulaList list;
        const TInstalledFormulas loaded = LoadInstalledFormulas(list);
        QCOMPARE(loaded.FileName, InstalledFormulaFileName());
        QCOMPARE(testsupport::FileContent(loaded.FileName), DefaultFormulaData());
        QCOMPARE(list.Count(), DefaultCount());
        QVERIFY(loaded.Messages.isEmpty());
        QVERIFY(loaded.DamagedMessage.isEmpty());
    }

    void unparsableFileIsSetAside()
    {
        const QString file = InstalledFormulaFileName();
        // A first load creates the installed file, which is then overwritten with the first 3000
        // resource bytes, leaving the XML unclosed.
        LoadInstalledFormulasOnce();
        const QByteArray damaged = DefaultFormulaData().left(3000);  // cut off in the middle
        QVERIFY(testsupport::PutFile(file, damaged));
        TColorFormulaList list;
        const TInstalledFormulas loaded = LoadInstalledFormulas(list);
        QVERIFY2(loaded.DamagedMessage.startsWith(QStringLiteral("The formula file \"%1\" could not be read.\nError on line:").arg(file)),
            qPrintable(loaded.DamagedMessage));
        // The damaged bytes move to ".damaged" unchanged and the defaults take the original name.
        // The report goes only to DamagedMessage, not to Messages.
        QVERIFY(loaded.DamagedMessage.endsWith(
            QStringLiteral("It was kept as \"%1.damaged\". Tintora uses the default formulas.").arg(file)));
        QCOMPARE(testsupport::FileContent(file + QStringLiteral(".damaged")), damaged);
        QCOMPARE(testsupport::FileContent(file), DefaultFormulaData());
        QCOMPARE(list.Count(), DefaultCount());
        QVERIFY(loaded.Messages.isEmpty());
    }

    void unreadableFormulaIsReportedOnly()
    {
        const QString file = InstalledFormulaFileName();
        LoadInstalledFormulasOnce();
        QByteArray text = DefaultFormulaData();
        const qsizetype second = text.indexOf("<Formula ", text.indexOf("<Formula ") + 1);
        // Adding 9, the length of HueBase=", puts the "x" just inside the quotes of the second
        // formula's first HueBase. So the first formula is read, reading stops there, and the file
        // stays in place with no ".damaged" copy.
        text.insert(text.indexOf("HueBase=\"", second) + 9, "x");  // an unknown keyword
        QVERIFY(testsupport::PutFile(file, text));
        TColorFormulaList list;
        const TInstalledFormulas loaded = LoadInstalledFormulas(list);
        QCOMPARE(loaded.Messages, QStringList{FormulaReadErrorMessage});
        QVERIFY(loaded.DamagedMessage.isEmpty());
        QCOMPARE(list.Count(), 1);
        QCOMPARE(testsupport::FileContent(file), text);
        QVERIFY(!QFile::exists(file + QStringLiteral(".damaged")));
    }

private:
    // Runs one load and discards the list, only to make the installed file exist.
    static void LoadInstalledFormulasOnce()
    {
        TColorFormulaList list;
        LoadInstalledFormulas(list);
    }
};

TINTORA_TEST_MAIN(TestInstalledFormulas)
#include "tst_InstalledFormulas.moc"
