// The fore colour of a bezel key or label as the program's own colour value
// (&HFFFF yellow, &H80000008 window text...). The value is kept exactly on the
// widget, so that the keys' logic ("is this key inert?") reads back what was
// written, while the palette shows the matching on-screen colour.
#pragma once
#include <QWidget>

#include "platform/colors.h"

namespace xev {

// Stores `c` on the widget and repaints its text in the matching colour.
void setForeColor(QWidget* w, VbColor c);

// The value last given to setForeColor; the window-text colour when none was.
VbColor foreColor(const QWidget* w);

// Same for the back colour (frames, labels, buttons).
void setBackColor(QWidget* w, VbColor c);
VbColor backColor(const QWidget* w);

// setBackColor(w, back) and setForeColor(w, fore) in one change of the
// widget's palette: a bezel key is given both as it is made.
void setColors(QWidget* w, VbColor fore, VbColor back);

}  // namespace xev
