// Reads a page a hidden browser has finished loading: the portal's page,
// whose answer lights the portal's menu keys, and the version page, whose
// answer tells the crew of a newer program. The browsers that load them
// belong to the communications; what is read from them does not.
#pragma once

namespace xev {

class HiddenPageReader {
 public:
  virtual ~HiddenPageReader() = default;
  virtual void readPortalPage() = 0;
  virtual void readVersionPage() = 0;
};

}  // namespace xev
