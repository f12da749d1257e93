// tintora-cli compose: an installed template rendered in save mode, the options and the
// exit codes.

#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns an empty array when the file cannot be opened, so a missing output fails the checks that
// follow instead of stopping the test.
QByteArray ReadAll(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Installed templates sit in a Templates folder beside the binary.
QString Installed(const char* name) { return testsupport::BinDir() + "/Templates/" + name; }

} // namespace

class TestCliComposer : public QObject {
    Q_OBJECT
private slots:
    void installedTemplates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("company") << "Company.tpl" << "images/company-logo.png";
        QTest::newRow("blog") << "Blog.tpl" << "images/blog-figure.png";
        QTest::newRow("dashboard") << "Dashboard.tpl" << "images/dashboard-mark.png";
    }
    // Saving to P.htm also writes P.css beside it, linked by its relative name, and copies the
    // template's picture into that folder under its relative path.
    void installedTemplates()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QTemporaryDir dir;
        const TCliResult r = RunCli({"compose", "--template", Installed(qPrintable(name)), "--output", dir.filePath("P.htm")});
        QCOMPARE(r.exitCode, 0);
        const QByteArray page = ReadAll(dir.filePath("P.htm"));
        const QByteArray sheet = ReadAll(dir.filePath("P.css"));
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QVERIFY(page.contains("<link href=\"P.css\" rel=\"stylesheet\" type=\"text/css\">"));
        // No placeholder with that prefix may remain in any letter case, and the stylesheet must
        // carry no markup.
        QVERIFY(!page.toUpper().contains("TINTORA_"));
        QVERIFY(!sheet.isEmpty());
        QVERIFY(!sheet.contains('<') && !sheet.toUpper().contains("TINTORA"));
        QVERIFY(QFile::exists(dir.filePath(picture)));
    }

    void options()
    {
        // All three runs write the same P.htm and P.css, so each check reads what the run just
        // before it wrote.
        QTemporaryDir dir;
        const QString out = dir.filePath("P.htm");
        // The company template's first formula gives the bar the base colour itself.
        TCliResult r = RunCli({"compose", "--template", Installed("Company.tpl"), "--output", out, "--base", "336699"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(ReadAll(dir.filePath("P.css")).contains(".header { background: #336699; }"));
        r = RunCli({"compose", "--template", Installed("Company.tpl"), "--output", out, "--formula", "Monochrome"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(ReadAll(out).contains("Colour formula: Monochrome"));
        // A number picks a formula by position; 9 has no formula and is a usage error in
        // errors_data.
        r = RunCli({"compose", "--template", Installed("Company.tpl"), "--output", out, "--formula", "2"});
        QVERIFY(ReadAll(out).contains("Colour formula: Split complements"));
        // With a simulation, pictures are spacers and no picture is copied.
        QTemporaryDir sim;
        r = RunCli({"compose", "--template", Installed("Blog.tpl"), "--output", sim.filePath("S.htm"), "--vision",
                    "protanopia"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(QFile::exists(sim.filePath("Spc.gif")));
        QVERIFY(!QFile::exists(sim.filePath("images")));
        // The img keeps its class attribute and gets an empty alt.
        QVERIFY(ReadAll(sim.filePath("S.htm")).contains("<img class=\"avatar\" src=\"Spc.gif\" width=\"44\" height=\"44\" alt=\"\">"));
    }

    // Exit code 1 is for a template that cannot be read, 2 for a usage error; each row must also
    // print to stderr.
    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Every row shares one output path in the system temp folder, and errors removes it after
        // each row so none leaves a page behind for the next.
        const QString out = QDir::tempPath() + "/tintora-cli-compose-P.htm";
        QTest::newRow("missing template") << QStringList{"--template", "/nonexistent/T.tpl", "--output", out} << 1;
        QTest::newRow("template is a folder") << QStringList{"--template", QDir::tempPath(), "--output", out} << 1;
        QTest::newRow("no output") << QStringList{"--template", Installed("Blog.tpl")} << 2;
        QTest::newRow("unknown option") << QStringList{"--template", Installed("Blog.tpl"), "--output", out, "--zoom", "2"} << 2;
        QTest::newRow("bad vision") << QStringList{"--template", Installed("Blog.tpl"), "--output", out, "--vision", "x"} << 2;
        QTest::newRow("bad base") << QStringList{"--template", Installed("Blog.tpl"), "--output", out, "--base", "xyz"} << 2;
        QTest::newRow("no such formula") << QStringList{"--template", Installed("Blog.tpl"), "--output", out, "--formula", "9"} << 2;
    }
    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        // The rows hold only the options; compose is put in front here.
        const TCliResult r = RunCli(QStringList{"compose"} + args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(!r.err.isEmpty());
        QFile::remove(QDir::tempPath() + "/tintora-cli-compose-P.htm");
    }
};

TINTORA_TEST_MAIN(TestCliComposer)
#include "tst_CliComposer.moc"
