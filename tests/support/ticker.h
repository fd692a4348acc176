// A timer that fires every 50 ms (or as often as asked) and keeps the
// longest gap between two firings: a window that freezes while it waits for
// a server shows as a long gap. The tests allow 2 s, well under every wait
// they watch (4 s and more), so that a loaded machine's slow tick is not
// taken for a freeze. A gap is at most the stall plus one interval: a
// stall measured against a bound of a few hundred milliseconds is measured
// with a short interval.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace testfixtures {

class Ticker {
 public:
  explicit Ticker(int intervalMs = 50) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      longestGap_ = std::max(longestGap_, now - last_);
      last_ = now;
      ++ticks_;
    });
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(intervalMs);
  }
  qint64 longestGapMs() const { return std::max(longestGap_, clock_.elapsed() - last_); }
  int ticks() const { return ticks_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0, longestGap_ = 0;
  int ticks_ = 0;
};

}  // namespace testfixtures
