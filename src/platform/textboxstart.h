// A text box whose text is wider than the box shows it from its first
// character. A box scrolls to keep its caret in view, and setting or typing
// a text leaves the caret after the last character: a right-aligned "29.92"
// too wide for its box would read "9.92", a "6000" would read "000", each a
// number of its own. Cut at its end, a text still starts with what it
// starts with.
#pragma once

class QLineEdit;

namespace xev {

// Keeps `box` showing its text from the first character whenever the text
// does not fit. Typing still adds to the end of the text (and replaces a
// selection); once the crew places the caret (a click, an arrow, Home or
// End) the box follows the caret as any box does, until it loses the focus.
void showTextFromStartWhenCut(QLineEdit* box);

// True when the box's text is wider than the room its frame leaves for it.
bool textCutInBox(const QLineEdit* box);

}  // namespace xev
