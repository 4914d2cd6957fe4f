/*
 * Builds views from short JSON entries and checks what comes of them: placement, lookup by path,
 * layers, variants, shared records, tweens, lights and clean-up. Most tests go through the
 * fixture's show, which puts a 600 by 600 view on a 600 by 1000 stage, so plain shares of a bound
 * count from 600 and those marked with s from the stage. Tests that need named entries or tween
 * packages call configure first, because views look these up while they are built. Time passes
 * only through wait and step.
 */
#include "engine/display/FrameClip.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/session/Context.h"
#include "game/shell/display/TextFieldConfig.h"
#include "game/shell/views/LightsDecorationsManager.h"
#include "game/shell/views/records/TextUIProperties.h"
#include "game/shell/views/records/TweenUIProperties.h"
#include "game/ui/panels/BoundsGUIHelper.h"
#include "game/ui/views/DialogViewSharingController.h"
#include "game/ui/views/UIUtil.h"
#include "game/ui/views/ViewFixture.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/views/builder/ElementBindings.h"
#include "game/ui/views/builder/ElementKinds.h"
#include "game/ui/views/builder/ElementPicture.h"

namespace skyrowan {
namespace {

using DialogViewTest = ViewFixture;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DialogViewTest, BoundsPlaceSizeAndMirrorAPicture) {
    // A missing or zero side follows from the texture's 2 to 1 shape: width 0.5 is 300, so the
    // height is 150. With an s before or after the number the stage counts, so 0.5s gives y = 500.
    // With right and bottom the point is the far corner: 300 - 120 = 180 and 300 - 60 = 240.
    const std::pair<const char*, const char*> cases[] = {
        {R"("bounds": "0.1,0.2,0.5")", "60,120 300x150"},
        {R"("bounds": "0.1 ; 0.2 ; 0 ; 0.1")", "60,120 120x60"},
        {R"("bounds": "s0,0.5s,s1,s0.1")", "0,500 600x100"},
        {R"("bounds": "0.5,0.5,-0.2,0.1", "align": "right, bottom")", "180,240 120x60"},
        {R"("bounds": {"x": 0.5, "y": 0.5, "width": 0.2, "height": 0.1}, "align": "center,middle")", "240,300 120x60"},
    };
    for (const auto& [keys, expected] : cases) {
        const auto view = show(fmt::format(R"("a": {{"type": "image", "texture": "wide", {}}})", keys));
        EXPECT_EQ(describe(view->getSpriteByName("a")->getBounds(view)), expected) << keys;
    }
    const auto mirrored = show(R"("a": {"type": "image", "texture": "-wide", "bounds": "0,0,0.5,0"})");
    // Mirroring makes the scale negative, yet the picture must still cover the same box and not
    // flip out to the left of its position.
    EXPECT_LT(mirrored->getImageByName("a")->scaleX(), 0);
    EXPECT_EQ(describe(mirrored->getImageByName("a")->bounds()), "0,0 300x150");
}

TEST_F(DialogViewTest, EveryKindIsFoundByItsPath) {
    const auto view = show(R"("group": {"type": "image", "bounds": "0,0,0,0", "children": {
        "button": {"type": "button", "texture": "wide", "bounds": "0,0,0.5,0", "text": {"text": ""}, "children": {
            "title": {"type": "text", "name": "caption", "bounds": "0,0,0.2,0.1"}}},
        "clip": {"type": "movieclip", "textures": ["wide", "unknown", "empty"], "bounds": "0,0,0.1,0"},
        "dragon": {"type": "animation", "atlasName": "empty", "bounds": "0,0,0.1,0.1"},
        "sparks": {"type": "particle", "startPlaying": false, "bounds": "0,0,0.1,0.1"},
        "fade": {"type": "gradient", "bounds": "0,0,0.1695,0.1", "vertices": [{"vertex": 0}, {"vertex": 0.5}, {"vertex": 1}]},
        "untyped": {"children": {"lost": {"type": "image", "bounds": "0,0,1,1"}}},
        "blank": {"type": "button", "bounds": "0,0,1,1"}}})");

    // The seven are group, button, caption, clip, dragon, sparks and fade. The entry without a
    // type is left out together with its child, and so is the button without a texture. The
    // caption is filed under its name and not under its key, title.
    EXPECT_EQ(view->elements().size(), 7u);
    EXPECT_EQ(view->getButtonByName("group.button")->upState()->width(), 300);
    EXPECT_TRUE(view->getTextFieldByName("group.button.caption"));
    EXPECT_EQ(view->getFrameClipByName("group.clip")->numFrames(), 2);
    EXPECT_TRUE(view->getAnimationByName("group.dragon"));
    EXPECT_TRUE(view->getParticleByName("group.sparks"));
    // The gradient is 0.1695 × 600 = 101.7 wide. The width is cut to 101 before the two stretches
    // between three vertices share it, so the second begins at 50.5.
    EXPECT_EQ(view->getSpriteByName("group.fade")->getChildAt(1)->x(), 50.5);
    // Asking for an element as the wrong kind gives nothing, so callers can use these getters as a
    // test of kind.
    EXPECT_FALSE(view->getButtonByName("group.clip"));
    EXPECT_EQ(view->getNameByElement(view->getElementByName("group.dragon")->content()), "group.dragon");
}

TEST_F(DialogViewTest, MistakesInAnEntryAreRefusedByName) {
    // Each faulty entry is paired with a part of the message it must cause. The gradient also
    // lacks bounds, but its single vertex is what gets reported. In the last case the text before
    // the bar names the animation and the text after it the bone.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "blob"})", "Value 'blob' of parameter 'type'"},
        {R"({"type": "image"})", "createImage | Have no <bounds>"},
        {R"({"type": "text", "bounds": "1,1"})", "createTextField | Illegal <bounds>"},
        {R"({"type": "gradient", "vertices": [{}]})", "Wrong count of <vertices>"},
        {R"({"type": "image", "bounds": "0,0,1,1", "tween": {"tweens": [{"type": "x"}]}})", "TweenUIProperties"},
        {R"({"type": "particle", "bounds": "0,0,1,1", "startPlaying": false, "targetAnimationBone": "a|b"})",
         "No target bone animation with name: \"a\""},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { show(fmt::format(R"("a": {})", mistake.first)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST_F(DialogViewTest, LayersCountFromTheParentsOwnPicture) {
    const auto view = show(R"("p": {"type": "image", "texture": "wide", "bounds": "0,0,1,1", "children": {
        "D": {"type": "image", "bounds": "0,0,1,1", "layer": 2}, "A": {"type": "image", "bounds": "0,0,1,1"},
        "C": {"type": "image", "bounds": "0,0,1,1", "layer": 0}, "B": {"type": "image", "bounds": "0,0,1,1"}}})");
    std::vector<std::string> names;
    for (const auto& child : view->getSpriteByName("p")->children()) {
        names.push_back(child->name());
    }
    // Unlayered children go in first, giving "", A, B, where "" is the parent's own picture. C
    // then goes to place 0 + 1 and D to 2 + 1. Without the added one, C would land behind the
    // picture.
    EXPECT_THAT(names, ElementsAre("", "C", "A", "D", "B"));
}

TEST_F(DialogViewTest, RecordsSortByLayerInPlaceWithTheUnlayeredFirst) {
    ElementRecords records;
    for (const char* keys : {R"("name": "a", "layer": 2)", R"("name": "b")", R"("name": "c", "layer": 0)"}) {
        const Value value = Json::parse(fmt::format(R"({{"type": "image", {}}})", keys));
        records.push_back(BaseUIProperties::factoryMethod({.value = value}));
    }
    // A null record must not break the sort; it counts as unlayered and keeps its place ahead of
    // b. Layer 0 is a real layer, so c comes after both.
    records.insert(records.begin() + 1, nullptr);
    DialogUIBuilder::sortOnLayer(records);
    std::vector<std::string> names;
    for (const auto& record : records) {
        names.push_back(record ? record->name : "none");
    }
    EXPECT_THAT(names, ElementsAre("none", "b", "c", "a"));
}

TEST_F(DialogViewTest, AlignmentWordsOutsideTheirAxisMeanTheCentre) {
    // Each row holds a word, its horizontal reading and its vertical one. "left" says nothing
    // about the vertical axis and becomes center there, while "middle" comes back spelled center
    // on both.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"left", "left", "center"}, {"bottom", "center", "bottom"}, {"middle", "center", "center"},
        {"", "center", "center"},   {"right", "right", "center"},   {"top", "center", "top"},
    };
    for (const auto& [word, horizontal, vertical] : cases) {
        EXPECT_EQ(Align::validateHAlign(word), horizontal) << word;
        EXPECT_EQ(Align::validateVAlign(word), vertical) << word;
    }
}

TEST_F(DialogViewTest, ATextStyleFindsItsFormatOnlyWhenTheConfigurationHasIt) {
    configure(Config::DISPLAY_CONFIG, R"({"Title": {"fontSize": 40, "dx": 3}})");
    const auto formatOf = [](const char* name) {
        return getTextConfig(*make<TextUIProperties>(Json::parse(fmt::format(R"({{"configName": "{}"}})", name))));
    };
    ASSERT_TRUE(formatOf("Title"));
    EXPECT_EQ(formatOf("Title")->fontSize, 40);
    EXPECT_EQ(formatOf("Title")->dx, 3);
    // An unknown style and an empty name both give null and not a default format, so callers have
    // to check before they read it.
    EXPECT_FALSE(formatOf("Subtitle"));
    EXPECT_FALSE(formatOf(""));
}

TEST_F(DialogViewTest, OnlyAParticleElementWithASceneHasAParticleAnimation) {
    const auto view = show(R"("emitter": {"type": "particle", "startPlaying": false, "bounds": "0,0,0.1,0.1"},
        "scene": {"type": "particle", "scenePex": "sparksScene", "startPlaying": false, "bounds": "0,0,0.1,0.1"},
        "picture": {"type": "image", "texture": "wide", "bounds": "0,0,0.1,0"})");
    EXPECT_FALSE(getParticleAnimation(*view->getElementByName("emitter")));
    EXPECT_FALSE(getParticleAnimation(*view->getElementByName("picture")));
    const auto* scene = getParticleAnimation(*view->getElementByName("scene"));
    ASSERT_TRUE(scene);
    // The cast brings both pointers to the same base type, so the comparison asks whether they are
    // one object. The scene is the element's content itself and not a copy.
    EXPECT_EQ(static_cast<const DisplayObject*>(scene), view->getElementByName("scene")->content());
}

TEST_F(DialogViewTest, ATextureThatArrivesLateFillsThePictureAtItsBuiltSize) {
    const ElementPicture recipe{"-wideLater", "", {0, 0, 600, 600}, {0, 0, 0.5, 0.25}};
    const auto picture = make<Image>(Texture::empty(1, 1));
    // Stands for the size given at building: 0.5 and 0.25 of a 600 container make 300 by 150. The
    // texture that arrives is 200 by 100, so the picture must be scaled by 1.5 to stay that size.
    resizedImage(*picture, {300, 150}, recipe.bounds);
    const auto arrived = Texture::fromColor(200, 100);
    recipe.updateImageTexture(*picture, arrived);
    EXPECT_EQ(picture->texture(), arrived);
    EXPECT_EQ(describe(picture->getBounds(nullptr)), "0,0 300x150");
    EXPECT_LT(picture->scaleX(), 0) << "the leading dash mirrors it";

    picture->dispose();
    // A texture may come in after its picture was disposed, and must then be ignored and not put
    // into a dead image.
    recipe.updateImageTexture(*picture, Texture::fromColor(10, 10));
    EXPECT_FALSE(picture->texture()) << "a disposed picture stays empty";
}

TEST_F(DialogViewTest, TheMostSpecificVariantWins) {
    const auto resolved = [this](const char* entries, bool isLandscape) {
        configure(Config::POPUPS_CONFIG, entries);
        return DialogView::getCorrectConfigName("V", isLandscape);
    };
    const std::string aspect = "_" + DisplayManager::aspectRatioString();
    // The entries below spell out 16x9, so the test stops here if the stage's shape ever gives
    // another ratio.
    ASSERT_EQ(aspect, "_16x9");
    // A variant for another ratio is passed over, and the plain name comes back even though no
    // such entry exists. From the weakest up, the order is plain, ratio, portrait, then portrait
    // with ratio; landscape skips the portrait ones.
    EXPECT_EQ(resolved(R"({"V_portrait_4x3": {}})", false), "V");
    EXPECT_EQ(resolved(R"({"V": {}, "V_16x9": {}})", false), "V_16x9");
    EXPECT_EQ(resolved(R"({"V_16x9": {}, "V_portrait": {}})", false), "V_portrait");
    EXPECT_EQ(resolved(R"({"V_16x9": {}, "V_portrait": {}})", true), "V_16x9");
    EXPECT_EQ(resolved(R"({"V_portrait": {}, "V_portrait_16x9": {}})", false), "V_portrait_16x9");
    EXPECT_EQ(DialogView::getConfigNameBase("V_portrait_16x9"), "V");
}

TEST_F(DialogViewTest, CopiesAreBuiltAtTheConfiguredSizeFromRawAndBoundEntries) {
    configure(Config::POPUPS_CONFIG, R"({"V": {"name": "V", "width": 0.5, "height": 1, "ignoreRealBounds": true,
        "elements": {"a": {"type": "image", "bounds": "0,0,0,0", "children": {
            "b": {"type": "image", "texture": "wide", "bounds": "-1,0,s1,0"}}}}}})");
    // No view has been made of V yet, so the copy comes from the raw JSON. Its width of s1 is the
    // stage's 600, not the view's 300.
    EXPECT_EQ(UICreateHelper::createElement("V", "a.b")->display()->width(), 600);
    const auto view = make<DialogView>(DialogView::configOf("V"));
    view->setScale(0.5);
    // Making the view has bound the entry, and the copy now shares the very record that the view's
    // element uses.
    EXPECT_EQ(UICreateHelper::createElement("V", "a.b")->properties(), view->getElementByName("a.b")->properties());
    EXPECT_FALSE(UICreateHelper::createElement("V", "a.c"));
    // The copy ignores the view's scale of 0.5: x is -1 × 300 and not -150.
    EXPECT_EQ(UIUtil::getDisplayObjectClone(view->getSpriteByName("a.b"))->x(), -300);
    // A clone of the whole view does keep the scale, so 300 by 600 becomes 150 by 300. The child,
    // which sticks out to the left, does not widen the bounds.
    EXPECT_EQ(describe(view->clone()->bounds()), "0,0 150x300");
}

TEST_F(DialogViewTest, RecordsBoundAheadAreTheOnesAViewTakes) {
    configure(Config::POPUPS_CONFIG, R"({"Ahead": {"width": 0.5, "height": 1, "elements": {
            "a": {"type": "image", "texture": "wide", "bounds": "0,0,0.5,0"}}},
        "Later": {"width": 1, "height": 1, "elements": [{"name": "b", "type": "image", "bounds": "0,0,1,1"}]},
        "Wrong": {"width": 1, "height": 1, "elements": {"c": {"type": "blob"}}},
        "Plain": {"width": 1}})");
    // The family may hold bound entries from elsewhere, so only this test's four names are kept.
    const auto bound = [] {
        std::vector<std::string> names = DialogView::namesWithRecords();
        std::erase_if(names, [](const std::string& name) {
            return name != "Ahead" && name != "Later" && name != "Wrong" && name != "Plain";
        });
        return names;
    };
    EXPECT_THAT(bound(), testing::IsEmpty());

    // Binding ahead passes over an entry with a fault, without elements or not there at all, and
    // throws for none of them. The fault in Wrong comes to light when a view is made of it.
    DialogView::bindRecordsOf({"Ahead", "Wrong", "Plain", "Missing"});
    EXPECT_THAT(bound(), ElementsAre("Ahead")) << "a fault or no elements leave an entry as it was";
    const Value records = DialogView::configOf("Ahead")["elements"];
    const auto view = make<DialogView>(DialogView::configOf("Ahead"));
    // The pointers are equal, so views and configuration share one record, and a change to it
    // would reach every view of that entry.
    EXPECT_EQ(view->getElementByName("a")->properties().get(), records[0].toObject<BaseUIProperties>());
    EXPECT_EQ(describe(view->getImageByName("a")->bounds()), "0,0 150x75");
    EXPECT_THAT([] { make<DialogView>(DialogView::configOf("Wrong")); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Value 'blob' of parameter 'type'")));

    // Making a view binds its entry as well. Here the elements are a list whose items carry their
    // own names, which works like the keyed form.
    make<DialogView>(DialogView::configOf("Later"));
    EXPECT_THAT(bound(), ElementsAre("Ahead", "Later")) << "in the family's order";
    DialogView::bindRecordsOf({"Ahead", "Later"});
    EXPECT_EQ(DialogView::configOf("Ahead")["elements"][0], records[0]) << "what is bound stays";
}

TEST_F(DialogViewTest, AnAlignGroupSpreadsItsVisibleMembers) {
    const auto view = show(R"(
        "b": {"type": "image", "bounds": "0.6,0,0.3,0.1"}, "c": {"type": "image", "bounds": "0.3,0,0.3,0.1", "visible": false},
        "a": {"type": "image", "bounds": "0,0,0.2,0.1", "alignGroup": {"childNames": ["b", "c", "a"], "containerBounds": "0.1,0,0.8"}})");
    view->updateAlignGroup();
    // The container runs from 60 to 540. The visible a (120) and b (180) leave 180 of its 480
    // free, which makes three gaps of 60: a starts at 120 and b at 300. They go by position, not
    // by childNames, and the hidden c takes no room.
    EXPECT_NEAR(view->getSpriteByName("a")->x(), 120, 1e-6);
    EXPECT_NEAR(view->getSpriteByName("b")->x(), 300, 1e-6);
}

TEST_F(DialogViewTest, TheNewestLiveViewAnswersForItsIdAndBounds) {
    const auto elements = R"("a": {"type": "image", "bounds": "0,0,1,1"})";
    const auto keys = R"("id": "x.y::V", "shareBoundsKey": "target",)";
    auto& shared = context().one<DialogViewSharingController>();
    const auto older = show(elements, keys);
    const auto newer = show(elements, keys);
    newer->moveTo(10, 20);
    // The id itself holds a dot, so cutting the path at its first dot would not find the view.
    EXPECT_EQ(shared.getDialogViewElement("x.y::V.a"), newer->getElementByName("a"));

    older->dispose();
    // The older view's disposal must not take away the newer one's entries. Even the disposed view
    // finds the shared target, at the centre of the newer one: 10 + 300 and 20 + 300.
    EXPECT_EQ(older->getTargetPoint("target"), (Point{310, 320}));
    // Initialising again under another id must also give up the old id and the shared key, or
    // lookups would keep finding this view by them.
    newer->initialize(Json::parse(R"({"width": 1, "height": 1})"), "other");
    EXPECT_FALSE(shared.getDialogView("x.y::V"));
    EXPECT_EQ(shared.getDisplayObjectByName("other").get(), newer.get());
    newer->dispose();
    EXPECT_FALSE(shared.getDialogView("other"));
    EXPECT_FALSE(BoundsGUIHelper::getBounds("target"));
}

TEST_F(DialogViewTest, ClipsStartAndEndAsConfigured) {
    const auto view = show(R"(
        "once": {"type": "movieclip", "textures": ["wide", "square"], "fps": 4, "bounds": "0,0,1,1"},
        "late": {"type": "movieclip", "textures": ["wide", "square"], "fps": 4, "bounds": "0,0,1,1", "repeatCount": 3,
                 "delay": 1, "visible": false})");
    // Two frames at 4 per second take 0.5 seconds, so "once" has ended and is no longer found.
    // "late" starts after 1 second and plays three rounds until 2.5; the checks at 0.9, 2.3 and
    // 2.7 fall before, during and after that.
    wait(0.9);
    EXPECT_FALSE(view->getFrameClipByName("once"));
    EXPECT_FALSE(view->getSpriteByName("late")->visible());
    wait(1.4);
    EXPECT_TRUE(view->getSpriteByName("late")->visible());
    EXPECT_TRUE(view->getFrameClipByName("late")->isPlaying());
    wait(0.4);
    EXPECT_FALSE(view->getFrameClipByName("late")->isPlaying());
}

TEST_F(DialogViewTest, TweensPlayWithTheViewOnEventsAndByGroup) {
    configure(Config::ANIMATION_CONFIG, R"({"tweenPackageAnimations": {
        "short": {"tweens": [{"duration": 0.5, "targetProperties": {"alpha": 0}}]},
        "long": {"tweens": [{"duration": 1.2, "targetProperties": {"alpha": 0}}]}}})");
    // The compact form is package|event@dialog%group. Without an event or group a tween starts
    // with activateTweens; the others wait for theirs.
    const auto view = show(R"(
        "now": {"type": "image", "bounds": "0,0,1,1", "tween": "short"},
        "event": {"type": "image", "bounds": "0,0,1,1", "tween": "short|ping"},
        "filtered": {"type": "image", "bounds": "0,0,1,1", "tween": "short|ping@SomeDialog"},
        "grouped": {"type": "image", "bounds": "0,0,1,1", "tween": "long%out, short%out"})");
    const auto faded = [&] {
        std::string names;
        for (const auto& [path, element] : view->elements()) {
            names += element->display()->alpha() == 0 ? path + " " : "";
        }
        return names;
    };
    view->activateTweens();
    wait(0.6);
    EXPECT_EQ(faded(), "now ");
    context().bus().dispatch(EventName{"ping"});
    wait(0.6);
    // "filtered" stays as it was, because the event came without the dialog it asks for.
    EXPECT_EQ(faded(), "event now ");

    std::vector<std::string> ended;
    const auto note = callback([&](std::string group) { ended.push_back(group); });
    // An unknown group gives -1, and the callback is not called, as the empty list further down
    // shows.
    EXPECT_EQ(view->startTweensGroup("unknown", note), -1);
    // The result is the longest duration in the group, 1.2 and not 0.5, and the callback waits for
    // that one too.
    EXPECT_DOUBLE_EQ(view->startTweensGroup("out", note), 1.2);
    wait(1);
    EXPECT_THAT(ended, ElementsAre());
    wait(0.3);
    EXPECT_THAT(ended, ElementsAre("out"));

    view->removeTweens();
    EXPECT_FALSE(context().bus().hasEventListener(EventName{"ping"}));
    // With no tweens left the callback comes at once, so a caller waiting for a group to end does
    // not hang.
    view->startTweensGroup("atOnce", note);
    EXPECT_THAT(ended, ElementsAre("out", "atOnce"));
}

TEST_F(DialogViewTest, AnEntranceEndsAtRestAlsoWhenItsTweensAreFiledTwice) {
    configure(Config::ANIMATION_CONFIG, R"({"tweenPackageAnimations": {
        "in": {"tweens": [{"duration": 0.2, "reverse": true, "targetProperties": {"alpha": 0, "scale": 0.1}}]}}})");
    const auto view = show(R"("a": {"type": "image", "bounds": "0,0,1,1", "tween": "in"})");
    const auto element = view->getSpriteByName("a");
    element->setX(30);
    // Building the view has filed the tweens already. A reversed tween ends at the element's
    // resting state, so the second filing must not take the start values, alpha 0 and scale 0.1,
    // for that state.
    view->initalizeTweens();
    view->activateTweens();
    EXPECT_EQ(element->alpha(), 0);
    wait(0.3);
    EXPECT_EQ(element->alpha(), 1);
    EXPECT_EQ(describe(element->bounds()), "30,0 600x600");
}

TEST_F(DialogViewTest, CompactTextsGiveTweensAndLights) {
    const auto list = make<UIElementTweens>(" , a|e1|e2%g$yes, b$TRUE");
    // The blank item is dropped. Of several events the last one counts, hence e2, and after the
    // dollar sign "TRUE" is accepted in capitals while "yes" counts as false.
    ASSERT_EQ(list->tweens.size(), 2u);
    EXPECT_EQ(list->tweens[0]->eventName + list->tweens[0]->groupName, "e2g");
    EXPECT_FALSE(list->tweens[0]->isOneOff);
    EXPECT_TRUE(list->tweens[1]->isOneOff);

    const auto view = show(R"("a": {"type": "image", "bounds": "0.1,0,0.5,0.5", "lights": ["0.5,,0.25,0,null"]})");
    view->setScale(0.5);
    const auto light = context().one<LightsDecorationsManager>().getLights().at(0).at(0);
    // At half scale the picture starts at x = 30 and measures 150 each way, so the light is at 30
    // + 0.5 × 150 = 105 and 0.25 × 150 = 37.5, rounded to 38. describe serves only to round here,
    // with the light's scale in the width's place.
    EXPECT_EQ(describe({light->x, light->y, light->scale, 0}), "105,38 1x0");
    view->setVisible(false);
    EXPECT_TRUE(context().one<LightsDecorationsManager>().getLights().empty());
}

TEST_F(DialogViewTest, ADisposedViewLeavesNothingBehind) {
    configure(Config::ANIMATION_CONFIG, R"({"tweenPackageAnimations": {
        "spin": {"repeatCount": 0, "tweens": [{"duration": 1, "targetProperties": {"rotation": 90}}]}}})");
    // A view may also go before its tweens ever start.
    const auto showAndDispose = [this](bool startsTweens) {
        // The entry holds much that could outlive the view: a tween waiting for an event, a clip
        // still in its delay of 9, a light, an id and a shared bounds key.
        const auto view = show(R"(
            "a": {"type": "button", "texture": "wide", "bounds": "0,0,1,0", "selectable": true, "tween": "spin, spin|ping",
                  "stateAnimationProperties": [{"states": ["up"], "repeatCount": 0, "endDuration": 1,
                                                "startProperties": {"alpha": 1}, "endProperties": {"alpha": 0}}]},
            "b": {"type": "movieclip", "textures": ["wide"], "repeatCount": 2, "delay": 9, "bounds": "0,0,1,1"},
            "c": {"type": "animation", "atlasName": "empty", "bounds": "0,0,1,1", "lights": ["0,0"], "loadingProperties": {}})",
                               R"("id": "V", "shareBoundsKey": "k",)");
        if (startsTweens) {
            view->activateTweens();
        }
        step(2);
        view->removeFromParent(true);
    };
    for (const bool startsTweens : {true, false}) {
        // The first round creates whatever stays for good, so that the counts around the second
        // show only what a view leaves behind.
        showAndDispose(startsTweens);
        step(2);
        const auto before = Counted::liveCountByClass();
        showAndDispose(startsTweens);
        step(2);
        EXPECT_EQ(Counted::liveCountByClass(), before) << startsTweens;
    }
}

} // namespace
} // namespace skyrowan
