/*
 * Plays particle effects written as small XML texts and checks when they emit, where they emit and
 * when they report their end. The fixture registers the texture, writes a scene file and starts
 * loading it before each test body runs, so a test may call play() on a scene that is not loaded
 * yet. One emitter definition serves both the scene and the single-emitter animations. Completion
 * callbacks append their names to a shared string, which therefore records the order of the ends
 * as well as their number.
 */
#include "AnimationFixture.h"
#include "engine/core/Xml.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/animation/particles/ParticleAnimationSceneController.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/shell/views/records/ParticleUIProperties.h"

namespace skyrowan {
namespace {

// The life span of 0.8 s decides how long a single burst lasts, and the size of 30 is checked
// after loading.
constexpr const char* EMITTER = R"(<particleEmitterConfig><texture name="spark.png"/>
    <particleLifeSpan value="0.8"/><startParticleSize value="30"/></particleEmitterConfig>)";

class ParticleAnimationTest : public AnimationFixture {
protected:
    ParticleAnimationTest() {
        DisplayManager::addTexture("spark", Texture::fromColor(4, 4));
        // A game keeps a scene's description once read, and its emitters' definitions in the store of the game that
        // read it: each run of a test has a scene of a name of its own, so that it is read into this run's store.
        static int runs = 0;
        const std::string name =
            fmt::format("{}{}", testing::UnitTest::GetInstance()->current_test_info()->name(), ++runs);
        // One system placed by two emitters becomes two children of the scene. The file has to
        // exist before init() asks for it by name.
        put("particles/" + name + ".pex",
            fmt::format(R"(<scene><particlesystem name="sparks"><particleemitter x="0" y="0"/>
            <particleemitter x="40" y="-10"/>{}</particlesystem></scene>)",
                        EMITTER));
        root().addChild(scene);
        scene->init(name);
    }

    // Unwraps the sprite that holds each system. The reference is good only while the scene keeps
    // that child, so ask again after reload() instead of storing it.
    ParticleSystem& system(int index) const {
        return *Ref(as<ParticleSystem>(Ref(as<Sprite>(scene->getChildAt(index)))->getChildAt(0)));
    }

    Ref<ParticleAnimationScene> scene = make<ParticleAnimationScene>();
};

TEST_F(ParticleAnimationTest, ASceneAskedEarlyPlaysWhenLoadedAndMovesOnlyItsEmission) {
    scene->play();
    wait(0.2);
    ASSERT_EQ(scene->numChildren(), 2);
    EXPECT_GT(system(0).numParticles(), 0);
    // Half of the 30 in the definition.
    EXPECT_EQ(system(0).startSize(), 15);

    const auto leader = make<Sprite>();
    root().addChild(leader);
    leader->moveTo(100, 50);
    scene->followTheDisplayObject(leader);
    step();
    // The leader at (100, 50) plus the emitter's own (40, -10) gives (140, 40). That is the
    // emitter placed second in the file, so child 0 is not the first one.
    EXPECT_EQ(system(0).localToGlobal({system(0).emitterX(), system(0).emitterY()}), (Point{140, 40}));
    // The scene itself stays at the origin: following shifts the point of emission, and particles
    // already in the air are not dragged along.
    EXPECT_EQ(scene->localToGlobal({}), Point{});

    scene->reload();
    // Reloading replaces the systems; adding to them would give four.
    EXPECT_EQ(scene->numChildren(), 2);
    EXPECT_TRUE(system(1).isEmitting());
}

TEST_F(ParticleAnimationTest, TheControllerRepeatsAndEndsWithTheScene) {
    const auto properties = make<ParticleUIProperties>();
    properties->startPlaying = false;
    properties->startDelay = 1;
    properties->duration = 2;
    properties->repeatDelay = 1;
    properties->repeatCount = 1;
    const std::size_t idleClock = Clock::main().size();
    ParticleAnimationSceneController::prepare(scene, properties);
    // Moves the readings to the middle of each second, away from the moments at which the state
    // changes.
    wait(0.5);
    for (int second = 0; second < 8; ++second) {
        heard += scene->playing() ? "#" : ".";
        wait(1);
    }
    // Silent until 1 s, playing until 3, pausing until 4, playing until 6, then quiet. A repeat
    // count of 1 thus means one further run after the first.
    EXPECT_EQ(heard, ".##.##..");

    ParticleAnimationSceneController::prepare(scene, make<ParticleUIProperties>());
    scene->dispose();
    // Disposing the scene under a fresh controller must also take what the controller put on the
    // clock, or each closed scene would leave an entry running.
    EXPECT_EQ(Clock::main().size(), idleClock);
}

TEST_F(ParticleAnimationTest, ASimpleAnimationLastsOneLifespanAndAnEmptyOneStillEnds) {
    DisplayManager::addXml("burst", Xml::parse(EMITTER));
    // A scene's file places several emitters, and this animation plays one: it shows nothing, and still ends.
    DisplayManager::addXml("twoSparks", Xml::parse(fmt::format(
                                            R"(<scene><particlesystem name="sparks"><particleemitter x="0" y="0"/>
            <particleemitter x="40" y="-10"/>{}</particlesystem></scene>)",
                                            EMITTER)));
    // No duration is set on this one, so its length comes from the life span: still playing at 0.7
    // s, over at 0.9 s.
    const auto burst = make<SimpleParticleAnimation>("burst", "spark");
    const auto empty = make<SimpleParticleAnimation>("missing", "spark");
    const auto ofScene = make<SimpleParticleAnimation>("twoSparks", "spark");
    burst->setOnComplete(noting("burst"));
    empty->setOnComplete(noting("empty"));
    ofScene->setOnComplete(noting("scene"));
    // An animation that has nothing to show has no life span to go by, so its end comes from the
    // duration given here.
    empty->setDuration(0.5);
    ofScene->setDuration(1);
    burst->play();
    empty->play();
    ofScene->play();
    wait(0.7);
    EXPECT_TRUE(burst->playing());
    const auto* shown = as<ParticleSystem>(ofScene->getChildAt(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->numParticles(), 0);
    EXPECT_TRUE(shown->isAtRest());
    wait(0.2);
    EXPECT_FALSE(burst->playing());
    wait(0.2);
    // The ends come at 0.5, 0.8 and 1 s, not in the order of the play() calls.
    EXPECT_EQ(heard, "empty burst scene ");
}

} // namespace
} // namespace skyrowan
