#!/bin/bash
# The source folders are layers (README, "Layers"): a file includes only from
# its own folder and the folders below it, and the performance reads the
# weight and balance as values, never its page state (wbstate.h). Prints every
# include that breaks this and fails when there is one; with --graph, prints
# the include graph between folders (includes per pair) instead.
set -euo pipefail
src="$(dirname "$0")/../src"
graph=0
for arg in "$@"; do
  case "$arg" in
    --graph) graph=1 ;;
    *) src="$arg" ;;
  esac
done
cd "$src"
order="platform datafiles server ui performance/engine weightbalance performance/inputs comms risk deicing app"

grep -rHn --include='*.h' --include='*.cpp' '^#include "' . |
  awk -v order="$order" -v graph="$graph" '
    function folder(path,   parts, n) {
      sub(/^\.\//, "", path)
      n = split(path, parts, "/")
      if (parts[1] == "performance" && n > 2) return "performance/" parts[2]
      return parts[1]
    }
    BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
    {
      split($0, at, ":")
      file = at[1]
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
      from = folder(file)
      to = (header ~ /\//) ? folder(header) : from
      if (from == to) next
      pairs[from " -> " to]++
      if (graph) next
      if (!(from in rank) || !(to in rank)) { print "not in the layer order: " file ": " header; bad = 1 }
      else if (rank[to] > rank[from]) { print "includes from above: " file ": " header; bad = 1 }
      if (from ~ /^performance\// && header == "weightbalance/wbstate.h") {
        print "reads the weight and balance page state: " file; bad = 1
      }
    }
    END {
      if (graph) { for (p in pairs) printf "%5d %s\n", pairs[p], p; exit 0 }
      if (bad) exit 1
      print "no folder includes from a folder above it: " order
    }' | { if [ "$graph" = 1 ]; then sort -k2; else cat; fi; }
