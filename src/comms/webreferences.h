// The pages the browser pane opens from the library and the NOS key: the
// fixed reference pages (regulations, circulars, AIM, flight restrictions,
// icing levels, air traffic system status), the operator's own links, and the
// airport charts of the current chart cycle, each with the scroll offset (CSS
// pixels) the page is shown at.
#pragma once
#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

#include "datafiles/webaddresssettings.h"

namespace xev {

// Pages of `websites` by index: 0..5 the reference pages, 7..13 the user
// links 0..6, 20 the airport charts.
inline constexpr int kFirstReferencePage = 0;
inline constexpr int kLastReferencePage = 5;
inline constexpr int kFirstUserLinkPage = 7;
inline constexpr int kLastUserLinkPage = 13;
inline constexpr int kAirportChartsPage = 20;

struct ScrollOffset {
  int x = 0;
  int y = 0;
  bool operator==(const ScrollOffset&) const = default;
};

// The offset a page of `websites` is shown at; (300, 200), the opening value,
// for an index outside the table.
ScrollOffset pageScroll(int index);

// Reference page `index` (0..5) on its configured server; empty for any
// other index or an untrusted server.
QUrl referencePageAddress(const WebAddressSettings& sites, int index);

// The key of XEVWeb.ini whose server page `index` of `websites` opens
// ("RegulationsServer"; for the airport charts the chart site on the
// departure page, else the procedures search); empty for the user links.
QString referenceSettingKey(int index, bool departurePage);

// The 28-day chart cycle that `today` falls in: its code (two digits of the
// base year, two of the cycle number) and its first and last dates.
struct ChartCycle {
  QString code;
  QDate effective;
  QDate end;
};
ChartCycle chartCycle(const QDate& today);

// Why an airport identifier cannot be looked up, in the words the crew is
// shown; nothing when it can (3 or 4 letters and digits once trimmed).
std::optional<QString> airportIdRefusal(const QString& id);

// The airport-chart page of `id` (checked with airportIdRefusal first): on
// the departure page the chart site's PDF of the airport's departure
// procedures, elsewhere the procedures search of the chart cycle of `today`.
// Empty when the site needed is not set or not trusted.
QUrl airportChartAddress(const WebAddressSettings& sites, const QString& id, bool departurePage,
                         const QDate& today);

// The address a user link opens. Empty text opens a blank page; an address
// typed without a scheme is taken as https. Anything but a web address
// (http or https with a host: no local file, no script) is refused with the
// message the crew is shown.
struct UserLinkAddress {
  QUrl url;
  QString refusal;  // empty when `url` may be opened
};
UserLinkAddress userLinkAddress(const QString& caption, const QString& typed);

// The message for a page whose server is not set.
QString siteNotSetMessage();

}  // namespace xev
