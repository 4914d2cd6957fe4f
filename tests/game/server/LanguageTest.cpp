/*
 * Checks how texts are looked up, filled, formatted and merged across languages. Texts come in two
 * ways: as XML handed straight to Language::onRespond with a language code, or through load, which
 * sets langPath and lets Language::initialize read the localization files of a folder. The
 * language in MainConfig then decides which text getText returns and how numbers are written, so
 * tests switch it between calls. Unknown keys leave a fault, which a test takes out or proves
 * absent.
 */
#include "game/shell/texts/Language.h"

#include "engine/host/Host.h"
#include "foundation/config/MainConfig.h"
#include "support/AssetFiles.h"

namespace skyrowan {
namespace {

class LanguageTest : public OwnPackageTest {
protected:
    // The language is static state that the tests change, so each test starts from English again.
    LanguageTest() { MainConfig::setLanguage("en"); }

    // Demands exactly one completion for the whole call, whether four codes are asked for or none.
    void load(const std::string& folder, const std::vector<std::string>& codes) {
        int completions = 0;
        MainConfig::configs().set("langPath", folder);
        Language::initialize(callback([&] { ++completions; }), codes);
        // The callback refers to the local counter, so it has to run before this method returns.
        step(2);
        EXPECT_EQ(completions, 1);
    }
};

TEST_F(LanguageTest, FillsValuesInOrderAndBreaksLines) {
    // The key comes back as it stands and without a fault: the check for no faults below covers
    // this call too.
    EXPECT_EQ(Language::getText("{0}/n", 1), "{0}/n");
    Language::onRespond(R"(<object><data key="k">{0} & {0}/n{1} &#8734;</data></object>)", "en");
    // Each value fills only the first place that bears its number, so the second {0} stays. The /n
    // inside a value becomes a line break just like the one in the text.
    EXPECT_EQ(Language::getText("k", 250, "a/nb"), "250 & {0}\na\nb ∞");
    // A list stands for the values themselves. They are filled one after the other: first "{1} &
    // {0}", then 2 goes into the {1} just put in, which is now the first, and the text's own {1}
    // is left over.
    EXPECT_EQ(Language::getText("k", Value::list({"{1}", 2})), "2 & {0}\n{1} ∞");
    EXPECT_TRUE(faults().empty());
    EXPECT_EQ(Language::getText("no_such_key"), "no_such_key");
    EXPECT_EQ(faults().take().size(), 1u);
}

TEST_F(LanguageTest, NumbersPricesAndCountsFollowEachLanguage) {
    const struct {
        const char* code;
        const char* four;
        const char* five;
        const char* price;
        const char* none;
    } cases[] = {{"en", "7,000", "11,873", "$99.99", "0 levels"},
                 {"de", "7.000", "11.873", "99,99 $", "0 levels"},
                 {"fr", "7 000", "11 873", "99,99 $", "0 level"},
                 {"es", "7000", "11.873", "99,99 $", "0 levels"},
                 {"it", "7.000", "11.873", "99,99 $", "0 levels"}};
    for (const auto& [code, four, five, price, none] : cases) {
        // The n_one text serves the singular. French takes it for 0 as well as for 1, the other
        // languages here for 1 only.
        Language::onRespond(R"(<object><data key="n">{0} levels</data><data key="n_one">{0} level</data></object>)",
                            code);
        MainConfig::setLanguage(code);
        EXPECT_EQ(Language::formatNumber(7000), four) << code;
        EXPECT_EQ(Language::getText("{0}", 11873), five) << code;
        EXPECT_EQ(Language::formatNumber(120), "120") << code;
        EXPECT_EQ(Language::formatPrice("$", 99.99), price) << code;
        EXPECT_EQ(Language::getText("n", 1), "1 level") << code;
        EXPECT_EQ(Language::getText("n", 0), none) << code;
        EXPECT_EQ(Language::getText("n", 2), "2 levels") << code;
    }
}

TEST_F(LanguageTest, AWholeNumberIsGroupedByThreesFromItsLanguagesLengthOnAndKeepsItsSign) {
    // Rounding comes before sign and grouping: 999.5 gives 1,000, and -0.4 gives 0 without a
    // minus. The minus is the typographic sign, not a hyphen. Spanish leaves four digits together
    // and groups from five on.
    const struct {
        const char* code;
        double number;
        const char* shown;
    } cases[] = {{"en", 0, "0"},
                 {"en", -0.4, "0"},
                 {"en", 999, "999"},
                 {"en", 999.5, "1,000"},
                 {"en", -5, "−5"},
                 {"en", -1000, "−1,000"},
                 {"en", 1234567, "1,234,567"},
                 {"en", -123456789, "−123,456,789"},
                 {"en", 9007199254740992, "9,007,199,254,740,992"},
                 {"fr", 1234567, "1 234 567"},
                 {"de", -100000, "−100.000"},
                 {"es", 9999, "9999"},
                 {"es", -9999, "−9999"},
                 {"es", 10000, "10.000"},
                 {"es", 123456, "123.456"}};
    for (const auto& [code, number, shown] : cases) {
        MainConfig::setLanguage(code);
        EXPECT_EQ(Language::formatNumber(number), shown) << code << " " << number;
    }
}

TEST_F(LanguageTest, LaterFoldersWinAndBadFilesAreSkipped) {
    put("a/localization_en.xml", R"(<object><data key="x">base</data><data key="y">kept</data></object>)");
    put("b/localization_en.xml", R"(<object><data key="x">episode</data></object>)");
    put("b/localization_de.xml", "<object><da");
    put("b/localization_fr.xml", "");
    load("a/", {"en"});
    // Bad files stand before and after the good English one, so a failure must neither stop the
    // rest nor hold back the completion. x is replaced by this folder, while y is only in the
    // first one and stays.
    load("b/", {"de", "en", "fr", "it"});
    load("c/", {});
    EXPECT_EQ(Language::getText("x") + Language::getText("y"), "episodekept");
    std::vector<std::string> told;
    for (const PlayerNotice& notice : host().notices()) {
        told.push_back(notice.english);
    }
    EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr("b/localization_de.xml"),
                                           testing::HasSubstr("b/localization_fr.xml")));
    // The Italian one that the folder lacks is no notice for the player, but a fault of the package.
    EXPECT_THAT(faults().take(), testing::ElementsAre("missing file: b/localization_it.xml"));
}

TEST_F(LanguageTest, AMissingTranslationShowsTheEnglishText) {
    Language::onRespond(R"(<object><data key="hud_moves">Moves</data><data key="both">both</data></object>)", "en");
    Language::onRespond(R"(<object><data key="both">beide</data></object>)", "de");
    MainConfig::setLanguage("de");
    EXPECT_EQ(Language::getText("both"), "beide");
    EXPECT_EQ(Language::getText("hud_moves"), "Moves");
    // The fallback counts as having the text and leaves no fault.
    EXPECT_TRUE(Language::hasText("hud_moves"));
    EXPECT_TRUE(faults().empty());
}

TEST_F(LanguageTest, ALanguageAskedForLaterHasEachKeyFromItsLastFile) {
    Language::onRespond(R"(<object><data key="a">erste</data><data key="b">zweite</data></object>)", "de");
    // The later of two equal keys wins within a file too, and an entry without a key is filed
    // under the empty one.
    Language::onRespond(R"(<object><data key="a">Folge</data><data key="a">neu</data><data>ohne</data></object>)",
                        "de");
    Language::onRespond(R"(<object><data key="a">first</data><data key="c">third</data></object>)", "en");
    EXPECT_EQ(Language::getText("a"), "first");
    // The German texts came while English was current, and switching alone must reach them: a from
    // the second file, b from the first, c from English.
    MainConfig::setLanguage("de");
    EXPECT_EQ(Language::getText("a") + Language::getText("b") + Language::getText("c"), "neuzweitethird");
    EXPECT_EQ(Language::getText(""), "ohne");
    // A file that comes after German was already read still replaces its own key and leaves the
    // others.
    Language::onRespond(R"(<object><data key="b">später</data></object>)", "de");
    EXPECT_EQ(Language::getText("a") + Language::getText("b"), "neuspäter");
    EXPECT_TRUE(faults().empty());
}

TEST_F(LanguageTest, AKeyIsAFaultAlsoWhenNoTextsCameAtAll) {
    EXPECT_EQ(Language::getText("level_start_goals"), "level_start_goals");
    EXPECT_THAT(faults().take(), testing::ElementsAre(testing::HasSubstr("level_start_goals")));
}

} // namespace
} // namespace skyrowan
