// The trip-entry page (frame "Risk"): trip number, leg number and the
// departure, destination and alternate airports of the leg whose risk is
// assessed. Next builds the FRAT page from them; editing a field while that
// page is shown takes it away again.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace xev {

class Designer;
struct RiskPages;

// Members of the trip field array Text9.
enum TripField { kTripNumber = 0, kLegNumber = 1, kDeparture = 2, kDestination = 3, kAlternate = 4 };
inline constexpr int kTripFieldCount = 5;

class RiskPage {
 public:
  // Builds the page at its design place on the window, every control added
  // to the window's control collection.
  RiskPage(RiskPages& pages, Designer& d, int left, int top);

  QFrame* Risk = nullptr;
  std::array<QLineEdit*, kTripFieldCount> Text9{};
  std::array<QLabel*, kTripFieldCount> TripLabel{};  // the caption above each box

  // A typed character of trip field Index; lower-case letters a..z become
  // upper case, every other character passes unchanged.
  void Text9_KeyPress(int Index, QChar& KeyAscii);
  // Any change of a trip field: the FRAT page, when shown, is taken away.
  void Text9_Change(int Index);

  QString field(TripField i) const { return Text9[std::size_t(i)]->text(); }
  // Trip and leg both given: the leg can be saved, sent and reloaded.
  bool tripAndLegGiven() const { return !field(kTripNumber).isEmpty() && !field(kLegNumber).isEmpty(); }

  static QString designCaption() { return QStringLiteral("Performance"); }

 private:
  RiskPages& pages_;
};

}  // namespace xev
