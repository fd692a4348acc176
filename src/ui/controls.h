// The window's control collection: every control of the main window in one
// ordered list, with its kind, so that the layout pass and the page rule can
// walk "each control of the window" in a fixed order, as the design does.
// Controls are placed from design twips; a control's index never changes.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace xev {

enum class ControlKind {
  ComboBox, Line, Timer, Label, CheckBox, TextBox, CommandButton, Grid,
  Frame, PictureBox, Image, OptionButton, ListBox, ScrollBar, Browser,
};

struct ControlEntry {
  QWidget* widget = nullptr;  // null for timers
  ControlKind kind = ControlKind::Label;
  QString name;               // the control's own name, e.g. "NavButton"
  int arrayIndex = -1;        // member index within a control array, -1 if none
  // Line controls keep their end points here (design twips, then laid out).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The window's focus handler is connected to the box (it is connected
  // once, whenever the box was built).
  bool focusHandled = false;
};

class ControlCollection {
 public:
  // Adds a control at the end, or at the open insertion's place (below).
  int add(QWidget* w, ControlKind kind, const QString& name, int arrayIndex = -1);

  // A page built after the window takes the place in the list it has in the
  // design: while an insertion is open, the controls added go in one after
  // the other from `position` on. Insertions nest (a page built while
  // another is being built); an open insertion at or after the place of a
  // nested one moves along with the controls put in before it.
  void beginInsert(int position);
  // Closes the innermost insertion; returns the place after its last control.
  int endInsert();
  // Told of every control put in before the end of the list, with its new
  // position: whatever holds positions at or after it moves them up by one.
  std::function<void(int position)> inserted;

  int count() const { return int(entries_.size()); }
  ControlEntry& at(int i) { return entries_.at(std::size_t(i)); }
  const ControlEntry& at(int i) const { return entries_.at(std::size_t(i)); }
  // Index of a control in the collection, -1 when it is not there.
  int indexOf(const QWidget* w) const;
  ControlEntry* find(const QString& name, int arrayIndex = -1);
  // The widget of a named control, null when the window has none (a test's
  // window built without some pages); shown() is isShown of that widget,
  // false without one.
  QWidget* widget(const QString& name, int arrayIndex = -1);
  // The text a named box, key or label shows; empty when the window has no
  // such control or it shows no text.
  QString text(const QString& name, int arrayIndex = -1);
  bool shown(const QString& name, int arrayIndex = -1);

 private:
  std::vector<ControlEntry> entries_;
  std::vector<int> insertions_;  // where each open insertion puts its next control
};

// What building a page may do with a control list: put its controls in, in
// the order it makes them. It reads nothing back.
class ControlAdder {
 public:
  // Not explicit: a list serves wherever an adder is asked for.
  ControlAdder(ControlCollection& controls) : controls_(controls) {}
  int add(QWidget* w, ControlKind kind, const QString& name, int arrayIndex = -1) {
    return controls_.add(w, kind, name, arrayIndex);
  }

 private:
  ControlCollection& controls_;
};

// "Shown": the widget and every ancestor up to the window are not hidden.
// (isVisible() is false offscreen and before the window shows.)
bool isShown(const QWidget* w);

// A pop-up (the password prompt, the alert, the screen-fit page, a page's
// help box) lies over the page the crew works on without taking its place:
// the page under it keeps its keys.
void markPopUp(QWidget* frame);

// Pages shown together, one beside or over the other (the questionnaire
// beside its trip page or the risk reports, the weight summary beside or
// over its stations page), work as one page: neither lies over the other,
// and a page brought over either of them takes both out of the crew's
// reach. Pages joined to the same page are all shown together.
void showTogether(QWidget* page, QWidget* with);

// "In front": shown, and the page that holds it (a frame or browser pane
// placed on the window) lies under no other page shown over it, pop-ups
// aside; nor does any page shown together with it. A page shown over
// another, as the holdover clock over the message board, leaves it on
// screen but out of the crew's reach: a bezel key, a keypad key, a typed
// key or the pointer acts only on a page in front. A pop-up is itself
// covered by a page raised after it (the holdover clock over the screen-fit
// page).
bool isInFront(const QWidget* w);

// The pages a pop-up lies over: shown pages of its window, not pop-ups,
// that its area meets.
std::vector<QWidget*> pagesUnder(const QWidget* popUp);

// Keeps the crew's pointer, keys and drops from every control of `window`
// that is shown on a page not in front: a box, grid or choice of a covered
// page, or of a page beside one, changes nothing, whatever the crew points
// at or types there. The window's own keys (the bezel, the keypads) lie on
// no page and are untouched. The guard is an application event filter made
// a child of the window, named `name`.
void refuseInputToCoveredPages(QWidget* window, const char* name);

}  // namespace xev
