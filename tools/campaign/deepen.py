#!/usr/bin/env python3
"""Deepens an island's brief by the rules of depth (README.md, "The rules of depth"), in place.

    tools/campaign/deepen.py 34            the brief of island 34, deepened
    tools/campaign/deepen.py 34 --moves build/tune34.json
                                           and each line whose tuned moves fall outside 15 to 40 given less or more
                                           to do, from the tuner's lines (`--json`, or its measures file)

Every line gets a filler of its landscape beside what it had, and more of each obstacle as the islands go on; two
lines of five ask for a second goal, two more lay glass, thick glass or nets over what stands in the way; the bands
move under the long rise, keeping the island's hard levels and breathers where they stand. A line where a mechanic
is met first stays alone, with glass at most. Run it once on an island's brief as it was shipped, then propose and
tune; with --moves it only mends the amounts.
"""

import argparse
import json
import math
from pathlib import Path

BRIEFS = Path(__file__).resolve().parent / "briefs"
FIRST_DEEP = 13
LAST_FIVE = 41
# The mechanics' first meetings in the deep islands: those lines keep to themselves.
FIRST_MEETINGS = {140, 148, 156, 174, 191, 193, 198, 212, 214, 232, 235, 278}
# Each landscape's fillers (the second where the goal is the first), the second goals that it asks for, and what it
# lays over the fillers.
LANDSCAPES = [
    (range(13, 16), ["lianas", "boxes"], ["glass", "boxes"], ["glass", "nets"]),
    (range(16, 19), ["nets", "licorice"], ["glass", "thickGlass"], ["glass", "thickGlass"]),
    (range(19, 22), ["licorice", "boxes"], ["glass", "licorice"], ["glass", "nets"]),
    (range(22, 25), ["nets", "licorice"], ["thickGlass", "boxes"], ["glass", "thickGlass"]),
    (range(25, 28), ["nets", "licorice"], ["glass", "nets"], ["glass", "thickGlass"]),
    (range(28, 31), ["licorice", "nets"], ["glass", "boxes"], ["glass", "nets"]),
    (range(31, 34), ["lianas", "nets"], ["glass", "lianas"], ["glass", "thickGlass"]),
    (range(34, 37), ["licorice", "boxes"], ["thickGlass", "licorice"], ["thickGlass", "glass"]),
    (range(37, 40), ["licorice", "nets"], ["glass", "licorice"], ["glass", "nets"]),
    (range(40, 43), ["lianas", "boxes"], ["glass", "thickGlass"], ["glass", "thickGlass"]),
    (range(43, 46), ["nets", "licorice"], ["thickGlass", "licorice"], ["thickGlass", "glass"]),
]
# What glass and thick glass may lie over, and what nets may.
UNDER_GLASS = {"nets", "lianas", "fallingNets", "licorice", "timeBombs", "markedSweets", "crawlers", "lineDestroyers"}
UNDER_NETS = {"glass", "licorice", "timeBombs", "markedSweets", "lineDestroyers", "treasure"}
# Goals of what makes more of them come.
SPAWNING = {"baskets", "timeBombs", "embers", "markedSweets", "crawlers", "lineDestroyers"}
# Goals that take no second one: the wizard's fight, a score, a jigsaw.
ALONE = {"boss", "score", "jigsaw"}
BAND_MOVES = (15, 40)
# What a line's moves should come near once its amount is mended.
AIMED_MOVES = 27


def landscape(episode):
    for episodes, filler, seconds, stacks in LANDSCAPES:
        if episode in episodes:
            return filler, seconds, stacks
    raise SystemExit(f"no landscape for island {episode}")


def share(episode):
    return min(1.0, max(0.0, (episode - FIRST_DEEP) / (LAST_FIVE - FIRST_DEEP)))


def aim(line):
    return (line["band"][0] + line["band"][1]) / 2


def is_first_meeting(brief, index):
    return brief["firstId"] + index in FIRST_MEETINGS


def stack_for(line, kinds):
    """A kind that may lie over something of the line, or None."""
    held = set(line.get("obstacles", [])) | {line["goal"]}
    for kind in kinds:
        under = UNDER_NETS if kind == "nets" else UNDER_GLASS
        if held & under and kind != line["goal"]:
            return kind
    return None


def deepen(brief):
    episode = brief["episode"]
    fillers, seconds, stacks = landscape(episode)
    grown = share(episode)
    per_obstacle = round(5 + 9 * grown)
    target = 0.70 - 0.15 * grown
    # Hard levels and breathers keep their bands; the others move so that the island's mean meets the rise.
    aims = [aim(line) for line in brief["levels"] if line["goal"] != "jigsaw"]
    shift = target - sum(aims) / len(aims) - 0.01
    boards = multi = 0
    for index, line in enumerate(brief["levels"]):
        if line["goal"] == "jigsaw":
            continue
        boards += 1
        if 0.36 < aim(line) < 0.84:
            low = max(0.3, round(line["band"][0] + shift, 2))
            line["band"] = [low, round(min(1.0, low + line["band"][1] - line["band"][0]), 2)]
        if is_first_meeting(brief, index):
            if not line.get("obstacles"):
                line["obstacles"] = ["glass"]
                line["obstacleAmount"] = per_obstacle
            continue
        obstacles = line.setdefault("obstacles", [])
        filler = fillers[1] if line["goal"] == fillers[0] else fillers[0]
        if filler not in obstacles and filler != line["goal"] and len(obstacles) < 2:
            obstacles.append(filler)
        line["obstacleAmount"] = max(line.get("obstacleAmount", 0), per_obstacle)
        notes = []
        if line["goal"] in ALONE:
            kind = stack_for(line, stacks)
            if kind and line["goal"] == "boss":
                line["stack"], line["stacked"] = [kind], 8
                notes.append(f"{readable(kind)} laid over some of what stands in the way")
        elif "also" not in line and multi < 0.4 * boards and index % 5 != 0:
            second = next(kind for kind in seconds + ["boxes", "licorice", "glass"]
                          if family(kind) != family(line["goal"]) and kind not in obstacles)
            line["also"], line["alsoAmount"] = second, 5 + round(3 * grown)
            notes.append(f"with {readable(second)} to clear as well")
        elif "stack" not in line and "also" not in line:
            kind = stack_for(line, stacks[index % 2:] + stacks[:index % 2])
            if kind:
                line["stack"], line["stacked"] = [kind], 4 + round(6 * grown)
                notes.append(f"{readable(kind)} laid over some of what stands in the way")
        multi += 1 if "also" in line else 0
        if filler in obstacles:
            notes.insert(0, f"among {readable(filler)}")
        if notes and not line.get("deepened"):
            line["note"] = line["note"].rstrip(".") + ", " + ", ".join(notes) + "."
        line["deepened"] = True
    for line in brief["levels"]:
        line.pop("deepened", None)


def family(kind):
    """Glass of one layer and of two are one goal, as are gift boxes of one and two."""
    return {"thickGlass": "glass", "thickBoxes": "boxes"}.get(kind, kind)


def readable(kind):
    return {"thickGlass": "thick glass", "boxes": "gift boxes", "fallingNets": "falling nets"}.get(kind, kind)


def mend_moves(brief, tuned):
    """Gives each line whose moves fall outside the band less or more to do, in proportion."""
    mended = []
    for entry in tuned:
        index = entry["level"] - brief["firstId"]
        line = brief["levels"][index]
        moves = entry["moves"]
        if BAND_MOVES[0] <= moves <= BAND_MOVES[1] or line["goal"] in ("jigsaw", "score"):
            continue
        scale = AIMED_MOVES / moves
        before = json.dumps({key: line.get(key) for key in ("amount", "also", "alsoAmount", "obstacleAmount")})
        if (scale < 1 and line.get("colors", 5) == 5 and line["goal"] not in ("colors", "boss", "pies", "sixPies")
                and "pies" not in line.get("obstacles", []) and moves >= 48):
            # Long whatever it holds: four colours fall, and lines come sooner.
            line["colors"] = 4
        elif line["goal"] == "boss":
            line["amount"] = max(20, round(line["amount"] * scale / 5) * 5)
        elif line["goal"] in ("drops", "puzzle") or line.get("amount", 12) <= 4:
            # A few things to bring down or free, which the note counts: the way to them is what changes.
            counted = any(word in line["note"] for word in ("Two", "Three", "Four", "Five", "Six", "two", "three",
                                                              "four", "five", "six"))
            if scale > 1:
                line["obstacleAmount"] = round(line.get("obstacleAmount", 8) * 1.3)
            elif not counted and line.get("amount", 1) >= 3 and entry.get("random", 0) >= 0.3:
                # Long but easy: less to do.
                line["amount"] -= 1
            elif line.get("obstacleAmount", 8) > 5:
                line["obstacleAmount"] = max(5, round(line.get("obstacleAmount", 8) * 0.7))
                if "alsoAmount" in line:
                    line["alsoAmount"] = max(2, round(line["alsoAmount"] * 0.7))
            elif "stack" in line:
                del line["stack"], line["stacked"]
                line["note"] = line["note"].split(", glass laid over")[0].split(", nets laid over")[0].split(
                    ", thick glass laid over")[0].rstrip(".") + "."
            elif line.get("alsoAmount", 0) > 2:
                line["alsoAmount"] = 2
        elif line["goal"] in SPAWNING:
            # More of them come as they go, so what the board holds at the start sets little of a level's length:
            # grown in proportion, a short level would only be crowded with them. A little more of them, and more
            # in the way.
            line["amount"] = max(2, round(line["amount"] * math.sqrt(scale)))
            if scale > 1:
                line["obstacleAmount"] = round(line.get("obstacleAmount", 8) * 1.3)
            if "alsoAmount" in line:
                line["alsoAmount"] = max(2, round(line["alsoAmount"] * math.sqrt(scale)))
        else:
            line["amount"] = max(2, round(line["amount"] * math.sqrt(scale) if scale < 1 else line["amount"] * scale))
            if "alsoAmount" in line:
                line["alsoAmount"] = max(2, round(line["alsoAmount"] * math.sqrt(scale)))
        if line["goal"] not in ("drops", "puzzle") and line.get("amount", 12) > 4:
            # The way is crowded as well: fewer in it, and fewer laid over it.
            if scale < 1:
                line["obstacleAmount"] = max(5, round(line.get("obstacleAmount", 8) * math.sqrt(scale)))
                if "stacked" in line:
                    line["stacked"] = max(4, round(line["stacked"] * math.sqrt(scale)))
        after = json.dumps({key: line.get(key) for key in ("amount", "also", "alsoAmount", "obstacleAmount")})
        mended.append(f"{entry['level']}: {moves} moves, {before} -> {after}")
    return mended


def fit(brief, path):
    """Asks no line for more than its board holds, as the generator's refusals tell."""
    import re
    mended = []
    for found in re.finditer(r"Level (\d+), line \d+ of the brief .*?asks for (\d+) (\w+), but .*? holds (\d+) at best",
                             Path(path).read_text()):
        level, asked, kind, most = int(found[1]), int(found[2]), found[3], int(found[4])
        line = brief["levels"][level - brief["firstId"]]
        key = "amount" if line["goal"] == kind else "alsoAmount" if line.get("also") == kind else "obstacleAmount"
        line[key] = most
        mended.append(f"{level}: {key} {asked} -> {most}")
    return mended


def revert(brief, levels, shipped):
    """Takes these levels' lines back to the shipped brief's, with a little of the filler beside them: lines that
    the deepening left beyond their band at every count of moves."""
    fillers = landscape(brief["episode"])[0]
    for level in levels:
        index = level - brief["firstId"]
        line = dict(shipped["levels"][index])
        old = brief["levels"][index]
        line["band"] = old["band"]
        filler = fillers[1] if line["goal"] == fillers[0] else fillers[0]
        obstacles = line.setdefault("obstacles", [])
        if filler not in obstacles and len(obstacles) < 2 and line["goal"] != "jigsaw":
            obstacles.append(filler)
            line["note"] = line["note"].rstrip(".") + f", among {readable(filler)}."
        line["obstacleAmount"] = max(line.get("obstacleAmount", 0), 4)
        brief["levels"][index] = line


def tuned_lines(path):
    text = Path(path).read_text()
    try:
        return json.loads(text)["levels"]
    except (json.JSONDecodeError, KeyError):
        lines = []
        for row in text.splitlines():
            try:
                value = json.loads(row)
            except json.JSONDecodeError:
                continue
            if isinstance(value, dict) and "moves" in value and "level" in value:
                lines.append(value)
        return lines


def tidy(note):
    """A note that names its filler twice names it once."""
    for phrase in (", among licorice", ", among nets", ", among lianas", ", among gift boxes"):
        at = note.find(phrase)
        if at > 0 and phrase[len(", among "):] in note[:at]:
            note = note[:at] + note[at + len(phrase):]
    return note


def write(path, brief):
    for line in brief["levels"]:
        line["note"] = tidy(line["note"])
    head = {key: value for key, value in brief.items() if key != "levels"}
    text = json.dumps(head, indent=2, ensure_ascii=False)[:-2] + ',\n  "levels": [\n'
    text += ",\n".join("    " + json.dumps(line, ensure_ascii=False) for line in brief["levels"])
    path.write_text(text + "\n  ]\n}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("episode", type=int)
    parser.add_argument("--moves", help="the tuner's lines, whose moves mend the amounts")
    parser.add_argument("--revert", help="levels, as 172,178, whose lines go back to the shipped brief's")
    parser.add_argument("--shipped", help="the shipped brief, for --revert")
    parser.add_argument("--fit", help="the generator's refusal, whose counts mend the amounts")
    arguments = parser.parse_args()
    path = BRIEFS / f"episode{arguments.episode}.json"
    brief = json.loads(path.read_text())
    if arguments.revert:
        revert(brief, [int(level) for level in arguments.revert.split(",")], json.loads(Path(arguments.shipped).read_text()))
    elif arguments.fit:
        for line in fit(brief, arguments.fit):
            print(line)
    elif arguments.moves:
        for line in mend_moves(brief, tuned_lines(arguments.moves)):
            print(line)
    else:
        deepen(brief)
    write(path, brief)


if __name__ == "__main__":
    main()
