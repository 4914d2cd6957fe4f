#include "foundation/records/SerializableObject.h"
#include "game/console/ConsoleWrapper.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/realms/RealmFixture.h"
#include "game/realms/managers/EEManager.h"
#include "game/records/save/RealmContract.h"
#include "game/session/Context.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"

namespace skyrowan {
namespace {

/// Three local realms of their own priorities, made from the shipped one: the next offered after a won realm is the
/// one after it by priority, whatever the order of the configuration.
class RealmPriorityTest : public RealmFixture {
protected:
    RealmPriorityTest() : RealmFixture({.boot = Boot::Nothing, .debugSection = Value::map({{"console", true}})}) {}

    void SetUp() override {
        launchAt(11);
        EEManager& manager = context().one<EEManager>();
        const auto shipped = manager.getEpisodeByKey("EE1");
        ASSERT_TRUE(shipped && shipped->settings);
        const Ref<ExtraEpisodeSettings> settings = shipped->settings;
        const Value entry = Value::map({{"isEnabled", true}, {"alias", "Orchard"}, {"trackLevelBase", 1000}});
        manager.setup(Value::map({{"EE1", entry}, {"EE2", entry}, {"EE3", entry}}));
        for (const auto& [key, priority] : {std::pair{"EE1", 1}, {"EE2", 5}, {"EE3", 9}}) {
            const auto own = make<ExtraEpisodeSettings>(SerializableObject::copyObject(Value(settings)));
            own->priority = priority;
            manager.applySettings(key, own);
        }
        ExtraEpisodesCarousele::resetCaches();
    }

    void TearDown() override {
        ExtraEpisodesCarousele::setPickMode(ExtraEpisodesCarousele::CAROUSELE_INTERVALS_CONTINUOUS);
        ExtraEpisodesCarousele::resetCaches();
        RealmFixture::TearDown();
    }

    static std::string nextAfter(const std::string& won) {
        const auto record = make<RealmContract>();
        record->key = won;
        const auto next = ExtraEpisodesCarousele::getNextExtraEpisode(record, 11, true);
        return next ? next->key : std::string();
    }
};

TEST_F(RealmPriorityTest, AWonRealmIsFollowedByTheNextByPriority) {
    // The configuration lists them from the lowest priority up.
    EXPECT_EQ(nextAfter("EE3"), "EE2");
    EXPECT_EQ(nextAfter("EE2"), "EE1");
    EXPECT_EQ(nextAfter("EE1"), "EE3") << "after the lowest the highest comes again";
    EXPECT_EQ(ExtraEpisodesCarousele::getNextExtraEpisode(nullptr, 11)->key, "EE3") << "a new player starts highest";
}

// The carousel's two pass modes had no caller: the console chooses them.
TEST_F(RealmPriorityTest, TheConsoleSwitchesTheCarouselToItsPassModes) {
    const auto nextIn = [](const char* mode) {
        EXPECT_TRUE(ConsoleWrapper::runCommand(std::string("/carouselMode ") + mode)) << mode;
        std::vector<std::string> keys;
        for (const char* won : {"EE3", "EE2", "EE1"}) {
            keys.push_back(nextAfter(won));
        }
        return keys;
    };
    EXPECT_THAT(nextIn("continuous"), testing::ElementsAre("EE2", "EE1", "EE3"));
    EXPECT_EQ(ExtraEpisodesCarousele::pickMode(), ExtraEpisodesCarousele::CAROUSELE_INTERVALS_CONTINUOUS);
    // By the stretch of levels that the player stands in, whichever realm was won: all three realms' stretches start
    // alike, and the last of them by priority is the current one at level 11.
    EXPECT_THAT(nextIn("pass"), testing::ElementsAre("EE1", "EE1", "EE1"));
    EXPECT_EQ(ExtraEpisodesCarousele::pickMode(), ExtraEpisodesCarousele::CAROUSELE_INTERVALS_PASS);
    EXPECT_THAT(nextIn("passContinuous"), testing::ElementsAre("EE2", "EE1", "EE3"));
    EXPECT_EQ(ExtraEpisodesCarousele::pickMode(), ExtraEpisodesCarousele::CAROUSELE_INTERVALS_PASS_CONTINUOUS);
    ConsoleWrapper::runCommand("/carouselMode sideways");
    EXPECT_EQ(ExtraEpisodesCarousele::pickMode(), ExtraEpisodesCarousele::CAROUSELE_INTERVALS_PASS_CONTINUOUS)
        << "an unknown mode is refused";
}

} // namespace
} // namespace skyrowan
