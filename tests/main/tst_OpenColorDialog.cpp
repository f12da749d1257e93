/*
 * Checks the preview panel of the custom open dialog. Previewing a readable scheme names the file
 * and fills the grid. A parse error shows the reader's message while the grid keeps its colours. A
 * folder clears both. The second test opens a plain, non-native file dialog alongside, to show
 * that the preview widens the dialog rather than shrinking the file list.
 */
#include "TestMain.h"

#include "OpenColorDialog.h"
#include "SchemeFile.h"
#include "SwatchGrid.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>

class TestOpenColorDialog : public QObject {
    Q_OBJECT
private slots:
    void previewFollowsTheSelection();
    void previewTakesNoRoomFromTheFileList();
};

void TestOpenColorDialog::previewFollowsTheSelection()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.tsc"));
    std::vector<TColor> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(RGB(i, 0, 0));
    WriteScheme(good, twenty);
    const QString bad = dir.filePath(QStringLiteral("bad.tsc"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The XML is never closed, so the parser fails at the end of input.
    f.write("<a><Color Hex=\"FF0000\"/>");
    f.close();

    TOpenColorDialog dlg(nullptr, dir.path());
    QCOMPARE(dlg.findChild<QWidget*>(QStringLiteral("PreviewPanel")) != nullptr, true);
    QCOMPARE(dlg.defaultSuffix(), QStringLiteral("tsc"));
    dlg.PreviewFile(good);
    QCOMPARE(dlg.MessageLabel->text(), QStringLiteral("good.tsc"));
    // The grid holds 16 of the twenty colours that were written.
    QCOMPARE(dlg.SwatchGrid->Count(), 16);
    // A file the parser refuses: the message, and the grid keeps what it showed.
    dlg.PreviewFile(bad);
    QCOMPARE(dlg.MessageLabel->text(),
        QStringLiteral("Error on line: 1 position: 25 abs at: 24 error msg: Premature end of document."));
    QCOMPARE(dlg.SwatchGrid->Count(), 16);
    // Not a file: both cleared.
    dlg.PreviewFile(dir.path());
    QCOMPARE(dlg.MessageLabel->text(), QString());
    QCOMPARE(dlg.SwatchGrid->Count(), 0);
}

void TestOpenColorDialog::previewTakesNoRoomFromTheFileList()
{
    QTemporaryDir dir;
    QFileDialog plain(nullptr, QStringLiteral("Open"), dir.path());
    // Non-native, so its widget tree, including the list named treeView, can be compared with the
    // custom dialog's.
    plain.setOption(QFileDialog::DontUseNativeDialog, true);
    TOpenColorDialog dlg(nullptr, dir.path());
    plain.show();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // The preview panel widens the dialog instead of narrowing the list of files.
    const auto* plainList = plain.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    const auto* list = dlg.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    QVERIFY(plainList && list);
    QVERIFY2(list->width() >= plainList->width(),
        qPrintable(QStringLiteral("%1 < %2").arg(list->width()).arg(plainList->width())));
}

TINTORA_TEST_MAIN(TestOpenColorDialog)
#include "tst_OpenColorDialog.moc"
