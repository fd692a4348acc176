#!/usr/bin/env python3
"""Writes the demo cabins of the fictional aircraft and the 33 seat-map
pictures:

- data/demo/XEVSO_<aircraft>.qtz  seat layout, one record per row, four cabin columns
- data/demo/XEVSA_<aircraft>.qtz  seat arms (inches) of every cell
- data/demo/XEVXA_<aircraft>.qtz  arms of the removable seats
- data/demo/XEVXW_<aircraft>.qtz  weights (pounds) of the removable seats
- data/demo/bmp/*.bmp              40 x 40 pixel pictures of every cell kind

Cabins: N202XT (XT200 twin turboprop), rows 0..25, rows 20 inches apart from
150 inches aft of the datum, row 9 written with a decimal comma, as some
operators' files are; N101XJ and N303XJ (XJ100 light twin jet) share one
six-row club cabin whose seats stand at the arms of the XJ100's seat
stations (182, 224 and 262 inches, the belted toilet at 296 inches).

Column 1 is the left seat, column 2 the aisle, columns 3 and 4 the right
seats. Seat families: A aft-facing, F forward-facing, L facing left, R facing
right, S side-facing divan.

Run from anywhere: python3 scripts/gen_demo_cabin.py. Standard library only.
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "data", "demo")
BMP = os.path.join(DEMO, "bmp")
PREFIX = '"0x00000000","0x0000"'
NOTE = "XEV-Pro demo data, not for flight"

# (label, column 1, 2, 3, 4)
LAYOUT = [
    ("Entry", "LD", "aisle", "RD", ""),
    ("Club 1", "A", "aisle", "A", ""),
    ("Table", "LT", "aisle", "RT", ""),
    ("Club 2", "F", "aisle", "F", ""),
    ("Row 3", "F", "aisle", "F", "F"),
    ("Divan", "S", "aisle", "", ""),
    ("Divan", "S", "aisle", "", ""),
    ("Row 4", "F", "aisle", "F", "F"),
    ("Row 5", "F", "aisle", "F", "F"),
    ("Side", "R", "aisle", "L", ""),
    ("Row 6", "F", "aisle", "F", "F"),
    ("Row 7", "F", "aisle", "F", "F"),
    ("Galley", "", "aisle", "", ""),
    ("Stretcher", "SF", "aisle", "F", ""),
    ("Stretcher", "SA", "aisle", "F", ""),
    ("Row 8", "F", "aisle", "", ""),
    ("Row 9", "F", "aisle", "", ""),
    ("Row 10", "F", "aisle", "", ""),
    ("Row 11", "F", "aisle", "", ""),
    ("Row 12", "F", "aisle", "", ""),
    ("Row 13", "F", "aisle", "", ""),
    ("Row 14", "F", "aisle", "", ""),
    ("Row 15", "F", "aisle", "", ""),
    ("Row 16", "A", "aisle", "A", ""),
    ("Row 17", "F", "aisle", "F", "F"),
    ("Aft Divider", "LD", "aisle", "RD", ""),
]
FIRST_ROW_ARM = 150.0
ROW_PITCH = 20.0
DECIMAL_COMMA_ROW = 9

# The XJ100's club cabin: (label, column 1, 2, 3, 4, arm in inches).
XJ100_LAYOUT = [
    ("Entry", "LD", "aisle", "RD", "", 160.0),
    ("Club 1", "A", "aisle", "A", "", 182.0),
    ("Table", "LT", "aisle", "RT", "", 203.0),
    ("Club 2", "F", "aisle", "F", "", 224.0),
    ("Row 3", "F", "aisle", "F", "", 262.0),
    ("Toilet", "", "aisle", "L", "", 296.0),
]

# Per aircraft: its layout rows (label and four cells), the arm of each row,
# the row written with a decimal comma (None: none) and the removable seats
# as (row, column) -> weight in pounds.
CABINS = {
    "N202XT": {
        "rows": [row for row in LAYOUT],
        "arms": [FIRST_ROW_ARM + ROW_PITCH * r + (0.5 if r == DECIMAL_COMMA_ROW else 0.0)
                 for r in range(len(LAYOUT))],
        "comma_row": DECIMAL_COMMA_ROW,
        "removable": {(4, 4): 32.0, (24, 4): 28.0},
    },
}
for _name in ("N101XJ", "N303XJ"):
    CABINS[_name] = {
        "rows": [row[:5] for row in XJ100_LAYOUT],
        "arms": [row[5] for row in XJ100_LAYOUT],
        "comma_row": None,
        "removable": {(4, 1): 30.0, (4, 3): 30.0},
    }


def arm_text(value, comma=False):
    text = "%.1f" % value
    return text.replace(".", ",") if comma else text


def write_records(name, aircraft, what, rows):
    with open(os.path.join(DEMO, name), "w", newline="") as f:
        f.write('"# %s: %s of the fictional %s"\r\n' % (NOTE, what, aircraft))
        for r, label, cells in rows:
            f.write(PREFIX + ',"%d","%s",%s\r\n' % (r, label, ",".join('"%s"' % c for c in cells)))


def removable_rows(cabin, value):
    """One record per row with removable seats: `value` of each removable
    seat in its column, 0 elsewhere."""
    rows = {}
    for (r, c), w in sorted(cabin["removable"].items()):
        cells = rows.setdefault(r, ["0", "0", "0", "0"])
        cells[c - 1] = arm_text(value(r, w))
    return [(r, cabin["rows"][r][0], cells) for r, cells in sorted(rows.items())]


def write_cabin(aircraft, cabin):
    rows, arms = cabin["rows"], cabin["arms"]
    write_records("XEVSO_%s.qtz" % aircraft, aircraft, "seat layout",
                  [(r, row[0], row[1:]) for r, row in enumerate(rows)])
    write_records("XEVSA_%s.qtz" % aircraft, aircraft, "seat arms in inches",
                  [(r, row[0], [arm_text(arms[r], r == cabin["comma_row"])] * 4)
                   for r, row in enumerate(rows)])
    write_records("XEVXA_%s.qtz" % aircraft, aircraft, "removable seat arms in inches",
                  removable_rows(cabin, lambda r, w: arms[r]))
    write_records("XEVXW_%s.qtz" % aircraft, aircraft, "removable seat weights in pounds",
                  removable_rows(cabin, lambda r, w: w))


# --- pictures ------------------------------------------------------------------

SIZE = 40
FLOOR = (232, 234, 238)
SEAT = (120, 132, 150)
BACK = (70, 80, 100)
CUSHION = (160, 172, 190)
OCCUPANT = {"male": (40, 90, 200), "female": (200, 60, 150), "child": (40, 160, 70)}
REMOVE = (210, 30, 30)


class Canvas:
    def __init__(self, colour=FLOOR):
        self.px = [[colour] * SIZE for _ in range(SIZE)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(SIZE, y1)):
            for x in range(max(0, x0), min(SIZE, x1)):
                self.px[y][x] = colour

    def disc(self, cx, cy, r, colour):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, width, colour):
        steps = 4 * SIZE
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)

    def rotated(self, quarter_turns):
        c = Canvas()
        c.px = [row[:] for row in self.px]
        for _ in range(quarter_turns % 4):  # clockwise
            c.px = [[c.px[SIZE - 1 - x][y] for x in range(SIZE)] for y in range(SIZE)]
        return c

    def save(self, path):
        row_bytes = SIZE * 3
        pad = (4 - row_bytes % 4) % 4
        data = bytearray()
        for y in range(SIZE - 1, -1, -1):  # bottom-up
            for (r, g, b) in self.px[y]:
                data += bytes((b, g, r))
            data += b"\0" * pad
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 3780, 3780, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


def occupant(c, kind, cx=20, cy=18):
    colour = OCCUPANT[kind]
    small = kind == "child"
    c.disc(cx, cy - (5 if small else 7), 3.5 if small else 5, colour)  # head
    c.rect(cx - (6 if small else 8), cy - 1, cx + (6 if small else 8), cy + (7 if small else 10), colour)


def seat_facing_up(kind, divan=False):
    """A seat whose occupant faces the top of the picture (forward)."""
    c = Canvas()
    if divan:
        c.rect(6, 1, 34, 33, CUSHION)
        c.rect(6, 32, 34, 39, BACK)
    else:
        c.rect(10, 8, 30, 30, CUSHION)
        c.rect(6, 8, 10, 31, SEAT)
        c.rect(30, 8, 34, 31, SEAT)
        c.rect(7, 30, 33, 37, BACK)
    if kind in OCCUPANT:
        occupant(c, kind, cy=16 if divan else 20)
    if kind == "remove":
        for y in range(SIZE):
            for x in range(SIZE):
                r, g, b = c.px[y][x]
                c.px[y][x] = ((r + 2 * FLOOR[0]) // 3, (g + 2 * FLOOR[1]) // 3, (b + 2 * FLOOR[2]) // 3)
        c.line(8, 8, 32, 32, 4, REMOVE)
        c.line(32, 8, 8, 32, 4, REMOVE)
    return c


# Family -> clockwise quarter turns from the forward-facing picture, and
# whether it is a divan.
FAMILIES = {"F": (0, False), "A": (2, False), "L": (3, False), "R": (1, False), "S": (1, True)}


def fittings():
    pictures = {"blank": Canvas()}
    aisle = Canvas((214, 206, 190))
    for y in range(2, SIZE, 8):
        aisle.rect(19, y, 21, y + 4, (170, 160, 140))
    pictures["aisle"] = aisle
    left = Canvas()
    left.rect(0, 17, 34, 23, BACK)
    pictures["LDiv"] = left
    pictures["RDiv"] = left.rotated(2)
    table = Canvas()
    table.rect(6, 8, 34, 32, (150, 100, 60))
    table.rect(8, 10, 32, 30, (180, 130, 80))
    pictures["LTable"] = table
    pictures["RTable"] = table
    fwd = Canvas()
    fwd.rect(8, 4, 32, 40, (245, 245, 245))
    fwd.rect(8, 4, 32, 6, SEAT)
    fwd.rect(18, 12, 22, 28, REMOVE)
    fwd.rect(12, 18, 28, 22, REMOVE)
    fwd.rect(8, 4, 10, 40, SEAT)
    fwd.rect(30, 4, 32, 40, SEAT)
    pictures["Stretch_Fwd"] = fwd
    pictures["Stretch_Aft"] = fwd.rotated(2)
    return pictures


def write_pictures():
    os.makedirs(BMP, exist_ok=True)
    pictures = fittings()
    for family, (turns, divan) in FAMILIES.items():
        for kind in ("male", "female", "child", "empty", "remove"):
            pictures["%sSeat_%s" % (family, kind)] = seat_facing_up(kind, divan).rotated(turns)
    assert len(pictures) == 33
    for name, canvas in pictures.items():
        canvas.save(os.path.join(BMP, name + ".bmp"))
    with open(os.path.join(BMP, "README.txt"), "w") as f:
        f.write("%s: seat-map pictures drawn by scripts/gen_demo_cabin.py.\n" % NOTE)


if __name__ == "__main__":
    for name, cabin in CABINS.items():
        write_cabin(name, cabin)
    write_pictures()
