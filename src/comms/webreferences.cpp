#include "comms/webreferences.h"

#include <QRegularExpression>

#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kCycleDays = 28;
// A cycle's first day lies this many days after its multiple of 28 from
// 1 January of the base year; kept as the chart cycle has always been counted.
constexpr int kCycleStartOffsetDays = 15;
constexpr int kCycleDigits = 2;

struct ReferencePage {
  QString WebAddressSettings::*server;
  const char* settingKey;  // the server's key in XEVWeb.ini
  const char* path;
  const char* query;
  ScrollOffset scroll;
};

// The library's left column, by index. Paths and queries are the sites' own.
const ReferencePage kReferencePages[] = {
    {&WebAddressSettings::regulations, "RegulationsServer", "/cgi/t/text/text-idx",
     "c=ecfr&tpl=/ecfrbrowse/Title14/14tab_02.tpl", {500, 400}},
    {&WebAddressSettings::authority, "AuthorityServer", "/regulations_policies/advisory_circulars/", "", {150, 200}},
    {&WebAddressSettings::authority, "AuthorityServer", "/air_traffic/publications/ATpubs/AIM/", "", {20, 0}},
    {&WebAddressSettings::restrictions, "RestrictionsServer", "/tfr_map_ims/html/index.html", "", {20, 90}},
    {&WebAddressSettings::aviationWeather, "AviationWeatherServer", "/adds/icing/frzg_nav.php", "", {110, 110}},
    {&WebAddressSettings::systemStatus, "SystemStatusServer", "/ois/", "", {150, 0}},
};

constexpr ScrollOffset kOpeningScroll{300, 200};
constexpr ScrollOffset kUserLinkScroll{0, 0};

const QString kBlankPage = QStringLiteral("about:blank");

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, kCycleDigits, 10, QLatin1Char('0')); }
}  // namespace

ScrollOffset pageScroll(int index) {
  if (index >= kFirstReferencePage && index <= kLastReferencePage) return kReferencePages[index].scroll;
  if (index >= kFirstUserLinkPage && index <= kLastUserLinkPage) return kUserLinkScroll;
  return kOpeningScroll;  // also the airport charts' own offset
}

QUrl referencePageAddress(const WebAddressSettings& sites, int index) {
  if (index < kFirstReferencePage || index > kLastReferencePage) return {};
  const ReferencePage& page = kReferencePages[index];
  return addressOnServer(sites.*page.server, QString::fromLatin1(page.path), QString::fromLatin1(page.query));
}

QString referenceSettingKey(int index, bool departurePage) {
  if (index >= kFirstReferencePage && index <= kLastReferencePage)
    return QLatin1String(kReferencePages[index].settingKey);
  if (index == kAirportChartsPage)
    return departurePage ? QStringLiteral("AirportChartServer") : QStringLiteral("ProceduresServer");
  return {};
}

ChartCycle chartCycle(const QDate& today) {
  const QDate j(today.year(), 1, 1);
  const int k = CInt(double(j.daysTo(today)) / kCycleDays);
  // Early in January the cycle still counts from the year before.
  const QDate base(j.addDays(qint64(kCycleDays) * k - kCycleStartOffsetDays).year(), 1, 1);
  const int m = CInt(double(base.daysTo(today)) / kCycleDays);
  ChartCycle c;
  c.code = twoDigits(base.year() % 100) + twoDigits(m);
  c.effective = base.addDays(qint64(kCycleDays) * m - kCycleStartOffsetDays);
  c.end = c.effective.addDays(kCycleDays);
  return c;
}

std::optional<QString> airportIdRefusal(const QString& id) {
  static const QRegularExpression kIdentifier(QStringLiteral("^[A-Za-z0-9]{3,4}$"));
  const QString t = id.trimmed();
  if (t.isEmpty()) return QStringLiteral("Enter an airport identifier first.");
  if (!kIdentifier.match(t).hasMatch())
    return QStringLiteral("The airport identifier must be 3 or 4 letters or digits.");
  return std::nullopt;
}

QUrl airportChartAddress(const WebAddressSettings& sites, const QString& id, bool departurePage,
                         const QDate& today) {
  const QString t = id.trimmed();
  if (departurePage) {
    // An identifier with a digit second (K1B1) is filed under its last three.
    const bool local = t.size() > 1 && t.at(1).isDigit();
    const QString path = QStringLiteral("/resources/airport/") + queryValue(local ? t.mid(1) : t) +
                         (local ? QStringLiteral("/all/all/pdf") : QStringLiteral("/DP/all/pdf"));
    return addressOnServer(sites.airportCharts, path);
  }
  const ChartCycle cycle = chartCycle(today);
  const QByteArray keepSlash("/");
  const QString query =
      QStringLiteral("fldIdent=") + queryValue(t) +
      QStringLiteral("&fld_ident_type=ICAO&fldCity=&fldAPName=&st=&fullName=&ver=") + cycle.code +
      QStringLiteral("&btnSubmit=Complete+Search") + QStringLiteral("&eff=") +
      queryValue(ShortDateText(cycle.effective), keepSlash) + QStringLiteral("&end=") +
      queryValue(ShortDateText(cycle.end), keepSlash) + QStringLiteral("&btnSubmit=Complete+Search");
  return addressOnServer(sites.terminalProcedures, QStringLiteral("/digital_tpp_search.asp"), query);
}

UserLinkAddress userLinkAddress(const QString& caption, const QString& typed) {
  const QString t = typed.trimmed();
  if (t.isEmpty()) return {QUrl(kBlankPage), {}};
  // "www.example.com/page" has no scheme: it is taken as an https address.
  const bool hasScheme = t.contains(QLatin1String("://"));
  const QUrl url(hasScheme ? t : QStringLiteral("https://") + t, QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  // A link is a web page; a local file or a script is not opened from it.
  const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http");
  if (url.isValid() && web && !url.host().isEmpty()) return {url, {}};
  return {{}, QStringLiteral("The link \"") + caption.trimmed() +
                  QStringLiteral("\" cannot be opened: a link must be a web address (https://...).")};
}

QString siteNotSetMessage() {
  return QStringLiteral("The address of this site is not set on this computer (XEVWeb.ini).");
}

}  // namespace xev
