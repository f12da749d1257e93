// The main window's run of the eyedropper: the pick rule, the options first, hiding the
// window, storing the settings back, and a screen that cannot be read.

#include "TestMain.h"

#include "ColorPicker.h"
#include "EyeDropRun.h"
#include "EyeDropSettings.h"
#include "HelpPages.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "SwatchPalette.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <deque>

namespace {

// The two colours Screen paints: Orange for x below 100 and Navy from 100 on, so clicks at x=50
// and x=150 pick them.
constexpr TColor Orange = RGB(255, 153, 0);
constexpr TColor Navy = RGB(10, 20, 30);
// Left half orange, right half navy.
TDesktopGrab Screen()
{
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, x < 100 ? qRgb(255, 153, 0) : qRgb(10, 20, 30));
    // A desktop of one monitor whose rectangle at the origin has the same size as the image.
    return TDesktopGrab({TMonitorGrab{QRect(0, 0, 200, 100), image, 1}});
}

// One scripted mouse click on the picker: its position and the modifier keys held.
struct TClick {
    QPoint pos;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

class TestEyeDropRun : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pickRule_data();
    void pickRule();
    void plainPickSetsBaseColour();
    void ctrlPicksFillThePalette_data();
    void ctrlPicksFillThePalette();
    void optionsFirst();
    void optionsCancelEndsEverything();
    void mainWindowHiddenDuringRun();
    void keyChangesSurviveOnlyAPick_data();
    void keyChangesSurviveOnlyAPick();
    void unreadableScreenChangesNothing();
    void buttonAndAction();

private:
    // The picker's part of a run: clicks, then keys while it is still open.
    void ScriptPicker(std::vector<TClick> clicks, QString keys = {}, bool escape = false);
    void FillPalette(int n);
    int PaletteCount() const { return w->SwatchPalette->Count(); }

    std::unique_ptr<TfrmMain> w;
    // Found among the window's children in init; the hooks set on it replace the screen grab and
    // the modal runs of its dialogs.
    TEyeDropRun* run = nullptr;
    // Scripted answers for the run's dialogs, used in order, one for each modal run; when none are
    // left a dialog is rejected.
    std::deque<std::function<int(QDialog&)>> steps;
    // Counts the modal runs the eyedropper asked for, whether or not a step was queued for them.
    int execs = 0;
    QStringList messages;
    // What GrabHook returns; reset to empty to stand for a screen that cannot be read.
    std::optional<TDesktopGrab> grab;
    // Main window visibility recorded while the picker is running.
    bool visibleDuringPick = true;
    // Sample width the picker shows after the scripted keys have been typed.
    int pickerWidth = 0;
    bool pickerEnded = false; // the picker closed itself after the clicks
};

void TestEyeDropRun::init()
{
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    run = w->findChild<TEyeDropRun*>();
    QVERIFY(run);
    messages.clear();
    w->MessageHook = [this](const QString& m) { messages << m; };
    steps.clear();
    execs = 0;
    grab = Screen();
    // The hooks capture this, so a test can still change grab and steps after init has run.
    run->GrabHook = [this] { return grab; };
    // Each dialog run takes the next step and returns its result code in place of the dialog's own
    // exec.
    run->ExecHook = [this](QDialog& d) {
        ++execs;
        if (steps.empty())
            return int(QDialog::Rejected);
        auto step = std::move(steps.front());
        steps.pop_front();
        return step(d);
    };
    // Defaults for the tests: no options dialog first, and the main window stays shown; the tests
    // that need these turn them on themselves.
    w->Options.EyeDropShowOptions = false;
    w->Options.EyeDropHideMainWin = false;
    w->Options.WarnEmtyPalette = false; // the empty-palette question has tests of its own
}

void TestEyeDropRun::cleanup()
{
    w.reset();
}

void TestEyeDropRun::ScriptPicker(std::vector<TClick> clicks, QString keys, bool escape)
{
    // The step captures the clicks and keys by value, because it runs later, inside Execute.
    steps.push_back([this, clicks, keys, escape](QDialog& d) {
        // A dialog that is not the picker is rejected, so an unexpected dialog shows up as a
        // failed check later on.
        auto* picker = dynamic_cast<TfrmColorPicker*>(&d);
        if (!picker)
            return int(QDialog::Rejected);
        visibleDuringPick = w->isVisible();
        picker->show();
        // Keys go in before the clicks, so a key that changes the sample width or status mode is
        // in effect for the pick.
        QTest::keyClicks(picker, keys);
        pickerWidth = picker->SampleWidth();
        for (const TClick& c : clicks) {
            // A closing pick hides the picker, and the clicks after it are dropped.
            if (!picker->isVisible())
                break;
            QTest::mouseClick(picker, Qt::LeftButton, c.modifiers, c.pos);
        }
        pickerEnded = !picker->isVisible();
        if (escape && picker->isVisible())
            QTest::keyClick(picker, Qt::Key_Escape);
        // A picker still open after the script counts as cancelled; a closed one reports its own
        // result.
        return picker->isVisible() ? int(QDialog::Rejected) : picker->result();
    });
}

void TestEyeDropRun::FillPalette(int n)
{
    // Slot i gets the grey RGB(i, i, i), so no filled colour equals Orange or Navy.
    for (int i = 0; i < n; ++i)
        w->Document->Document().AddPaletteColor(RGB(i, i, i));
    QCOMPARE(PaletteCount(), n);
}

void TestEyeDropRun::pickRule_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ctrl");
    // The rule is given a capacity of 16. With Ctrl a pick adds while a slot is free, and it ends
    // the run when it takes the last slot (15 used plus 1 is 16). Without Ctrl a pick sets the
    // base colour and ends. A full palette takes nothing either way.
    QTest::addColumn<TEyeDropPick>("expected");
    //                                              add    base   close
    QTest::newRow("plain, empty") << 0 << false << TEyeDropPick{false, true, true};
    QTest::newRow("plain, 15 of 16") << 15 << false << TEyeDropPick{false, true, true};
    QTest::newRow("Ctrl, 10 of 16 keeps going") << 10 << true << TEyeDropPick{true, false, false};
    QTest::newRow("Ctrl, 15 of 16 fills and ends") << 15 << true << TEyeDropPick{true, false, true};
    QTest::newRow("plain, full: nothing, ends") << 16 << false << TEyeDropPick{false, false, true};
    QTest::newRow("Ctrl, full: nothing, ends") << 16 << true << TEyeDropPick{false, false, true};
}

void TestEyeDropRun::pickRule()
{
    QFETCH(int, count);
    QFETCH(bool, ctrl);
    QFETCH(TEyeDropPick, expected);
    // Checks the rule on its own, without a window.
    QCOMPARE(EyeDropPickRule(count, 16, ctrl), expected);
}

void TestEyeDropRun::plainPickSetsBaseColour()
{
    // Starting on another page shows that a plain pick switches to the colour selector page.
    w->ShowPage(TfrmMain::pgVariations);
    FillPalette(3);
    // A plain click at x=150 picks Navy, sets it as the base colour and ends the run after one
    // dialog run, leaving the three palette colours alone.
    ScriptPicker({{QPoint(150, 50), {}}});
    run->Execute();
    QCOMPARE(execs, 1);
    QCOMPARE(w->BaseColor(), Navy);
    QCOMPARE(PaletteCount(), 3);
    QCOMPARE(w->ActivePage(), TfrmMain::pgColorSelector);
    QVERIFY(w->isVisible());
}

void TestEyeDropRun::ctrlPicksFillThePalette_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("endsByItself");
    QTest::newRow("10 used: added, run continues") << 10 << true << 11 << false;
    QTest::newRow("15 used: added, run ends") << 15 << true << 16 << true;
    QTest::newRow("full, plain click: nothing added, run ends") << 16 << false << 16 << true;
}

void TestEyeDropRun::ctrlPicksFillThePalette()
{
    QFETCH(int, before);
    QFETCH(bool, ctrl);
    QFETCH(int, after);
    QFETCH(bool, endsByItself);
    FillPalette(before);
    // Recorded before the run, to show that Ctrl picks leave the base colour alone and that a full
    // palette stays as it was.
    const TColor base = w->BaseColor();
    const std::vector<TColor> colours = w->SwatchPalette->Colors().Colors();
    // Esc ends a run that went on; after a closing pick the picker is gone already.
    ScriptPicker({{QPoint(50, 50), ctrl ? Qt::ControlModifier : Qt::NoModifier}}, {}, true);
    run->Execute();
    QCOMPARE(PaletteCount(), after);
    // pickerEnded is set before Esc is sent, so it tells whether the pick itself closed the
    // picker.
    QCOMPARE(pickerEnded, endsByItself);
    if (after > before)
        QCOMPARE(w->SwatchPalette->Colors().Colors().back(), Orange);
    else
        QCOMPARE(w->SwatchPalette->Colors().Colors(), colours);
    QCOMPARE(w->BaseColor(), base);
    // Only the row that kept going has room for two more colours: 11 plus 2 is 13 of 16, so both
    // Ctrl clicks add, Navy last.
    if (!endsByItself) {
        // With Ctrl held every click of one run adds its colour.
        ScriptPicker({{QPoint(50, 50), Qt::ControlModifier}, {QPoint(150, 50), Qt::ControlModifier}}, {}, true);
        run->Execute();
        QCOMPARE(PaletteCount(), after + 2);
        QCOMPARE(w->SwatchPalette->Colors().Colors().back(), Navy);
    }
}

void TestEyeDropRun::optionsFirst()
{
    w->Options.EyeDropShowOptions = true;
    w->Options.EyeDropSampleWdt = 3;
    w->Options.EyeDropStatusMode = 2;
    w->Options.EyeDropZoom = 4;
    w->Options.EyeDropHideMainWin = false;
    // The options step rejects unless the dialog opened with the stored settings, hide-main-window
    // off and show-options on. It then chooses the third sample size, ticks don't-show and
    // hide-main-window, and accepts.
    steps.push_back([](QDialog& d) {
        auto* options = dynamic_cast<TfrmEyeDropSettings*>(&d);
        if (!options)
            return int(QDialog::Rejected);
        // Opened with the current settings and the Ctrl tip.
        if (options->State() != TEyeDropState{3, 4, 2} || options->HideMainWindow() || !options->ShowOptions())
            return int(QDialog::Rejected);
        options->rbSample[2]->click();
        options->ckDontShow->setChecked(true);
        options->ckHideMainWin->setChecked(true);
        return int(QDialog::Accepted);
    });
    ScriptPicker({{QPoint(50, 50), {}}});
    run->Execute();
    // Two dialog runs, the options and then the picker. The third sample button gives width 5,
    // which the picker uses and the options keep. Hide-main-window already applies to this same
    // run.
    QCOMPARE(execs, 2);
    QCOMPARE(pickerWidth, 5);
    QVERIFY(!visibleDuringPick);
    QCOMPARE(w->Options.EyeDropSampleWdt, 5);
    QCOMPARE(w->Options.EyeDropZoom, 4);
    QCOMPARE(w->Options.EyeDropStatusMode, 2);
    QCOMPARE(w->Options.EyeDropShowOptions, false);
    QCOMPARE(w->Options.EyeDropHideMainWin, true);
    QCOMPARE(w->BaseColor(), Orange);
}

void TestEyeDropRun::optionsCancelEndsEverything()
{
    w->Options.EyeDropShowOptions = true;
    const TColor base = w->BaseColor();
    // Help pages are looked up under the test binary's Configuration folder, and the opener only
    // records the page name, so nothing is opened.
    w->ConfigDir = testsupport::BinDir() + QStringLiteral("/Configuration/");
    QStringList opened;
    SetHelpOpener([&opened](const QUrl& url) {
        opened << url.fileName();
        return true;
    });
    steps.push_back([](QDialog& d) {
        if (auto* options = dynamic_cast<TfrmEyeDropSettings*>(&d)) {
            options->rbSample[2]->click();
            options->btnHelp->click();
        }
        // Rejecting the options cancels the run: no picker runs, and the width chosen in the
        // dialog is not stored, so the width stays 1.
        return int(QDialog::Rejected);
    });
    run->Execute();
    // Cleared after the run, because the recording lambda refers to the local list.
    SetHelpOpener({});
    QCOMPARE(opened, QStringList{"2110.html"});
    QCOMPARE(execs, 1);
    QCOMPARE(w->Options.EyeDropSampleWdt, 1);
    QCOMPARE(w->Options.EyeDropShowOptions, true);
    QCOMPARE(w->BaseColor(), base);
    QVERIFY(w->isVisible());
}

void TestEyeDropRun::mainWindowHiddenDuringRun()
{
    w->Options.EyeDropHideMainWin = true;
    w->ShowPage(TfrmMain::pgBlender);
    // No clicks, then Esc: the run is cancelled, yet the window is shown again and moved to the
    // colour selector page.
    ScriptPicker({}, {}, true);
    run->Execute();
    QCOMPARE(execs, 1);
    QVERIFY(!visibleDuringPick);
    QVERIFY(w->isVisible());
    QCOMPARE(w->ActivePage(), TfrmMain::pgColorSelector);
}

void TestEyeDropRun::keyChangesSurviveOnlyAPick_data()
{
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    // With width 3 and mode 0 stored, the keys "+7" give width 5 and mode 3 in the picker; these
    // are kept only when a pick ends the run, not when Esc cancels it.
    QTest::newRow("Esc keeps the stored values") << false << 3 << 0;
    QTest::newRow("a pick stores the keys' values") << true << 5 << 3;
}

void TestEyeDropRun::keyChangesSurviveOnlyAPick()
{
    QFETCH(bool, pick);
    QFETCH(int, width);
    QFETCH(int, mode);
    w->Options.EyeDropSampleWdt = 3;
    w->Options.EyeDropStatusMode = 0;
    std::vector<TClick> clicks;
    if (pick)
        clicks.push_back({QPoint(50, 50), {}});
    ScriptPicker(clicks, QStringLiteral("+7"), true);
    run->Execute();
    QCOMPARE(w->Options.EyeDropSampleWdt, width);
    QCOMPARE(w->Options.EyeDropStatusMode, mode);
}

void TestEyeDropRun::unreadableScreenChangesNothing()
{
    // An empty grab stands for a screen that cannot be read.
    grab.reset();
    w->Options.EyeDropShowOptions = true;
    w->Options.EyeDropHideMainWin = true;
    FillPalette(2);
    const TColor base = w->BaseColor();
    steps.push_back([](QDialog& d) {
        if (auto* options = dynamic_cast<TfrmEyeDropSettings*>(&d)) {
            options->rbSample[2]->click();
            options->ckDontShow->setChecked(true);
        }
        return int(QDialog::Accepted);
    });
    // The options are accepted with width 5 and don't-show chosen, yet none of it is stored, and
    // the hidden window is shown again.
    run->Execute();
    QCOMPARE(execs, 1); // the options, never a picker
    QCOMPARE(messages, QStringList{QString::fromLatin1(MsgScreenUnreadable)});
    QCOMPARE(w->Options.EyeDropSampleWdt, 1);
    QCOMPARE(w->Options.EyeDropShowOptions, true);
    QCOMPARE(w->BaseColor(), base);
    QCOMPARE(PaletteCount(), 2);
    QVERIFY(w->isVisible());
}

void TestEyeDropRun::buttonAndAction()
{
    QAction* action = w->findChild<QAction*>(QStringLiteral("atnEyeDrop"));
    QVERIFY(action);
    // The action and the button start the same run, and each start gets its own scripted picker.
    QCOMPARE(action->text(), QStringLiteral("Color Picker"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    auto* button = w->findChild<QAbstractButton*>(QStringLiteral("btnStartColorPicker"));
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Eye Drop Tool"));
    ScriptPicker({{QPoint(150, 50), {}}});
    button->click();
    QCOMPARE(w->BaseColor(), Navy);
    ScriptPicker({{QPoint(50, 50), {}}});
    // Ctrl+K reaches the action only while the main window is active.
    w->activateWindow();
    QTest::keyClick(w.get(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(execs, 2);
    QCOMPARE(w->BaseColor(), Orange);
}

TINTORA_TEST_MAIN(TestEyeDropRun)
#include "tst_EyeDropRun.moc"
