#!/usr/bin/python3
"""Build the installed solitaire layouts from their text sources.

Every file in sources/*.txt describes one layout, layer by layer, as a
picture of the board grid (see README.md for the format).  This script
parses them, checks each layout against the rules the game relies on and
writes data/Layouts/<file>.lay (or .shp).  It stops with a message naming
the source and the rule at the first layout that breaks a rule.

Checks made on every layout:
  * exactly 144 positions, all inside columns 1..34, rows 1..20, layers 1..5;
  * no two anchors of one layer closer than two columns and two rows;
  * every position above layer 1 rests on an anchor of the layer below
    among the nine cells around it;
  * every tile image lies fully inside the 704 x 468 board image, and the
    picture as a whole is centred in it within about half a tile;
  * the winnable deal can build it: the game's backward game, run with the
    game's own random generator for game numbers 1..200, never restarts
    more than MAX_RESTARTS times.

Usage: make_layouts.py [--check] [--preview DIR]
  --check        verify that the committed outputs are up to date, write nothing
  --preview DIR  also draw one PNG per layout into DIR (needs python3-pil)
"""

import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.join(HERE, "sources")
OUTPUT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "data", "Layouts"))

COLUMNS, ROWS, LAYERS = 34, 20, 5
TILE_COUNT = 144
LAY_MAGIC = "Zimora 3.0"

# The board image and the placement of a tile image in it, with the board
# origin (36, 25) used on every screen of 800 pixels or wider.
IMAGE_WIDTH, IMAGE_HEIGHT = 704, 468
TILE_IMAGE_WIDTH, TILE_IMAGE_HEIGHT = 46, 56
ORIGIN_X, ORIGIN_Y = 36, 25

# A layout may sit off centre by this much: one column or row step cannot
# always split the free space evenly, and each layer moves 6 pixels.
CENTRE_TOLERANCE_X, CENTRE_TOLERANCE_Y = 30, 36

GAME_NUMBERS = range(1, 201)
MAX_RESTARTS = 100

# A tile is drawn as a 2 x 2 block of cells: its anchor (top-left quarter)
# is the upper-left glyph.
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = "┌", "┐", "└", "┘"
EMPTY = ". "


class LayoutError(Exception):
    pass


class Layout:
    def __init__(self, source):
        self.source = source
        self.name = None
        self.file = None
        self.about = None
        self.positions = set()  # (x, y, z) anchors, 1-based

    def sorted_positions(self):
        """Positions in the deal's order: layer, then row, then column."""
        return sorted(self.positions, key=lambda p: (p[2], p[1], p[0]))


def parse_source(path):
    layout = Layout(os.path.basename(path))
    layer = None
    rows = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()

    def fail(line_no, message):
        raise LayoutError(f"{layout.source}:{line_no}: {message}")

    for line_no, raw in enumerate(lines, 1):
        line = raw.rstrip()
        if layer is not None and len(rows[layer]) < ROWS:
            # Inside a layer every line is a row of the board, blank or not.
            if line.startswith("layer"):
                fail(line_no, f"layer {layer} has only {len(rows[layer])} of its {ROWS} rows")
            if len(line) > COLUMNS:
                fail(line_no, f"row longer than {COLUMNS} columns")
            rows[layer].append((line_no, line))
            continue
        if not line or line.startswith("#"):
            continue
        if line.startswith("layer"):
            parts = line.split()
            if len(parts) != 2 or parts[1] not in ("1", "2", "3", "4", "5"):
                fail(line_no, "expected 'layer N' with N in 1..5")
            layer = int(parts[1])
            if layer in rows:
                fail(line_no, f"layer {layer} given twice")
            rows[layer] = []
            continue
        if layer is not None:
            fail(line_no, f"layer {layer} already has its {ROWS} rows")
        key, sep, value = line.partition(":")
        value = value.strip()
        if not sep or key not in ("name", "file", "about") or not value:
            fail(line_no, "expected 'name:', 'file:' or 'about:' with a value")
        setattr(layout, key, value)
    if layer is not None and len(rows[layer]) < ROWS:
        raise LayoutError(f"{layout.source}: layer {layer} has fewer than {ROWS} rows")

    if not layout.name or not layout.file:
        raise LayoutError(f"{layout.source}: 'name:' and 'file:' are required")
    # Layout files are plain ASCII; the game shows the name as it stands.
    if not (layout.name + layout.file).isascii() or not (layout.name + layout.file).isprintable():
        raise LayoutError(f"{layout.source}: name and file must be printable ASCII")
    if (not layout.file.endswith((".lay", ".shp")) or len(layout.file) < 5
            or "/" in layout.file or layout.file.startswith(".")):
        raise LayoutError(f"{layout.source}: file must be a plain name ending in .lay or .shp")

    expected = {TOP_LEFT: (0, 0), TOP_RIGHT: (1, 0), BOTTOM_LEFT: (0, 1), BOTTOM_RIGHT: (1, 1)}
    for z, layer_rows in rows.items():
        grid = {}
        for y, (line_no, line) in enumerate(layer_rows, 1):
            for x, ch in enumerate(line, 1):
                if ch in EMPTY:
                    continue
                if ch not in expected:
                    fail(line_no, f"unexpected character {ch!r} in column {x}")
                grid[(x, y)] = (ch, line_no)
        for (x, y), (ch, line_no) in grid.items():
            dx, dy = expected[ch]
            ax, ay = x - dx, y - dy
            for glyph, (gx, gy) in expected.items():
                cell = grid.get((ax + gx, ay + gy))
                if cell is None or cell[0] != glyph:
                    fail(line_no, f"column {x}: broken tile on layer {z} "
                                  f"(the tile anchored at column {ax}, row {ay} needs {glyph!r})")
            if ch == TOP_LEFT:
                layout.positions.add((ax, ay, z))
    return layout


def tile_image_box(x, y, z):
    left = ORIGIN_X + 20 * x + 6 * z - 52
    top = ORIGIN_Y + 25 * y - 6 * z - 59
    return left, top, left + TILE_IMAGE_WIDTH, top + TILE_IMAGE_HEIGHT


def check_geometry(layout):
    def fail(message):
        raise LayoutError(f"{layout.source}: {message}")

    positions = layout.positions
    for x, y, z in positions:
        if not (1 <= x <= COLUMNS and 1 <= y <= ROWS and 1 <= z <= LAYERS):
            fail(f"position ({x}, {y}, {z}) outside the board")
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (dx or dy) and (x + dx, y + dy, z) in positions:
                    fail(f"tiles at ({x}, {y}, {z}) and ({x + dx}, {y + dy}, {z}) overlap")
        if z > 1 and not any((x + dx, y + dy, z - 1) in positions
                             for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            fail(f"tile at column {x}, row {y}, layer {z} rests on nothing")
        left, top, right, bottom = tile_image_box(x, y, z)
        if left < 0 or top < 0 or right > IMAGE_WIDTH or bottom > IMAGE_HEIGHT:
            fail(f"tile at column {x}, row {y}, layer {z} is not fully visible "
                 f"(image {left},{top} to {right},{bottom})")
    if len(positions) != TILE_COUNT:
        fail(f"{len(positions)} positions, {TILE_COUNT} needed")
    if layout.file.endswith(".shp"):
        for x, y, z in positions:
            if x < 2 or y < 2:
                fail(f"position ({x}, {y}, {z}) cannot be written to a .shp file")

    boxes = [tile_image_box(*p) for p in positions]
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = IMAGE_WIDTH - max(b[2] for b in boxes)
    bottom = IMAGE_HEIGHT - max(b[3] for b in boxes)
    if abs(left - right) > CENTRE_TOLERANCE_X or abs(top - bottom) > CENTRE_TOLERANCE_Y:
        fail(f"not centred: margins left {left}, right {right}, top {top}, bottom {bottom}")


class RandomGenerator:
    """The game's generator, so that game number n here is game number n there."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def below(self, n):
        self.state = (self.state * 134775813 + 1) & 0xFFFFFFFF
        return (self.state * n) >> 32


class FreeRule:
    """The standard free rule on the positions of one layout, with the
    neighbours of each position worked out once."""

    def __init__(self, positions):
        self.positions = positions
        index = {p: k for k, p in enumerate(positions)}
        self.left, self.right, self.above = [], [], []
        self.dependents = [[] for _ in positions]
        for k, (x, y, z) in enumerate(positions):
            left = [index[c] for c in ((x - 2, y + d, z) for d in (-1, 0, 1)) if c in index]
            right = [index[c] for c in ((x + 2, y + d, z) for d in (-1, 0, 1)) if c in index]
            above = [index[c] for c in ((x + dx, y + dy, z + 1)
                                        for dx in (-1, 0, 1) for dy in (-1, 0, 1)) if c in index]
            self.left.append(left)
            self.right.append(right)
            self.above.append(above)
            for j in left + right + above:
                self.dependents[j].append(k)

    def is_free(self, k, present):
        if not present[k]:
            return False
        if any(present[j] for j in self.above[k]):
            return False
        return not any(present[j] for j in self.left[k]) or not any(present[j] for j in self.right[k])


def backward_game_restarts(rule, seed, limit):
    """Play the winnable deal's backward game exactly as the game does,
    draws and rejections included, and return how often it got stuck
    and restarted (None once it passes limit)."""
    count = len(rule.positions)
    rng = RandomGenerator(seed)
    restarts = 0
    while True:
        present = [True] * count
        free = [rule.is_free(k, present) for k in range(count)]
        free_count = sum(free)
        removed = 0
        while removed < count:
            if free_count < 2:
                break
            while True:
                first = rng.below(count)
                if free[first]:
                    break
            while True:
                second = rng.below(count)
                if free[second] and second != first:
                    break
            for k in (first, second):
                present[k] = False
                free[k] = False
            free_count -= 2
            for k in set(rule.dependents[first] + rule.dependents[second]):
                now = rule.is_free(k, present)
                if now != free[k]:
                    free[k] = now
                    free_count += 1 if now else -1
            removed += 2
        if removed == count:
            return restarts
        restarts += 1
        if restarts > limit:
            return None


def check_winnable(layout):
    rule = FreeRule(layout.sorted_positions())
    results = []
    for seed in GAME_NUMBERS:
        restarts = backward_game_restarts(rule, seed, MAX_RESTARTS)
        if restarts is None:
            raise LayoutError(f"{layout.source}: the winnable deal of game {seed} "
                              f"gets stuck more than {MAX_RESTARTS} times")
        results.append(restarts)
    present = [True] * len(rule.positions)
    free_at_start = sum(rule.is_free(k, present) for k in range(len(rule.positions)))
    return free_at_start, results


def render_lay(layout):
    flags = ["0"] * (LAYERS * ROWS * COLUMNS)
    for x, y, z in layout.positions:
        flags[(z - 1) * ROWS * COLUMNS + (y - 1) * COLUMNS + (x - 1)] = "1"
    return f"{LAY_MAGIC}\r\n{layout.name}\r\n{''.join(flags)}\r\n"


def render_shp(layout):
    # Three ignored characters, then column - 2, row - 2 and layer - 1 as
    # two capital hexadecimal digits each.
    return "".join(f"   {x - 2:02X}{y - 2:02X}{z - 1:02X}\r\n"
                   for x, y, z in layout.sorted_positions())


def render(layout):
    return render_shp(layout) if layout.file.endswith(".shp") else render_lay(layout)


def write_atomically(path, text):
    directory = os.path.dirname(path)
    fd, temp = tempfile.mkstemp(dir=directory, prefix=".tmp-")
    try:
        with os.fdopen(fd, "w", encoding="ascii", newline="") as f:
            f.write(text)
        os.chmod(temp, 0o644)
        os.replace(temp, path)
    except BaseException:
        if os.path.exists(temp):
            os.unlink(temp)
        raise


def draw_preview(layout, path):
    from PIL import Image, ImageDraw

    colours = [(233, 222, 196), (196, 226, 190), (190, 208, 236), (236, 200, 200), (226, 204, 236)]
    rule = FreeRule(layout.sorted_positions())
    present = [True] * len(rule.positions)
    free = {rule.positions[k] for k in range(len(rule.positions)) if rule.is_free(k, present)}
    image = Image.new("RGB", (IMAGE_WIDTH, IMAGE_HEIGHT), (24, 70, 48))
    draw = ImageDraw.Draw(image)
    # The game's drawing order: layers upward, columns right to left, rows downward.
    for x, y, z in sorted(layout.positions, key=lambda p: (p[2], -p[0], p[1])):
        left, top, right, bottom = tile_image_box(x, y, z)
        face = colours[z - 1]
        edge = tuple(c * 3 // 5 for c in face)
        draw.rectangle((left, top, right - 1, bottom - 1), fill=edge, outline=(40, 40, 40))
        draw.rectangle((left + 6, top, right - 1, bottom - 7), fill=face, outline=(40, 40, 40))
        if (x, y, z) in free:
            draw.ellipse((left + 20, top + 19, left + 31, top + 30), fill=(200, 40, 40))
        draw.text((left + 9, top + 2), str(z), fill=(60, 60, 60))
    image.save(path)


def main():
    parser = argparse.ArgumentParser(description="Build data/Layouts from assets/layouts/sources.")
    parser.add_argument("--check", action="store_true",
                        help="only verify that the committed outputs are up to date")
    parser.add_argument("--preview", metavar="DIR", help="draw a PNG of each layout into DIR")
    args = parser.parse_args()

    sources = sorted(f for f in os.listdir(SOURCE_DIR) if f.endswith(".txt"))
    layouts = []
    try:
        for source in sources:
            layout = parse_source(os.path.join(SOURCE_DIR, source))
            check_geometry(layout)
            layouts.append(layout)
        files = [l.file.lower() for l in layouts]
        for layout in layouts:
            if files.count(layout.file.lower()) > 1:
                raise LayoutError(f"{layout.source}: output {layout.file} is made twice")
        report = [(layout, *check_winnable(layout)) for layout in layouts]
    except LayoutError as error:
        sys.exit(f"make_layouts: {error}")

    print(f"{'file':<18} {'display name':<20} {'per layer':<22} {'free':>4}  restarts (mean/max)")
    stale = []
    for layout, free_at_start, restarts in report:
        per_layer = "/".join(str(sum(1 for p in layout.positions if p[2] == z))
                             for z in range(1, LAYERS + 1))
        print(f"{layout.file:<18} {layout.name:<20} {per_layer:<22} {free_at_start:>4}  "
              f"{sum(restarts) / len(restarts):.2f}/{max(restarts)}")
        path = os.path.join(OUTPUT_DIR, layout.file)
        text = render(layout)
        if args.check:
            try:
                with open(path, encoding="ascii", newline="") as f:
                    if f.read() != text:
                        stale.append(layout.file)
            except OSError:
                stale.append(layout.file)
        else:
            os.makedirs(OUTPUT_DIR, exist_ok=True)
            write_atomically(path, text)
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            draw_preview(layout, os.path.join(args.preview, os.path.splitext(layout.file)[0] + ".png"))

    made = {layout.file for layout in layouts}
    strays = sorted(f for f in os.listdir(OUTPUT_DIR)
                    if f.endswith((".lay", ".shp")) and f not in made) if os.path.isdir(OUTPUT_DIR) else []
    for stray in strays:
        print(f"make_layouts: warning: {stray} in data/Layouts has no source")
    if stale:
        sys.exit("make_layouts: out of date, run make_layouts.py: " + ", ".join(stale))


if __name__ == "__main__":
    main()
