// The printed risk assessment of a trip leg: a two-line header (trip, leg,
// time stamp; departure, destination, alternate, score), then one line per
// questionnaire row with its answer, group headings bold after an empty
// line. Rows that run past the foot go on to the next page.
#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace xev {

class PrinterSurface;

struct PrintedRiskLine {
  QString code;    // the line's type code: its first letter says what the answer is
  QString item;    // the text of the line's item cell
  QString answer;  // "1", "0", a typed value, or empty
};

struct PrintedRiskReport {
  QString trip, leg, departure, destination, alternate;
  QString score;   // as the score box shows it
  QDateTime utc;   // when the report was asked for
  std::vector<PrintedRiskLine> lines;  // grid rows 1 onward
};

// "2024/03/05 02:07:09 PM" for 14:07:09 UTC on 5 March 2024.
QString riskTimestampText(const QDateTime& utc);
// What a line prints after its item: a typed value ("T") as typed, "Yes" for
// a tick or choice ("Q", "R") answered exactly "1" and "No" otherwise,
// nothing for headings and computed lines.
QString riskAnswerText(const QString& code, const QString& answer);
// True when the report's last line is a group heading, which leaves the font bold.
bool riskReportEndsBold(const PrintedRiskReport& r);

// Prints the report as one job and ends it; the surface's font is as it was
// afterwards. False when the printer did not take the job.
bool printRiskReport(PrinterSurface& p, const PrintedRiskReport& r);
// Prints the route weather text as a job of its own, in the report's line
// font (bold when the report ended bold), lines broken to the page width.
bool printRouteWeather(PrinterSurface& p, const QString& text, bool bold);

}  // namespace xev
