#include "foundation/records/SerializableObject.h"
#include "game/realms/EEManager.h"
#include "game/realms/ExtraEpisodesCarousele.h"
#include "game/realms/RealmFixture.h"
#include "game/records/save/RealmContract.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"

namespace skyrowan {
namespace {

/// Three local realms of their own priorities, made from the shipped one: the next offered after a won realm is the
/// one after it by priority, whatever the order of the configuration.
class RealmPriorityTest : public RealmFixture {
protected:
    void SetUp() override {
        launchAt(11);
        EEManager& manager = EEManager::instance();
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

} // namespace
} // namespace skyrowan
