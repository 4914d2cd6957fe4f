/*
 * Pins down how configuration trees are laid over one another. The merge functions share one
 * signature, acceptor first and source second, so most rules are written as triples of JSON text
 * for expectMerges. They differ mainly in what they do with lists, nulls and empty maps. The last
 * test covers MainConfig, which flattens a project's sections into settings and keeps them in
 * static state between calls.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "foundation/config/Config.h"
#include "foundation/config/EventPathHelper.h"
#include "foundation/config/MainConfig.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

using Merge = Value (*)(const Value&, const Value&);

struct MergeCase {
    const char* acceptor;
    const char* source;
    const char* expected;
};

// Both sides are compared as written JSON, so the order of keys counts, and so does the difference
// between 3 and "3".
void expectMerges(Merge merge, std::initializer_list<MergeCase> cases) {
    for (const auto& [acceptor, source, expected] : cases) {
        const Value merged = merge(Json::parse(acceptor), Json::parse(source));
        EXPECT_EQ(Json::write(merged), Json::write(Json::parse(expected))) << acceptor << " with " << source;
    }
}

// Maps merge key by key, while a list is replaced whole. A null in the source leaves the old
// value, and a true does not overturn a false that is already there.
TEST(Merge, DeepByDefault) {
    expectMerges(
        &EventPathHelper::mergeConfigs,
        {
            {R"({"a": {"x": 1, "y": 2}})", R"({"a": {"y": "3"}})", R"({"a": {"x": 1, "y": "3"}})"},
            {R"({"a": [1, 2, 3]})", R"({"a": [9]})", R"({"a": [9]})"},
            {R"({"a": false, "b": 1})", R"({"a": true, "b": null, "c": true})", R"({"a": false, "b": 1, "c": true})"},
            {"null", R"({"a": 1})", R"({"a": 1})"},
        });
}

// In a list of texts, an entry present on both sides is removed and a new one appended: a, b with
// b, c gives a, c. Other lists are patched by index, so [5] over [1, 2] changes the first element
// only.
TEST(Merge, MobileListsToggleTextsAndPatchTheRest) {
    expectMerges(&EventPathHelper::mergeMobileConfigs,
                 {
                     {R"({"s": {"l": ["a", "b"]}})", R"({"s": {"l": ["b", "c"]}})", R"({"s": {"l": ["a", "c"]}})"},
                     {R"({"l": [1, 2], "m": []})", R"({"l": [5], "m": [6, 7]})", R"({"l": [5, 2], "m": [6, 7]})"},
                 });
    // Integration mode turns the toggling off and the source list replaces the old one. The flag
    // sits in the shared home configuration, so it has to be set back before other tests merge.
    Config::home().isIntegrationMode = true;
    expectMerges(&EventPathHelper::mergeMobileConfigs,
                 {{R"({"l": ["a", "b"]})", R"({"l": ["b", "c"]})", R"({"l": ["b", "c"]})"}});
    Config::home().isIntegrationMode = false;
}

TEST(Merge, DialogsAreReplacedWhole) {
    expectMerges(&EventPathHelper::mergeGUIConfigs,
                 {{R"({"A": {"x": 1}, "B": {}})", R"({"A": {"y": 2}})", R"({"A": {"y": 2}, "B": {}})"}});
}

// In a diff an empty map removes its key, and false or null overwrites, unlike in the default
// merge. Lists are patched by index: the map at 1 gains y and the 3 beyond the diff's end stays.
TEST(Merge, DiffsOverwriteRemoveAndPatch) {
    expectMerges(
        &EventPathHelper::mergeWithDiff,
        {
            {R"({"a": 1, "b": 2, "c": {"x": 1, "y": 1}})", R"({"a": 0, "b": {}, "c": {"y": false}})",
             R"({"a": 0, "c": {"x": 1, "y": false}})"},
            {R"({"l": [1, {"x": 1}, 3]})", R"({"l": [null, {"y": 2}]})", R"({"l": [null, {"x": 1, "y": 2}, 3]})"},
        });
    // A BASE beside the new entry names what that entry starts from: B takes x from A and sets its
    // own y, while A keeps its values.
    const Value merged = EventPathHelper::mergeWithDiff(Json::parse(R"({"A": {"x": 1, "y": 1}})"),
                                                        Json::parse(R"({"BASE": "A", "B": {"y": 2}})"));
    EXPECT_EQ(Json::write(Value::list({merged["A"], merged["B"]})), R"([{"x":1,"y":1},{"x":1,"y":2}])");
}

TEST(Merge, AContainerCannotBeMergedOntoAPlainValue) {
    const Value acceptor = Json::parse(R"({"a": 1})");
    EXPECT_THROW(EventPathHelper::mergeConfigs(acceptor, Json::parse(R"({"a": {"x": 1}})")), Error);
    EXPECT_THROW(EventPathHelper::mergeMobileConfigs(acceptor, Json::parse(R"({"a": ["x"]})")), Error);
    EXPECT_THROW(EventPathHelper::mergeWithDiff(acceptor, Json::parse(R"({"a": [2]})")), Error);
}

// Bases chain: C takes name and x from the resolved B, in which the empty map has already removed
// "gone". A BASE that names no sibling does no harm to the rest of its entry, and inside a list
// the base is named by its index, as in "0".
TEST(Merge, EntriesResolveTheirBaseAmongTheirSiblings) {
    const Value tree = EventPathHelper::diffMergeMethod(Json::parse(R"({
        "A": {"name": "A", "x": 1, "gone": 1},
        "B": {"BASE": "A", "name": "B", "gone": {}},
        "C": {"BASE": "B", "y": 2},
        "D": {"BASE": "nowhere", "p": {"x": 3}, "q": {"BASE": "p"}},
        "E": [{"k": 1, "n": null}, {"BASE": "0", "m": 2}, 5],
        "F": {"list": [[{"v": 1}, {"BASE": "0", "w": 2}]], "deep": {"a": {"z": 1}, "b": {"BASE": "a"}}}})"));
    EXPECT_EQ(Json::write(tree["A"]), R"({"name":"A","x":1,"gone":1})");
    EXPECT_EQ(Json::write(tree["C"]), R"({"name":"B","x":1,"BASE":"B","y":2})");
    EXPECT_EQ(Json::write(tree["D"]["q"]), R"({"x":3,"BASE":"p"})");
    EXPECT_EQ(Json::write(tree["E"]), R"([{"k":1,"n":null},{"k":1,"n":null,"BASE":"0","m":2},5])");
    // Bases named deep inside members and lists that name none themselves.
    EXPECT_EQ(Json::write(tree["F"]),
              R"({"list":[[{"v":1},{"v":1,"BASE":"0","w":2}]],"deep":{"a":{"z":1},"b":{"z":1,"BASE":"a"}}})");
}

TEST(MainConfig, FlattensTheProjectConfiguration) {
    // Set before the first init to show that {p} is also replaced in settings that exist already,
    // and at each place it occurs.
    MainConfig::configs().set("earlier", "{p}/{p}");
    MainConfig::initConfigLocalFile(Json::parse(R"({
        "connection": {"apiUrl": "https://a/", "dataPath": "data/{p}/", "localTest": true},
        "content": {"sounds": "sounds/", "images": "images/", "currentVersion": "3"},
        "social": {"socialName": "fb", "appID": "7"},
        "player": {"id": "000", "language": "de"}})"));
    const std::pair<const char*, const char*> settings[] = {
        {"apiUrl", "https://a/"}, {"dataPath", "data/android/"}, {"soundsPath", "sounds/"},      {"imagesPath", ""},
        {"appID", "7"},           {"viewer_id", "000"},          {"earlier", "android/android"},
    };
    for (const auto& [key, expected] : settings) {
        EXPECT_EQ(MainConfig::setting(key), expected) << key;
    }
    EXPECT_EQ(MainConfig::social(), "fb");
    EXPECT_EQ(MainConfig::currentVersion(), "3");
    EXPECT_FALSE(MainConfig::startParameters()["localTest"]);

    // A second init does not start afresh. The language set first stays and so does soundsPath,
    // but the social name and dataPath become empty because this configuration has no such
    // sections.
    MainConfig::initConfigLocalFile(Json::parse(R"({"player": {"language": "fr"}})"));
    EXPECT_EQ(MainConfig::language(), "de");
    EXPECT_EQ(MainConfig::social(), "");
    EXPECT_EQ(MainConfig::setting("dataPath"), "");
    EXPECT_EQ(MainConfig::setting("soundsPath"), "sounds/");
}

} // namespace
} // namespace skyrowan
