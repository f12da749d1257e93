// The tip of the day (index rules in the dialog, the run from the window with its settings),
// the warning dialog (three layouts, answers, "Do not show again" through the window's
// warnings), the splash and about box, and the help topics.

#include "TestMain.h"

#include "HelpCommand.h"
#include "HelpPages.h"
#include "MainForm.h"
#include "MessageDlgEx.h"
#include "SplashAbout.h"
#include "StatusBar.h"
#include "SwatchPalette.h"
#include "TipOfDay.h"
#include "Warnings.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Runs `act` on the next modal dialog once it is shown.
template <class TDialog>
void OnModal(std::function<void(TDialog&)> act)
{
    // The zero-delay timer fires only once control reaches an event loop, which here is the loop
    // the modal dialog's exec runs; until a widget of type TDialog is the active modal one, the
    // lambda queues itself again for the next pass, so it must be armed before the call that opens
    // the dialog.
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (!d) {
            OnModal<TDialog>(act);
            return;
        }
        act(*d);
    });
}

} // namespace

class TestSmallDialogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so options, tip index and other stored values
    // from one test never reach the next.
    void init() { testsupport::ForgetStoredState(); }

    // ---- Tip of the day -------------------------------------------------------------------

    void tipIndexRules()
    {
        TfrmTipOfTheDay d;
        QCOMPARE(d.size(), QSize(363, 248));
        QCOMPARE(d.windowTitle(), QStringLiteral("Tip of the Day"));
        // Kept as the dialog's text before any tips are set, to show later that an out-of-range
        // index leaves the label as it was.
        const QString initial = d.lblTip->text();
        d.SetTips({"one", "two", "three"});
        // Index 2 is the last of three tips, so the Next click wraps round to index 0 and "one".
        d.SetTipIndex(2);
        QCOMPARE(d.lblTip->text(), QStringLiteral("three"));
        QTest::mouseClick(d.btnNextTip, Qt::LeftButton);
        QCOMPARE(d.lblTip->text(), QStringLiteral("one"));
        QCOMPARE(d.TipIndex(), 0);
        // Closing moves on, so the next opening starts with an unseen tip.
        d.show();
        // Closing advances the index from 0, where the wrap left it, to 1.
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
        QCOMPARE(d.TipIndex(), 1);

        // An index beyond the tips shows nothing and keeps index 0.
        TfrmTipOfTheDay beyond;
        beyond.SetTips({"one", "two", "three"});
        // Index 3 equals the tip count, one past the last tip.
        beyond.SetTipIndex(3);
        QCOMPARE(beyond.lblTip->text(), initial);
        QCOMPARE(beyond.TipIndex(), 0);
        beyond.show();
        beyond.close();
        // Even after the rejected index the close still advances, from 0 to 1.
        QCOMPARE(beyond.TipIndex(), 1);
    }

    void tipLabelSizes()
    {
        // The label's point sizes become style sizes; other markup is left alone.
        QCOMPARE(TfrmTipOfTheDay::LabelHtml(QString::fromLatin1(TfrmTipOfTheDay::InitialText)),
            QStringLiteral("<FONT style=\"font-size:13pt\"><FONT face=\"Arial\"><B>These tips are actually useful! We "
                           "recommend that you read at least the first 5 of them.</B></FONT></FONT>"));
        // A size attribute becomes a style font-size in points at the same place in the tag, so
        // size=9 gives style="font-size:9pt", while the face attribute and the B tags stay as they
        // were.
        QCOMPARE(TfrmTipOfTheDay::LabelHtml(QStringLiteral("<font face=\"Arial\" size=9>x</font> <B>y</B>")),
            QStringLiteral("<font face=\"Arial\" style=\"font-size:9pt\">x</font> <B>y</B>"));
    }

    void tipRunFromTheWindow()
    {
        QTemporaryDir dir;
        TfrmMain w;
        // The tips file is looked up as Tips.xml inside this directory, so the path is given with
        // its trailing separator.
        w.ConfigDir = dir.path() + QLatin1Char('/');
        // No file: nothing happens.
        RunTipOfTheDay(w);
        // With no Tips.xml, RunTipOfTheDay returns without opening a dialog, so no modal widget is
        // active afterwards.
        QVERIFY(!QApplication::activeModalWidget());

        QFile f(dir.filePath(QStringLiteral("Tips.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Tags in three different cases still give three tips, as the third one is shown for index
        // 2.
        f.write("<TIPS><TIP>one</TIP><tip>two</tip><Tip>three</Tip></TIPS>");
        f.close();
        w.Options.ShowTipOfTheDay = true;
        w.Options.TipIndex = 2;
        QString shown;
        // Armed before RunTipOfTheDay, because that call blocks in the dialog's own loop until the
        // dialog ends.
        OnModal<TfrmTipOfTheDay>([&](TfrmTipOfTheDay& d) {
            shown = d.lblTip->text();
            QVERIFY(d.ShowAtStartup());
            d.ckShowAtStartup->setChecked(false);
            // Even on reject the window takes the unticked box into ShowTipOfTheDay and the
            // advanced index, which wraps from 2 to 0 with three tips.
            d.reject();
        });
        RunTipOfTheDay(w);
        QCOMPARE(shown, QStringLiteral("three"));
        QVERIFY(!w.Options.ShowTipOfTheDay);
        QCOMPARE(w.Options.TipIndex, 0);
    }

    void tipParseErrorsAreShown()
    {
        QTemporaryDir dir;
        TfrmMain w;
        w.ConfigDir = dir.path() + QLatin1Char('/');
        QStringList messages;
        // Messages go to this list instead of message boxes, so the parse errors can be counted
        // without any dialog.
        w.MessageHook = [&](const QString& m) { messages << m; };
        QFile f(dir.filePath(QStringLiteral("Tips.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second TIP is never closed, so parsing fails after the first tip: two messages are
        // expected, the position error and then "Parse failed!", and "kept" is still shown.
        f.write("<TIPS><TIP>kept</TIP><TIP>lost");
        f.close();
        QString shown;
        OnModal<TfrmTipOfTheDay>([&](TfrmTipOfTheDay& d) {
            shown = d.lblTip->text();
            d.accept();
        });
        RunTipOfTheDay(w);
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].startsWith(QLatin1String("Error on line: 1 position: ")));
        QCOMPARE(messages[1], QStringLiteral("Parse failed!"));
        QCOMPARE(shown, QStringLiteral("kept"));
    }

    // ---- Warning dialog -------------------------------------------------------------------

    void warningLayouts_data()
    {
        // Each row is one SetLayout value; lefts are the x positions of the visible buttons, and
        // escape is the result the Esc key must give.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("captions");  // visible buttons, left to right
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("results");    // of a click on each
        QTest::addColumn<int>("escape");
        // Centre 170: Yes ends 4 left of it, No starts 4 right of it.
        QTest::newRow("0: Yes, No") << 0 << QStringList{"Yes", "No"} << QList<int>{91, 174}
                                    << QList<int>{TfrmMessageDlgEx::mrYes, TfrmMessageDlgEx::mrNo}
                                    << int(TfrmMessageDlgEx::mrNo);
        // No centred (132), Yes and Cancel 4 pixels from it.
        QTest::newRow("1: Yes, No, Cancel") << 1 << QStringList{"Yes", "No", "Cancel"} << QList<int>{53, 132, 211}
                                            << QList<int>{TfrmMessageDlgEx::mrYes, TfrmMessageDlgEx::mrNo, TfrmMessageDlgEx::mrCancel}
                                            << int(TfrmMessageDlgEx::mrCancel);
        // The lone Ok button takes the same left, 132, as the centred No of layout 1, and Esc also
        // answers mrOk.
        QTest::newRow("2: Ok") << 2 << QStringList{"Ok"} << QList<int>{132} << QList<int>{TfrmMessageDlgEx::mrOk}
                               << int(TfrmMessageDlgEx::mrOk);
    }
    void warningLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, results);
        TfrmMessageDlgEx d;
        d.SetLayout(layout);
        d.SetMessage(QStringLiteral("Palette has changed. Save?"));
        // With a one-line message the dialog keeps its base size of 340 by 118.
        QCOMPARE(d.size(), QSize(340, 118));
        QCOMPARE(d.windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(d.ckDontShow->text(), QStringLiteral("Do not show again"));
        QList<QPushButton*> visible;
        // isHidden is used because the dialog is not shown yet, so isVisible would be false for
        // every button; only the buttons the layout hid explicitly are dropped.
        for (QPushButton* b : {d.btnYes, d.btnNo, d.btnCancel})
            if (!b->isHidden())
                visible << b;
        QCOMPARE(visible.size(), captions.size());
        for (int i = 0; i < visible.size(); ++i) {
            QCOMPARE(visible[i]->text(), captions[i]);
            // Only x, width and height are fixed by the row; y is taken from the button itself.
            QCOMPARE(visible[i]->geometry(), QRect(lefts[i], visible[i]->y(), 75, 25));
            QVERIFY(visible[i]->geometry().bottom() < d.height());
            // Shown again before each click, because a click that ends the dialog hides it.
            d.show();
            QTest::mouseClick(visible[i], Qt::LeftButton);
            QCOMPARE(d.result(), results[i]);
        }
        // btnYes is the default button in every row.
        QVERIFY(d.btnYes->isDefault());
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        // QTEST compares the result with the row's escape column.
        QTEST(d.result(), "escape");
    }

    void warningMessages()
    {
        TfrmMessageDlgEx d;
        // The <BR> makes the label rich text, and one line of text leaves the height at 118.
        d.SetMessage(QStringLiteral("There are no colors in the palette.<BR>Do you want to add the current set of colors?"));
        QCOMPARE(d.lblMessage->textFormat(), Qt::RichText);
        QCOMPARE(d.height(), 118);
        // The colour-depth text keeps its line breaks and the dialog grows to show them all.
        d.SetLayout(TfrmMessageDlgEx::dlOk);
        d.SetMessage(QString::fromLatin1(WarningDef(wnColorDepth).Message));
        QCOMPARE(d.lblMessage->textFormat(), Qt::PlainText);
        QVERIFY(d.lblMessage->text().contains(QLatin1String("(16 bits).\n\nIt is")));
        QVERIFY(d.height() > 118);
        // The label is at least as tall as its text needs when wrapped to 305 pixels, and the box
        // and buttons below it stay inside the grown dialog.
        QVERIFY(d.lblMessage->height() >= d.lblMessage->heightForWidth(305));
        QVERIFY(d.ckDontShow->y() >= d.lblMessage->geometry().bottom());
        QVERIFY(d.btnYes->geometry().bottom() < d.height());
    }

    void dontShowAgainSilencesTheWarning()
    {
        // The empty-palette question through the real dialog: tick the box, answer No.
        TfrmMain w;
        // The option name is used as spelled in TMainOptions.
        w.Options.WarnEmtyPalette = true;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        int asked = 0;
        OnModal<TfrmMessageDlgEx>([&](TfrmMessageDlgEx& d) {
            ++asked;
            QCOMPARE(d.lblMessage->text(), QString::fromLatin1(WarningDef(wnEmptyPalette).Message));
            QVERIFY(!d.btnCancel->isVisible());
            d.ckDontShow->setChecked(true);
            QTest::mouseClick(d.btnNo, Qt::LeftButton);
        });
        // Opening the variations page with an empty palette asks once; the No answer leaves the
        // palette with no colours.
        w.ShowPage(TfrmMain::pgVariations);
        QCOMPARE(asked, 1);
        QVERIFY(!w.Options.WarnEmtyPalette);
        QCOMPARE(w.SwatchPalette->Count(), 0);
        // With the option cleared by the ticked box, later page changes ask nothing, so the count
        // stays 1.
        w.ShowPage(TfrmMain::pgColorSelector);
        w.ShowPage(TfrmMain::pgTestPatterns);
        QCOMPARE(asked, 1);
        w.Options.WarnNotSaved = false;
    }

    void warningsTable()
    {
        // Each warning with its layout and option; a silenced one is not asked.
        const std::tuple<TWarning, int, bool TMainOptions::*> rows[] = {
            {wnEmptyPalette, 0, &TMainOptions::WarnEmtyPalette},
            {wnNotSaved, 1, &TMainOptions::WarnNotSaved},
            {wnDefaultApp, 0, &TMainOptions::WarnDefaultApp},
            {wnColorDepth, 2, &TMainOptions::WarnColorDepth},
        };
        TfrmMain w;
        for (const auto& [warning, layout, option] : rows) {
            QCOMPARE(WarningDef(warning).Layout, layout);
            QVERIFY(WarningDef(warning).Option == option);
            QCOMPARE(ButtonsLayout(LayoutButtons(layout)), layout);
            int asked = 0;
            const QString message = QString::fromLatin1(WarningDef(warning).Message);
            // Any other text gets NoButton, so a wrong message would fail the Yes comparison
            // below; the hook and asked are both reset for each row.
            w.QuestionHook = [&](const QString& text, bool& dontShow) {
                ++asked;
                if (text != message)
                    return QMessageBox::NoButton;
                dontShow = true;
                return QMessageBox::Yes;
            };
            // Switched on through the member pointer so each row starts with its warning armed.
            w.Options.*option = true;
            // The first ask reaches the hook, which ticks dontShow, and that clears the option.
            QCOMPARE(AskOptionalWarning(w, warning), QMessageBox::Yes);
            QVERIFY(!(w.Options.*option));
            // The second ask finds the option off and returns NoButton without calling the hook,
            // so asked stays 1.
            QCOMPARE(AskOptionalWarning(w, warning), QMessageBox::NoButton);
            QCOMPARE(asked, 1);
        }
        QCOMPARE(QString::fromLatin1(WarningDef(wnNotSaved).Message), QStringLiteral("Palette has changed. Save?"));
        QCOMPARE(QString::fromLatin1(WarningDef(wnDefaultApp).Message),
            QStringLiteral("Do you want to make Tintora the default app for .tsc files"));
    }

    // ---- Splash and about box -------------------------------------------------------------

    void aboutBox()
    {
        TfrmSplashAbout about(TfrmSplashAbout::smAbout);
        QCOMPARE(about.size(), QSize(500, 281));
        QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!about.btnClose->isHidden());
        QCOMPARE(about.lblNotice->geometry(), QRect(16, 124, 230, 69));
        // The first three parts form the version and the fourth the build: {2, 0, 1, 37} gives
        // "2.0.1, build: 37".
        QCOMPARE(TfrmSplashAbout::VersionLine({2, 0, 1, 37}), QStringLiteral("Version: 2.0.1, build: 37"));
        QVERIFY(about.lblNotice->text().startsWith(TfrmSplashAbout::VersionLine(ProgramVersion()) + QStringLiteral("<BR>")));
        // The picture fills the window.
        QImage shot(about.size(), QImage::Format_RGB32);
        about.render(&shot);
        // The top-right pixel carries the picture's colour, showing the picture reaches the
        // window's corner.
        QCOMPARE(shot.pixelColor(499, 0), QColor(184, 169, 130));
        // A click on the picture, or on the text, ends it.
        about.show();
        // The point (400, 40) lies outside the notice label, which spans x 16 to 245 and y 124 to
        // 192, so this click lands on the picture and accepts the dialog.
        QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(400, 40));
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
        about.show();
        QTest::mouseClick(about.lblNotice, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void splashLingers()
    {
        TfrmSplashAbout splash(TfrmSplashAbout::smSplash);
        // In splash mode there is no close button.
        QVERIFY(splash.btnClose->isHidden());
        splash.ShowSplash();
        QVERIFY(splash.isVisible());
        // Clicks do not end the splash; after the main window is ready it stays 1500 ms.
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(400, 40));
        QVERIFY(splash.isVisible());
        QElapsedTimer t;
        t.start();
        // FinishSplash only starts the linger, so the splash is still visible right after it.
        splash.FinishSplash();
        QVERIFY(splash.isVisible());
        // Polls for up to 5000 ms, then checks that at least SplashLingerMs passed before the
        // splash went away.
        QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);
        QVERIFY(t.elapsed() >= TfrmSplashAbout::SplashLingerMs);
    }

    // ---- Help ----------------------------------------------------------------------------

    void helpTopics()
    {
        TfrmMain w;
        QList<QUrl> opened;
        // The opener is replaced so no browser starts; returning true reports that the page
        // opened.
        SetHelpOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        // The installed pages of the build tree.
        w.ConfigDir = testsupport::BinDir() + QStringLiteral("/Configuration/");
        const int contexts[] = {hcGeneral, hcWhyTintora, hcUserInterface, hcEyeDropTool, hcFormulaEditor,
            hcGettingStarted, hcQuickTips, hcAboutColor, hcColorComposer};
        for (int context : contexts) {
            RunHelpTopic(w, context);
            // Each context opens the page named after its number, so context N gives "N.html"; the
            // size check compares an empty name instead of calling last on an empty list when
            // nothing was opened.
            QCOMPARE(opened.size() > 0 ? opened.last().fileName() : QString(), QStringLiteral("%1.html").arg(context));
        }
        QCOMPARE(opened.size(), int(std::size(contexts)));
        // A missing page is reported in the status bar.
        RunHelpTopic(w, 4321);
        QCOMPARE(opened.size(), int(std::size(contexts)));
        QVERIFY(w.StatusBar()->PanelText(0).startsWith(QLatin1String("Help page ")));
        // An opener that fails makes RunHelpTopic show the browser message in the first status
        // panel.
        SetHelpOpener([](const QUrl&) { return false; });
        RunHelpTopic(w, hcGeneral);
        QCOMPARE(w.StatusBar()->PanelText(0),
            QStringLiteral("Unable to start web browser. Make sure you have it properly setup on your system."));
        // An opener that calls QDesktopServices::openUrl is put back so later help calls in the
        // process reach the desktop again.
        SetHelpOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    }
};

TINTORA_TEST_MAIN(TestSmallDialogs)
#include "tst_SmallDialogs.moc"
