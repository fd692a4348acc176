#!/usr/bin/env bash
# Starts XEV-Pro on the demo data under a virtual display (Xvfb), waits until
# it has shown the main menu, and prints the resident memory of its process
# tree: the program and every process it started (the browser engine's
# helpers, when any run). Each process's resident set is summed, as a task
# manager adds them up; pages shared between them count once per process.
#
#   bench/main_menu_memory.sh [build folder] [seconds after start, default 10]
#
# Needs Xvfb (scripts/install-deps.sh installs it). The program runs from the
# build folder, on the demo data the build copies there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-${XEV_BUILD_DIR:-$root/build}}" && pwd)"
settle="${2:-10}"
program="$build/xevpro"
[ -x "$program" ] || { echo "no program at $program: build it first (scripts/build.sh)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: run scripts/install-deps.sh" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid="" program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$work/display")"

# Its own home, so the run reads only the demo data beside the program; the
# program writes the page its start-up ended on into the report file.
mkdir -p "$work/home"
( cd "$build" && HOME="$work/home" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    XEV_STARTUP_REPORT="$work/startup.txt" exec "$program" ) >"$work/program.log" 2>&1 &
program_pid=$!
sleep "$settle"
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "the program ended before the main menu:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
ended="$(cat "$work/startup.txt" 2>/dev/null || echo "start-up not over")"
if [ "$ended" != "main menu" ]; then
  echo "after ${settle}s the program is not on the main menu ($ended)" >&2
  exit 1
fi

# The tree under the program, from the parent link of every process (the
# field after the command name, which may itself hold blanks or brackets).
parents="$(cat /proc/[0-9]*/stat 2>/dev/null | sed -E 's/^([0-9]+) .*\) [A-Za-z] ([0-9]+) .*$/\1 \2/' || true)"
tree=("$program_pid")
for ((i = 0; i < ${#tree[@]}; i++)); do
  while read -r pid ppid; do
    if [ "$ppid" = "${tree[$i]}" ]; then tree+=("$pid"); fi
  done <<<"$parents"
done

total=0
printf '%-8s %10s  %s\n' pid "RSS (kB)" process
for pid in "${tree[@]}"; do
  rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)"
  [ -n "$rss" ] || continue
  name="$(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-70)"
  printf '%-8s %10s  %s\n' "$pid" "$rss" "$name"
  total=$((total + rss))
done
awk -v s="$settle" -v n="${#tree[@]}" -v kb="$total" \
  'BEGIN { printf "main menu, %ss after start: %d processes, %d kB resident (%.1f MB)\n", s, n, kb, kb / 1024 }'
