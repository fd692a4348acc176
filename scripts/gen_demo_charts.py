#!/usr/bin/env python3
"""Writes the demo performance charts of the fictional aircraft XJ100 (light
twin jet) and XT200 (twin turboprop): chart directories, point files and
obstacle range files in data/demo/, and the generating formulas in
tests/performance/engine/demo_chart_formulas.json so that tests can compute the
expected value of any chart at any point without the interpolation code.

Every page of a chart samples one smooth formula Z = f(x, y, w, m): x is the
step's X input, y its Y input, w the major curve label, m the minor one. A
formula is a sum of terms; a term is a coefficient times factors; a factor is
a polynomial (coefficients from the constant up) or a power of a linear
combination of the variables:  {"lin": {"x": .., "y": .., "w": .., "m": ..,
"c": constant}, "poly": [a0, a1, ...]}  or  {"lin": .., "pow": p}.

Units: distances in feet, altitudes in feet, temperatures in degrees Celsius,
weights in pounds, winds in knots (headwind positive), slopes and gradients in
percent, speeds in knots, attitudes in degrees.

Run from anywhere: python3 scripts/gen_demo_charts.py. Standard library only.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "data", "demo")
FORMULAS = os.path.join(ROOT, "tests", "performance", "engine", "demo_chart_formulas.json")
NONE = "<none>"
PREFIX = '"0x00000000","0x0000"'

# Axis names of the chart vocabulary.
PA = "Pressure Altitude"
OAT = "OAT Celsius"
GW = "Gross Weight"
LW = "Landing Weight"
WIND = "Wind Component"
SLOPE = "Runway Slope"
OBS_DIST = "Obstacle Distance"
OBS_HGT = "Obstacle Height"

ANY_SEGMENT = 3  # obstacle charts: found by the takeoff path, not offered as rows


# --- formula building blocks --------------------------------------------------

def lin(**k):
    return {key: float(v) for key, v in k.items()}


def poly(linear, *coefs):
    return {"lin": linear, "poly": [float(c) for c in coefs]}


def power(linear, p):
    return {"lin": linear, "pow": float(p)}


def term(coef, *factors):
    return {"coef": float(coef), "factors": list(factors)}


def evaluate(formula, x, y, w=0.0, m=0.0):
    env = {"x": x, "y": y, "w": w, "m": m}
    total = 0.0
    for t in formula:
        v = t["coef"]
        for f in t["factors"]:
            s = f["lin"].get("c", 0.0) + sum(f["lin"].get(k, 0.0) * env[k] for k in "xywm")
            if "poly" in f:
                v *= sum(c * s ** i for i, c in enumerate(f["poly"]))
            else:
                v *= s ** f["pow"]
        total += v
    return total


def isa_dev(oat_var="y", pa_var="x"):
    """Linear form of the ISA deviation: OAT + 2 PA/1000 - 15."""
    return lin(**{oat_var: 1, pa_var: 0.002, "c": -15})


def span(start, stop, step):
    out, v = [], start
    while v <= stop + 1e-9:
        out.append(round(v, 6))
        v += step
    return out


# --- chart shapes ----------------------------------------------------------------

def climb_gradient(base, ref_weight, weight_var, offset, alt, temp, temp2):
    """Gradient (%) falling with weight, pressure altitude and ISA deviation."""
    return [term(base, power(lin(**{weight_var: 1.0 / ref_weight}), -1)),
            term(-offset),
            term(-alt, poly(lin(x=0.001), 0, 1)),
            term(-temp, poly(isa_dev(), 0, 1)),
            term(-temp2, poly(isa_dev(), 0, 0, 1))]


def speed(base, ref_weight, per_thousand_ft):
    """Speed (kt) growing with the square root of weight (X) and with altitude (Y)."""
    return [term(base, power(lin(x=1.0 / ref_weight), 0.5), poly(lin(y=0.001), 1, per_thousand_ft))]


def field_factor(alt1, alt2, temp):
    return [poly(lin(x=0.001), 1, alt1, alt2), poly(isa_dev(), 1, temp)]


def scaled_by(y_factor):
    """Z = X times a factor of Y."""
    return [term(1, poly(lin(x=1), 0, 1), y_factor)]


def obstacle_gradient(base, lead):
    """Gradient (%) needed to clear a height (Y, ft incl. 35) at a distance (X, ft)."""
    return [term(base), term(100, poly(lin(y=1, c=-35), 0, 1), power(lin(x=1, c=lead), -1))]


# Obstacle-chart distances: denser where the gradient curves most (short distances).
OBSTACLE_DISTANCES = [-2000, -1000, 0, 1000, 2000, 3000, 4000, 6000, 8000, 10000, 13000, 16000,
                      20000, 25000, 30000, 36000, 42000, 50000, 62000]


def page(xs, ys, formula, major=None, minor=None):
    return {"x": xs, "y": ys, "major": major, "minor": minor, "formula": formula}


def chart(number, name, unit, segment, flap, dir_ref, axes, families, pages):
    return {"number": number, "name": name, "unit": unit, "segment": segment, "flap": flap,
            "dirRef": str(dir_ref), "axes": axes + [NONE] * (8 - len(axes)),
            "families": families, "pages": pages}


# --- the two aircraft ----------------------------------------------------------------

# Pressure altitudes start below sea level: a field at sea level has a
# negative pressure altitude on any day the altimeter reads 29.92 or more.

def xj100():
    to, ldg = 15, 35
    ref = 14000.0
    pa_cols = span(-2000, 10000, 2000)
    oats = span(-30, 50, 10)
    weights = [11000, 12500, 14000, 15500, 17000]
    winds = [-10, -5, 0, 10, 20, 30]
    slopes = [-2, -1, 0, 1, 2]
    charts = [
        chart(1, "T/O Distance", "FT", 0, to, 3, [PA, OAT, WIND, SLOPE, GW], "[Gross Weight]", [
            page(pa_cols, oats, [term(3000, power(lin(w=1 / ref), 2), *field_factor(0.07, 0.004, 0.0045))],
                 major=weights),
            page(span(1000, 12000, 1000), winds, scaled_by(poly(lin(y=1), 1, -0.011, 0.00012))),
            page(span(0, 14000, 1000), slopes, scaled_by(poly(lin(y=1), 1, 0.06, 0.004))),
        ]),
        chart(2, "Accel-Stop Distance", "FT", 0, to, 2, [PA, OAT, SLOPE, GW, WIND],
              "[Gross Weight]{Wind Component}", [
            page(span(-2500, 10000, 2500), span(-30, 50, 20),
                 [term(3600, power(lin(w=1 / ref), 2), *field_factor(0.065, 0.0035, 0.004),
                       poly(lin(m=1), 1, -0.009, 0.00003))],
                 major=[11000, 13000, 15000, 17000], minor=[-10, 0, 20]),
            page(span(1000, 15000, 1000), slopes, scaled_by(poly(lin(y=1), 1, 0.03, 0.002))),
        ]),
        chart(3, "Accel-Go", "FT", 0, to, 2, [PA, OAT, GW], "", [
            page(pa_cols, oats, [term(3000, *field_factor(0.075, 0.005, 0.005))]),
            page(span(1500, 9000, 500), span(10000, 18000, 1000),
                 scaled_by(power(lin(y=1 / ref), 2))),
        ]),
        chart(4, "V1", "KTS", 0, to, 1, [GW, PA], "", [
            page(span(10000, 18000, 1000), pa_cols, speed(98, ref, 0.004))]),
        chart(5, "Vr", "KTS", 0, to, 1, [GW, PA], "", [
            page(span(10000, 18000, 1000), pa_cols, speed(103, ref, 0.003))]),
        chart(6, "V2", "KTS", 0, to, 1, [GW, PA], "", [
            page(span(10000, 18000, 1000), pa_cols, speed(112, ref, 0.002))]),
        chart(7, "2nd Segment", "%", 0, to, 1, [PA, OAT, GW], "[Gross Weight]", [
            page(pa_cols, oats, climb_gradient(9.5, ref, "w", 4.0, 0.18, 0.03, 0.0006), major=weights)]),
        chart(8, "T/O Attitude", "DEG", 0, to, 1, [GW, PA], "", [
            page(span(10000, 18000, 1000), pa_cols,
                 [term(9), term(2.5, poly(lin(x=1 / ref, c=-1), 0, 1)), term(-0.05, poly(lin(y=0.001), 0, 1))])]),
        chart(9, "Max Wgt Final Seg", "%", 0, to, 1, [PA, OAT, GW], "[Gross Weight]", [
            page(pa_cols, oats, climb_gradient(11, ref, "w", 4.2, 0.2, 0.035, 0.0006), major=weights)]),
        chart(10, "Close In", "%", ANY_SEGMENT, to, 1, [OBS_DIST, OBS_HGT], "", [
            page(OBSTACLE_DISTANCES[:12], [35, 100, 200, 300, 400, 500], obstacle_gradient(1.6, 6000))]),
        chart(11, "DistantA", "%", ANY_SEGMENT, to, 1, [OBS_DIST, OBS_HGT], "", [
            page(OBSTACLE_DISTANCES, span(35, 2035, 250), obstacle_gradient(1.8, 9000))]),
        chart(12, "2nd Seg TOC", "%", ANY_SEGMENT, to, 1, [OBS_DIST, OBS_HGT], "", [
            page(OBSTACLE_DISTANCES[2:], span(35, 2035, 250), obstacle_gradient(2.0, 7000))]),
        chart(13, "Landing Distance", "FT", 2, ldg, 3, [PA, OAT, LW, WIND], "", [
            page(pa_cols, oats, [term(2400, *field_factor(0.035, 0.0012, 0.0025))]),
            page(span(1750, 4500, 250), span(9000, 16000, 1000),
                 scaled_by(poly(lin(y=1 / 13000.0), 0.4, 0.6))),
            page(span(1500, 5500, 250), winds, scaled_by(poly(lin(y=1), 1, -0.008, 0.00008))),
        ]),
        chart(14, "Vref", "KTS", 2, ldg, 1, [LW, PA], "", [
            page(span(9000, 16000, 1000), pa_cols, speed(104, 13000.0, 0.001))]),
        chart(15, "Land Climb Grad", "%", 2, ldg, 1, [PA, OAT, LW], "[Landing Weight]", [
            page(pa_cols, oats, climb_gradient(8.5, 13000.0, "w", 3.0, 0.15, 0.025, 0.0005),
                 major=[9000, 11000, 13000, 15000, 17000])]),
        # Balanced field length: searched for the heaviest weight that fits the runway.
        chart(16, "BFL", "FT", 0, to, 1, [PA, OAT, GW], "[Gross Weight]", [
            page(pa_cols, oats, [term(3300, power(lin(w=1 / ref), 2), *field_factor(0.07, 0.004, 0.0048))],
                 major=weights)]),
    ]
    obstacle_range = {
        "flap": to,
        "limits": [435, 8000, 2035, 60000],      # close-in height, close-in distance, distant height, scan end
        "path": [2500, 150, 9000, 6000],         # a, b, c, d of the path-distance formula
        "ice": {1: [1.15, 1.25, 1.3, 1.35], 2: [1.15, 1.25, 1.3, 1.35]},
        "scan": [200, 4000, 400, 6000],          # height step, distance step, first height, first distance
    }
    return {"takeoffFlap": to, "landingFlap": ldg, "charts": charts, "obstacleRange": obstacle_range}


def xt200():
    to, ldg = 10, 30
    ref = 12000.0
    pa_cols = span(-2500, 10000, 2500)
    oats = span(-30, 50, 10)
    weights = [9000, 10500, 12000, 13500, 15000]
    winds = [-10, -5, 0, 10, 20, 30]
    slopes = [-2, -1, 0, 1, 2]
    charts = [
        chart(1, "T/O Distance", "FT", 0, to, 2, [PA, WIND, SLOPE, GW, OAT], "[Gross Weight]{OAT Celsius}", [
            page(pa_cols, [-10, 0, 10, 20, 30],
                 [term(2600, power(lin(w=1 / ref), 2), poly(lin(x=0.001), 1, 0.06, 0.004),
                       poly(lin(m=1, x=0.002, c=-15), 1, 0.004), poly(lin(y=1), 1, -0.011, 0.00012))],
                 major=[9000, 11000, 13000, 15000], minor=[-20, 0, 20, 40]),
            page(span(500, 11000, 500), slopes, scaled_by(poly(lin(y=1), 1, 0.05, 0.003))),
        ]),
        chart(2, "Accel-Stop Distance", "FT", 0, to, 2, [PA, OAT, SLOPE, GW], "[Gross Weight]", [
            page(pa_cols, oats, [term(3100, power(lin(w=1 / ref), 2), *field_factor(0.06, 0.003, 0.004))],
                 major=weights),
            page(span(1000, 12000, 500), slopes, scaled_by(poly(lin(y=1), 1, 0.03, 0.002))),
        ]),
        chart(3, "Accel-Go", "FT", 0, to, 2, [PA, OAT, GW], "", [
            page(pa_cols, oats, [term(2800, *field_factor(0.07, 0.004, 0.005))]),
            page(span(1500, 7500, 500), span(8000, 16000, 1000), scaled_by(power(lin(y=1 / ref), 2))),
        ]),
        chart(4, "V1", "KTS", 0, to, 1, [GW, PA], "", [
            page(span(8000, 16000, 1000), pa_cols, speed(94, ref, 0.003))]),
        chart(5, "Vr", "KTS", 0, to, 1, [GW, PA], "", [
            page(span(8000, 16000, 1000), pa_cols, speed(99, ref, 0.003))]),
        chart(6, "V2", "KTS", 0, to, 1, [GW, PA], "", [
            page(span(8000, 16000, 1000), pa_cols, speed(108, ref, 0.002))]),
        chart(7, "2nd Segment", "%", 0, to, 1, [PA, OAT, GW], "[Gross Weight]", [
            page(pa_cols, oats, climb_gradient(8.8, ref, "w", 3.6, 0.16, 0.03, 0.0005), major=weights)]),
        chart(8, "T/O Attitude", "DEG", 0, to, 1, [GW, PA], "", [
            page(span(8000, 16000, 1000), pa_cols,
                 [term(7.5), term(2.0, poly(lin(x=1 / ref, c=-1), 0, 1)), term(-0.04, poly(lin(y=0.001), 0, 1))])]),
        chart(9, "Max Wgt Final Seg", "%", 0, to, 1, [PA, OAT, GW], "[Gross Weight]", [
            page(pa_cols, oats, climb_gradient(10, ref, "w", 3.9, 0.18, 0.035, 0.0005), major=weights)]),
        chart(10, "Close In", "%", ANY_SEGMENT, to, 1, [OBS_DIST, OBS_HGT], "", [
            page(OBSTACLE_DISTANCES[:12], [35, 100, 200, 300, 400, 500], obstacle_gradient(1.5, 5500))]),
        chart(11, "DistantA", "%", ANY_SEGMENT, to, 1, [OBS_DIST, OBS_HGT], "", [
            page(OBSTACLE_DISTANCES, span(35, 2035, 250), obstacle_gradient(1.7, 8000))]),
        chart(13, "Landing Distance", "FT", 2, ldg, 3, [PA, OAT, LW, WIND], "", [
            page(pa_cols, oats, [term(2200, *field_factor(0.035, 0.0012, 0.0025))]),
            page(span(1750, 4000, 250), span(8000, 15000, 1000),
                 scaled_by(poly(lin(y=1 / 12000.0), 0.4, 0.6))),
            page(span(1250, 5000, 250), winds, scaled_by(poly(lin(y=1), 1, -0.008, 0.00008))),
        ]),
        chart(14, "Vref", "KTS", 2, ldg, 1, [LW, PA], "", [
            page(span(8000, 15000, 1000), pa_cols, speed(100, 12000.0, 0.001))]),
        chart(15, "Land Climb Grad", "%", 2, ldg, 1, [PA, OAT, LW], "[Landing Weight]", [
            page(pa_cols, oats, climb_gradient(8.0, 12000.0, "w", 2.8, 0.14, 0.025, 0.0005),
                 major=[8000, 10000, 12000, 14000, 16000])]),
    ]
    obstacle_range = {
        "flap": to,
        "limits": [435, 8000, 2035, 60000],
        "path": [2200, 140, 8000, 5000],
        "ice": {1: [1.2, 1.3, 1.35, 1.4], 2: [1.2, 1.3, 1.35, 1.4]},
        "scan": [200, 4000, 400, 6000],
    }
    return {"takeoffFlap": to, "landingFlap": ldg, "charts": charts, "obstacleRange": obstacle_range}


# --- checks ---------------------------------------------------------------------------

def output_range(c, page_index, inputs):
    """Lowest and highest value of a page over its inputs' ranges (sampled)."""
    p = c["pages"][page_index]
    lo, hi = float("inf"), float("-inf")
    xs = inputs if inputs is not None else p["x"]
    ws = p["major"] or [0]
    ms = p["minor"] or [0]
    steps = 8
    for i in range(steps + 1):
        x = xs[0] + (xs[-1] - xs[0]) * i / steps
        for j in range(steps + 1):
            y = p["y"][0] + (p["y"][-1] - p["y"][0]) * j / steps
            for w in (ws[0], ws[-1]):
                for m in (ms[0], ms[-1]):
                    v = evaluate(p["formula"], x, y, w, m)
                    lo, hi = min(lo, v), max(hi, v)
    return lo, hi


def check_chain(type_id, c):
    """Every chained page's columns must cover the previous page's results."""
    rng = None
    for k, p in enumerate(c["pages"]):
        if k > 0:
            if not (p["x"][0] <= rng[0] and rng[1] <= p["x"][-1]):
                raise SystemExit("%s chart %d page %d: columns %s..%s do not cover %.0f..%.0f"
                                 % (type_id, c["number"], k + 1, p["x"][0], p["x"][-1], rng[0], rng[1]))
        rng = output_range(c, k, [rng[0], rng[1]] if k > 0 else None)


# --- writing ------------------------------------------------------------------------

def number_text(v):
    if float(v).is_integer():
        return str(int(v))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def write_file(path, comment, lines):
    with open(path, "w", newline="") as f:
        f.write('"# %s"\r\n' % comment)
        for line in lines:
            f.write(PREFIX + "," + line + "\r\n")


def point_lines(c):
    lines = []
    for page_no, p in enumerate(c["pages"], start=1):
        for w in (p["major"] or [None]):
            for m in (p["minor"] or [None]):
                for x in p["x"]:
                    for y in p["y"]:
                        z = evaluate(p["formula"], x, y, w or 0, m or 0)
                        lines.append('%d,%s,%s,%s,"%s","%s"' % (
                            page_no, number_text(x), number_text(y), number_text(round(z, 2)),
                            "" if w is None else number_text(w), "" if m is None else number_text(m)))
    return lines


def directory_line(type_id, c):
    fields = ['"%s"' % c["number"], '"%s"' % type_id, '"%s"' % c["name"], '"%s"' % c["dirRef"]]
    fields += ['"%s"' % a for a in c["axes"]]
    fields += ['"%s"' % c["unit"], '"%s"' % c["families"]]
    fields += [str(c["segment"]), "0", str(c["flap"]), "0"]
    return ",".join(fields)


def takeoff_path_line(type_id, flap):
    # The page kind that starts the takeoff-path check; it has no point file.
    return ",".join(['"0"', '"%s"' % type_id, '"Takeoff Path"', '"0"'] + ['"%s"' % NONE] * 8 +
                    ['""', '""', "0", "0", str(flap), "0"])


def obstacle_lines(r):
    f = r["flap"]
    lines = ["%d,%s" % (f, ",".join(number_text(v) for v in r["limits"])),
             "%d,%s" % (f + 50, ",".join(number_text(v) for v in r["path"]))]
    for i, k in sorted(r["ice"].items()):
        lines.append("%d,%s" % (f + 50 + i, ",".join(number_text(v) for v in k)))
    lines.append("%d,%s" % (f + 100, ",".join(number_text(v) for v in r["scan"])))
    return lines


def main():
    fleet = {"XJ100": xj100(), "XT200": xt200()}
    kinds = {"XJ100": "light twin jet", "XT200": "twin turboprop"}
    for type_id, ac in fleet.items():
        for c in ac["charts"]:
            check_chain(type_id, c)
            write_file(os.path.join(DEMO, "%s_%02d.qtz" % (type_id, c["number"])),
                       "XEV-Pro demo data, not for flight: %s %s chart %d, %s (%s)"
                       % (kinds[type_id], type_id, c["number"], c["name"], c["unit"]),
                       point_lines(c))
        dir_lines = [directory_line(type_id, c) for c in ac["charts"]]
        dir_lines.append(takeoff_path_line(type_id, ac["takeoffFlap"]))
        write_file(os.path.join(DEMO, "XEVCharts_%s.qtz" % type_id),
                   "XEV-Pro demo data, not for flight: chart directory of the fictional %s %s"
                   % (kinds[type_id], type_id), dir_lines)
        write_file(os.path.join(DEMO, "XEV_ObsRange_%s.qtz" % type_id),
                   "XEV-Pro demo data, not for flight: obstacle ranges of the fictional %s %s"
                   % (kinds[type_id], type_id), obstacle_lines(ac["obstacleRange"]))
    with open(FORMULAS, "w") as f:
        json.dump({"comment": "Generating formulas of the demo charts, written by "
                              "scripts/gen_demo_charts.py; demo data, not for flight.",
                   "aircraft": fleet}, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
