#!/usr/bin/env python3
"""Writes the demo holdover data of data/demo/HOT/: the season file, the four
fluid brand lists and one holdover table for every key the input page can
build (fluid type, brand, mix, condition and, for snow with Type I, Type I on
a composite wing and Type III, the intensity). Every time in them is made up:
demo data, not for flight.

A table holds one row per temperature band (degrees Celsius, upper bound
exclusive, lower bound inclusive) with a low and a high holdover time as
hours and two-digit minutes. The times shrink with colder bands, with more
water in the mix and with heavier snow, as real tables do, so that the pages
show plausible ranges.

Run from anywhere: python3 scripts/gen_demo_holdover.py. Standard library only.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOT = os.path.join(ROOT, "data", "demo", "HOT")
PREFIX = '"0x00000000","0x0000"'
NOT_FOR_FLIGHT = "fictional times, demo data, not for flight"

SEASON = (2026, 2027, "United States (demo holdover data, not for flight)")

# Brand lists: (brand name, code). Type I tables do not depend on the brand.
BRANDS = {
    1: [("Any Type I fluid (demo)", 0)],
    2: [("Arctiflow II (demo)", 15), ("Northwind Shield II (demo)", 22)],
    3: [("Polarguard III (demo)", 7)],
    4: [("Everclear IV (demo)", 12), ("Northwind Endurance IV (demo)", 31)],
}

MIXES = {"100": 1.0, "075": 0.6, "050": 0.3}

# Conditions with a table: 0 Active Frost, 1 Freezing Fog, 2 Snow/Snow
# Grains, 3 Freezing Drizzle, 4 Light Snow/Rain Mix, 5 Light Freezing Rain,
# 6 Rain on Cold Wing. Times at the warmest band, 100/0, in minutes (low, high);
# snow by intensity 0 very light, 1 light, 2 moderate for the fluids whose
# snow tables go by intensity.
BASE = {
    "1": {0: (45, 45), 1: (11, 17), 2: {0: (18, 22), 1: (11, 18), 2: (6, 11)},
          3: (5, 9), 4: (4, 6), 5: (2, 5), 6: (2, 5)},
    "2": {0: (240, 240), 1: (35, 90), 2: (20, 45), 3: (30, 55), 4: (15, 30), 5: (10, 25), 6: (8, 40)},
    "3": {0: (120, 120), 1: (20, 50), 2: {0: (40, 60), 1: (20, 40), 2: (10, 20)},
          3: (12, 25), 4: (8, 15), 5: (6, 10), 6: (5, 20)},
    "4": {0: (360, 360), 1: (70, 160), 2: (35, 75), 3: (40, 80), 4: (25, 40), 5: (20, 40), 6: (10, 90)},
}
COMPOSITE = 0.8  # Type I on a composite wing holds over for less time

# Temperature bands (upper, lower) and the share of the warmest band's times.
BANDS = {
    "1": [(100, -3, 1.0), (-3, -6, 0.75), (-6, -10, 0.6), (-10, -25, 0.45)],
    "2": {"100": [(100, -3, 1.0), (-3, -14, 0.65), (-14, -25, 0.4)],
          "075": [(100, -3, 1.0), (-3, -14, 0.65)],
          "050": [(100, -3, 1.0)]},
    "3": {"100": [(100, -3, 1.0), (-3, -10, 0.7), (-10, -20, 0.45)],
          "075": [(100, -3, 1.0), (-3, -10, 0.7)],
          "050": [(100, -3, 1.0)]},
    "4": {"100": [(100, -3, 1.0), (-3, -14, 0.65), (-14, -25, 0.4)],
          "075": [(100, -3, 1.0), (-3, -14, 0.65)],
          "050": [(100, -3, 1.0)]},
}

SNOW = 2
FROST = 0


def hm(minutes):
    minutes = max(1, int(round(minutes)))
    return "%d:%02d" % (minutes // 60, minutes % 60)


def write(name, comment, records):
    with open(os.path.join(HOT, name + ".qtz"), "w", newline="\r\n") as f:
        f.write('"# XEV-Pro %s: %s"\n' % (comment, NOT_FOR_FLIGHT))
        for r in records:
            f.write(PREFIX + "," + r + "\n")


def table(key, low, high, bands, factor):
    rows = []
    for upper, lower, share in bands:
        lo, hi = low * share * factor, high * share * factor
        rows.append("%d,%d,\"%s\",\"%s\"" % (upper, lower, hm(lo), hm(max(lo, hi))))
    write(key, "demo holdover table " + key, rows)


def tables_for(type_code, base_type, brand_codes, brand_factor):
    for mix, mix_factor in MIXES.items():
        bands = BANDS["1"] if base_type == "1" else BANDS[base_type][mix]
        # Type I is applied heated and diluted alike: its times do not follow the mix.
        factor = (1.0 if base_type == "1" else mix_factor) * (COMPOSITE if type_code == "1C" else 1.0)
        for condition, times in BASE[base_type].items():
            # Active Frost tables do not depend on the brand, nor do Freezing Fog
            # tables for Type I.
            independent = condition == FROST or (condition == 1 and base_type == "1")
            codes = ["000"] if independent else brand_codes
            for brand in codes:
                f = factor * (1.0 if independent else brand_factor.get(brand, 1.0))
                key = "%s-%s-%s-%02d" % (type_code, brand, mix, condition)
                if isinstance(times, dict):
                    for intensity, (low, high) in times.items():
                        table("%s-%02d" % (key, intensity), low, high, bands, f)
                else:
                    table(key, times[0], times[1], bands, f)


def main():
    os.makedirs(HOT, exist_ok=True)
    for old in os.listdir(HOT):
        if old.endswith(".qtz"):
            os.remove(os.path.join(HOT, old))
    write("3-000-000-00", "demo holdover season", ['%d,%d,"%s"' % SEASON])
    for t, brands in BRANDS.items():
        write("Type_%d" % t, "demo Type %s fluid brands" % ("I" * t if t < 4 else "IV"),
              ['"Type %d","%s",%d' % (t, name, code) for name, code in brands])
    for t in ("1", "2", "3", "4"):
        codes = ["%03d" % code for _, code in BRANDS[int(t)]]
        # The second brand of a type holds over a little less than the first.
        brand_factor = {code: 1.0 - 0.1 * i for i, code in enumerate(codes)}
        tables_for(t, t, codes, brand_factor)
        if t == "1":
            tables_for("1C", "1", codes, brand_factor)


if __name__ == "__main__":
    main()
