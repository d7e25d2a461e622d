#pragma once
// The drawing window's named colours.

#include <QColor>

namespace lbl::design::colors {

inline const QColor kWorkArea{192, 192, 192};   // light grey
inline const QColor kRuler{255, 255, 0};        // light yellow
inline const QColor kInk{0, 0, 0};              // objects, ticks, rubber bands
inline const QColor kSheet{255, 255, 255};      // the label
inline const QColor kSelectedShape{0, 0, 255};  // light blue: a selected line or box
inline const QColor kHighlight{255, 0, 0};      // light red: outlines, handles, marks
inline const QColor kCrosshair{0, 255, 0};      // light green

}  // namespace lbl::design::colors
