#pragma once
// The composer's own values in the settings store, group "ColorComposer".

#include <QRect>
#include <QString>

class QSettings;

struct TComposerPlacement {
    QString Template; // display name of the chosen template
    bool Maximized = false;
    QRect Bounds;     // Left, Top, Width, Height
    int Monitor = 0;
    bool Complete = false; // all six placement values were stored
};

TComposerPlacement ReadComposerPlacement(QSettings& store);
void WriteComposerPlacement(QSettings& store, const TComposerPlacement& p);
