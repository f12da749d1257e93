#pragma once
// The palette bar's value read-out: a row of sunken panels, the first ones of fixed width
// with centred texts, the last one taking the rest for messages.

#include <QStringList>
#include <QWidget>

#include <vector>

class TValueReadout : public QWidget {
    Q_OBJECT
public:
    explicit TValueReadout(QWidget* parent = nullptr);

    // Widths of the fixed panels; one more panel follows them.
    void SetPanelWidths(const std::vector<int>& widths);
    int PanelCount() const { return static_cast<int>(FTexts.size()); }
    QString Text(int panel) const { return FTexts.value(panel); }
    void SetText(int panel, const QString& text);
    QRect PanelRect(int panel) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<int> FWidths;
    QStringList FTexts;
};
