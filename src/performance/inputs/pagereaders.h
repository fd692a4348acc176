// The page reader: reads a page that a browser pane has loaded and acts on
// it. Mode 0 reads the METAR lookup or cycle page of the airport page, mode 1
// the outside portal's main-menu page (the portal password, the portal keys),
// mode 2 the maker's version page (an update notice in the window's caption).
// Every mode waits for its page yielding to the window, skips a step that
// fails, and gives the focus back to the box that had it.
#pragma once
#include <QLabel>
#include <cstdint>
#include <functional>

namespace xev {

class Designer;
struct PerfPages;
class WebPane;

class PageReaders {
 public:
  PageReaders(PerfPages& pages, Designer& d);

  // The portal and version browsers belong to the web part, which installs
  // them here; until then modes 1 and 2 find no page.
  WebPane* WebBrowser3 = nullptr;
  WebPane* WebBrowser4 = nullptr;
  QLabel* Label11 = nullptr;  // the version page's text, never shown

  void FillLabel(int Index);
  // True once the program is ending: a page being waited for is then no
  // longer waited for. The window installs it.
  std::function<bool()> programEnding;

 private:
  void readPortalMenu(std::int64_t startSeconds);
  void readVersionPage(std::int64_t startSeconds);
  // Waits until `seconds` whole seconds after `startSeconds` or until `done`.
  void waitSeconds(std::int64_t startSeconds, int seconds, const std::function<bool()>& done);
  PerfPages& pages_;
};

}  // namespace xev
