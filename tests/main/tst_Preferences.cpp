// The settings dialog: the round trip through the main window (OK takes every value back and
// applies it, Cancel changes nothing), the clipboard page's rules and its swatch preview, the
// setters that accept only offered values, the undo-steps check and the page tree.

#include "TestMain.h"

#include "BusFolder.h"
#include "BusPeer.h"
#include "MainBus.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "Preferences.h"
#include "StatusBar.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Every edited option away from its default.
TMainOptions ChangedOptions()
{
    // okTakesEveryValueBack compares the whole struct after the round trip, so any field the
    // dialog fails to carry back shows up as a mismatch.
    TMainOptions o;
    o.SavePaletteOnExit = false;
    o.SaveDesktopOnExit = false;
    o.EnableTrayIcon = true;
    o.WarnEmtyPalette = false;
    o.WarnNotSaved = false;
    o.WarnDefaultApp = false;
    o.SaveHistoryOnExit = false;
    o.ClipBoardFormat = cfHSL;
    o.HexValuePrefix = false;
    o.SwatchSize = 85;
    o.ShowSwatchLabel = false;
    o.SwatchLabelFormat = 1;
    o.StatusShowHex = false;
    o.StatusShowRgb = false;
    o.StatusShowHsb = false;
    o.StatusShowHsl = false;
    o.StatusShowCmyk = true;
    o.EyeDropSampleWdt = 5;
    o.EyeDropZoom = 6;
    o.EyeDropStatusMode = 3;
    o.EyeDropHideMainWin = false;
    o.EyeDropShowOptions = false;
    return o;
}

// Reads the colour at (x, y) of the preview image.
QColor Pixel(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

} // namespace

// QtTest runs init before each test slot and cleanup after it, so each test works on its own new
// main window.
class TestPreferences : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TfrmMain> w;

private slots:
    void init()
    {
        // Cleared before the window is built, so the window's options do not come from an earlier
        // test's stored state.
        testsupport::ForgetStoredState();
        w = std::make_unique<TfrmMain>();
        w->Options.WarnNotSaved = false;
    }
    void cleanup() { w.reset(); }

    void okTakesEveryValueBack()
    {
        const TMainOptions changed = ChangedOptions();
        // The lambda stands in for the user: it gets the open dialog, and the int it returns is
        // taken as the dialog's result.
        RunSettingsDialog(*w, [&](TfrmPreferences& d) {
            // The dialog shows the window's values ...
            TMainOptions shown = w->Options;
            // GetValues writes the dialog's controls into a copy of the window's options. Fields
            // the dialog does not edit stay as they were, so the equality only checks that every
            // edited value was shown unchanged. On a mismatch the lambda returns Rejected, and the
            // later comparison then fails.
            d.GetValues(shown);
            if (!(shown == w->Options))
                return int(QDialog::Rejected);
            // ... and the user changes every one of them.
            d.SetValues(changed, 12);
            return int(QDialog::Accepted);
        });
        // The dialog edits only what ChangedOptions sets, so the remaining fields are copied from
        // the window before the struct is compared.
        TMainOptions expected = changed;
        // Options the dialog does not edit keep their values.
        expected.TipIndex = w->Options.TipIndex;
        expected.FilePathTSCfile = w->Options.FilePathTSCfile;
        expected.FilePathFormulas = w->Options.FilePathFormulas;
        expected.FilePathExport = w->Options.FilePathExport;
        QVERIFY(w->Options == expected);
        // The undo-step count lives in the document's history, not in Options, so it is checked
        // separately.
        QCOMPARE(w->Document->Document().History.UndoSteps(), 12);
        // The status bar was rebuilt with the chosen notations: CMYK only.
        const TStatusSettings s = w->StatusSettings();
        QVERIFY(!s.ShowHex && !s.ShowRgb && !s.ShowHsb && !s.ShowHsl && s.ShowCmyk);
    }

    void cancelChangesNothing()
    {
        const TMainOptions before = w->Options;
        const int steps = w->Document->Document().History.UndoSteps();
        // Besides SetValues, the slider and the label format are changed directly on the widgets.
        // Rejecting must discard those edits too.
        RunSettingsDialog(*w, [](TfrmPreferences& d) {
            d.SetValues(ChangedOptions(), 3);
            d.tbSwatchSize->setValue(10);
            d.cbLabelFormat->setCurrentIndex(2);
            return int(QDialog::Rejected);
        });
        QVERIFY(w->Options == before);
        QCOMPARE(w->Document->Document().History.UndoSteps(), steps);
    }

    void okStartsOrStopsTheTrayProgram()
    {
        // The window's bus and a second peer share one bus folder, so messages the window sends
        // land in the peer's received list.
        const QString folder = BusFolderPath();
        QVERIFY(EnsureBusFolder(folder, nullptr));
        TBusLog log;
        TPeer tray(folder, QStringLiteral("Nookling"), &log);
        auto bus = std::make_unique<TMessageBus>(folder, QStringLiteral("Tintora"));
        QVERIFY(bus->Listen(nullptr));
        w->Options.EnableTrayIcon = true;
        new TMainBus(*w, std::move(bus));
        // The window's start-up asks nothing of a running tray program that is switched on.
        QTest::qWait(50);
        QCOMPARE(tray.Received(), QStringList());
        RunSettingsDialog(*w, [](TfrmPreferences& d) {
            d.CheckBox(&TMainOptions::EnableTrayIcon)->setChecked(false);
            return int(QDialog::Accepted);
        });
        // QTRY_COMPARE polls until the message arrives. The part after '<' is the name the
        // window's bus was created with.
        QTRY_COMPARE(tray.Received(), QStringList({"WM_TINTORA_EXIT_TRAY<Tintora"}));
        QVERIFY(!w->Options.EnableTrayIcon);
    }

    void clipboardNotation_data()
    {
        // Columns: the clipboard list index, the prefix flag, the expected list item text, whether
        // the prefix box is enabled, and the sample text when the dialog opens.
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("listItem");
        QTest::addColumn<bool>("prefixEnabled");
        QTest::addColumn<QString>("sampleAtOpen");  // RGB(255, 153, 51)
        // Only format 0 enables the prefix box and uses the prefix. In the RGB row the prefix flag
        // is true, yet the sample has no '#'.
        QTest::newRow("hex, #") << 0 << true << "Hex value" << true << "#FF9933";
        QTest::newRow("hex, plain") << 0 << false << "Hex value" << true << "FF9933";
        QTest::newRow("RGB") << 1 << true << "RGB value" << false << "RGB:255.153.51";
        // The Visual Basic and Delphi rows write the three bytes FF, 99, 33 in reverse order, as
        // 3399FF.
        QTest::newRow("Visual Basic") << 5 << true << "Visual Basic format" << false << "#H3399FF";
        QTest::newRow("Delphi") << 6 << false << "Delphi format" << false << "$003399FF";
    }
    void clipboardNotation()
    {
        QFETCH(int, format);
        QFETCH(bool, prefix);
        TfrmPreferences d;
        TMainOptions o;
        o.ClipBoardFormat = format;
        o.HexValuePrefix = prefix;
        d.SetValues(o, 100);
        // QTEST compares the value with the column of that name in the current data row.
        QTEST(d.lbClipboardFormat->currentItem()->text(), "listItem");
        QTEST(d.ckHexPrefix->isEnabled(), "prefixEnabled");
        QTEST(d.lblSampleValue->text(), "sampleAtOpen");
        TMainOptions back;
        d.GetValues(back);
        // Only the format is read back here. The prefix flag is not compared.
        QCOMPARE(back.ClipBoardFormat, format);
    }

    void sampleAfterAChange()
    {
        TfrmPreferences d;
        d.SetValues(TMainOptions{}, 100);
        // Default options give hex with the '#' prefix, on the opening sample.
        QCOMPARE(d.lblSampleValue->text(), QStringLiteral("#FF9933"));
        // After a change of notation or prefix the sample is RGB(255, 153, 0).
        d.ckHexPrefix->setChecked(false);
        QCOMPARE(d.lblSampleValue->text(), QStringLiteral("FF9900"));
        // Row 1 is RGB. The text checked after the change has no "RGB:" in front, unlike the
        // opening sample in clipboardNotation.
        d.lbClipboardFormat->setCurrentRow(1);
        QCOMPARE(d.lblSampleValue->text(), QStringLiteral("255.153.0"));
        QVERIFY(!d.ckHexPrefix->isEnabled());
        // Going back to hex enables the prefix box again.
        d.lbClipboardFormat->setCurrentRow(0);
        QVERIFY(d.ckHexPrefix->isEnabled());
    }

    void setValuesAcceptOnlyOfferedValues()
    {
        TfrmPreferences d;
        TMainOptions o;
        o.ClipBoardFormat = cfHSB;
        o.EyeDropSampleWdt = 3;
        o.EyeDropZoom = 2;
        o.EyeDropStatusMode = 1;
        // Every value set here is one the dialog offers. Each setter call below then passes one it
        // does not, and all of them must be ignored.
        d.SetValues(o, 100);
        // cfCMYK and 7 are both refused, so the format stays cfHSB.
        d.SetClipboardFormat(cfCMYK);
        d.SetClipboardFormat(7);
        // Width 2 is not one of the offered 1, 3 and 5.
        d.SetSampleWidth(2);
        // Zoom 0 and 7 fall outside the list, so zoom 2 stays at item 1.
        d.SetZoom(0);
        d.SetZoom(7);
        // Status modes 4 and -1 are both refused, so mode 1 stays.
        d.SetEyeDropStatusMode(4);
        d.SetEyeDropStatusMode(-1);
        TMainOptions back;
        d.GetValues(back);
        QCOMPARE(back.ClipBoardFormat, int(cfHSB));
        QCOMPARE(back.EyeDropSampleWdt, 3);
        QCOMPARE(back.EyeDropZoom, 2);
        QCOMPARE(back.EyeDropStatusMode, 1);
        // Zoom item k stands for factor k + 1; the radio buttons carry 1, 3, 5.
        QCOMPARE(d.cbZoom->currentIndex(), 1);
        // Width 3 is the second of the radio buttons that carry 1, 3 and 5.
        QVERIFY(d.rbSample[1]->isChecked());
    }

    void labelFormatRaisesTheSize()
    {
        TfrmPreferences d;
        TMainOptions o;
        o.SwatchSize = 10;
        o.ShowSwatchLabel = false;
        d.SetValues(o, 100);
        // Hex labels do not fit a 10-pixel swatch: the box is disabled and warned about.
        QVERIFY(!d.ckShowLabel->isEnabled());
        QVERIFY(!d.lblSizeWarning->isHidden());
        QCOMPARE(d.lblSizeWarning->text(), QStringLiteral("(Swatch size too small for label)"));
        d.cbLabelFormat->setCurrentIndex(2);  // "HSB value"
        // A label fits when the swatch is at least 4 pixels wider than the label's sample text.
        // Choosing a format whose label does not fit raises the slider to exactly that width and
        // turns the label on.
        const int needed = d.LabelSampleWidth(2) + 4;
        // The fixed HSB text whose width is measured for format 2.
        QCOMPARE(TfrmPreferences::LabelSample(2), QStringLiteral("359-100-100"));
        QCOMPARE(d.tbSwatchSize->value(), needed);
        QVERIFY(d.ckShowLabel->isChecked());
        QVERIFY(d.ckShowLabel->isEnabled());
        QVERIFY(d.lblSizeWarning->isHidden());
        TMainOptions back;
        d.GetValues(back);
        QVERIFY(back.ShowSwatchLabel);
        QCOMPARE(back.SwatchLabelFormat, 2);
        QCOMPARE(back.SwatchSize, needed);
    }

    void shrinkingBelowTheLabelDropsIt()
    {
        TfrmPreferences d;
        d.SetValues(TMainOptions{}, 100);  // 70 pixels, hex label on
        QVERIFY(d.ckShowLabel->isEnabled());
        // One pixel below the threshold: the box is disabled but keeps its check mark, and
        // GetValues still reports the label as off.
        d.tbSwatchSize->setValue(d.LabelSampleWidth(0) + 3);
        QVERIFY(!d.ckShowLabel->isEnabled());
        QVERIFY(d.ckShowLabel->isChecked());
        QVERIFY(!d.lblSizeWarning->isHidden());
        TMainOptions back;
        d.GetValues(back);
        QVERIFY(!back.ShowSwatchLabel);
        // Exactly the sample width plus 4 is enough, so the threshold is inclusive.
        d.tbSwatchSize->setValue(d.LabelSampleWidth(0) + 4);
        QVERIFY(d.ckShowLabel->isEnabled());
    }

    void swatchPreview()
    {
        TfrmPreferences d;
        TMainOptions o;
        o.SwatchSize = 70;
        d.SetValues(o, 100);
        const QImage& img = d.Preview();
        // The preview is a fixed 100 by 100 image, and the swatch is drawn centred in it.
        QCOMPARE(img.size(), QSize(100, 100));
        const QColor face = ToQColor(ColorToRGB(clBtnFace));
        const QColor swatch(255, 153, 51);
        // Centred: (100 - 70) / 2 = 15; black outline, the colour inside, the white label on a
        // black strip at the foot.
        QCOMPARE(Pixel(img, 14, 50), face);
        // Column 15 is the first outline column and column 84 (15 + 70 - 1) the last. Column 85 is
        // background again.
        QCOMPARE(Pixel(img, 15, 50), QColor(Qt::black));
        QCOMPARE(Pixel(img, 84, 50), QColor(Qt::black));
        QCOMPARE(Pixel(img, 85, 50), face);
        QCOMPARE(Pixel(img, 50, 20), swatch);
        // (16, 82) lies just inside the outline, in the black label strip at the foot.
        QCOMPARE(Pixel(img, 16, 82), QColor(Qt::black));
        bool white = false;
        // The check only needs some white pixel in the strip area (x 16 to 83, y 70 to 83), not a
        // particular glyph.
        for (int x = 16; x < 84; ++x)
            for (int y = 70; y < 84; ++y)
                white = white || Pixel(img, x, y) == QColor(Qt::white);
        QVERIFY(white);
        // Without the label the foot is the swatch colour.
        d.ckShowLabel->setChecked(false);
        // The preview is taken again after the change, so it reflects the unchecked label.
        QCOMPARE(Pixel(d.Preview(), 16, 82), swatch);
        // A larger swatch moves out: 100 fills the preview.
        d.tbSwatchSize->setValue(100);
        // At size 100 the offset is (100 - 100) / 2 = 0, so the outline sits on column 0.
        QCOMPARE(Pixel(d.Preview(), 0, 50), QColor(Qt::black));
    }

    void undoStepsParsing_data()
    {
        // Columns: the text typed, what UndoSteps() parses it to, and whether accept() closes the
        // dialog.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("number") << "50" << 50 << true;
        QTest::newRow("one") << "1" << 1 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("negative") << "-4" << -4 << false;
        // Text that is not a number, and empty text, both parse to -1.
        QTest::newRow("text") << "many" << -1 << false;
        QTest::newRow("empty") << "" << -1 << false;
    }
    void undoStepsParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        TfrmPreferences d;
        d.SetValues(TMainOptions{}, 100);
        // Selects the second top-level node first, so the check below shows that a refusal moves
        // back to the general page.
        d.tvPages->setCurrentItem(d.tvPages->topLevelItem(1));
        d.edUndoSteps->setText(text);
        QTEST(d.UndoSteps(), "value");
        d.show();
        // For a refused value, accept() leaves the dialog open: the result is not Accepted and the
        // dialog is still visible.
        d.accept();
        QCOMPARE(d.result() == QDialog::Accepted, accepted);
        QCOMPARE(d.isVisible(), !accepted);
        if (!accepted) {
            // Refused with a message, on the general page.
            QCOMPARE(d.lblUndoError->text(), QStringLiteral("Undo steps must be a whole number of at least 1."));
            QCOMPARE(d.CurrentPage(), TfrmPreferences::pgGeneral);
        }
    }

    void pageTree()
    {
        TfrmPreferences d;
        // The dialog's fixed size and title as built.
        QCOMPARE(d.size(), QSize(592, 373));
        QCOMPARE(d.windowTitle(), QStringLiteral("Settings"));
        QTreeWidget* tree = d.tvPages;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* general = tree->topLevelItem(0);
        QCOMPARE(general->text(0), QStringLiteral("General"));
        QVERIFY(general->font(0).bold());
        QCOMPARE(general->childCount(), 2);
        QCOMPARE(general->child(0)->text(0), QStringLiteral("Clipboard format"));
        QCOMPARE(general->child(1)->text(0), QStringLiteral("Status bar formats"));
        QVERIFY(!general->child(0)->font(0).bold());
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Eye drop tool"));
        QVERIFY(tree->topLevelItem(1)->font(0).bold());
        // Collapsing is refused.
        tree->collapseItem(general);
        QVERIFY(general->isExpanded());
        // The dialog opens on the general page; each node shows its page.
        tree->setCurrentItem(general->child(1));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.CurrentPage(), TfrmPreferences::pgGeneral);
        // Each node paired with the page its selection must show.
        const std::pair<QTreeWidgetItem*, TfrmPreferences::TPage> nodes[] = {{general->child(0), TfrmPreferences::pgClipboard},
            {general->child(1), TfrmPreferences::pgStatusBar}, {tree->topLevelItem(1), TfrmPreferences::pgEyeDropper}};
        for (const auto& [item, page] : nodes) {
            tree->setCurrentItem(item);
            QCOMPARE(d.CurrentPage(), page);
        }
    }

    void captions()
    {
        // The HTML captions keep their markup; a click on the text toggles the box.
        TfrmPreferences d;
        // CheckBox looks up the box for an option through its member pointer.
        QCheckBox* tray = d.CheckBox(&TMainOptions::EnableTrayIcon);
        QCOMPARE(tray->property("caption").toString(),
            QStringLiteral("Enable <FONT color=\"#000080\"><B>Tintora Nookling</B></Font> in the System Tray."));
        // The HTML caption is shown by a separate label, named after the box plus "Caption". The
        // click is sent to that label.
        auto* label = d.findChild<QLabel*>(QStringLiteral("ckEnableTrayIconCaption"));
        QVERIFY(label);
        d.show();
        const bool before = tray->isChecked();
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(tray->isChecked(), !before);
        QCOMPARE(d.CheckBox(&TMainOptions::EyeDropShowOptions)->text(),
            QStringLiteral("Show options dialog  when eye drop tool is activated"));
        // The '&' marks C as the mnemonic letter.
        QCOMPARE(d.CheckBox(&TMainOptions::StatusShowCmyk)->text(), QStringLiteral("&CMYK value (0 - 100 %)"));
    }
};

TINTORA_TEST_MAIN(TestPreferences)
#include "tst_Preferences.moc"
