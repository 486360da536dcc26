#!/usr/bin/env python3
"""Draws the scroll-bar pictures of the controls' Windows look (blue, silver and olive schemes)
into data/barras as 24-bit PNG files, one per picture name in lower case:
  up_/down_<state>_<scheme>  17 x 17  button face without arrow
  fondo_<normal|push>_<scheme> 17 x 30 track, every row the same
  barra_<state>_<scheme>     17 x 33  thumb: 3-row ends, repeatable rows 4 to 8
  centro_<state>_<scheme>     7 x 8   grip
  arrow<up|down>[olive|disabled] 9 x 6 chevron on magenta (the transparent colour)
  drop_<normal|hot|press>_<scheme>, drop_disabled  17 x 19  the combo's drop button face
  arrow<normal|olive|disabled>  9 x 6  the drop button's chevron on magenta
The horizontal bars use the same pictures turned on their diagonal.
The numeric and date boxes' spin buttons have their own set, in data/giros:
  up_/down_<normal|hot|press>_<scheme>  17 x 20  button face without arrow
  arrow<up|down>[olive|disabled]         7 x 4  arrow on magenta
  fecha_down_<normal|hot|press>_<scheme> 17 x 20  the date box's own down faces
Usage: scripts/generar_barras.py [output folder [spin output folder]]"""
import os
import struct
import sys
import zlib

TRACK_EDGE = (238, 237, 229)
MAGENTA = (255, 0, 255)


def png(path, pixels):
    h = len(pixels)
    w = len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, n):
    return tuple(max(0, min(255, v + n)) for v in c)


def grid(w, h, c):
    return [[c] * w for _ in range(h)]


# Button faces: top row, body (centre), bottom edge, as sampled in column 8 of rows 1, 8 and 16.
BUTTONS = {
    ("normal", "blue"): ((187, 205, 245), (201, 216, 252), (124, 159, 211)),
    ("light", "blue"): ((152, 177, 228), (210, 234, 254), (100, 143, 209)),
    ("push", "blue"): ((133, 146, 217), (154, 174, 241), (124, 159, 211)),
    ("normal", "silver"): ((255, 255, 255), (209, 210, 224), (157, 158, 171)),
    ("light", "silver"): ((255, 255, 255), (226, 227, 240), (91, 102, 101)),
    ("push", "silver"): ((245, 247, 252), (255, 255, 255), (91, 102, 101)),
    ("normal", "olive"): ((142, 153, 125), (160, 176, 134), (131, 171, 90)),
    ("light", "olive"): ((157, 171, 119), (198, 211, 155), (132, 173, 92)),
    ("push", "olive"): ((118, 131, 97), (152, 171, 119), (131, 171, 90)),
    ("disabled", "blue"): ((244, 244, 240), (237, 237, 230), (212, 210, 199)),
}


def button(top, body, bottom):
    """17 x 17: column 0 the track's edge, a rounded face in columns 1 to 16 with a dark outer
    line, a pale inner outline at the top and left, the body shaded from the top row to the
    bottom edge."""
    p = grid(17, 17, TRACK_EDGE)
    outer = mix(bottom, body, 0.25)
    for y in range(17):
        for x in range(1, 17):
            corner = (x in (1, 16)) and (y in (0, 16))
            if corner:
                continue
            if y == 0 or x == 1:
                c = mix(outer, TRACK_EDGE, 0.35)
            elif y == 16:
                c = bottom
            elif x == 16:
                c = mix(bottom, body, 0.2)
            elif y == 1:
                c = top
            elif x == 2:
                c = mix(body, (255, 255, 255), 0.6)
            elif y == 15:
                c = mix(body, bottom, 0.5)
            elif x == 15:
                c = mix(body, bottom, 0.4)
            elif y <= 8:
                # Paler above the centre row, darker below it; row 8 is the body colour itself.
                c = mix(mix(body, (255, 255, 255), 0.25), body, (y - 2) / 6.0)
            else:
                c = mix(body, shade(body, -8), (y - 8) / 6.0)
            p[y][x] = c
    return p


TRACKS = {
    ("normal", "blue"): "eeede5 f3f1ec f4f1ec f4f3ee f5f4ef f6f5f0 f7f7f3 f9f8f4 f9f9f7 fbfbf8 fbfbf9 fbfbf9 fdfdfa fefefb fefefb fefefb eeede5",
    ("normal", "silver"): "e5e6ee eceef3 eceff4 eeeff4 eff0f5 f0f1f6 f3f3f7 f4f5f9 f7f7f9 f8f8fb f9f9fb f9f9fb fafafd fbfbfe fbfbfe fbfbfe e5e6ee",
}
PUSHED = {"blue": ((215, 213, 194), (227, 222, 211), (253, 253, 246)),
          "silver": ((194, 195, 215), (222, 223, 238), (246, 246, 253))}


def hexrow(s):
    return [tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) for h in s.split()]


def track(row):
    return [list(row) for _ in range(30)]


def pushed_row(edge, start, end):
    return [edge] + [mix(start, end, i / 14.0) for i in range(15)] + [edge]


# Thumbs: body colour, frame colour, outline colour.
THUMBS = {
    ("normal", "blue"): ((198, 211, 255), (156, 182, 214), (255, 255, 255)),
    ("light", "blue"): ((214, 231, 255), (156, 182, 214), (255, 255, 255)),
    ("push", "blue"): ((165, 190, 255), (124, 150, 200), (255, 255, 255)),
    ("normal", "silver"): ((226, 227, 234), (157, 158, 171), (255, 255, 255)),
    ("light", "silver"): ((232, 233, 242), (91, 102, 101), (255, 255, 255)),
    ("push", "silver"): ((214, 215, 228), (67, 72, 72), (255, 255, 255)),
    ("normal", "olive"): ((164, 180, 139), (118, 138, 90), (244, 247, 236)),
    ("light", "olive"): ((202, 215, 167), (132, 150, 102), (250, 252, 244)),
    ("push", "olive"): ((154, 173, 127), (104, 122, 80), (236, 241, 226)),
}


# The blue normal thumb's body row as sampled, columns 0 to 16.
THUMB_ROW = {("normal", "blue"): "efefe7 ffffff bdcbf7 cedbff cedbff cedbff c6d7ff c6d7ff c6d3ff c6d3ff c6d3ff bdd3ff b5cfff bdcfff bdcbf7 ffffff 9cb6d6"}


def thumb(body, frame, outline, sampled=None):
    """17 x 33: the body row runs from the track's edge colour through an outline and a frame to
    the body, paler on the left; rows 0 to 2 and 30 to 32 round the ends."""
    edge = (239, 239, 231)
    row = [edge, outline, mix(frame, outline, 0.3)]
    for i in range(11):
        row.append(mix(mix(body, (255, 255, 255), 0.25), shade(body, -10), i / 10.0))
    row += [mix(frame, outline, 0.3), outline, frame]
    if sampled:
        row = hexrow(sampled)
    p = [list(row) for _ in range(33)]
    inner = [mix(frame, outline, 0.3)] * 13
    # Top: row 0 the frame line, row 1 the outline, row 2 the frame's inner shade.
    p[0] = [edge, edge] + [mix(frame, outline, 0.2)] * 13 + [edge, edge]
    p[1] = [edge, mix(frame, outline, 0.2)] + [outline] * 13 + [mix(frame, outline, 0.2), edge]
    p[2] = [edge, outline] + inner + [outline, frame]
    # Bottom: the frame's inner shade, a darker row, the frame line.
    p[30] = [edge, outline] + [mix(body, frame, 0.5)] * 13 + [outline, frame]
    p[31] = [edge, frame] + [mix(body, frame, 0.8)] * 13 + [frame, edge]
    p[32] = [edge, edge] + [frame] * 13 + [edge, edge]
    return p


GRIPS = {
    # light, dark, then the light rows' last pixel and the dark rows' first (None: 40 % of the way)
    "blue": ((238, 244, 254), (140, 176, 248), (186, 209, 252), (200, 214, 251)),
    "silver": ((255, 255, 255), (142, 149, 162)),
    ("normal", "olive"): ((208, 223, 172), (140, 157, 115)),
    ("light", "olive"): ((235, 245, 212), (182, 198, 142)),
    ("push", "olive"): ((185, 208, 151), (122, 139, 99)),
}


def grip(light, dark, light_end=None, dark_start=None):
    """7 x 8: four dark lines on rows 1, 3, 5 and 7 between light rows, each line's first pixel
    and each light row's last pixel between the two."""
    half = mix(light, dark, 0.4)
    p = []
    for y in range(8):
        if y % 2 == 0:
            p.append([light] * 6 + [light_end or half])
        else:
            p.append([dark_start or half] + [dark] * 6)
    return p


ARROW_UP = ["....X....", "...XXX...", "..XXXXX..", ".XXX.XXX.", "XXX...XXX", ".X.....X."]


def arrow(colour, up):
    rows = ARROW_UP if up else list(reversed(ARROW_UP))
    return [[colour if ch == "X" else MAGENTA for ch in r] for r in rows]


# Drop button faces: margin, first row, centre row and last row as sampled in column 8.
DROPS = {
    "normal_blue": ((255, 255, 255), (186, 204, 244), (193, 211, 251), (184, 201, 242)),
    "hot_blue": ((255, 255, 255), (152, 177, 228), (210, 234, 254), (150, 172, 223)),
    "press_blue": ((255, 255, 255), (133, 146, 217), (147, 172, 242), (184, 201, 242)),
    "normal_silver": ((180, 180, 189), (255, 255, 255), (217, 218, 228), (217, 218, 228)),
    "hot_silver": ((91, 102, 101), (255, 255, 255), (239, 239, 249), (217, 218, 228)),
    "press_silver": ((67, 72, 72), (245, 247, 252), (255, 255, 255), (160, 181, 205)),
    "normal_olive": ((255, 255, 255), (142, 153, 125), (160, 176, 134), (142, 153, 125)),
    "hot_olive": ((255, 255, 255), (157, 171, 119), (199, 212, 164), (157, 171, 119)),
    "press_olive": ((255, 255, 255), (118, 131, 97), (152, 171, 119), (118, 131, 97)),
    "disabled": ((255, 255, 255), (232, 232, 223), (237, 237, 230), (230, 230, 220)),
}


def drop(margin, first, centre, last):
    """17 x 19: a one-pixel margin (white, or the silver faces' grey frame) round a face shaded
    from its first row to the centre (row 9) and on to its last row (17); the sides a little
    darker than the middle and the face's corner pixels half way to the margin."""
    p = grid(17, 19, margin)
    for y in range(1, 18):
        c = mix(first, centre, (y - 1) / 8) if y <= 9 else mix(centre, last, (y - 9) / 8)
        for x in range(1, 16):
            p[y][x] = mix(c, first, 0.5) if x in (1, 15) and 1 < y < 17 else c
    for x, y in ((1, 1), (15, 1), (1, 17), (15, 17)):
        p[y][x] = mix(p[y][x], margin, 0.5)
    return p


DROP_ARROW = [".X.....X.", "XXX...XXX", ".XXX.XXX.", "..XXXXX..", "...XXX...", "....X...."]

# Spin button faces: the edge ring's top, bottom, left and right colours and the face's colours
# at the top, in the middle (None: a straight shading) and at the bottom.
SPINS = {
    ("normal", "blue"): ((188, 206, 247),) * 4 + ((205, 220, 252), None, (190, 209, 251)),
    ("hot", "blue"): ((156, 178, 229), (147, 171, 224), (151, 174, 226), (151, 174, 226),
                      (228, 244, 254), None, (197, 225, 252)),
    ("press", "blue"): ((136, 147, 219), (182, 200, 243), (136, 147, 219), (182, 200, 243),
                        (128, 155, 240), None, (172, 190, 238)),
    ("normal", "silver"): ((174, 175, 185), (154, 155, 168), (148, 149, 162), (148, 149, 162),
                           (249, 249, 249), None, (218, 219, 228)),
    ("hot", "silver"): ((91, 102, 101),) * 4 + ((249, 249, 249), None, (218, 219, 228)),
    ("press", "silver"): ((91, 102, 101),) * 4 + ((240, 243, 247), (255, 255, 255), (149, 169, 189)),
    ("normal", "olive"): ((142, 153, 125),) * 4 + ((203, 215, 186), None, (149, 167, 118)),
    ("hot", "olive"): ((157, 171, 119),) * 4 + ((218, 232, 185), None, (195, 208, 151)),
    ("press", "olive"): ((118, 131, 97),) * 4 + ((142, 160, 119), None, (145, 165, 112)),
}


def spin(top, bottom, left, right, start, middle, end):
    """17 x 20: a white outer frame, the edge ring (its corner pixels half way to white) and a
    13 x 16 face shaded from top to bottom."""
    white = (255, 255, 255)
    p = grid(17, 20, white)
    for i in range(16):
        if middle is None:
            c = mix(start, end, i / 15)
        else:
            c = mix(start, middle, i / 7) if i < 8 else mix(middle, end, (i - 8) / 7)
        for x in range(2, 15):
            p[2 + i][x] = c
    for x in range(2, 15):
        p[1][x] = top
        p[18][x] = bottom
    for y in range(2, 18):
        p[y][1] = left
        p[y][15] = right
    for x, y, c in ((1, 1, top), (15, 1, top), (1, 18, bottom), (15, 18, bottom)):
        p[y][x] = mix(c, white, 0.5)
    return p


SPIN_ARROW_UP = ["...#...", "..###..", ".#####.", "###.###"]


def spin_arrow(colour, up):
    rows = SPIN_ARROW_UP if up else list(reversed(SPIN_ARROW_UP))
    return [[colour if ch == "#" else MAGENTA for ch in r] for r in rows]


# The date box's own down faces: the edge colour (all four sides) and the face's colours at
# rows 3, 10 and 16, straight shading between them.
DATE_DOWNS = {
    ("normal", "silver"): ("9495a2", "ffffff", "d9dae4", "cbccda"),
    ("hot", "silver"): ("5b6665", "ffffff", "e2e3f0", "cfd1e3"),
    ("press", "silver"): ("5b6665", "bfc2db", "ffffff", "ffffff"),
    ("normal", "olive"): ("8e997d", "b6c4a1", "a0b086", "96a871"),
    ("hot", "olive"): ("9dab77", "c9d5aa", "c6d39b", "c6d39b"),
    ("press", "olive"): ("768361", "98aa80", "98ab77", "95aa72"),
    ("normal", "blue"): ("b8cbf6", "c9d8fc", "c0d2fb", "c0d2fb"),
    ("hot", "blue"): ("98aee2", "ddf0fe", "d4ebfc", "cce9fd"),
    ("press", "blue"): ("838eda", "8ca9f0", "96aaf1", "a2b2ee"),
}


def date_down(edge, row3, row10, row16):
    """17 x 20 as spin(), the face passing through the given colours at rows 3, 10 and 16."""
    edge, row3, row10, row16 = hexrow(" ".join((edge, row3, row10, row16)))
    p = spin(edge, edge, edge, edge, row3, None, row3)
    for y in range(2, 18):
        if y <= 10:
            c = mix(row3, row10, max(0, y - 3) / 7)
        else:
            c = mix(row10, row16, min(6, y - 10) / 6)
        for x in range(2, 15):
            p[y][x] = c
    return p


def spins(out):
    os.makedirs(out, exist_ok=True)
    for (state, scheme), colours in SPINS.items():
        face = spin(*colours)
        png(os.path.join(out, f"up_{state}_{scheme}.png"), face)
        if (state, scheme) == ("hot", "blue"):
            # The blue hot down face has its top and bottom edge rows the other way round.
            face = [list(r) for r in face]
            face[1], face[18] = face[18], face[1]
        png(os.path.join(out, f"down_{state}_{scheme}.png"), face)
    for (state, scheme), colours in DATE_DOWNS.items():
        png(os.path.join(out, f"fecha_down_{state}_{scheme}.png"), date_down(*colours))
    for suffix, colour in (("", (77, 97, 133)), ("olive", (255, 255, 255)), ("disabled", (201, 201, 194))):
        png(os.path.join(out, f"arrowup{suffix}.png"), spin_arrow(colour, True))
        png(os.path.join(out, f"arrowdown{suffix}.png"), spin_arrow(colour, False))


def main():
    here = os.path.dirname(__file__)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "barras")
    spins(sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "data", "giros"))
    os.makedirs(out, exist_ok=True)
    for name, colours in DROPS.items():
        png(os.path.join(out, f"drop_{name}.png"), drop(*colours))
    for suffix, colour in (("normal", (77, 97, 133)), ("olive", (255, 255, 255)), ("disabled", (201, 201, 194))):
        glyph = [[colour if ch == "X" else MAGENTA for ch in r] for r in DROP_ARROW]
        png(os.path.join(out, f"arrow{suffix}.png"), glyph)
    for (state, scheme), (top, body, bottom) in BUTTONS.items():
        face = button(top, body, bottom)
        png(os.path.join(out, f"up_{state}_{scheme}.png"), face)
        png(os.path.join(out, f"down_{state}_{scheme}.png"), face)
    for scheme, key in (("blue", "blue"), ("silver", "silver"), ("olive", "blue")):
        png(os.path.join(out, f"fondo_normal_{scheme}.png"), track(hexrow(TRACKS[("normal", key)])))
        png(os.path.join(out, f"fondo_push_{scheme}.png"), track(pushed_row(*PUSHED[key])))
    for (state, scheme), colours in THUMBS.items():
        png(os.path.join(out, f"barra_{state}_{scheme}.png"), thumb(*colours, THUMB_ROW.get((state, scheme))))
        g = GRIPS.get(scheme) or GRIPS[(state, scheme)]
        png(os.path.join(out, f"centro_{state}_{scheme}.png"), grip(*g))
    for suffix, colour in (("", (77, 97, 133)), ("olive", (255, 255, 255)), ("disabled", (201, 201, 194))):
        png(os.path.join(out, f"arrowup{suffix}.png"), arrow(colour, True))
        png(os.path.join(out, f"arrowdown{suffix}.png"), arrow(colour, False))


if __name__ == "__main__":
    main()
