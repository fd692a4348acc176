#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own build folder (build-asan, or $XEV_ASAN_BUILD_DIR) and runs the whole
# suite under them. Any report of a memory error or of undefined behaviour ends
# the program that made it, so the suite fails on it. Extra arguments go to
# ctest (for example -R test_app_gui).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${XEV_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="${XEV_JOBS:-$(nproc)}"

"$root/scripts/install-deps.sh"

# -O1 keeps the instrumented programs quick enough to run the window tests;
# -g1 gives the reports file and line without full debug information.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -fno-omit-frame-pointer $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$build" -j "$jobs"

# The browser engine allocates with one size of operator new and frees with
# another inside its own libraries; AddressSanitizer can only switch that check
# off for the whole process, so it is off for every program here.
export ASAN_OPTIONS="new_delete_type_mismatch=0"
# What system libraries keep until the process ends (the browser engine, the
# device monitor it opens, the font configuration) is no leak of this
# program: tests/support/lsan.supp names those libraries, and nothing else.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox --disable-background-networking"
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
