#!/usr/bin/env python3
"""Lays out the map's islands from episode 13 on: the road of each episode, its picture, the island's outline,
cliff and ground, its scenery, its level screen's colours, its moving decorations and its end reward.

Each landscape is a row of LANDSCAPES; an episode takes its landscape's props and a colour of its own, and its
road and scenery come from its number, so running this again gives the same files. Edit a landscape here and run
    tools/islands/islands.py
from the repository's root; then bake and look at the pictures.
"""

import colorsys
import json
import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

FIRST = 13
EPISODE_ENDS = [6, 12, 16, 20, 27, 32, 46, 60, 76, 92, 107, 120, 136, 153, 171, 190, 210, 231, 253, 276, 300, 325,
                351, 378, 406, 435, 465, 496, 528, 561, 595, 630, 666, 703, 741, 780, 820, 862, 904, 946, 988, 1030,
                1072, 1112, 1140]
WIDTH = 768
# The sky where two pictures meet, so that every seam joins.
SEAM_SKY = "#8fdcff"

# Each landscape: its episodes' colours (sky, haze, grass, turf), the cliff's bands (lip, lip outline, band, dark
# turf, turf), the rock under it, the road's shadow, and its props with their weights and sizes.
LANDSCAPES = [
    {"name": "Orchard Rise", "episodes": [13, 14, 15], "sky": "#7cc8f8",
     "colours": [("#48b4f0", "#d8f4ff", "#c4ec68", "#64b83c"), ("#52b8e8", "#e4f8e8", "#d0ee70", "#70b840"),
                 ("#5cb0f0", "#fff0d8", "#bce468", "#5cac3c")],
     "cliff": ("#ffeed2", "#8a4a54", "#d0643c", "#3c8c2c", "#64b83c"), "rock": "#b46a44", "roadShade": "#3c7c2c",
     "props": [("apple-tree", 5, 0.62, 0.8), ("pear-tree", 3, 0.6, 0.75), ("hay-bale", 2, 0.8, 1.0),
               ("apple-crate", 2, 0.8, 1.0), ("bush", 3, 0.6, 0.8), ("daisy", 3, 1.4, 1.9)],
     "moving": ["MapBlossoms", "MapBalloon", "MapButterflies"]},
    {"name": "Snowdrift Fields", "shade": 0.4, "episodes": [16, 17, 18], "sky": "#a4d8f8",
     "colours": [("#78b8f0", "#f0f8ff", "#ffffff", "#b8d8f4"), ("#84c0f0", "#eef4ff", "#fafcff", "#b0cff0"),
                 ("#6cb0ec", "#e8f4ff", "#f4faff", "#a8c8ec")],
     "cliff": ("#e8f4ff", "#3c6ca8", "#7cb0e8", "#8cb0dc", "#c4dcf4"), "rock": "#6c8cc0", "roadShade": "#6c90c8",
     "props": [("snow-fir", 6, 0.6, 0.8), ("snowman", 2, 0.7, 0.9), ("igloo", 1, 0.7, 0.85),
               ("snow-drift", 3, 0.8, 1.1), ("crystals", 2, 0.55, 0.7)],
     "moving": ["MapSnowflakes", "MapBalloon", "MapWisp"]},
    {"name": "Glowshroom Caves", "episodes": [19, 20, 21], "sky": "#6c70c8",
     "colours": [("#4c4ca8", "#b8a8f0", "#7c74b8", "#4c4488"), ("#44489c", "#a8b8f0", "#7484b8", "#444c88"),
                 ("#504490", "#c0a8e8", "#8474b0", "#4c3c80")],
     "cliff": ("#d0c8ec", "#2a1c58", "#5c4c98", "#2c245c", "#4c4488"), "rock": "#443870", "roadShade": "#1c1448",
     "props": [("stalagmite", 4, 0.7, 1.0), ("glow-shroom", 5, 0.6, 0.9), ("cave-mouth", 1, 0.8, 0.9),
               ("crystals", 2, 0.55, 0.75)],
     "moving": ["MapMotes", "MapWisp"]},
    {"name": "Wizard's Spires", "episodes": [22, 23, 24], "sky": "#8c84e0",
     "colours": [("#6c64d0", "#e0d0ff", "#a8d488", "#5c9c68"), ("#7464d8", "#ecd8ff", "#b0d890", "#609c70"),
                 ("#6458c8", "#dcc8ff", "#98c880", "#548c60")],
     "cliff": ("#ece4ff", "#3c2c78", "#8c64d8", "#3c6c50", "#5c9c68"), "rock": "#5c4c98", "roadShade": "#3c3478",
     "props": [("wizard-tower", 2, 0.7, 0.85), ("rune-stone", 3, 0.7, 0.9), ("star-orb", 2, 0.7, 0.9),
               ("dusk-tree", 3, 0.55, 0.7), ("bush", 2, 0.6, 0.75)],
     "moving": ["MapSparkles", "MapBalloon"]},
    {"name": "Cloud Isles", "shade": 0.4, "episodes": [25, 26, 27], "sky": "#9cdcff",
     "colours": [("#5cc4f8", "#fff8ff", "#ffffff", "#d8ecff"), ("#68c8f8", "#fff4f8", "#fffaff", "#e4e4ff"),
                 ("#54bcf4", "#f8fcff", "#ffffff", "#d4e8fc")],
     "cliff": ("#ffffff", "#6c9cd0", "#c8e4ff", "#a8c8ec", "#dcecff"), "rock": "#a8c8f0", "roadShade": "#8cb4e0",
     "props": [("cloud-puff", 4, 0.6, 0.9), ("rainbow", 1, 0.7, 0.85), ("sky-kite", 2, 0.7, 0.9),
               ("blossom-tree", 2, 0.5, 0.65), ("star-orb", 1, 0.6, 0.7)],
     "moving": ["MapBalloon", "MapWisp", "MapFeathers"]},
    {"name": "Sandy Shores", "shade": 0.4, "episodes": [28, 29, 30], "sky": "#58c8f0",
     "colours": [("#30b8f0", "#e0fcff", "#ffe8a8", "#e8c470"), ("#38c0e8", "#e8fff4", "#fff0b8", "#ecc878"),
                 ("#28b0e8", "#e0f8ff", "#fce4a0", "#e0b860")],
     "cliff": ("#fff4d8", "#8a6430", "#20a8c8", "#c89c48", "#e8c470"), "rock": "#a88050", "roadShade": "#b08840",
     "props": [("beach-hut", 1, 0.7, 0.85), ("sea-rock", 3, 0.7, 1.0), ("sand-boat", 1, 0.7, 0.8),
               ("starfish", 3, 0.6, 0.9), ("beach-grass", 4, 0.7, 1.0)],
     "moving": ["MapGulls", "MapBalloon"]},
    {"name": "Fern Jungle", "episodes": [31, 32, 33], "sky": "#60c8d8",
     "colours": [("#38b0c8", "#e0ffe8", "#68d070", "#20904c"), ("#40b8c0", "#e8ffd8", "#74d468", "#289448"),
                 ("#30a8c0", "#d8fff0", "#5cc874", "#1c8850")],
     "cliff": ("#f0ffe0", "#1c5c30", "#8c5c30", "#186c34", "#28a050"), "rock": "#6c4c2c", "roadShade": "#185c30",
     "props": [("jungle-fern", 5, 0.7, 1.0), ("broad-leaf", 4, 0.7, 0.95), ("jungle-flower", 3, 0.7, 0.9),
               ("tiki-stone", 1, 0.7, 0.85)],
     "moving": ["MapFireflies", "MapButterflies"]},
    {"name": "Ember Peaks", "episodes": [34, 35, 36], "sky": "#e88c64",
     "colours": [("#d8704c", "#ffd8a8", "#a8906c", "#6c5044"), ("#e07c54", "#ffe0b0", "#b09470", "#745448"),
                 ("#cc6448", "#ffcc9c", "#a08468", "#644840")],
     "cliff": ("#ffd8a0", "#3c1c14", "#ff7c20", "#4c342c", "#6c5044"), "rock": "#4c3028", "roadShade": "#3c2018",
     "props": [("lava-pool", 2, 0.7, 0.9), ("basalt", 4, 0.7, 1.0), ("ember-vent", 2, 0.7, 0.9),
               ("sea-rock", 1, 0.6, 0.8)],
     "moving": ["MapEmbers", "MapWisp"]},
    {"name": "Sugarplum Hills", "shade": 0.4, "episodes": [37, 38, 39], "sky": "#f4a4cc",
     "colours": [("#f088c0", "#fff0f8", "#ffc4e0", "#f088b8"), ("#e884c8", "#fff4f0", "#ffd0e4", "#ec8cbc"),
                 ("#f494b8", "#fff8e8", "#ffc8d8", "#f090b0")],
     "cliff": ("#fff4e8", "#7a3a1c", "#8c4c2c", "#d0608c", "#f088b8"), "rock": "#8c4c2c", "roadShade": "#c0507c",
     "props": [("gingerbread-house", 1, 0.7, 0.85), ("candy-cane", 3, 0.7, 0.95), ("lollipop-berry", 3, 0.6, 0.8),
               ("gumdrop-rose", 2, 0.8, 1.0), ("gumdrop-mint", 2, 0.8, 1.0), ("blossom-tree", 2, 0.5, 0.65)],
     "moving": ["MapBalloon", "MapSprinkles"]},
    {"name": "Amberleaf Woods", "episodes": [40, 41, 42], "sky": "#f0b86c",
     "colours": [("#e8a050", "#fff0d0", "#e8c060", "#b87830"), ("#eca458", "#fff4d8", "#ecc468", "#bc7c34"),
                 ("#e49848", "#ffecc8", "#e4b858", "#b0702c")],
     "cliff": ("#fff0d8", "#6c3414", "#c8602c", "#8c5420", "#b87830"), "rock": "#8c5430", "roadShade": "#8c5020",
     "props": [("maple", 5, 0.6, 0.78), ("pumpkin", 3, 0.7, 0.95), ("leaf-pile", 3, 0.8, 1.0),
               ("toadstool", 2, 0.7, 0.9)],
     "moving": ["MapLeaves", "MapButterflies"]},
    # Above the tree line at dusk: rose-lit snow over granite under a violet sky, crags, cairns and the wizard's
    # banners on the way to his palace, where Snowdrift Fields are white and blue with firs and snowmen.
    {"name": "Frostcrown Summit", "shade": 0.35, "episodes": [43, 44, 45], "sky": "#b088d8",
     "colours": [("#9c74cc", "#ffe0ec", "#fcf0f6", "#d8b8d8"), ("#9068c4", "#ffd8e8", "#faecf4", "#d0b0d4"),
                 ("#8460bc", "#fcd0e4", "#f8e8f2", "#c8a8d0")],
     "cliff": ("#fff4fa", "#2c2848", "#8a86a8", "#9c88b0", "#d8c4dc"), "rock": "#5a5478", "roadShade": "#6c4c7c",
     "props": [("crag", 5, 0.7, 1.0), ("ice-spire", 3, 0.6, 0.85), ("summit-banner", 2, 0.7, 0.85),
               ("cairn", 2, 0.8, 1.05), ("ice-lantern", 2, 0.85, 1.05)],
     "moving": ["MapSpindrift", "MapWisp"]},
]

# Episodes that stand apart within their landscape: the same props' family, but a place of its own, with its own
# sky, rock and ground. Frostcrown's middle episode goes under the ice, into caves lit blue-green by their crystals;
# the jungle's last stretch climbs through the ruins of an older people, stone among the ferns.
EPISODE_LOOKS = {
    33: {"name": "Jungle Ruins", "sky": "#6cb89c", "moving": ["MapFireflies", "MapButterflies", "MapWisp"],
         "colour": ("#48a48c", "#f0ffd8", "#a4cc60", "#4c8c3c"),
         "cliff": ("#f4f0d8", "#3c3420", "#a08c64", "#3c6c2c", "#5c9c40"), "rock": "#6c6450", "roadShade": "#3c5c28",
         "props": [("menhir", 3, 0.6, 0.8), ("tiki-stone", 4, 0.7, 0.9), ("rune-stone", 1, 0.8, 1.0),
                   ("jungle-fern", 3, 0.7, 1.0), ("broad-leaf", 2, 0.7, 0.9), ("jungle-flower", 3, 0.7, 0.9),
                   ("sea-rock", 2, 0.6, 0.8)]},
    44: {"name": "Icebound Caverns", "shade": 0.5, "sky": "#3c7c9c", "moving": ["MapSpindrift", "MapWisp"],
         "colour": ("#2c7490", "#c8fff4", "#b4e8e4", "#4c98a4"),
         "cliff": ("#dcfff8", "#0c2430", "#2c5868", "#1c4c58", "#4c9ca4"), "rock": "#1a2c38", "roadShade": "#0c3444",
         "props": [("cave-mouth", 3, 0.75, 0.9), ("crystals", 5, 0.6, 0.85), ("stalagmite", 3, 0.7, 1.0),
                   ("ice-spire", 2, 0.6, 0.8), ("glow-shroom", 2, 0.6, 0.85), ("frozen-pond", 1, 0.7, 0.9)]},
}

BOOSTER_REWARDS = [1, 120, 122]
# Low enough not to hide the road above them.
SMALL_PROPS = {"daisy", "bush", "hay-bale", "apple-crate", "snow-drift", "snowman", "glow-shroom", "rune-stone",
               "star-orb", "cloud-puff", "sea-rock", "starfish", "beach-grass", "jungle-flower", "lava-pool",
               "ember-vent", "basalt", "gumdrop-rose", "gumdrop-mint", "pumpkin", "leaf-pile", "frozen-pond",
               "crystals", "toadstool", "tuft", "cairn", "ice-lantern"}


def landscape_of(episode):
    for landscape in LANDSCAPES:
        if episode in landscape["episodes"]:
            if episode in EPISODE_LOOKS:
                look = dict(EPISODE_LOOKS[episode])
                colour = look.pop("colour")
                return {**landscape, **look, "colours": [colour] * len(landscape["episodes"])}
            return landscape
    raise ValueError(f"episode {episode} has no landscape")


def levels_of(episode):
    first = EPISODE_ENDS[episode - 2] + 1
    return list(range(first, EPISODE_ENDS[episode - 1] + 1))


# The road: rows of markers that turn at the sides, each episode with its own rhythm of rows and tilt.
ROW_GAP = (132, 150)
BOTTOM = 150
# These pictures are drawn at a quarter over their size, a little softer than the first twelve's one and a half,
# which keeps the package small; a texture's side is at most 4096.
PICTURE_SCALE = 1.25
MOST_HEIGHT = 3260
ROAD_STYLES = ["rows", "serpentine", "wide"]
TOP_MARGIN = 190
# Room above the last road for the top of the world.
LAST_TOP_MARGIN = 430


def node_of(levels):
    node = levels[-2:]
    return {"id": f"n{node[0]}", "type": "levels", "levels": node, "viewName": f"node{node[0]}", "look": "MapNode",
            "scale": 0.45}


def road_of(episode):
    """The height of the episode's picture and its road, bottom first; the last marker is the node of its end."""
    rng = random.Random(episode * 7919)
    levels = levels_of(episode)
    markers = levels[:-2] + [node_of(levels)]
    is_last = episode == len(EPISODE_ENDS)
    top_margin = LAST_TOP_MARGIN if is_last else TOP_MARGIN
    style = ROAD_STYLES[episode % len(ROAD_STYLES)]
    if style == "rows" and len(levels) > 36 and episode % 2 == 0:
        style = "wide"
    if style in ("serpentine", "wide"):
        state = rng.getstate()
        narrower = 0
        while True:
            rng.setstate(state)
            height, points = serpentine(markers, top_margin, rng, style == "wide" or len(levels) > 30, narrower)
            if height <= MOST_HEIGHT:
                break
            narrower += 2
    else:
        height, points = rows(markers, top_margin, rng)
    if not is_last:
        points.append([384, 40])
        points.append([384, 20])
    return height, points


def rows(markers, top_margin, rng):
    """Rows of two or three markers that turn at the island's sides."""
    sizes = []
    left = len(markers)
    while left > 0:
        size = rng.choice([2, 3, 3]) if left > 3 else left
        sizes.append(size)
        left -= size
    gaps = [rng.randint(*ROW_GAP) for _ in sizes]
    height = BOTTOM + sum(gaps[1:]) + top_margin
    points = [[384, height - 64]]
    y = height - BOTTOM
    index = 0
    rightwards = rng.random() < 0.5
    tilt = rng.choice([-1, 1]) * rng.randint(8, 22)
    for row, size in enumerate(sizes):
        if row > 0:
            y -= gaps[row]
        xs = {1: [384], 2: [272, 496], 3: [232, 384, 536]}[size]
        if not rightwards:
            xs = list(reversed(xs))
        for i, x in enumerate(xs):
            shift = (i - (size - 1) / 2) * (tilt if rightwards else -tilt)
            points.append([int(x + rng.randint(-16, 16)), int(y + shift), markers[index]])
            index += 1
        if row + 1 < len(sizes):
            side = rng.randint(618, 640) if rightwards else rng.randint(128, 150)
            points.append([side, int(y - gaps[row + 1] / 2)])
        rightwards = not rightwards
    return height, points


def serpentine(markers, top_margin, rng, wide=False, narrower=0):
    """One long wave up the island, its markers evenly along it; the wave calms at both ends, where the road
    meets the bridges."""
    amplitude = rng.randint(158, 168) if wide else rng.randint(128, 148)
    wavelength = rng.randint(400, 460) if wide else rng.randint(500, 620)
    phase = rng.choice([0, math.pi])
    spacing = rng.randint(124, 134) - narrower
    calm = 150.0
    settle = 300.0

    def smooth(t):
        t = max(0.0, min(1.0, t))
        return t * t * (3 - 2 * t)

    def wave(y, extent):
        envelope = smooth(y / settle) * smooth((extent - y) / settle)
        return 384 + amplitude * envelope * math.sin(phase + 2 * math.pi * y / wavelength)

    needed = spacing * (len(markers) - 1) + calm
    extent = needed / 2
    for _ in range(30):
        length = 0.0
        y = 0.0
        previous = (wave(0, extent), 0.0)
        while y < extent:
            y += 2
            point = (wave(y, extent), y)
            length += math.hypot(point[0] - previous[0], 2)
            previous = point
        if abs(length - needed) < 4:
            break
        extent *= needed / length
    height = int(BOTTOM + extent + top_margin)
    points = [[384, height - 64]]
    walked = 0.0
    wanted = calm / 2
    index = 0
    half_way = False
    y = 0.0
    previous = (wave(0, extent), 0.0)
    while y < extent and index < len(markers):
        y += 2
        point = (wave(y, extent), y)
        walked += math.hypot(point[0] - previous[0], 2)
        previous = point
        if walked >= wanted:
            points.append([int(point[0]), int(height - BOTTOM - y), markers[index]])
            index += 1
            wanted += spacing
            half_way = False
        elif not half_way and walked >= wanted - spacing / 2 and index > 0:
            points.append([int(point[0]), int(height - BOTTOM - y)])
            half_way = True
    while index < len(markers):
        points.append([384, int(height - BOTTOM - extent), markers[index]])
        index += 1
    return height, points


def fmt_point(point):
    return json.dumps(point, separators=(", ", ": "))


def write_episode_json(episode, height, points):
    lines = ",\n".join("    " + fmt_point(p) for p in points)
    text = f'{{\n  "height": {height},\n  "road": [\n{lines}\n  ]\n}}\n'
    (CONTENT / "map" / f"episode{episode}.json").write_text(text)


# The island: a rounded slab a little narrower than the picture, with a wavy rim.
def outline_of(episode, height, rng):
    top, bottom = 52, height - 80
    left, right = 52, 716
    pts = []
    steps = max(12, int((bottom - top) / 27))
    # Round ends, wavy sides.
    for i in range(9):
        a = math.pi + math.pi * i / 8
        pts.append((384 + (right - 384 - 8) * math.cos(a) + rng.uniform(-4, 4), top + 128 + 112 * math.sin(a)))
    for i in range(1, steps):
        pts.append((right + rng.uniform(-7, 3), top + 128 + (bottom - top - 256) * i / steps))
    for i in range(9):
        a = math.pi * i / 8
        pts.append((384 + (right - 384 - 8) * math.cos(a) + rng.uniform(-4, 4), bottom - 128 + 112 * math.sin(a)))
    for i in range(1, steps):
        pts.append((left + rng.uniform(-3, 7), bottom - 128 - (bottom - top - 256) * i / steps))
    path = f"M{pts[0][0]:.0f},{pts[0][1]:.0f}"
    for i in range(len(pts)):
        a = pts[i]
        b = pts[(i + 1) % len(pts)]
        path += f"Q{a[0]:.0f},{a[1]:.0f} {(a[0] + b[0]) / 2:.0f},{(a[1] + b[1]) / 2:.0f}"
    return path + "Z"


def underside_of(height, rng):
    bottom = height - 80
    path = f"M384,{bottom - 150}Q96,{bottom - 144} 96,{bottom - 110}"
    count = 14
    for i in range(count + 1):
        x = 110 + (658 - 110) * i / count
        sag = math.sin(math.pi * i / count)
        deep = bottom + 10 + sag * (120 + rng.uniform(-20, 30))
        path += f"Q{x - 20:.0f},{deep + 30:.0f} {x:.0f},{deep:.0f}"
    path += f"Q672,{bottom - 144} 384,{bottom - 150}Z"
    return path


def road_clearance(points, x, y):
    best = 1e9
    for a, b in zip(points, points[1:]):
        ax, ay, bx, by = a[0], a[1], b[0], b[1]
        dx, dy = bx - ax, by - ay
        length = dx * dx + dy * dy
        t = 0 if length == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / length))
        px, py = ax + t * dx, ay + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best


# The islands of a landscape are siblings, not copies. The first is the landscape as its table says, its props
# scattered as they fall. The second gathers them in groves with open ground between, led by its second most common
# tall prop; the third is sparser, with fewer tall props, led by its most common small one. Each leading prop shows
# three times as often, and the ground of the second and third takes a tint of its own. A prop of weight 1, a
# landmark such as a hut or a rainbow, never leads.
SIBLING_LEAD = 3
SIBLING_TINTS = [(0, 0, 1), (10, 0.035, 1.08), (-12, -0.05, 0.92)]


def sibling_of(episode, landscape):
    """The island's place among its landscape's: 0, 1 or 2; None for an island with a look of its own."""
    if episode in EPISODE_LOOKS:
        return None
    return landscape["episodes"].index(episode) % len(SIBLING_TINTS)


def tinted(colour, hue, lightness, saturation):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    h = (h + hue / 360) % 1
    l = max(0.0, min(1.0, l + lightness))
    s = max(0.0, min(1.0, s * saturation))
    return "#" + "".join(f"{round(v * 255):02x}" for v in colorsys.hls_to_rgb(h, l, s))


def colours_of(episode, landscape):
    colours = landscape["colours"][landscape["episodes"].index(episode)]
    sibling = sibling_of(episode, landscape)
    if not sibling:
        return colours
    sky, haze, grass, turf = colours
    return (sky, haze, tinted(grass, *SIBLING_TINTS[sibling]), tinted(turf, *SIBLING_TINTS[sibling]))


def lead_of(props, sibling):
    common = sorted((p for p in props if p[1] > 1), key=lambda p: -p[1]) or props
    tall = [p[0] for p in common if p[0] not in SMALL_PROPS]
    small = [p[0] for p in common if p[0] in SMALL_PROPS]
    groves = tall[1] if len(tall) > 1 else tall[0] if tall else common[min(1, len(common) - 1)][0]
    if sibling == 1:
        return groves
    return next((name for name in small if name != groves), (small or [groves])[0])


def scenery_of(episode, height, points, landscape, rng):
    """Tall props keep well clear of the road, lest they hide it; small ones fill the ground between its turns."""
    sibling = sibling_of(episode, landscape)
    props = landscape["props"]
    if sibling:
        lead = lead_of(props, sibling)
        sparse = 0.6 if sibling == 2 else 1
        props = [(name, weight * (SIBLING_LEAD if name == lead else 1 if name in SMALL_PROPS else sparse), low, high)
                 for name, weight, low, high in props]
    small = [p for p in props if p[0] in SMALL_PROPS] or props
    placed = []
    wanted = int(height / 16 * (0.85 if sibling == 2 else 1))
    groves = []
    if sibling == 1:
        while len(groves) < height // 300:
            x, y = rng.uniform(130, 638), rng.uniform(160, height - 180)
            if road_clearance(points, x, y) > 110:
                groves.append((x, y))
    tries = 0
    while len(placed) < wanted and tries < wanted * 60:
        tries += 1
        if groves and rng.random() < 0.8:
            gx, gy = rng.choice(groves)
            x = min(676, max(92, rng.gauss(gx, 62)))
            y = min(height - 140, max(118, rng.gauss(gy, 56)))
        else:
            x = rng.uniform(92, 676)
            y = rng.uniform(118, height - 140)
        clearance = road_clearance(points, x, y)
        if clearance < 52:
            continue
        if episode == len(EPISODE_ENDS) and y < LAST_TOP_MARGIN - 40 and 150 < x < 620:
            continue
        choices = props if clearance > 96 and (y - 120) > 0 else small
        if any(math.hypot(x - px, y - py) < 46 for px, py, _, _ in placed):
            continue
        prop = rng.choices(choices, [p[1] for p in choices])[0]
        if prop[0] not in SMALL_PROPS and road_clearance(points, x, y - 60) < 70:
            prop = rng.choices(small, [p[1] for p in small])[0]
        placed.append((x, y, prop[0], rng.uniform(prop[2], prop[3])))
    placed.sort(key=lambda p: p[1])
    return placed


def cloud_row(height, rng):
    clouds = [(60, 110, 0.95), (715, 150, 1.05), (35, height - 150, 0.8), (740, height - 190, 0.75)]
    y = 420
    while y < height - 300:
        clouds.append((rng.choice([10, 20, 750, 765]), y, rng.uniform(0.6, 0.75)))
        y += rng.randint(380, 520)
    return clouds


def island_defs(episode, height, points, landscape, colours, rng):
    lip, lip_line, band, dark_turf, turf = landscape["cliff"]
    sky, haze, grass, turf_tone = colours
    out = [f"    <!-- {landscape['name']}, episode {episode} -->"]
    out.append(f'    <path id="top-{episode}" d="{outline_of(episode, height, rng)}"/>')
    out.append(f'    <clipPath id="on-top-{episode}"><use href="#top-{episode}"/></clipPath>')
    out.append(f'    <linearGradient id="grass-{episode}" x2="0.25" y2="1"><stop stop-color="{grass}"/>'
               f'<stop offset="1" stop-color="{turf_tone}"/></linearGradient>')
    out.append(f'    <g id="cliff-{episode}">')
    out.append(f'      <path d="{underside_of(height, rng)}" fill="url(#rock-{landscape_key(landscape)})" '
               f'stroke="{lip_line}" stroke-width="3"/>')
    t = f"#top-{episode}"
    out.append(f'      <use href="{t}" y="84" fill="{lip}" stroke="{lip_line}" stroke-width="3"/>')
    out.append(f'      <use href="{t}" y="75" fill="url(#sponge)"/>')
    out.append(f'      <use href="{t}" y="56" fill="{band}"/>')
    out.append(f'      <use href="{t}" y="48" fill="url(#sponge)"/>')
    out.append(f'      <use href="{t}" y="17" fill="#502068" stroke="#502068" stroke-width="36" '
               f'stroke-dasharray="0 31" opacity="0.22"/>')
    out.append(f'      <use href="{t}" y="10" fill="{dark_turf}" stroke="{dark_turf}" stroke-width="38" '
               f'stroke-dasharray="0 31"/>')
    out.append(f'      <use href="{t}" y="9" fill="none" stroke="{turf}" stroke-width="31" stroke-dasharray="0 31"/>')
    out.append(f'      <use href="{t}" fill="url(#grass-{episode})" stroke="{grass}" stroke-width="5"/>')
    out.append("    </g>")
    out.append(f'    <g id="ground-{episode}" clip-path="url(#on-top-{episode})">')
    y = 100
    sun = False
    while y < height:
        fill = "sun-patch" if sun else "shade-patch"
        opacity = "" if sun else f' opacity="{landscape.get("shade", 1)}"'
        out.append(f'      <ellipse cx="{rng.randint(130, 640)}" cy="{y}" rx="{rng.randint(115, 180)}" '
                   f'ry="{rng.randint(50, 78)}" fill="url(#{fill})"{opacity}/>')
        sun = not sun
        y += 108
    r = f"#road-{episode}"
    out.append(f'      <use href="{r}" y="3" fill="none" stroke="{landscape["roadShade"]}" stroke-width="54" '
               f'opacity="0.3"/>')
    out.append(f'      <use href="{r}" fill="none" stroke="#d9963e" stroke-width="46"/>')
    out.append(f'      <use href="{r}" fill="none" stroke="#ffdf9e" stroke-width="40"/>')
    out.append(f'      <use href="{r}" fill="none" stroke="#ffedc4" stroke-width="22"/>')
    out.append("    </g>")
    out.append(f'    <g id="scenery-{episode}">')
    for x, py, name, scale in scenery_of(episode, height, points, landscape, rng):
        out.append(f'      <use href="#{name}" transform="translate({x:.0f} {py:.0f}) scale({scale:.2f})"/>')
    out.append("    </g>")
    return out


def landscape_key(landscape):
    return landscape["name"].split()[0].lower().replace("'s", "")


def sky_defs():
    out = []
    looks = [landscape_of(episode) for episode in sorted(EPISODE_LOOKS)]
    for landscape in LANDSCAPES + looks:
        key = landscape_key(landscape)
        out.append(f'    <linearGradient id="sky-{key}" x2="0" y2="1"><stop stop-color="{SEAM_SKY}"/>'
                   f'<stop offset=".5" stop-color="{landscape["sky"]}"/><stop offset="1" stop-color="{SEAM_SKY}"/>'
                   f'</linearGradient>')
        out.append(f'    <linearGradient id="rock-{key}" x2="0" y2="1"><stop stop-color="{landscape["rock"]}"/>'
                   f'<stop offset="1" stop-color="{landscape["cliff"][1]}"/></linearGradient>')
    return out


def picture_of(episode, height, landscape, rng, is_last):
    key = landscape_key(landscape)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {height}" data-scale="{PICTURE_SCALE}">']
    out.append(f'  <rect width="{WIDTH}" height="{height}" fill="url(#sky-{key})"/>')
    for x, y, scale in cloud_row(height, rng):
        out.append(f'  <use href="#cloud" transform="translate({x} {y:.0f}) scale({scale:.2f})"/>')
    if not is_last:
        above = road_of(episode + 1)[0]
        out.append(f'  <use href="#cliff-{episode + 1}" y="-{above}"/>')
    out.append(f'  <use href="#cliff-{episode}"/>')
    out.append(f'  <use href="#ground-{episode}"/>')
    if not is_last:
        out.append('  <use href="#bridge" x="384"/>')
    out.append(f'  <use href="#bridge" x="384" y="{height}"/>')
    out.append(f'  <use href="#scenery-{episode}"/>')
    if is_last:
        out.append('  <use href="#frost-palace" transform="translate(384 310) scale(0.95)"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


# What floats over the island in the landscape's own air (its petals, flakes, feathers, sprinkles, spindrift, leaves,
# embers, glows or gulls): a layer for each stretch of the island that a screen shows, the lowest beside the first
# levels, each drifting across the middle of the screen as the map moves. The map is half the picture's pixels; a
# phone shows 250 of its 384 units across and about 440 up.
LAYERS = {"MapBlossoms", "MapSnowflakes", "MapMotes", "MapSparkles", "MapFeathers", "MapGulls", "MapFireflies",
          "MapEmbers", "MapSprinkles", "MapLeaves", "MapSpindrift"}
LAYER_SPACING = 470
LAYER_DRIFT = 60


def layer_heights(height):
    """Where the layers stand, in the map's units from the island's top: evenly from a little below the first
    level's marker to a little below the last one's, at most a screen apart."""
    lowest = (height - 224) / 2 + 70
    highest = 130 + 160
    count = math.ceil((lowest - highest) / LAYER_SPACING) + 1
    return [int(lowest - (lowest - highest) * k / (count - 1)) for k in range(count)]


def moving_of(episode, height, landscape, rng):
    entries = {}
    # The layers draw from a stream of their own, so that the other decorations keep the places that they had.
    layer_rng = random.Random(episode * 15485863)
    for index, view in enumerate(landscape["moving"]):
        name = f"{view[3:].lower()}{episode}_{index}"
        x = rng.choice([42, 92, 292, 342])
        y = rng.randint(60, int(height / 2 - 40))
        if view in LAYERS:
            for count, bottom in enumerate(layer_heights(height)):
                # They sway in turn to either side of the middle, and drift the other way as the map climbs.
                side = 1 if (episode + count) % 2 == 0 else -1
                x = 192 + side * layer_rng.randint(6, 26)
                drift = -side * LAYER_DRIFT
                entries[name if count == 0 else f"{name}_{count}"] = {
                    "configName": view, "x": x, "y": bottom + layer_rng.randint(-24, 24), "scale": 0.9, "hAlign": "center",
                    "vAlign": "bottom", "touchable": False, "allowBoneAnimations": True,
                    "parallax": {"bounds": f"0,-300,{drift},600"}}
            continue
        entry = {"configName": view, "x": x, "y": y, "scale": 0.45, "hAlign": "center", "vAlign": "bottom",
                 "touchable": False, "allowBoneAnimations": True}
        # What floats in the air moves at its own depth; butterflies keep to the ground.
        if view != "MapButterflies":
            drift = 45 if x > 192 else -45
            entry["parallax"] = {"bounds": f"0,-300,{-drift if view == 'MapWisp' else drift},600"}
        if view == "MapWisp":
            entry["scale"] = 0.5
            entry["alpha"] = 0.85
        entries[name] = entry
    return entries


def lead_on_from_twelve(height):
    """The last of the first twelve pictures shows the underside of the first island above it."""
    path = CONTENT / "art" / f"jpg-episodeBackground_{FIRST - 1}.svg"
    lines = path.read_text().splitlines(keepends=True)
    cliff = f'  <use href="#cliff-{FIRST}" y="-{height}"/>\n'
    lines = [line for line in lines if f'href="#cliff-{FIRST}"' not in line]
    at = next(i for i, line in enumerate(lines) if f'href="#cliff-{FIRST - 1}"' in line)
    lines.insert(at, cliff)
    path.write_text("".join(lines))


def main():
    defs = ['<svg xmlns="http://www.w3.org/2000/svg">',
            "  <!-- The islands from episode 13 on, made by tools/islands/islands.py: edit that, not this. -->",
            "  <defs>"]
    defs += sky_defs()
    palette_path = CONTENT / "art" / "palettes" / "episodes.json"
    palette = json.loads(palette_path.read_text())
    moving = {}
    rewards = {}
    last = len(EPISODE_ENDS)
    for episode in range(FIRST, last + 1):
        landscape = landscape_of(episode)
        colours = colours_of(episode, landscape)
        rng = random.Random(episode * 104729)
        height, points = road_of(episode)
        write_episode_json(episode, height, points)
        defs += island_defs(episode, height, points, landscape, colours, rng)
        picture = picture_of(episode, height, landscape, rng, episode == last)
        (CONTENT / "art" / f"jpg-episodeBackground_{episode}.svg").write_text(picture)
        palette[str(episode)] = dict(zip(("sky", "haze", "grass", "turf"), colours))
        moving[f"episode_{episode}"] = moving_of(episode, height, landscape, rng)
        coins = min(100, 50 + 5 * (episode - 12))
        booster = BOOSTER_REWARDS[episode % len(BOOSTER_REWARDS)]
        rewards[str(EPISODE_ENDS[episode - 1])] = [{"coinsCount": coins}, {"id": booster, "count": 1 + episode % 2}]
    defs += ["  </defs>", "</svg>"]
    lead_on_from_twelve(road_of(FIRST)[0])
    (CONTENT / "art" / "defs" / "islandsHigh.svg").write_text("\n".join(defs) + "\n")
    rows = ",\n".join(f'  "{k}": {json.dumps(v, separators=(", ", ": "))}' for k, v in palette.items())
    palette_path.write_text("{\n" + rows + "\n}\n")
    (CONTENT / "configs" / "positionConfig" / "mapAnimationsHigh.json").write_text(
        json.dumps({"MapAnimationsLobby": moving}, indent=1) + "\n")
    (CONTENT / "configs" / "platformMobileConfig" / "rewardsHigh.json").write_text(
        json.dumps({"platform_settings": {"levelsRewards": {"Lobby": rewards}}}, indent=1) + "\n")


if __name__ == "__main__":
    main()
