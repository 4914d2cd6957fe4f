/*
 * Tests how configuration files are requested, checked, merged into families and looked up, along
 * with event patches and the batch loader. Most cases write JSON into a temporary folder, load it
 * into a family, and compare the entries, the number of finished batches and the logged messages.
 * Requests finish only as the harness steps, so a handler is set before its files are requested
 * and results are read after stepping. The registry is shared by all cases, which is why the
 * fixture undoes what it can when a case ends.
 */
#include "foundation/config/Config.h"
#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/PartedJson.h"
#include "foundation/LoaderMain.h"
#include "foundation/Log.h"
#include "foundation/config/EventPathHelper.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <filesystem>
#include <optional>
#include <set>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ConfigTest : public HarnessTest {
protected:
    ConfigTest() {
        observer.emplace([this](auto message, auto, auto) { logged.emplace_back(message); });
    }
    // The registry, its price guard and its integration mode outlive the test; what it loaded or set goes with it.
    ~ConfigTest() override {
        // The observer goes first, so nothing logged by the cleanup below lands in the list of
        // messages.
        observer.reset();
        Config::home().isIntegrationMode = false;
        config.priceGuard().setDigests({});
        // A case can fill a family through setData or initConfig, which load() does not note;
        // these are therefore reset by name as well.
        for (const std::string_view family :
             {Config::PROJECT_CONFIG, Config::MOBILE_CONFIG, Config::POSITION_CONFIG, Config::SOUND_CONFIG,
              Config::AD_CONFIG, Config::TUTORIAL_CONFIG, Config::IMAGE_CONFIG}) {
            touched.emplace(family);
        }
        for (const std::string& family : touched) {
            config.family(family).reset();
        }
    }

    std::string file(const std::string& name, std::string_view text) {
        putContents(folder / name, text);
        return folder / name;
    }

    Callback<> counting() {
        return callback([this] { ++calls; });
    }

    // Loads one batch and steps until it has arrived. The handler is told the number of files up
    // front and runs once when that many are dealt with, failed ones included, so calls grows by
    // one per batch unless the price guard stops it.
    void load(std::string_view family, const std::vector<std::string>& urls) {
        touched.emplace(family);
        config.setConfigsReadyHandler(counting(), urls.size());
        for (const std::string& url : urls) {
            config.initConfig(family, url);
        }
        step(2);
    }

    Config& config = Config::instance();
    std::set<std::string, std::less<>> touched;
    TemporaryFolder folder;
    std::vector<std::string> logged;
    std::optional<Log::Observer> observer;
    int calls = 0;
};

TEST_F(ConfigTest, TheFirstFileKeepsAnEntryExceptInIntegrationMode) {
    const std::string second = file("b.json", R"({"kept": 2, "filled": 2, "a::b": 3})");
    // A null counts as no entry: kept stays 1 from the first file, while filled takes the 2 of the
    // second.
    load(Config::SOUND_CONFIG, {file("a.json", R"({"kept": 1, "filled": null})"), second});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Config::getSoundConfig("some.package::kept").toInt(), 1);
    EXPECT_EQ(Config::getSoundConfig("filled").toInt(), 2);
    // Only the part before the first :: is dropped, so x::a::b finds the entry a::b and not b.
    EXPECT_EQ(Config::getSoundConfig("x::a::b").toInt(), 3);

    // From here a later file replaces what the family already holds, so kept turns from 1 to 2.
    Config::home().isIntegrationMode = true;
    load(Config::SOUND_CONFIG, {second});
    EXPECT_EQ(Config::getSoundConfig("kept").toInt(), 2);
}

TEST_F(ConfigTest, ABatchEndsLaterAndItsHandlerMayBeginTheNext) {
    const std::string url = file("a.json", R"({"a": 1})");
    const auto loadAgain = [&] {
        EXPECT_TRUE(Config::getAdConfig());
        config.setConfigsReadyHandler(counting(), 1);
        config.initConfig(Config::AD_CONFIG, url);
        // The same file is requested twice in a batch of one, yet the handler runs only once. The
        // request also hides the data that was readable three lines earlier, until the new batch
        // ends.
        config.initConfig(Config::AD_CONFIG, url);
        EXPECT_FALSE(Config::getAdConfig());
    };
    config.setConfigsReadyHandler(callback(loadAgain), 1);
    config.initConfig(Config::AD_CONFIG, url);
    EXPECT_FALSE(Config::getAdConfig());
    // Two batches follow each other here, at the two steps that load() allows for each.
    step(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigTest, RefusesBadRequests) {
    // Both arguments are good, but no batch is open to count the file in, so the request is
    // refused. The two below have a batch and fail on their empty argument.
    EXPECT_THROW(config.initConfig("a", "a.json"), Error);
    config.setConfigsReadyHandler(counting(), 1);
    EXPECT_THROW(config.initConfig("", "a.json"), Error);
    EXPECT_THROW(config.initConfig("a", ""), Error);
}

TEST_F(ConfigTest, EachHomeInUseHasItsOwnFamiliesSettingsAndKeptEntries) {
    config.family(Config::DISPLAY_CONFIG).setData(Value::map({{"entry", 1}}));
    MainConfig::configs().set("shared", "first");
    // Reading the entry is what keeps it in this home; the same question after the block must
    // still give 1.
    EXPECT_EQ(Config::keptEntry(Config::DISPLAY_CONFIG, "entry").toInt(), 1);
    {
        ConfigHome other;
        // The other home is the current one only while this object lives. It is declared after the
        // home, so it is destroyed first and the former home is back before the other is gone.
        const Config::Use use(&other);
        EXPECT_NE(&Config::instance(), &config);
        EXPECT_FALSE(Config::getDisplayConfig("entry"));
        EXPECT_FALSE(MainConfig::configs().has("shared"));
        // The home has no such entry, so the given default is returned and kept as if it had been
        // read. Setting the entry to 2 afterwards changes the plain lookup but not the kept one.
        EXPECT_TRUE(Config::keptEntry(Config::DISPLAY_CONFIG, "entry", Value::map()).isMap());
        // What was kept stays what the home first read.
        Config::instance().family(Config::DISPLAY_CONFIG).setData(Value::map({{"entry", 2}}));
        EXPECT_EQ(Config::getDisplayConfig("entry").toInt(), 2);
        EXPECT_TRUE(Config::keptEntry(Config::DISPLAY_CONFIG, "entry").isMap());
    }
    EXPECT_EQ(&Config::instance(), &config);
    EXPECT_EQ(Config::keptEntry(Config::DISPLAY_CONFIG, "entry").toInt(), 1);
    EXPECT_EQ(MainConfig::setting("shared"), "first");
}

TEST_F(ConfigTest, AFailedFileIsCountedAndHidesItsFamilyUntilTheNextGoodOne) {
    const std::string good = file("~good.json", R"({"Alert": {}, "list": [1], "": 5})");
    load(Config::POPUPS_CONFIG, {good});
    // Objects in this family are given their own name and the path of their file on loading, so
    // the empty Alert comes back with both.
    EXPECT_EQ(Json::write(Config::getPopupsConfig("Alert")), fmt::format(R"({{"name":"Alert","path":"{}"}})", good));

    // Neither file can be used: one does not exist, the other holds a plain number under a name.
    // The good file shows that an array, or a number under an empty name, is let through. Both
    // failures count towards the batch of two, so the handler still runs.
    load(Config::POPUPS_CONFIG, {"missing.json", file("bad.json", R"({"New": {}, "number": 1})")});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Config::getPopupsConfig("Alert"));
    EXPECT_THAT(logged, ElementsAre(StartsWith("Config not found (missing.json): "),
                                    EndsWith(" Invalid file: missing.json"), EndsWith("bad.json")));

    // Even an empty object is a good file, and it uncovers the family again. Alert has survived
    // the failures, whereas New from the refused file was never taken over.
    load(Config::POPUPS_CONFIG, {file("empty.json", "{}")});
    EXPECT_TRUE(Config::getPopupsConfig("Alert"));
    EXPECT_FALSE(Config::getPopupsConfig("New"));
}

TEST_F(ConfigTest, AnEditedPriceStopsTheBatch) {
    // The digest of a section covers its text from the key, without the opening quote, to its
    // closing brace, with spaces and line breaks left out but the tab kept. Thus the loosely
    // spaced a.json below matches. In b.json the name is no key of an object, and the digest is
    // that of the whole text.
    config.priceGuard().setDigests(
        Value::map({{"items_package", Digest::md5("items_package\":{\"a\":{\"price\":\t9}}")},
                    {"platform_settings", Digest::md5(R"(["platform_settings"])")}}));
    load("first", {file("a.json", "{\"items_package\": {\r\n \"a\": {\"price\":\t9}}, \"other\": {}}")});
    load("second", {file("b.json", R"(["platform_settings"])")});
    EXPECT_EQ(calls, 2);

    // The price is 1 instead of 9, so the digest differs: the handler is not called, calls stays
    // at 2 and the family stays hidden.
    load("third", {file("c.json", R"({"items_package": {"a": {"price": 1}}})")});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(config.getConfigById("third"));
    // The player is told which file and what mends it; the section and its digest go to the log.
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("c.json: it was changed or is damaged")));
}

// A process that forks games notes ahead which keys each text mentions; an edited price still stops the batch, and a
// text that was not noted is scanned.
TEST_F(ConfigTest, APriceNotedAheadIsCheckedAsAScannedOne) {
    const std::string priced = "{\"items_package\": {\r\n \"a\": {\"price\":\t9}}, \"other\": {}}";
    const std::string edited = R"({"items_package": {"a": {"price": 1}}})";
    config.priceGuard().setDigests(
        Value::map({{"items_package", Digest::md5("items_package\":{\"a\":{\"price\":\t9}}")}}));
    for (const std::string& text : {priced, edited, std::string(R"({"plain": 1})")}) {
        // All three texts are noted before any file exists, the edited one too; noting a text must
        // not count as approving it.
        PriceGuard::digestAhead(text);
    }
    load("first", {file("a.json", priced)});
    load("second", {file("b.json", R"({"plain": 1})")});
    EXPECT_EQ(calls, 2);
    load("third", {file("c.json", edited)});
    // This text was not noted, so it takes the scanning path and has to end in the same fault as
    // the noted one. That it is reported also shows that a new batch can begin after a stopped
    // one.
    load("fourth", {file("d.json", R"({"items_package": {"a": {"price": 2}}})")});
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(faults().take(),
                ElementsAre(HasSubstr("c.json: it was changed or is damaged"), HasSubstr("d.json: it was changed")));
}

// A large file is parsed in parts on several file threads; the family holds what one parse of it gives, and a
// damaged one is told of as one parse tells of it.
TEST_F(ConfigTest, ALargeFileReadInPartsGivesTheWholeFilesTreeAndItsFaults) {
    std::string text = "{";
    for (int entry = 0; entry < 4000; ++entry) {
        // Built to trip a careless split: escaped quotes and braces stand inside strings, and
        // entries 3000 to 3999 repeat the names of 0 to 999. Such duplicates lie far apart in the
        // text and must still be settled as one parse settles them.
        text += fmt::format(
            R"({}"entry{}": {{"name": "a text of {} with \"quotes\" and {{braces}}", "list": [{}, 2.5, null]}})",
            entry == 0 ? "" : ",\n", entry % 3000, entry, entry);
    }
    text += "}";
    // Guards the point of the case, since a smaller text might not be read in parts.
    ASSERT_GT(text.size(), 256U * 1024);
    load(Config::SOUND_CONFIG, {file("large.json", text)});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Json::write(config.getConfigById(Config::SOUND_CONFIG)), Json::write(Json::parse(text)));

    std::string inside = text;
    // One text is spoiled near its very end, where the last null loses a letter, and the other
    // breaks off halfway. The message of a plain parse is taken as the measure, and the family's
    // failure has to contain it.
    inside.replace(inside.rfind("null"), 4, "nul");
    const std::string cut = text.substr(0, text.size() / 2);
    for (const std::string& damaged : {inside, cut}) {
        std::string told;
        try {
            Json::parse(damaged);
        } catch (const Error& error) {
            told = error.what();
        }
        ASSERT_FALSE(told.empty());
        logged.clear();
        load(Config::SOUND_CONFIG, {file("damaged.json", damaged)});
        EXPECT_FALSE(config.getConfigById(Config::SOUND_CONFIG));
        EXPECT_THAT(config.failureOf(Config::SOUND_CONFIG), HasSubstr(told));
    }
    EXPECT_EQ(calls, 3);
}

// The merge of bases walks only a family that one of its files, small, large or read ahead, may name a base in.
TEST_F(ConfigTest, AFamilyKnowsWhetherAFileOfItsMayNameABase) {
    // Pads a text with 4000 entries so that it is long enough to be read in parts. Each of them
    // ends in a comma, so the caller must supply a last entry.
    const auto large = [](std::string_view last) {
        std::string text = "{";
        for (int entry = 0; entry < 4000; ++entry) {
            text += fmt::format(R"("entry{}": {{"name": "the base of {}", "list": [{}, 2.5]}},)", entry, entry, entry);
        }
        return text + std::string(last) + "}";
    };
    // BASE occurs here only within a value. It must not count, because only a key names a base.
    const std::string plain = file("plain.json", R"({"Top": {"x": 1, "note": "a BASE of its own"}})");
    const std::string ahead = file("ahead.json", R"({"Middle": {"x": 2}})");
    const std::string big = file("large.json", large(R"("Last": {"x": 3})"));
    ASSERT_GT(std::filesystem::file_size(big), PartedJson::LEAST_BYTES);
    config.readAhead(ahead);
    load(Config::POSITION_CONFIG, {plain, big, ahead});
    EXPECT_EQ(Config::getPositionConfig("Middle")["x"].toInt(), 2);
    EXPECT_FALSE(config.family(Config::POSITION_CONFIG).mayNameBase());

    const std::string naming[] = {R"({"Bottom": {"BASE": "Top"}})", R"({"Bottom": {"\u0042ASE": "Top"}})",
                                  large(R"("Bottom": {"BASE": "Top"})")};
    for (const std::string& text : naming) {
        // The answer belongs to the family and gathers over its files, so each round has to start
        // from an empty one.
        config.family(Config::POSITION_CONFIG).reset();
        load(Config::POSITION_CONFIG, {plain, file("naming.json", text)});
        EXPECT_TRUE(config.family(Config::POSITION_CONFIG).mayNameBase()) << text.substr(0, 40);
        // The merge gives Bottom the x of its base Top, which comes from the plain file loaded
        // alongside.
        config.updateDiffMergeConfig(Config::POSITION_CONFIG, &EventPathHelper::diffMergeMethod);
        EXPECT_EQ(Config::getPositionConfig("Bottom")["x"].toInt(), 1) << text.substr(0, 40);
    }

    // What the game sets itself is not read, so it may name one.
    config.family(Config::POSITION_CONFIG).reset();
    EXPECT_FALSE(config.family(Config::POSITION_CONFIG).mayNameBase());
    config.family(Config::POSITION_CONFIG).setData(Json::parse(R"({"Top": {}})"));
    // The data names no base at all; true only means that one cannot be ruled out, so the merge
    // has to walk the family.
    EXPECT_TRUE(config.family(Config::POSITION_CONFIG).mayNameBase());
    EXPECT_THAT(logged, IsEmpty());
}

// A process that forks games looks ahead for the texts that may name a base; a family then knows the same of a file
// whose text was looked at ahead, small or large, as of one that it scanned itself.
TEST_F(ConfigTest, AFileLookedAtAheadMayNameABaseAsAScannedOne) {
    std::string large = "{";
    for (int entry = 0; entry < 4000; ++entry) {
        large += fmt::format(R"("entry{}": {{"name": "the base of {}"}},)", entry, entry);
    }
    const std::string plain = R"({"Top": {"x": 1, "note": "a BASE of its own"}})";
    const std::pair<std::string, bool> texts[] = {{plain, false},
                                                  {R"({"Bottom": {"BASE": "Top"}})", true},
                                                  {R"({"Bottom": {"\u0042ASE": "Top"}})", true},
                                                  {large + R"("Last": {"x": 3}})", false},
                                                  {large + R"("Bottom": {"BASE": "Top"}})", true}};
    // The survey sees the text before its file is requested, and the family's answer must then
    // match the expected flag: false where BASE is absent as a key, true for its plain, escaped
    // and large forms.
    for (const auto& [text, names] : texts) {
        Config::surveyAhead(text);
        config.family(Config::POSITION_CONFIG).reset();
        load(Config::POSITION_CONFIG, {file("ahead.json", text)});
        EXPECT_EQ(config.family(Config::POSITION_CONFIG).mayNameBase(), names) << text.substr(0, 40);
    }
    EXPECT_THAT(logged, IsEmpty());
}

// What was read ahead is what its request gets, once, whether it had arrived or not; what was dropped is read anew.
TEST_F(ConfigTest, AFileReadAheadIsTakenOnceByItsRequest) {
    const std::string url = file("a.json", R"({"a": 1})");
    config.readAhead(url);
    step(2);
    // The file changes after it was read ahead. The first request still gets the 1 that was read,
    // which uses it up, so the second goes to the disk and finds 2.
    putContents(folder / "a.json", R"({"a": 2})");
    load(Config::SOUND_CONFIG, {url});
    EXPECT_EQ(Config::getSoundConfig("a").toInt(), 1);
    load(Config::AD_CONFIG, {url});
    EXPECT_EQ(Config::getAdConfig()["a"].toInt(), 2);

    const std::string early = file("b.json", R"({"b": 3})");
    // No step in between, so the request comes before the reading ahead has finished and has to
    // pick up its result.
    config.readAhead(early);
    load(Config::TUTORIAL_CONFIG, {early});
    EXPECT_EQ(Config::getTutorialConfig("b").toInt(), 3);

    const std::string dropped = (folder / "c.json").string();
    // The file does not exist yet, so this reading fails. Once dropped, the failure leaves neither
    // a log message nor a trace in the later request, which reads the file written meanwhile.
    config.readAhead(dropped);
    step(2);
    config.dropReadAhead();
    file("c.json", R"({"c": 4})");
    load(Config::IMAGE_CONFIG, {dropped});
    EXPECT_EQ(Config::getImageConfig("c").toInt(), 4);
    EXPECT_EQ(calls, 4);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ConfigTest, EveryFileOfTheBakedProjectLoads) {
    load(Config::PROJECT_CONFIG, {insertPlatformToURL("configs/{p}/projectConfig.json")});
    const Value files = Config::getProjectConfig("configs");
    // Keeps the loop from passing with nothing to check. Each key listed there serves as the
    // family name for its path.
    ASSERT_GE(files.size(), 25u);
    for (const auto& [key, path] : files.members()) {
        if (path.toString().ends_with(".json")) {
            load(key, {insertPlatformToURL(path.toString())});
        }
    }
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ConfigTest, EventContentPatchesEachFamilyByItsOwnRule) {
    // No event has been named by this case yet, so there is nothing to wait for and the handler
    // runs at once, without a step.
    EventPathHelper::instance().initialize(counting());
    EXPECT_EQ(calls, 1);

    MainConfig::configs().set("dataPath", folder.path().string());
    config.family(Config::PROJECT_CONFIG)
        .setData(Json::parse(R"({"content": {"event": "/e/", "assetsMobile": "m/"}})"));
    config.family(Config::MOBILE_CONFIG).setData(Json::parse(R"({"atlases": ["a", "b"]})"));
    config.family(Config::POSITION_CONFIG).setData(Json::parse(R"({"Top": {"x": 1, "y": 1}})"));
    // The paths join up as data path, event folder, mobile folder and file name, and {p} becomes
    // the platform, giving e/m/android.json. The null file and the null family are passed over.
    file("e/eventConfig.json", R"({"languages": "l/", "assets": {"atlases": ["snow"]},
        "configs": {"mobileConfig": ["{p}.json", null], "positionConfig": ["p.json"], "soundConfig": null}})");
    file("e/m/android.json", R"({"atlases": ["a", "snow"]})");
    file("e/m/p.json", R"({"Top": {"y": {}}, "Bottom": {"BASE": "Top"}})");
    EventPathHelper::instance().initialize(counting());
    // Twice the usual steps, because the patch files are known only after the event config has
    // been read.
    step(4);
    config.updateDiffMergeConfig(Config::POSITION_CONFIG, &EventPathHelper::diffMergeMethod);

    EXPECT_EQ(calls, 2);
    // In this list an entry named by both sides is removed and a new one is appended: a, b patched
    // with a, snow leaves b, snow.
    EXPECT_EQ(Config::getMobileConfig("atlases").toString(), "b,snow");
    EXPECT_EQ(Config::getPositionConfig("Bottom")["x"].toInt(), 1);
    // The empty object in the patch deletes y from Top. Bases are merged after patching, so Bottom
    // inherits x but no y.
    EXPECT_FALSE(Config::getPositionConfig("Bottom").has("y"));
    EXPECT_TRUE(EventPathHelper::isEventAsset("atlases", "snow"));
    EXPECT_FALSE(EventPathHelper::isEventAsset("sounds", "snow"));
}

TEST_F(ConfigTest, ALoaderServesOneBatchInOrder) {
    std::string loaded;
    double progress = 0;
    const auto keep = callback([&](const ValueList& values) { loaded += Json::write(values); });
    const auto loader = make<LoaderMain>();
    // An idle loader refuses an empty list, and likewise a list without a handler for its result.
    EXPECT_THROW(loader->loadJSON({}, keep, counting()), Error);
    EXPECT_THROW(loader->loadJSON({"a"}, nullptr, counting()), Error);
    loader->loadJSON({file("a.json", "[1]"), file("b.json", "{}")}, keep, counting(),
                     callback([&](double fraction) { progress = fraction; }));
    // The loader is busy with its first batch, so this call is ignored before its arguments are
    // looked at; on an idle loader the empty list would throw.
    loader->loadJSON({}, nullptr, nullptr);
    // Nobody holds this loader or the next, yet their batches still run to the end.
    make<LoaderMain>()->loadXML({file("c.xml", "<root/>")},
                                callback([&](const std::vector<Xml>& files) { loaded += files.at(0).name; }),
                                counting());
    make<LoaderMain>()->loadJSON({"missing.json"}, keep, counting());
    step(4);
    EXPECT_EQ(loaded, "[[1],{}]root");
    EXPECT_EQ(progress, 1);
    // The third argument is called on failure only: the one call comes from missing.json, whose
    // result handler stays silent.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace skyrowan
