// The save-formula dialog: "Save" follows the title, the texts go in and come out.

#include "SaveFormula.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

class TestSaveFormula : public QObject {
    Q_OBJECT
private slots:
    void saveFollowsTheTitle();
    void textsInAndOut();
    void saveAndCancelClose();
};

void TestSaveFormula::saveFollowsTheTitle()
{
    TfrmSaveFormula dlg;
    QVERIFY(!dlg.btnSave->isEnabled()); // opened empty
    dlg.SetTitle(QStringLiteral("Mine"));
    dlg.show();
    QVERIFY(dlg.btnSave->isEnabled());
    // Clearing the title field disables Save again, so the button follows the field's text and not
    // only the value given through SetTitle.
    dlg.edcTitle->clear();
    QVERIFY(!dlg.btnSave->isEnabled());
    // Typing one character through simulated key presses, rather than setting the text, enables
    // Save again, and it stays the default button.
    QTest::keyClicks(dlg.edcTitle, QStringLiteral("A"));
    QVERIFY(dlg.btnSave->isEnabled());
    QVERIFY(dlg.btnSave->isDefault());
}

void TestSaveFormula::textsInAndOut()
{
    TfrmSaveFormula dlg;
    dlg.SetTitle(QStringLiteral("Sunset"));
    // A CRLF pair and a lone CR both count as line breaks: three blocks in the editor, which
    // Description joins with plain newlines.
    dlg.SetDescription(QStringLiteral("first line\r\nsecond line\rthird"));
    QCOMPARE(dlg.Title(), QStringLiteral("Sunset"));
    QCOMPARE(dlg.memoDescription->document()->blockCount(), 3);
    QCOMPARE(dlg.Description(), QStringLiteral("first line\nsecond line\nthird"));
}

void TestSaveFormula::saveAndCancelClose()
{
    for (bool save : {true, false}) {
        TfrmSaveFormula dlg;
        dlg.SetTitle(QStringLiteral("T"));
        // exec blocks in its own event loop, so the click goes through a zero-delay timer that
        // fires once that loop runs; Save must give Accepted and Cancel Rejected.
        QTimer::singleShot(0, &dlg, [&] { (save ? dlg.btnSave : dlg.btnCancel)->click(); });
        QCOMPARE(dlg.exec(), save ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

TINTORA_TEST_MAIN(TestSaveFormula)
#include "tst_SaveFormula.moc"
