/*
 * Tests the similar-colours dialog: its slider ranges, the value labels, and the preview callback
 * passed to its constructor, which records every preview. Showing the dialog sends one preview
 * with the start values, and each slider change sends another.
 */
#include "TestMain.h"

#include "SimilarColors.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

class TestSimilarColors : public QObject {
    Q_OBJECT
private slots:
    void trackBarsAndLivePreview();
};

void TestSimilarColors::trackBarsAndLivePreview()
{
    std::vector<TSimilarity> previews;
    TfrmSimilarColors dlg(nullptr, [&](const TSimilarity& s) { previews.push_back(s); });
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Remove Similar Colors"));
    QCOMPARE(dlg.trkHue->maximum(), 30);
    QCOMPARE(dlg.trkHue->tickInterval(), 5);
    QCOMPARE(dlg.trkSat->maximum(), 10);
    QCOMPARE(dlg.trkBrt->maximum(), 10);
    dlg.show();
    // Showing the dialog sends exactly one preview, with hue 15 and saturation 5.
    QCOMPARE(previews.size(), size_t(1));
    QCOMPARE(previews[0].Hue, 15);
    QCOMPARE(previews[0].Sat, 5);

    auto labelTexts = [&] {
        QStringList texts;
        for (QLabel* l : dlg.findChildren<QLabel*>())
            texts << l->text();
        return texts;
    };
    QVERIFY(labelTexts().contains(QStringLiteral("15 \u00B0")));
    QVERIFY(labelTexts().contains(QStringLiteral("5 %")));
    dlg.trkHue->setValue(0);
    dlg.trkBrt->setValue(10);
    // One preview at show plus one for each of the two slider changes makes 3.
    QCOMPARE(previews.size(), size_t(3));
    QCOMPARE(previews.back().Hue, 0);
    QCOMPARE(previews.back().Brt, 10);
    // A hue of 0 is labelled "Exact" rather than "0 °".
    QVERIFY(labelTexts().contains(QStringLiteral("Exact")));
    QVERIFY(labelTexts().contains(QStringLiteral("10 %")));

    QStringList buttons;
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        buttons << b->text();
    // Sorting makes the comparison independent of the order in which findChildren returns the
    // buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Ok"}));
}

TINTORA_TEST_MAIN(TestSimilarColors)
#include "tst_SimilarColors.moc"
