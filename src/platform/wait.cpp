#include "platform/wait.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "platform/clock.h"

namespace xev {

namespace {
// Slice of time between checks of the condition: short enough that a page
// that finishes loading is noticed at once, long enough not to spin.
constexpr int kSliceMs = 20;
bool g_waiting = false;

// Clears the guard however the wait ends, so a condition that throws cannot
// leave every later wait refused.
class WaitGuard {
 public:
  WaitGuard() { g_waiting = true; }
  ~WaitGuard() { g_waiting = false; }
  WaitGuard(const WaitGuard&) = delete;
  WaitGuard& operator=(const WaitGuard&) = delete;
};
}  // namespace

bool waitFor(int ms, const std::function<bool()>& done) {
  if (g_waiting) return false;
  WaitGuard guard;
  Clock& c = clock();
  const std::int64_t start = c.monotonicMs();
  bool finished = false;
  for (;;) {
    if (done && done()) {
      finished = true;
      break;
    }
    const std::int64_t left = ms - (c.monotonicMs() - start);
    if (left <= 0) break;
    c.idle(int(std::min<std::int64_t>(left, kSliceMs)));
  }
  return finished;
}

bool waitInEventLoop(const std::function<bool()>& ended, int pollMs) {
  if (ended()) return true;
  QEventLoop loop;
  QTimer poll;
  bool done = false;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (ended()) {
      done = true;
      loop.quit();
    }
  });
  poll.start(pollMs);
  // exec() also returns when the program ends every event loop to close.
  loop.exec();
  return done;
}

void waitUntil(std::int64_t startMs, int ms) {
  const std::int64_t left = ms - (clock().monotonicMs() - startMs);
  if (left > 0) waitFor(int(left));
}

}  // namespace xev
