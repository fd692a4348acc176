#!/usr/bin/env python3
"""Writes the demo cruise fuel-flow files of the fictional light twin jet
XJ100 into data/demo/: the Mach index XJ100_FFindex.qtz, one flight-level
index per Mach (XJ100_FF<mach>index.qtz) and one table per Mach and flight
level (XJ100_FF<mach><level>.qtz) of fuel flow by ISA deviation and weight.

The flows follow one made-up formula, smooth in weight, flight level, Mach
and temperature; they are demo data, not for flight. Units: weights in
pounds, fuel flow in pounds per hour, ISA deviations in degrees Celsius.

Run from anywhere: python3 scripts/gen_demo_fuelflow.py. Standard library only.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "data", "demo")
TYPE = "XJ100"
PREFIX = '"0x00000000","0x0000"'

# (display name, file code, flight levels as (display name, file code)).
MACHS = [
    ("M.70", "70", [("FL330", "330"), ("FL370", "370"), ("FL410", "410")]),
    ("M.74", "74", [("FL350", "350"), ("FL390", "390"), ("FL430", "430")]),
]
ISA_DEVIATIONS = [-10, 0, 10, 20]
WEIGHTS = range(10000, 17001, 1000)  # empty-ish to a little above the 16500 lb maximum


def flow(mach_code, level_code, isa, weight):
    """Fuel flow in lb/h: more at lower levels, higher Mach, warmer air and
    heavier weight."""
    mach = int(mach_code) / 100.0
    level = int(level_code)
    base = 1450.0 - 1.6 * (level - 330) + 2600.0 * (mach - 0.70)
    return round(base + 0.055 * (weight - 10000) + 5.5 * isa)


def write(name, comment, records):
    with open(os.path.join(DEMO, name), "w", newline="\n") as f:
        f.write('"# XEV-Pro demo data, not for flight: %s"\n' % comment)
        for r in records:
            f.write(r + "\n")


def index_record(display, code):
    return '%s,1,0,0,0,"%s","%s"' % (PREFIX, display, code)


def main():
    write(TYPE + "_FFindex.qtz", "cruise Mach numbers of the fictional XJ100",
          [index_record(name, code) for name, code, _ in MACHS])
    for mach_name, mach_code, levels in MACHS:
        write("%s_FF%sindex.qtz" % (TYPE, mach_code),
              "flight levels at %s of the fictional XJ100" % mach_name,
              [index_record(name, code) for name, code in levels])
        for level_name, level_code in levels:
            records = []
            for isa in ISA_DEVIATIONS:
                for w in WEIGHTS:
                    records.append('%s,1,%d,%d,%d,"",""' % (PREFIX, isa, w, flow(mach_code, level_code, isa, w)))
            write("%s_FF%s%s.qtz" % (TYPE, mach_code, level_code),
                  "fuel flow (lb/h) by ISA deviation and weight at %s %s of the fictional XJ100"
                  % (mach_name, level_name), records)


if __name__ == "__main__":
    main()
