// The start-up version check: the maker's version page is loaded into a
// browser that is never shown (`WebBrowser4`), and the page reader compares
// the version it publishes with this build's, announcing a newer one in the
// window's title bar.
#pragma once

namespace xev {

class Designer;
struct CommsPages;
class WebPane;

class VersionCheck {
 public:
  VersionCheck(CommsPages& pages, Designer& d);

  // ---- controls -------------------------------------------------------------
  WebPane* WebBrowser4 = nullptr;

  // Runs once, after the splash has shown for two seconds. Holds start-up at
  // most for the reader's wait (20 s) and its blinking (10 s); with no
  // version page set it asks no one and the title stays plain.
  void CheckVersion();

 private:
  CommsPages& pages_;
};

}  // namespace xev
