/*
 * Puts animations into hidden layout blocks and lets starters reveal and play them after the
 * delays of a configuration entry. The first test reads the name of the playing animation every
 * half second; the second compares what a completion callback does to a start that is still
 * pending.
 */
#include "AnimationFixture.h"
#include "game/animation/actions/BaseStarter.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/views/records/TweenUIProperties.h"

namespace skyrowan {
namespace {

class StarterTest : public AnimationFixture {
protected:
    // The block starts hidden, so its visibility later tells whether the starter really acted.
    Ref<LayoutBlock> blockWith(DisplayObject* element) {
        const auto block = make<LayoutBlock>(100, 100);
        block->addElement(element);
        block->setVisible(false);
        root().addChild(block);
        return block;
    }
};

TEST_F(StarterTest, LoadsAWaitingAnimationAndPlaysItsList) {
    // A count of 2 ends in idle after the list, while 0 keeps the last name playing through all
    // readings. Without a count the single name plays once.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"animationName": "wave, bow", "repeatCount": 2})", "wave wave bow bow idle "},
        {R"({"animationName": "wave, bow", "repeatCount": 0})", "wave wave bow bow bow "},
        {R"({"animationName": "bow"})", "bow idle idle idle idle "},
    };
    for (const auto& [entry, expected] : cases) {
        // Has to come before create(), so that the animation is made without its assets and the
        // starter has something to wait for.
        AnimationCreateHelper::setWaitForAssetsNames(true);
        const Ref<SkeletalAnimation> animation = as<SkeletalAnimation>(create("skelva", "figure"));
        const auto block = blockWith(animation);
        // The starter's reference is dropped at once and it still does its work, so a caller need
        // not keep it.
        make<BoneAnimationStarter>(block, make<TweenBoneAnimationUIProperties>(Json::parse(entry)));
        // Places the readings at 0.25, 0.75, 1.25 s and so on, clear of the half-second marks.
        wait(0.25);
        std::string played;
        for (int half = 0; half < 5; ++half) {
            played += animation->playingAnimationName() + " ";
            wait(0.5);
        }
        EXPECT_EQ(played, expected) << entry;
        EXPECT_TRUE(block->visible());
    }
}

TEST_F(StarterTest, ACallbackBeforeTheActionSpoilsItUnlessRestartable) {
    const auto entry = make<TweenParticlesUIProperties>(Json::parse(R"({"delay": 1, "callbackDelay": 0.5})"));
    const auto kept = blockWith(make<ParticleBasedAnimation>());
    const auto spent = blockWith(make<ParticleBasedAnimation>());
    // A bare animation outside any block cannot be started, and its callback runs at once so that
    // nobody waits for it.
    make<ParticlesStarter>(make<ParticleBasedAnimation>(), entry, noting("refused"));
    make<ParticlesStarter>(kept, entry, noting("kept"));
    // The callback comes at 0.5 s and the action is due at 1 s. With the last flags false the
    // callback uses the starter up, so this block stays hidden; the one above is still revealed.
    make<ParticlesStarter>(spent, entry, noting("spent"), false, false);
    EXPECT_EQ(heard, "refused ");
    wait(1.1);
    EXPECT_EQ(heard, "refused kept spent ");
    EXPECT_TRUE(kept->visible());
    EXPECT_FALSE(spent->visible());
}

} // namespace
} // namespace skyrowan
