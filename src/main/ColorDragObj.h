#pragma once
// Colour drag and drop inside the main window: the drag object that travels with a
// colour, the detection that turns a press and a move into a drag, and the drop targets
// (palette strip, recycle bin, colour targets such as the wheel). Only the window's
// current drag is accepted anywhere: drags from other windows or programs are refused.

#include "ColorTypes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class QWidget;
class TPaletteDocument;
class TSwatchPalette;

inline const char* const ColorDragMimeType = "application/x-tintora-color-drag";

class TColorDragCtrlObject {
public:
    TColor Color = 0;
    QWidget* Source = nullptr;
    // All colours of a multi-colour source (the matching swatches); empty otherwise.
    std::vector<TColor> Colors;
    // The index into Colors of the colour under the pointer when the drag started.
    int StartIndex = 0;
    int ColorCount() const { return static_cast<int>(Colors.size()); }

    // The 22 x 22 image under the pointer: the colour inside a black frame.
    QPixmap DragImage() const;
};

class TColorDragDrop : public QObject {
    Q_OBJECT
public:
    // Fills the drag object for a drag from `source` starting at `pos` (source
    // coordinates); false when there is nothing to drag there.
    using TPayload = std::function<bool(QPoint pos, TColorDragCtrlObject& drag)>;

    explicit TColorDragDrop(QWidget* window);
    ~TColorDragDrop() override;

    // Starts a drag at once and returns when it ended.
    void StartDrag(std::unique_ptr<TColorDragCtrlObject> drag);
    // The window's current drag when `mime` carries it, else null.
    const TColorDragCtrlObject* Current(const QMimeData* mime) const;

    // A source whose drags start after drag detection: a left press, then the pointer
    // leaving the system's drag rectangle around the press point at least 20 ms after it.
    // With `minDistance` > 0 the pointer must move that many pixels from the press point
    // instead (test patterns: 20).
    void AddDragSource(QWidget* source, TPayload payload, int minDistance = 0);
    // The palette strip as source and target, its double-click, and the recycle bin.
    void AddPalette(TSwatchPalette* palette, TPaletteDocument* document);
    void AddRecycleBin(QWidget* bin);
    // A target that takes the dragged colour (the colour wheel: the base colour).
    void AddColorTarget(QWidget* target, std::function<void(TColor)> take);
    // A target that also wants the drop point (target coordinates).
    void AddColorTargetAt(QWidget* target, std::function<void(TColor, QPoint)> take);

    // Runs a started drag; QDrag::exec unless replaced (tests drive drops themselves).
    std::function<void(TColorDragCtrlObject&, QMimeData*)> ExecHook;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSource {
        QWidget* Widget;
        TPayload Payload;
        int MinDistance;
    };
    bool PaletteEvent(QEvent* event);
    bool BinEvent(QEvent* event);

    QWidget* FWindow;
    std::unique_ptr<TColorDragCtrlObject> FCurrent;
    QByteArray Token() const;

    quint64 FNonce;
    quint64 FSerial = 0;
    std::vector<TSource> FSources;
    std::vector<std::pair<QWidget*, std::function<void(TColor, QPoint)>>> FColorTargets;
    TSwatchPalette* FPalette = nullptr;
    TPaletteDocument* FDocument = nullptr;
    QWidget* FBin = nullptr;
    // Drag detection state.
    QPointer<QWidget> FArmed;
    QPoint FPressGlobal;
    QPoint FPressLocal;
    QElapsedTimer FPressTime;
};
