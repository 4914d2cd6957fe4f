#include "game/ads/AdManager.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/app/startup/Assembly.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/rules/farm/FarmVariant.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"

#include <gmock/gmock.h>

namespace {

/// The variants are the process's switches, set before a game begins by a developer, a bot or a test. A test that
/// switches one on leaves the next test of its program the player's game, where they are all off.
class PlayersVariants : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        using namespace skyrowan;
        AdManager::setVariantOn(false);
        LocalAdPartner::script(LocalAdPartner::Answer::Fill);
        MapExtrasVariant::setVariantOn(false);
        BonusLevelConfigWrapper::setVariantOn(false);
        FarmVariant::setOn(false);
        Realms::setShippedRealmsOn(false);
        Frame::setSoundCollectionOn(false);
    }
};

} // namespace

// Every test program starts as the game does: with start-up's steps in the fronts that shell owns.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    skyrowan::installAssembly();
    testing::UnitTest::GetInstance()->listeners().Append(new PlayersVariants);
    return RUN_ALL_TESTS();
}
