/*
 * Checks two parts of file association. CheckFileAssociation takes the program registered for the
 * file type, this program's path and the warning flag, and decides whether to register, ask or do
 * nothing. RegisterFileType writes the default into mimeapps.list under the generic config
 * location, and AssociatedProgram then reads it back.
 */
#include "TestMain.h"

#include "FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

class TestFileAssociation : public QObject {
    Q_OBJECT
private slots:
    void decisions_data();
    void decisions();
    void registerThenRead();
};

void TestFileAssociation::decisions_data()
{
    QTest::addColumn<QString>("associated");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<int>("step");
    const QString p = QStringLiteral("/opt/tintora/bin/tintora");
    QTest::newRow("none") << QString() << false << int(TAssociationStep::Register);
    QTest::newRow("this program") << p << true << int(TAssociationStep::Nothing);
    // A registered program with the same file name in another directory counts as this program
    // moved, and it is registered again even with the warning on.
    QTest::newRow("moved program") << "/usr/local/bin/tintora" << true << int(TAssociationStep::Register);
    QTest::newRow("other program asks") << "/usr/bin/gedit" << true << int(TAssociationStep::Ask);
    QTest::newRow("other program, warning off") << "/usr/bin/gedit" << false << int(TAssociationStep::Nothing);
    // "Tintora" differs from "tintora" only in case, yet it counts as another program.
    QTest::newRow("file name compared with case") << "/usr/bin/Tintora" << true << int(TAssociationStep::Ask);
}

void TestFileAssociation::decisions()
{
    QFETCH(QString, associated);
    QFETCH(bool, warn);
    QFETCH(int, step);
    QCOMPARE(int(CheckFileAssociation(associated, QStringLiteral("/opt/tintora/bin/tintora"), warn)), step);
}

void TestFileAssociation::registerThenRead()
{
    QCOMPARE(AssociatedProgram(QStringLiteral(".tsc")), QString());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(config);
    QFile list(config + QStringLiteral("/mimeapps.list"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"
               "text/html=firefox.desktop\napplication/x-tintora-scheme=gone.desktop\n");
    list.close();

    // Quotes, a blank and a dollar sign in the path must come back unchanged.
    const QString program = QStringLiteral("/opt/my \"odd\" $dir/tintora");
    QVERIFY(RegisterFileType(program));
    QCOMPARE(AssociatedProgram(QStringLiteral(".tsc")), program);

    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray text = list.readAll();
    // Only the line for application/x-tintora-scheme changes; the other sections and entries stay
    // byte for byte.
    QCOMPARE(text, QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"
                              "text/html=firefox.desktop\napplication/x-tintora-scheme=tintora-tscfile.desktop\n"));
    // A program path that contains a line break is refused.
    QVERIFY(!RegisterFileType(QStringLiteral("/tmp/x\nExec=evil")));
}

TINTORA_TEST_MAIN(TestFileAssociation)
#include "tst_FileAssociation.moc"
