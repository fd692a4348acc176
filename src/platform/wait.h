// Waiting while the window stays alive: the splash page, a page load, a
// version check. Pending events are processed while the wait lasts; elapsed
// time comes from the monotonic clock, never from the time of day.
#pragma once
#include <cstdint>
#include <functional>

namespace xev {

// Waits until `ms` milliseconds have passed on clock() or `done` returns true,
// whichever comes first; returns true when `done` ended the wait. A wait
// started while another wait is running returns false at once instead of
// nesting (a click during the splash cannot stack a second splash wait).
bool waitFor(int ms, const std::function<bool()>& done = {});

// Waits in an event loop of its own until `ended` returns true, asking it
// every `pollMs` milliseconds of real time; every event is processed
// meanwhile. Unlike waitFor it nests inside any other wait, so work that
// must be waited for (a mail being sent) is never refused, nor left to a
// wait that holds the window. False when the program began to close first.
bool waitInEventLoop(const std::function<bool()>& ended, int pollMs);

// Waits until `ms` milliseconds have passed since `startMs` (a reading of
// clock().monotonicMs()); no wait when that time has already passed.
void waitUntil(std::int64_t startMs, int ms);

}  // namespace xev
