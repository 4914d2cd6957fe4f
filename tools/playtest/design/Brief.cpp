/*
 * Reads a designer's JSON file into a Brief, with one LevelBrief for each entry of its "levels"
 * list, in the file's order. Brief::read takes the episode's own fields, loads the shape library
 * from a second file and hands each level entry to levelOf, which fills in defaults for what the
 * entry leaves out. A shape name given twice, a first id below 1 or an empty list of levels ends
 * in an Error.
 */
#include "playtest/design/Brief.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/TextFile.h"

namespace skyrowan {
namespace {

/// A shape named twice would leave only its second board, which a brief of another island may already have been tuned
/// on.
Value readShapes(const std::filesystem::path& file) {
    const std::string text = readText(file);
    if (const auto repeated = Json::repeatedKeys(text); !repeated.empty()) {
        throw Error("{} names the shape {} twice: give one of them a name of its own.", file.string(),
                    repeated.front());
    }
    return Json::parse(text);
}

std::string textOr(const Value& value, std::string fallback) {
    return value.isString() ? value.toString() : std::move(fallback);
}

std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& text : list.items()) {
        texts.push_back(text.toString());
    }
    return texts;
}

LevelBrief levelOf(const Value& entry) {
    LevelBrief level;
    level.goal = textOr(entry["goal"], "colors");
    level.obstacles = textsOf(entry["obstacles"]);
    level.features = textsOf(entry["features"]);
    level.helper = textOr(entry["helper"], "");
    level.throws = textsOf(entry["throws"]);
    // A band counts only as a pair, low before high; with any other length the struct's 0.5 and
    // 0.8 stay.
    if (entry["band"].size() == 2) {
        level.bandLow = entry["band"][0].toNumber();
        level.bandHigh = entry["band"][1].toNumber();
    }
    // The fallback is the field's own default from LevelBrief, so a missing shape stays "full".
    level.shape = textOr(entry["shape"], level.shape);
    level.symmetry = textOr(entry["symmetry"], level.symmetry);
    level.amount = entry["amount"].isNumber() ? entry["amount"].toInt() : level.amount;
    level.also = textOr(entry["also"], "");
    level.alsoAmount = entry["alsoAmount"].isNumber() ? entry["alsoAmount"].toInt() : 0;
    level.obstacleAmount = entry["obstacleAmount"].isNumber() ? entry["obstacleAmount"].toInt() : 0;
    level.stack = textsOf(entry["stack"]);
    level.stacked = entry["stacked"].isNumber() ? entry["stacked"].toInt() : 0;
    level.colors = entry["colors"].isNumber() ? entry["colors"].toInt() : level.colors;
    level.note = textOr(entry["note"], "");
    return level;
}

} // namespace

Brief Brief::read(const std::filesystem::path& file) {
    const Value data = Json::parse(readText(file));
    Brief brief;
    brief.episode = data["episode"].toInt();
    brief.firstId = data["firstId"].toInt();
    brief.theme = textOr(data["theme"], "");
    // The library is looked up from the brief's own folder, not the working directory:
    // "b/ep3.json" without a "shapes" entry reads "b/shapes.json".
    brief.shapes = readShapes(file.parent_path() / textOr(data["shapes"], "shapes.json"));
    for (const Value& entry : data["levels"].items()) {
        brief.levels.push_back(levelOf(entry));
    }
    if (brief.firstId <= 0 || brief.levels.empty()) {
        throw Error("{} names no first level id or no levels.", file.string());
    }
    return brief;
}

} // namespace skyrowan
