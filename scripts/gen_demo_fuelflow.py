#!/usr/bin/env python3
"""Writes the demo cruise fuel-flow files of the fictional aircraft into
data/demo/: per aircraft type the Mach index <type>_FFindex.qtz, one
flight-level index per Mach (<type>_FF<mach>index.qtz) and one table per Mach
and flight level (<type>_FF<mach><level>.qtz) of fuel flow by ISA deviation
and weight.

Types: XJ100 (light twin jet) and XT200 (twin turboprop). The flows of a type
follow one made-up formula, smooth in weight, flight level, Mach and
temperature; they are demo data, not for flight. Units: weights in pounds,
fuel flow in pounds per hour, ISA deviations in degrees Celsius.

Run from anywhere: python3 scripts/gen_demo_fuelflow.py. Standard library only.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "data", "demo")
PREFIX = '"0x00000000","0x0000"'
ISA_DEVIATIONS = [-10, 0, 10, 20]


def xj100_flow(mach_code, level_code, isa, weight):
    """Fuel flow in lb/h of the jet: more at lower levels, higher Mach,
    warmer air and heavier weight."""
    mach = int(mach_code) / 100.0
    level = int(level_code)
    base = 1450.0 - 1.6 * (level - 330) + 2600.0 * (mach - 0.70)
    return round(base + 0.055 * (weight - 10000) + 5.5 * isa)


def xt200_flow(mach_code, level_code, isa, weight):
    """Fuel flow in lb/h of the turboprop, lower and flatter than the jet's,
    with the same tendencies."""
    mach = int(mach_code) / 100.0
    level = int(level_code)
    base = 820.0 - 1.2 * (level - 200) + 1800.0 * (mach - 0.45)
    return round(base + 0.04 * (weight - 8000) + 3.5 * isa)


# Per type: a description, its Machs as (display name, file code, flight
# levels as (display name, file code)), the weights of its tables in pounds
# (from about its basic weight to a little above its maximum takeoff
# weight) and its formula.
TYPES = {
    "XJ100": {
        "kind": "light twin jet",
        "machs": [
            ("M.70", "70", [("FL330", "330"), ("FL370", "370"), ("FL410", "410")]),
            ("M.74", "74", [("FL350", "350"), ("FL390", "390"), ("FL430", "430")]),
        ],
        "weights": range(10000, 17001, 1000),  # maximum takeoff 16500 lb
        "flow": xj100_flow,
    },
    "XT200": {
        "kind": "twin turboprop",
        "machs": [
            ("M.45", "45", [("FL200", "200"), ("FL240", "240"), ("FL280", "280")]),
            ("M.50", "50", [("FL220", "220"), ("FL260", "260")]),
        ],
        "weights": range(8000, 15001, 1000),  # maximum takeoff 14500 lb
        "flow": xt200_flow,
    },
}


def write(name, comment, records):
    with open(os.path.join(DEMO, name), "w", newline="\n") as f:
        f.write('"# XEV-Pro demo data, not for flight: %s"\n' % comment)
        for r in records:
            f.write(r + "\n")


def index_record(display, code):
    return '%s,1,0,0,0,"%s","%s"' % (PREFIX, display, code)


def write_type(name, spec):
    machs = spec["machs"]
    write(name + "_FFindex.qtz", "cruise Mach numbers of the fictional %s" % name,
          [index_record(mach, code) for mach, code, _ in machs])
    for mach_name, mach_code, levels in machs:
        write("%s_FF%sindex.qtz" % (name, mach_code),
              "flight levels at %s of the fictional %s" % (mach_name, name),
              [index_record(level, code) for level, code in levels])
        for level_name, level_code in levels:
            records = []
            for isa in ISA_DEVIATIONS:
                for w in spec["weights"]:
                    records.append('%s,1,%d,%d,%d,"",""'
                                   % (PREFIX, isa, w, spec["flow"](mach_code, level_code, isa, w)))
            write("%s_FF%s%s.qtz" % (name, mach_code, level_code),
                  "fuel flow (lb/h) by ISA deviation and weight at %s %s of the fictional %s"
                  % (mach_name, level_name, name), records)


def main():
    for name, spec in TYPES.items():
        write_type(name, spec)


if __name__ == "__main__":
    main()
