#include "engine/core/Json.h"
#include "engine/core/Xml.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/display/ScreenParticlesController.h"
#include "game/shell/states/StateView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// The shipped game gives no screen an effect of its own; these put one on the map and the level's screen.
class ScreenParticlesTest : public HarnessTest {
protected:
    ScreenParticlesTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 640, .height = 1136}}) {
        launchAtLevel(5);
        await("the map", [] { return MobileRoot::currentStateID() == "Lobby"; });
    }

    // The controller outlives the game; what a test left running goes with the game.
    ~ScreenParticlesTest() override { ScreenParticlesController::stopCurrent(); }

    static Value effects() { return Config::getAnimationConfig("ScreenParticles"); }

    static void give(const std::string& stateId, std::string_view record) {
        effects().set(stateId, Json::parse(record));
    }

    /// The particle systems that stand on the current screen's view itself.
    static std::vector<ParticleSystem*> effectsOnScreen() {
        std::vector<ParticleSystem*> found;
        if (StateView* view = MobileRoot::instance().getCurrentStateView()) {
            for (int index = 0; index < view->numChildren(); ++index) {
                if (auto* effect = as<ParticleSystem>(view->getChildAt(index))) {
                    found.push_back(effect);
                }
            }
        }
        return found;
    }

    /// The one effect over the current screen, or null.
    static ParticleSystem* shownEffect() {
        const auto found = effectsOnScreen();
        EXPECT_LE(found.size(), 1U);
        return found.empty() ? nullptr : found.back();
    }
};

TEST_F(ScreenParticlesTest, TheShippedGameHasNoEffectOverTheMap) {
    EXPECT_TRUE(effects().members().empty());
    EXPECT_EQ(shownEffect(), nullptr);
}

TEST_F(ScreenParticlesTest, AStatesEffectStandsOnTopOfItsViewWhereItsSharesOfTheStagePutIt) {
    give("Lobby", R"({"pexName": "markerSparkles", "textureName": "fxSpark", "x": 0.5, "y": 0, "width": 1})");
    ScreenParticlesController::startCurrent();
    ParticleSystem* effect = shownEffect();
    ASSERT_NE(effect, nullptr);
    StateView* map = MobileRoot::instance().getCurrentStateView();
    EXPECT_EQ(map->getChildAt(map->numChildren() - 1), effect);
    EXPECT_DOUBLE_EQ(effect->x(), 320);
    EXPECT_DOUBLE_EQ(effect->y(), 0);
    EXPECT_DOUBLE_EQ(effect->config().sourceX.variance, 640);
    EXPECT_TRUE(effect->isEmitting());
    EXPECT_FALSE(effect->touchable());
    wait(1);
    EXPECT_GT(effect->numParticles(), 0);

    // A turn of the phone places it again from the record as it is then; its spread stays where none is given.
    give("Lobby", R"({"pexName": "markerSparkles", "textureName": "fxSpark", "x": 0.25, "y": 0.5})");
    context().bus().dispatch(GameEvents::ORIENTATION_CHANGED);
    EXPECT_EQ(shownEffect(), effect);
    EXPECT_DOUBLE_EQ(effect->x(), 160);
    EXPECT_DOUBLE_EQ(effect->y(), 568);
    EXPECT_DOUBLE_EQ(effect->config().sourceX.variance, 640);

    // Starting it again leaves one effect, not two, again on top.
    ScreenParticlesController::startCurrent();
    EXPECT_EQ(effectsOnScreen().size(), 1U);
    EXPECT_EQ(map->getChildAt(map->numChildren() - 1), shownEffect());
}

TEST_F(ScreenParticlesTest, ARecordWithoutAnEmitterOrATextureThatIsThereShowsNothing) {
    for (const char* record : {R"({"pexName": "markerSparkles"})", R"({"textureName": "fxSpark"})",
                               R"({"pexName": "noSuchEmitter", "textureName": "fxSpark"})",
                               R"({"pexName": "markerSparkles", "textureName": "noSuchTexture"})"}) {
        give("Lobby", record);
        ScreenParticlesController::startCurrent();
        EXPECT_EQ(shownEffect(), nullptr) << record;
    }
    // Nor does a turn of the phone bring one.
    context().bus().dispatch(GameEvents::ORIENTATION_CHANGED);
    EXPECT_EQ(shownEffect(), nullptr);

    // A scene places several emitters, but a screen's effect is one emitter: it shows nothing, and the map plays on
    // at rest.
    DisplayManager::addXml("twoSparks", Xml::parse(R"(<scene><particlesystem name="markerSparkles">
        <particleemitter x="0" y="0"/><particleemitter x="40" y="-10"/></particlesystem></scene>)"));
    give("Lobby", R"({"pexName": "twoSparks", "textureName": "fxSpark"})");
    ScreenParticlesController::startCurrent();
    const ParticleSystem* effect = shownEffect();
    wait(1);
    EXPECT_EQ(MobileRoot::currentStateID(), "Lobby");
    EXPECT_TRUE(!effect || (effect->numParticles() == 0 && effect->isAtRest()));
}

TEST_F(ScreenParticlesTest, TheMapsEffectGoesWhenALevelStartsAndTheLevelsComesWithItsScreen) {
    give("Lobby", R"({"pexName": "markerSparkles", "textureName": "fxSpark", "x": 0.5})");
    give("game", R"({"pexName": "markerSparkles", "textureName": "fxSpark", "x": 0.5, "y": 1})");
    ScreenParticlesController::startCurrent();
    const Ref<ParticleSystem> onMap = shownEffect();
    ASSERT_NE(onMap, nullptr);
    enterLevel(5);
    await("the level", [] { return MobileRoot::currentStateID() == "game"; });
    EXPECT_EQ(onMap->parent(), nullptr);
    const Ref<ParticleSystem> onLevel = shownEffect();
    ASSERT_NE(onLevel, nullptr);
    EXPECT_DOUBLE_EQ(onLevel->y(), 1136);

    // The splash locker of the way back takes it off, and the map's comes back with the map.
    MobileRoot::instance().endGame();
    await("the map", [] { return MobileRoot::currentStateID() == "Lobby"; });
    EXPECT_EQ(onLevel->parent(), nullptr);
    await("the map's effect", [] { return !effectsOnScreen().empty(); });
    EXPECT_NE(shownEffect(), onMap.get());
    ScreenParticlesController::stopCurrent();
    EXPECT_EQ(shownEffect(), nullptr);
}

} // namespace
} // namespace skyrowan
