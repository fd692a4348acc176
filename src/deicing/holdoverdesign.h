// The controls the holdover pages build beyond what the shell's Designer
// makes: page frames that are members of the frame array "HOT", frames with
// a caption the crew reads, the range slider, and the white captions of the
// black pages. Each is placed from design twips and added to the window's
// control collection in the order it is made.
#pragma once
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "ui/controls.h"
#include "platform/colors.h"
#include "platform/vberror.h"

namespace xev {

// Page frame HOT(index), on the window's client area (below its menu bar),
// where the Designer puts every other page, so that it sits on the screen.
QFrame* holdoverPageFrame(ControlAdder controls, QWidget* clientArea, int index, int left, int top, int width,
                          int height);
// A frame that draws its caption, as the detail frames of the input page do.
QGroupBox* captionedFrame(ControlAdder controls, QWidget* parent, const QString& name, const QString& caption,
                          int left, int top, int width, int height);
QScrollBar* horizontalScrollBar(ControlAdder controls, QWidget* parent, const QString& name, int left, int top,
                                int width, int height);

// A caption drawn in `colour` that turns grey while disabled.
void setCaptionColour(QWidget* w, VbColor colour);

// Unchecks every button of an exclusive group (no option chosen).
void clearChoice(QButtonGroup* group);

// Runs one event handler: an error it raises ends it there, as the handler
// would end, and never reaches the window's event loop.
template <typename F>
void runHandler(F&& handler) {
  resumeNext(std::forward<F>(handler));
}

}  // namespace xev
