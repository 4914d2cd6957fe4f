#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "support/Harness.h"

#include <map>

namespace skyrowan {
namespace {

/// The campaign and its easy variants as shipped, each keyed by its id.
class ShippedContent : public HarnessTest {
protected:
    ShippedContent() : HarnessTest({.boot = Boot::Nothing}) {}

    std::map<int, Value> levels(const std::string& set) {
        std::map<int, Value> byId;
        const Value list = read("levels/android/" + set + ".json");
        for (const Value& level : list.items()) {
            byId.emplace(level["id"].toInt(), level);
        }
        return byId;
    }

    Value read(const std::string& path) { return Json::parse(host().files().read(path).value()); }
};

/// Counts of what a level asks for: the easy variant may ask as much or less.
void expectNoMore(const Value& level, const Value& easy, const char* key) {
    for (const auto& [goal, count] : level[key].members()) {
        EXPECT_LE(easy[key][goal].toNumber(), count.toNumber()) << key << "." << goal;
    }
}

/// A drop item's count, which may be followed by more after a semicolon.
double dropCount(const Value& item) {
    const std::string text = item.toString();
    return Value(text.substr(0, text.find(';'))).toNumber();
}

TEST_F(ShippedContent, EveryLevelHasAnEasyVariantAndALossCountThatSwitchesToIt) {
    const auto campaign = levels("levels");
    const auto easy = levels("levelsEasy");
    const Value counts = read("configs/android/gameConfigs/gameSettingsConfig.json")["useEaseCountLose"];
    ASSERT_FALSE(campaign.empty());
    for (const auto& [id, level] : campaign) {
        EXPECT_TRUE(easy.contains(id)) << "level " << id;
        EXPECT_GE(counts[std::to_string(id)].toNumber(), 1) << "level " << id;
    }
    EXPECT_EQ(easy.size(), campaign.size()) << "an easy variant of no level";
}

// A structural check, not a measurement: more moves, and no goal, colour, score or boss that asks more.
TEST_F(ShippedContent, NoEasyVariantIsHarderThanItsLevel) {
    const auto easyLevels = levels("levelsEasy");
    for (const auto& [id, level] : levels("levels")) {
        const auto found = easyLevels.find(id);
        if (found == easyLevels.end()) {
            continue;
        }
        const Value& easy = found->second;
        SCOPED_TRACE("level " + std::to_string(id));
        EXPECT_EQ(easy["e"].toInt(), level["e"].toInt());
        EXPECT_EQ(easy["T"].toInt(), level["T"].toInt()) << "the same kind of goal";
        EXPECT_GT(easy["m"].toInt(), level["m"].toInt()) << "moves";
        EXPECT_LE(easy["bC"].toInt(), level["bC"].toInt()) << "colours";
        EXPECT_LE(easy["g"].toInt(), level["g"].toInt()) << "glass";
        EXPECT_LE(easy["B"].toInt(), level["B"].toInt()) << "the boss's life";
        EXPECT_GE(easy["tB"].toInt(), level["tB"].toInt()) << "a time bomb's turns";
        expectNoMore(level, easy, "lC");
        expectNoMore(level, easy, "cM");
        ASSERT_EQ(easy["i"].size(), level["i"].size()) << "kinds of drop items";
        for (std::size_t kind = 0; kind < level["i"].size(); ++kind) {
            EXPECT_LE(dropCount(easy["i"][kind]), dropCount(level["i"][kind])) << "drop items";
        }
        ASSERT_EQ(easy["s"].size(), level["s"].size());
        for (std::size_t star = 0; star < level["s"].size(); ++star) {
            EXPECT_LE(easy["s"][star].toNumber(), level["s"][star].toNumber()) << "star " << star + 1;
        }
    }
}

} // namespace
} // namespace skyrowan
