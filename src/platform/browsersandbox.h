// The browser engine's sandbox and the user the program runs as. The engine
// refuses to start as root with its sandbox on and ends the whole program,
// so a program started as root (a container, a fresh machine, CI) turns the
// sandbox off itself, with the engine's own switch, before the engine starts.
#pragma once
#include <QString>

namespace xev {

// The engine's documented switches: the variable that turns its sandbox off,
// and the variable of extra engine flags that may already hold --no-sandbox.
inline constexpr const char* kDisableSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
inline constexpr const char* kEngineFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";

// What the environment says of the sandbox before the program touches it.
struct SandboxEnvironment {
  QString disableSandbox;  // the value of QTWEBENGINE_DISABLE_SANDBOX
  QString engineFlags;     // the value of QTWEBENGINE_CHROMIUM_FLAGS
};

// True when the environment already turns the sandbox off.
bool sandboxAlreadyOff(const SandboxEnvironment& env);

// True when the program must turn the sandbox off: it runs as root and the
// environment leaves the sandbox on.
bool mustTurnSandboxOff(bool runningAsRoot, const SandboxEnvironment& env);

// The line said once on the error output when the program turns it off.
QString sandboxOffNotice();

// Run first thing in main(), before the browser engine starts: as root, and
// with the sandbox not already off, sets QTWEBENGINE_DISABLE_SANDBOX=1 in the
// program's environment and writes the notice to the error output. As any
// other user nothing changes. Returns true when it turned the sandbox off.
bool turnOffBrowserSandboxWhenRoot();

}  // namespace xev
