#!/usr/bin/env bash
# Places the demo data beside the program, as an installed copy would find
# it, without ever undoing what the crew saved there: a file of the demo
# folder is copied only where the program folder has none (a first build, or
# a file the crew deleted to have the demo's back). A file that is there
# keeps its content, its inode and its mode, whatever the demo's copy holds.
#
#   copy-demo-data.sh DEMO PROGRAM [SECRET...]
#
# SECRET names files (relative to DEMO) that hold a password: their copies
# are the owner's alone (0600) from the moment they exist, never readable by
# others in between. The repository keeps every file readable by all.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 DEMO-FOLDER PROGRAM-FOLDER [SECRET-FILE...]" >&2
  exit 2
fi
demo="$1"
program="$2"
shift 2
secrets=("$@")

is_secret() {
  local name
  for name in "${secrets[@]}"; do [ "$1" = "$name" ] && return 0; done
  return 1
}

mkdir -p "$program"
cd "$demo"
copied=0
while IFS= read -r -d '' file; do
  relative="${file#./}"
  target="$program/$relative"
  # Anything there, even a dangling link, is the crew's.
  if [ -e "$target" ] || [ -L "$target" ]; then continue; fi
  folder="${target%/*}"
  [ -d "$folder" ] || mkdir -p "$folder"
  # Written under a temporary name and renamed into place, so that an
  # interrupted build leaves no half-copied file that the next build would
  # take for the crew's. A secret is created owner-only (cp gives a new
  # file the source's mode less the umask).
  tmp="$target.copying-$$"
  if is_secret "$relative"; then (umask 077 && cp "$relative" "$tmp"); else cp "$relative" "$tmp"; fi
  # -n: a file that appeared meanwhile (the program saving) is not replaced.
  mv -n "$tmp" "$target"
  if [ -e "$tmp" ]; then rm -f "$tmp"; fi
  copied=$((copied + 1))
done < <(find . -type f -print0)
if [ "$copied" -gt 0 ]; then echo "Copied $copied demo file(s) the program folder did not have."; fi
