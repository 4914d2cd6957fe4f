#!/usr/bin/env python3
"""Makes the jigsaw's pictures, their map and the optional levels.

Each picture is a scene of the game's world: a sky and its light, far islands, two hills, the props of one
landscape and some of the cast (the heroine, the dragons, the wizard), always drawn from the art kit's defs. A
picture's landscape, cast and arrangement follow from its number, so running this again gives the same files.
Edit a landscape or the levels' table here and run
    tools/jigsaw/jigsaw.py
from the repository's root; then bake and look at the pictures.
"""

import json
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# Square, so that every board from 3 x 3 to 7 x 6 is cut from it at more than the largest screen's size.
SIZE = 840

# Each landscape: sky (top, bottom), the light (sun or moon), the far hill and the near hill (light, dark), and its
# props with their sizes on the near hill.
LANDSCAPES = [
    {"name": "meadow", "sky": ("#3fb0f5", "#c8f0ff"), "light": "sun", "far": ("#b8e878", "#86c850"),
     "near": ("#9be052", "#4fa82a"), "props": [("rowan-tree", 1.9), ("windmill", 1.5), ("bush", 1.6), ("bakery", 1.3),
                                                ("daisy", 2.6), ("tuft", 2.4), ("fence", 1.6)]},
    {"name": "orchard", "sky": ("#48b4f0", "#fff0d8"), "light": "sun", "far": ("#d0ee70", "#a8d050"),
     "near": ("#c4ec68", "#64b83c"), "props": [("apple-tree", 1.5), ("pear-tree", 1.5), ("hay-bale", 1.6),
                                               ("apple-crate", 1.7), ("daisy", 2.4)]},
    {"name": "snow", "sky": ("#78b8f0", "#f0f8ff"), "light": "sun", "far": ("#e4f0ff", "#c4dcf4"),
     "near": ("#ffffff", "#b8d8f4"), "props": [("snow-fir", 1.6), ("snowman", 1.5), ("igloo", 1.4),
                                               ("snow-drift", 1.8)]},
    {"name": "caves", "sky": ("#3c2c78", "#9c80d8"), "light": "moon", "far": ("#7c68b8", "#5c4c98"),
     "near": ("#8c80c8", "#3c3070"), "props": [("stalagmite", 1.6), ("glow-shroom", 2.0), ("cave-mouth", 1.3)]},
    {"name": "spires", "sky": ("#5848a8", "#f0b8e0"), "light": "moon", "far": ("#9c84d0", "#7c64b8"),
     "near": ("#b8a0e8", "#6c50b0"), "props": [("wizard-tower", 1.3), ("rune-stone", 1.7), ("star-orb", 1.8)]},
    {"name": "clouds", "sky": ("#7cc8ff", "#fff4fc"), "light": "sun", "far": ("#f4f8ff", "#dce8fc"),
     "near": ("#ffffff", "#d4e4fc"), "props": [("cloud-puff", 1.6), ("rainbow", 1.2), ("sky-kite", 1.6),
                                               ("balloon", 1.4)]},
    {"name": "shores", "sky": ("#40b8f0", "#e8fcff"), "light": "sun", "far": ("#38c8e8", "#1c98d0"),
     "near": ("#ffe8a8", "#e8b860"), "props": [("beach-hut", 1.4), ("sea-rock", 1.6), ("sand-boat", 1.5),
                                               ("starfish", 2.2), ("beach-grass", 2.0)]},
    {"name": "jungle", "sky": ("#38b0c8", "#e0fff0"), "light": "sun", "far": ("#58c870", "#38a050"),
     "near": ("#70d850", "#2c9030"), "props": [("jungle-frond", 1.6), ("jungle-fern", 1.8), ("broad-leaf", 1.8),
                                               ("jungle-flower", 2.2), ("tiki-stone", 1.5)]},
    {"name": "embers", "sky": ("#c84830", "#ffd890"), "light": "sun", "far": ("#a86858", "#885040"),
     "near": ("#9c7468", "#5c3830"), "props": [("lava-pool", 1.5), ("basalt", 1.6), ("ember-vent", 1.7)]},
    {"name": "sweets", "sky": ("#f890c8", "#fff0f8"), "light": "sun", "far": ("#ffd0e8", "#f8a8d0"),
     "near": ("#ffe0f0", "#f090c0"), "props": [("gingerbread-house", 1.3), ("candy-cane", 1.7),
                                               ("gumdrop-rose", 2.0), ("gumdrop-mint", 2.0), ("lollipop-berry", 1.7),
                                               ("lollipop", 1.7)]},
    {"name": "autumn", "sky": ("#f0a050", "#fff0c8"), "light": "sun", "far": ("#e8b050", "#c88838"),
     "near": ("#e0a040", "#a86020"), "props": [("maple", 1.5), ("pumpkin", 2.0), ("leaf-pile", 2.0),
                                               ("autumn-tree", 1.4)]},
    {"name": "summit", "sky": ("#5c88d8", "#e8f4ff"), "light": "moon", "far": ("#c8dcf8", "#a0bce8"),
     "near": ("#e8f4ff", "#9cbce8"), "props": [("ice-spire", 1.4), ("frozen-pond", 1.5), ("frost-palace", 1.1)]},
    {"name": "blossom", "sky": ("#68b8f8", "#ffe8f4"), "light": "sun", "far": ("#c8e890", "#a0c868"),
     "near": ("#b8e070", "#70b040"), "props": [("blossom-tree", 1.4), ("heather", 2.0), ("toadstool", 2.0),
                                               ("lake", 1.2)]},
]

DRAGONS = ["orange", "violet", "yellow", "red", "blue", "green"]
# Who stands in a picture, by the picture's number.
CASTS = [["heroine"], ["heroine", "dragon"], ["dragon", "dragon"], ["wizard"], ["heroine", "wizard"],
         ["dragon", "dragon", "dragon"], ["dragon"], ["heroine", "dragon", "dragon"], ["wizard", "dragon"]]
# Each: the sprite or def, its scale, and how far below its origin its feet stand.
CAST_LOOKS = {"heroine": ("heroineStanding", 1.15), "wizard": ("wizard", 1.1), "dragon": ("dragon-{colour}", 1.2)}

# The pictures: the optional levels' own, then the main list's.
OPTIONAL_PICTURES = [f"optional_{n}" for n in range(1, 42)]
EPISODE_PICTURES = ["episode_4", "episode_6", "episode_8", "episode_10", "episode_16", "episode_21", "episode_22",
                    "episode_26", "episode_29", "episode_32", "episode_35", "episode_38", "episode_41", "episode_44"]
# The islands' pictures that show their own island's landscape, rather than the one their number falls on.
ISLAND_LANDSCAPES = {"episode_22": "spires", "episode_26": "clouds", "episode_29": "shores", "episode_32": "jungle",
                     "episode_35": "embers", "episode_38": "sweets", "episode_41": "autumn", "episode_44": "summit"}


def hill(y, amplitude, rng, fill):
    """A hill across the picture with its top near y."""
    left = y + rng.uniform(-amplitude, amplitude)
    right = y + rng.uniform(-amplitude, amplitude)
    c1 = (rng.uniform(150, 350), y - rng.uniform(amplitude * 0.6, amplitude * 1.6))
    c2 = (rng.uniform(490, 690), y + rng.uniform(-amplitude * 1.4, amplitude * 0.6))
    return (f'<path d="M-20,{left:.0f}C{c1[0]:.0f},{c1[1]:.0f} {c2[0]:.0f},{c2[1]:.0f} {SIZE + 20},{right:.0f}'
            f'V{SIZE + 20}H-20Z" fill="{fill}" stroke="#2a1040" stroke-opacity=".18" stroke-width="4"/>')


def light(kind, rng):
    x = rng.uniform(120, 720)
    y = rng.uniform(90, 200)
    if kind == "moon":
        return (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="110" fill="url(#halo)" opacity=".6"/>'
                f'<circle cx="{x:.0f}" cy="{y:.0f}" r="44" fill="#fff8e0"/>'
                f'<circle cx="{x + 16:.0f}" cy="{y - 10:.0f}" r="38" fill="url(#sky-{{name}})" opacity=".9"/>')
    return (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="190" fill="url(#sunlight)" opacity=".85"/>'
            f'<circle cx="{x:.0f}" cy="{y:.0f}" r="54" fill="#fff4b0" stroke="#ffd23c" stroke-width="6"/>')


def placed(href, x, y, scale, extra=""):
    return f'<use href="#{href}" transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})"{extra}/>'


def shadow(x, y, width):
    return (f'<ellipse cx="{x:.0f}" cy="{y + 4:.0f}" rx="{width:.0f}" ry="{width * 0.22:.0f}" fill="url(#shadow)" '
            f'opacity=".55"/>')


def picture(number, key):
    rng = random.Random(f"jigsaw-{key}")
    land = next((land for land in LANDSCAPES if land["name"] == ISLAND_LANDSCAPES.get(key)),
                LANDSCAPES[number % len(LANDSCAPES)])
    name = land["name"]
    parts = [f'<rect width="{SIZE}" height="{SIZE}" fill="url(#sky-{name})"/>']
    parts.append(light(land["light"], rng).replace("{name}", name))
    # Clouds and far islands fade into a night sky.
    haze = ".35" if land["light"] == "moon" else ".9"
    for _ in range(rng.randint(3, 5)):
        parts.append(placed("cloud", rng.uniform(0, SIZE), rng.uniform(60, 380), rng.uniform(1.0, 1.8),
                            f' opacity="{haze}"'))
    far = ".45" if land["light"] == "moon" else ".75"
    for isle, x in zip(rng.sample(["isle-far", "isle-middle", "islet", "isle-small"], 2),
                       (rng.uniform(80, 360), rng.uniform(480, 760))):
        parts.append(placed(isle, x, rng.uniform(250, 400), rng.uniform(0.35, 0.55),
                            f' opacity="{far}" filter="url(#blur2)"'))
    parts.append(hill(rng.uniform(470, 540), 40, rng, f"url(#far-{name})"))
    props = land["props"]
    for _ in range(rng.randint(2, 3)):
        href, size = rng.choice(props)
        parts.append(placed(href, rng.uniform(40, 800), rng.uniform(545, 585), size * 0.55,
                            ' opacity=".9" filter="url(#blur2)"'))
    parts.append(hill(rng.uniform(610, 660), 34, rng, f"url(#near-{name})"))
    # The props stand apart from the cast, which takes the middle.
    cast = CASTS[number % len(CASTS)]
    slots = sorted(rng.sample([90, 200, 640, 750], rng.randint(2, 3)))
    for x in slots:
        href, size = rng.choice(props)
        y = rng.uniform(700, 760)
        parts.append(shadow(x, y, 70 * size / 1.6))
        parts.append(placed(href, x + rng.uniform(-20, 20), y, size * rng.uniform(0.9, 1.1)))
    spread = 360 / len(cast)
    colours = rng.sample(DRAGONS, 3)
    for index, who in enumerate(cast):
        x = 240 + spread * (index + 0.5) + rng.uniform(-20, 20)
        y = 800 + rng.uniform(-12, 12)
        look, scale = CAST_LOOKS[who]
        look = look.replace("{colour}", colours[index % len(colours)])
        mirror = -1 if rng.random() < 0.4 and who == "dragon" else 1
        parts.append(shadow(x, y, 95 * scale))
        parts.append(f'<use href="#{look}" transform="translate({x:.0f} {y:.0f}) scale({scale * mirror:.2f} '
                     f'{scale:.2f})"/>')
    for _ in range(rng.randint(3, 6)):
        parts.append(placed("sparkle", rng.uniform(40, 800), rng.uniform(60, 460), rng.uniform(0.8, 1.4),
                            ' opacity=".8"'))
    sky_top, sky_bottom = land["sky"]
    defs = (f'<linearGradient id="sky-{name}" x2="0" y2="1"><stop stop-color="{sky_top}"/>'
            f'<stop offset="1" stop-color="{sky_bottom}"/></linearGradient>'
            f'<linearGradient id="far-{name}" x2="0" y2="1"><stop stop-color="{land["far"][0]}"/>'
            f'<stop offset="1" stop-color="{land["far"][1]}"/></linearGradient>'
            f'<linearGradient id="near-{name}" x2="0" y2="1"><stop stop-color="{land["near"][0]}"/>'
            f'<stop offset="1" stop-color="{land["near"][1]}"/></linearGradient>')
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" id="jigsawPicture_{key}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- A jigsaw picture: the {name} with {", ".join(cast)}. Written by tools/jigsaw/jigsaw.py. -->\n'
            f'  <defs>{defs}</defs>\n  {body}\n</svg>\n')


def write_pictures():
    pictures = {}
    for number, key in enumerate(OPTIONAL_PICTURES + EPISODE_PICTURES):
        (CONTENT / "art" / f"jpg-jigsawPicture_{key}.svg").write_text(picture(number, key))
        pictures[key] = {"atlasName": f"jpg-jigsawPicture_{key}", "textureName": f"jigsawPicture_{key}"}
    text = "// Written by tools/jigsaw/jigsaw.py: a jigsaw level's picture key to its atlas and texture.\n"
    text += '{"JigsawPicturesMap": {\n'
    text += ",\n".join(f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in pictures.items()) + "\n}}\n"
    (CONTENT / "configs" / "displayConfig" / "jigsawPictures.json").write_text(text)


# The optional levels in the order of their settings: ids 530 down to 501 at level 17, then 41 down to 1 with the
# level of the main map that unlocks each.
FIRST_SERIES = list(range(530, 500, -1))
THRESHOLDS = {41: 1122, 40: 1103, 31: 791, 23: 519, 22: 491, 21: 470, 1: 25}


def threshold(level_id):
    known = sorted(THRESHOLDS.items())
    for (low_id, low), (high_id, high) in zip(known, known[1:]):
        if low_id <= level_id <= high_id:
            return round(low + (high - low) * (level_id - low_id) / (high_id - low_id))
    raise ValueError(level_id)


def size_of(level_id):
    """Rows and columns: the first series grows from 3 x 3, the second starts where the player already is."""
    steps = [(3, 3), (4, 4), (6, 5), (6, 6), (7, 6)]
    if level_id > 500:
        bands = [506, 514, 521, 527, 530]
    else:
        bands = [1, 5, 15, 30, 41]
    for band, size in zip(bands, steps):
        if level_id <= band:
            return size
    return steps[-1]


def picture_of(level_id):
    number = level_id - 500 if level_id > 500 else level_id
    return f"optional_{number}"


def write_levels():
    ids = FIRST_SERIES + list(range(41, 0, -1))
    levels = []
    for level_id in sorted(ids):
        rows, columns = size_of(level_id)
        levels.append({"id": level_id, "T": 16384, "jP": {"r": rows, "c": columns, "pic": picture_of(level_id)}})
    folder = CONTENT / "levels" / "levelsOptional"
    folder.mkdir(exist_ok=True)
    text = "// Written by tools/jigsaw/jigsaw.py: the optional levels, each a jigsaw of rows x columns of a picture.\n"
    text += '{\n  "defaults": {"e": 1, "s": [1000, 2000, 3000]},\n  "levels": [\n'
    text += ",\n".join("    " + json.dumps(level) for level in levels) + "\n  ]\n}\n"
    (folder / "optional.json").write_text(text)
    unlock = [{"id": i, "lul": 17, "type": "alternative"} for i in FIRST_SERIES]
    unlock += [{"id": i, "lul": threshold(i)} for i in range(41, 0, -1)]
    settings = {"optionalLevelsSettings": {"unlockSettings": unlock, "showStartDialogAfterWin": [
        {"winLevel": 24, "optionalLevelsId": [1]}, {"winLevel": 60, "optionalLevelsId": [4, 3, 2]}]}}
    text = "// Written by tools/jigsaw/jigsaw.py: where each optional level unlocks, and which opens after a win.\n"
    text += '{"optionalLevelsSettings": {\n  "unlockSettings": [\n'
    text += ",\n".join("    " + json.dumps(entry) for entry in unlock) + "\n  ],\n"
    text += '  "showStartDialogAfterWin": ' + json.dumps(settings["optionalLevelsSettings"]["showStartDialogAfterWin"])
    text += "\n}}\n"
    (CONTENT / "configs" / "gameSettingsConfig" / "optionalLevels.json").write_text(text)




# The pieces' shapes, for a cell of CELL: a tab reaches TAB beyond its side, a quarter of a cell, and a slot as far
# into it. A piece binds when the middle of all that it covers, tabs included, lies near its cell's middle; with a
# tab on one side only that middle lies an eighth of a cell off, which a quarter still lets bind. Each edge is a wedge from the piece's middle to its side, so that the four make the silhouette, which
# is open where a slot cuts in; the body is a small square in the middle that every wedge covers.
CELL = 160
HALF = CELL // 2
TAB = 40
# The wedges overlap by this much along the diagonals, so that no seam shows in the mask.
OVERLAP = 3


def side_path(top, inward):
    """The side's line from left to right at height top, with a knob out of the cell or a dent into it."""
    if inward is None:
        return f"M0,{top}H{CELL}"
    sign = 1 if inward else -1
    neck = top + sign * 12
    sweep = 0 if inward else 1
    return (f"M0,{top}H62C66,{top} 70,{top + sign * 6} 68,{neck}"
            f"A16 16 0 1 {sweep} 92,{neck}C90,{top + sign * 6} 94,{top} 98,{top}H{CELL}")


def wedge(top, inward):
    return (side_path(top, inward) + f"L{CELL},{top + OVERLAP}L{HALF + OVERLAP},{top + HALF}"
            f"L{HALF - OVERLAP},{top + HALF}L0,{top + OVERLAP}Z")


EDGE_FORMS = {"0": (TAB, False), "1": (0, True), "2": (0, None)}
# How the light falls on each side: the upper left is lit, the lower right in shade.
SIDE_LIGHT = {"t": ("#ffffff", 0.55), "l": ("#ffffff", 0.4), "r": ("#2a1040", 0.3), "b": ("#2a1040", 0.4)}


def write_parts():
    symbols = [f'  <symbol id="part_x" viewBox="0 0 {CELL} {CELL}">\n'
               f'    <rect x="56" y="56" width="48" height="48" fill="#fff"/>\n  </symbol>']
    for form, (top, inward) in EDGE_FORMS.items():
        height = top + HALF
        symbols.append(f'  <symbol id="part_{form}" viewBox="0 0 {CELL} {height}">\n'
                       f'    <path d="{wedge(top, inward)}" fill="#fff"/>\n  </symbol>')
    for form, (top, inward) in EDGE_FORMS.items():
        height = top + HALF
        line = side_path(top, inward)
        for side, (colour, opacity) in SIDE_LIGHT.items():
            symbols.append(
                f'  <symbol id="decorations_{form}_{side}" viewBox="0 0 {CELL} {height}">\n'
                f'    <path d="{line}" transform="translate(0 4)" fill="none" stroke="{colour}" '
                f'stroke-opacity="{opacity}" stroke-width="4"/>\n'
                f'    <path d="{line}" fill="none" stroke="#3a1850" stroke-opacity=".6" stroke-width="4"/>\n'
                f'  </symbol>')
    text = ('<svg xmlns="http://www.w3.org/2000/svg" data-load="Jigsaw">\n'
            '  <!-- The shapes of the jigsaw\'s pieces, for a cell of 160: a body, an edge of each form drawn for the\n'
            '       top side from the piece\'s middle, and the lines laid over each side. Written by\n'
            '       tools/jigsaw/jigsaw.py. -->\n' + "\n".join(symbols) + "\n</svg>\n")
    folder = CONTENT / "art" / "jigsawParts"
    folder.mkdir(exist_ok=True)
    (folder / "parts.svg").write_text(text)



# The board's frame: eight segments drawn at twice the size at which they show, and a base plate to stretch.
FRAME = 64
FRAMES = {"": {"light": "#ffe4b0", "body": "#eda552", "shade": "#b86c2c", "outline": "#7a3a1c",
               "plate": ("#4a5ca4", "#3d4c92")},
          "Optional": {"light": "#b8fff0", "body": "#38c0c0", "shade": "#148088", "outline": "#0c4650",
                       "plate": ("#5a4ca8", "#43368c")}}
# Segment number to its place: a corner (the turn that its outer edge makes) or a side (the side it lies on).
SEGMENTS = {1: "topLeft", 2: "top", 3: "bottomRight", 4: "left", 5: "bottomLeft", 6: "bottom", 7: "topRight",
            8: "right"}
# The rotation that turns the top side's drawing, or the top-left corner's, into each.
TURNS = {"top": 0, "right": 90, "bottom": 180, "left": 270, "topLeft": 0, "topRight": 90, "bottomRight": 180,
         "bottomLeft": 270}


def segment_drawing(place, look):
    """The top bar or the top-left corner, turned into place about the segment's middle; its inner edge lies at the
    board's base."""
    turn = TURNS[place]
    if place in ("top", "right", "bottom", "left"):
        shape = (f'<rect x="-2" y="6" width="{FRAME + 4}" height="{FRAME - 6}" fill="url(#bar)" '
                 f'stroke="{look["outline"]}" stroke-width="5"/>'
                 f'<rect x="-2" y="14" width="{FRAME + 4}" height="5" fill="{look["light"]}" opacity=".8"/>'
                 f'<rect x="-2" y="{FRAME - 9}" width="{FRAME + 4}" height="7" fill="{look["shade"]}"/>')
    else:
        shape = (f'<path d="M6,{FRAME + 2}V40A34 34 0 0 1 40,6H{FRAME + 2}V{FRAME + 2}Z" fill="url(#bar)" '
                 f'stroke="{look["outline"]}" stroke-width="5"/>'
                 f'<path d="M14,{FRAME + 2}V42A28 28 0 0 1 42,14H{FRAME + 2}" fill="none" stroke="{look["light"]}" '
                 f'stroke-width="5" opacity=".8"/>'
                 f'<path d="M{FRAME - 5},{FRAME + 2}V{FRAME - 5}H{FRAME + 2}" fill="none" stroke="{look["shade"]}" '
                 f'stroke-width="7"/>')
    half = FRAME / 2
    return f'<g transform="rotate({turn} {half} {half})">{shape}</g>'


def write_board():
    symbols = []
    for variant, look in FRAMES.items():
        gradient = (f'<linearGradient id="bar{variant}" x2="0" y2="1"><stop stop-color="{look["light"]}"/>'
                    f'<stop offset=".45" stop-color="{look["body"]}"/><stop offset="1" stop-color="{look["shade"]}"/>'
                    f'</linearGradient>')
        plate = (f'<linearGradient id="plate{variant}" x2="0.4" y2="1"><stop stop-color="{look["plate"][0]}"/>'
                 f'<stop offset="1" stop-color="{look["plate"][1]}"/></linearGradient>')
        symbols.append(f"  <defs>{gradient}{plate}</defs>")
        symbols.append(f'  <symbol id="jigsaw{variant}CellBase" viewBox="0 0 64 64">\n'
                       f'    <rect width="64" height="64" fill="url(#plate{variant})"/>\n  </symbol>')
        for number, place in SEGMENTS.items():
            drawing = segment_drawing(place, look).replace("url(#bar)", f"url(#bar{variant})")
            symbols.append(f'  <symbol id="jigsaw{variant}Segments_{number}" viewBox="0 0 {FRAME} {FRAME}">\n'
                           f'    {drawing}\n  </symbol>')
    text = ('<svg xmlns="http://www.w3.org/2000/svg" data-load="Jigsaw">\n'
            '  <!-- The jigsaw board: its base plate and the eight segments of its frame, the optional levels\' in\n'
            '       their own colours. Written by tools/jigsaw/jigsaw.py. -->\n' + "\n".join(symbols) + "\n</svg>\n")
    folder = CONTENT / "art" / "jigsawElements"
    folder.mkdir(exist_ok=True)
    (folder / "board.svg").write_text(text)


if __name__ == "__main__":
    write_pictures()
    write_levels()
    write_parts()
    write_board()
