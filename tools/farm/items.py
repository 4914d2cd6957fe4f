#!/usr/bin/env python3
"""Writes the skeletons of the helpers' items on the farm into content/skeletons/farm/.

The zone names an item's skeleton by its item level and its helper ("farmItem3_4"), so each pair is a small file that
starts from one base and takes the helper's skin. The base holds every level's poses and animations: an item gains a
ribbon, a star, a gem and a crown as it rises, and glows at the top. Run it again after changing the levels below.
"""

import json
import pathlib

HELPERS = [0, 2, 3, 4, 5, 6]
LEVELS = 5
VARIETIES = 3
# The part that an item gains at each level; level 1 is the plain item.
DECORATIONS = {2: "ribbon", 3: "star", 4: "gem", 5: "crown"}
OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "skeletons" / "farm"


def shown_at(level):
    """The alpha of every part at that level."""
    tracks = {f"{part}.alpha": 1 if level >= at else 0 for at, part in DECORATIONS.items()}
    tracks["glow.alpha"] = 0.8 if level >= LEVELS else 0
    return tracks


def base():
    bones = {
        "root": {"at": [90, 170]},
        "glow": {"parent": "root", "at": [0, -80], "image": "farmDecoGlow", "blend": "add", "alpha": 0, "z": -1},
        "body": {"parent": "root", "image": "farmItem_0", "anchor": [0.5, 0.88]},
        "ribbon": {"parent": "body", "at": [-34, -40], "image": "farmDecoRibbon", "rotate": -18, "alpha": 0},
        "star": {"parent": "body", "at": [38, -20], "image": "farmDecoStar", "alpha": 0},
        "gem": {"parent": "body", "at": [0, -30], "image": "farmDecoGem", "alpha": 0},
        "crown": {"parent": "body", "at": [0, -150], "image": "farmDecoCrown", "alpha": 0},
        "spark": {"parent": "root", "at": [0, -90], "image": "farmDecoStar", "alpha": 0, "blend": "add",
                  "copies": 8, "scale": 0.6},
    }
    animations = {}
    for level in range(1, LEVELS + 1):
        pose = shown_at(level)
        animations[f"level{level}_0"] = {"length": 1, **pose}
        # What a tap plays, one of these by chance.
        animations[f"level{level}_1"] = {"length": 0.7, **pose,
                                         "body.scaleY": "1 .15:0.82/out .4:1.12/out .7:1/bounce",
                                         "body.scaleX": "1 .15:1.12/out .4:0.92/out .7:1/bounce"}
        animations[f"level{level}_2"] = {"length": 0.8, **pose, "body.y": "0 .3:-46/out .55:0/in .65:-8/out .8:0/in",
                                         "body.rotate": "0 .3:-8 .55:6 .8:0"}
        animations[f"level{level}_3"] = {"length": 0.9, **pose, "body.rotate": "~9 2",
                                         "spark.alpha": ".1:0 .3:1 .9:0", "spark.y": ".1:0 .9:-70/out"}
        before = shown_at(level - 1)
        gained = DECORATIONS.get(level, "glow")
        grow = {"length": 1.2, **before,
                "body.scale": "1 .2:0.7/in .45:1.3/out .75:0.95 1.2:1/bounce",
                "spark.alpha": ".35:0 .45:1 1.2:0", "spark.y": ".35:0 1.2:-110/out",
                "spark.scale": ".35:0.4 1.2:1.1/out",
                "glow.alpha": f"0 .4:1 1.2:{pose['glow.alpha']}"}
        grow[f"{gained}.alpha"] = "0 .45:0 .7:1"
        grow[f"{gained}.scale"] = ".45:0.2 .8:1.3/back 1.2:1"
        animations[f"grow{level}"] = grow
    skins = {f"h{helper}": {} if helper == 0 else {"farmItem_0": f"farmItem_{helper}"} for helper in HELPERS}
    return {"size": [180, 180], "bones": bones, "skins": skins, "animations": animations}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "farmItemBase.json").write_text(json.dumps(base(), indent=1) + "\n")
    # The upgrade dialog's picture of the next item: each level's pose, bobbing.
    icon = {"BASE": "farmItemBase", "animations": {
        f"icon{level}": {"length": 2, **shown_at(level), "body.y": "~5", "glow.alpha": shown_at(level)["glow.alpha"]}
        for level in range(1, LEVELS + 1)}}
    # The view's own name of it, to which the dialog appends the level.
    icon["animations"]["icon"] = icon["animations"]["icon1"]
    (OUT / "farmItemIcon.json").write_text(json.dumps(icon, indent=1) + "\n")
    for level in range(1, LEVELS + 1):
        for helper in HELPERS:
            item = {"BASE": "farmItemBase", "skin": f"h{helper}"}
            (OUT / f"farmItem{level}_{helper}.json").write_text(json.dumps(item) + "\n")


if __name__ == "__main__":
    main()
