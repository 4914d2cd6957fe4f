#include "game/server/Language.h"

#include "foundation/config/MainConfig.h"
#include "support/AssetFiles.h"

namespace skyrowan {
namespace {

class LanguageTest : public OwnPackageTest {
protected:
    LanguageTest() { MainConfig::setLanguage("en"); }

    void load(const std::string& folder, const std::vector<std::string>& codes) {
        int completions = 0;
        MainConfig::configs().set("langPath", folder);
        Language::initialize(callback([&] { ++completions; }), codes);
        step(2);
        EXPECT_EQ(completions, 1);
    }
};

TEST_F(LanguageTest, FillsValuesInOrderAndBreaksLines) {
    EXPECT_EQ(Language::getText("{0}/n", 1), "{0}/n");
    Language::onRespond(R"(<object><data key="k">{0} & {0}/n{1} &#8734;</data></object>)", "en");
    EXPECT_EQ(Language::getText("k", 250, "a/nb"), "250 & {0}\na\nb ∞");
    EXPECT_EQ(Language::getText("k", Value::list({"{1}", 2})), "2 & {0}\n{1} ∞");
    EXPECT_EQ(Language::getText("Got {0}", 3), "Got 3");
    EXPECT_TRUE(faults().empty());
    EXPECT_EQ(Language::getText("no_such_key"), "no_such_key");
    EXPECT_EQ(faults().take().size(), 1u);
}

TEST_F(LanguageTest, LaterFoldersWinAndBadFilesAreSkipped) {
    put("a/localization_en.xml", R"(<object><data key="x">base</data><data key="y">kept</data></object>)");
    put("b/localization_en.xml", R"(<object><data key="x">episode</data></object>)");
    put("b/localization_de.xml", "<object><da");
    put("b/localization_fr.xml", "");
    load("a/", {"en"});
    load("b/", {"de", "en", "fr", "it"});
    load("c/", {});
    EXPECT_EQ(Language::getText("x") + Language::getText("y"), "episodekept");
}

} // namespace
} // namespace skyrowan
