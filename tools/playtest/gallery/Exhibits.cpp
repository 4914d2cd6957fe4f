#include "playtest/gallery/Exhibits.h"
#include "game/session/Context.h"
#include "playtest/gallery/AdExhibits.h"
#include "playtest/gallery/FriendsExhibits.h"
#include "playtest/gallery/MapExhibits.h"
#include "playtest/gallery/MapExtrasExhibits.h"
#include "playtest/gallery/SocialExhibits.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Files.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/services/ExpansionFiles.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/time/TimeUtil.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/preloader/Splash.h"
#include "game/app/startup/PlayerNotices.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/map/markers/NodeView.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UserLivesController.h"
#include "game/realms/dialogs/AESAnnouncement.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeReward.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"
#include "game/realms/dialogs/WaitForEpisodeInviteDialog.h"
#include "game/realms/managers/EESManager.h"
#include "game/records/levels/TaskFlags.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/boosters/BoosterDestroyItemMobile.h"
#include "game/rules/boosters/BoosterLineDestroyerMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/bosses/BossActions.h"
#include "game/rules/farm/HelperUnlockPopup.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/shell/texts/Language.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/TutorialGuide.h"
#include "playtest/design/CampaignRules.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/PlainLevel.h"
#include "playtest/gallery/BonusExhibits.h"
#include "playtest/gallery/FarmExhibits.h"
#include "playtest/gallery/JigsawExhibits.h"
#include "playtest/gallery/OfferExhibits.h"

#include <cmath>

namespace skyrowan {
namespace {

/// Where the orchard is open, and the realms' buttons stand beside the map.
constexpr int REALMS_LEVEL_ID = 11;
constexpr int REALMS_EPISODE_ID = 2;

using enum Exhibit::Place;

/// The player has come this far.
constexpr int LEVEL_ID = 5;
constexpr double SETTLING_SECONDS = 2;

void awaitDialog(Driver& game, std::string_view name) {
    game.await(name, [name] { return Bot::readyDialog() && Bot::readyDialog()->name() == name; });
}

void goTo(Exhibit::Place place, Driver& game) {
    if (place == Launch) {
        return;
    }
    if (place == Map) {
        game.launchAtLevel(LEVEL_ID);
        game.wait(SETTLING_SECONDS);
        context().get<Dialogs>().hideAllDialogs(true);
        return;
    }
    game.launchIntoLevel(LEVEL_ID);
    if (place == Level) {
        game.await("the first turn",
                   [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
        game.wait(SETTLING_SECONDS);
        // The level's tutorial step has an exhibit of its own, and would darken the others.
        TutorialGuide guide(game, true);
        game.waitUntil([&guide] { return !guide.act() && !context().one<TutorialMobile>().isActive(); });
    }
}

void awaitTutorialStep(Driver& game) {
    game.await("the level's tutorial step", [] { return context().one<TutorialMobile>().isActive(); });
}

/// A step of the first level's tutorial once it shows, the steps before it passed as its hand shows.
template <int STEP_ID>
void showFirstLevelStep(Driver& game) {
    // A new player's save, which has not won the first level.
    game.launch();
    game.await("the first screen", [] { return MobileRoot::isReady() && !context().get<Dialogs>().isLocked(); });
    context().get<Dialogs>().hideAllDialogs(true);
    game.enterLevel(1);
    TutorialGuide guide(game, false);
    game.await("the first level's tutorial step", [&guide] {
        const TutorialMobile& tutorial = context().one<TutorialMobile>();
        if (tutorial.isActive() && tutorial.currentStepId() == STEP_ID) {
            return TutorialGuide::isStepShown();
        }
        guide.act();
        return false;
    });
    game.wait(SETTLING_SECONDS);
}

/// The level that introduces the first helper.
constexpr int HELPER_LEVEL_ID = 3;

/// The dragon speaks its hints once it has been introduced.
void showHelperTutorialStep(Driver& game) {
    game.launchIntoLevel(HELPER_LEVEL_ID);
    awaitDialog(game, "HelperUnlockPopup");
    Bot::readyDialog()->closeDialog();
    game.await("the level's tutorial step", [] {
        const TutorialMobile& tutorial = context().one<TutorialMobile>();
        return tutorial.isActive() && tutorial.visible() && !context().get<Dialogs>().currentDialog();
    });
    game.wait(SETTLING_SECONDS);
}

void tapPanel(Driver& game, const std::string& panel) {
    game.tap(Search(game.find<StateView>()->panels()->getPanelView(panel)).topmost<Button>());
}

void tapSettings(Driver& game) {
    tapPanel(game, "SettingsPanel");
}

constexpr auto GAME_SETTINGS = "configs/android/gameConfigs/gameSettingsConfig.json";

/// The top of the map, where the islands end, dragged there as a player in the last episode would.
void showMapEnd(Driver& game) {
    // Only a map whose window holds the top episode has its end, so the player stands in the last episode.
    const auto text = game.host().files().read(GAME_SETTINGS);
    const Value lastLevels = text ? Json::parse(*text)["episodeLevels"] : Value();
    const int episodes = static_cast<int>(lastLevels.size());
    if (episodes == 0) {
        throw Error("{} lists no episodes.", GAME_SETTINGS);
    }
    game.launchAtLevel(episodes > 1 ? lastLevels[episodes - 2].toInt() + 1 : 1, episodes);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    // However many episodes the map has, drag on until the map rests at the top of its world. A drag
    // can also stand still while a background loads, so a still drag alone does not mean the end.
    constexpr int MOST_DRAGS = 400;
    const auto atTop = [] {
        MapStateView* view = MapStateView::shown();
        EpisodeView* map = view ? view->currentEpisodeView() : nullptr;
        return !map || map->specificContainer()->y() >= -map->worldBounds().y;
    };
    for (int drag = 0; drag < MOST_DRAGS && !atTop(); ++drag) {
        game.drag({width / 2, height * 0.2}, {width / 2, height * 0.8});
        game.wait(0.5);
    }
    game.wait(3);
}

/// The sheet of the kit, in the middle of the screen.
void showKit(Driver& game) {
    const auto kit = make<DialogView>(Config::getPopupsConfig("ElementKit"));
    kit->moveTo((game.stage().stageWidth() - kit->width()) / 2, (game.stage().stageHeight() - kit->height()) / 2);
    kit->initalizeTweens();
    kit->activateTweens();
    game.root().addChild(kit);
}

/// The dialog of the node of levels 15 and 16, opened from the map as the player opens the next level.
void showNodeDialog(Driver& game) {
    constexpr int NODE_LEVEL_ID = 15;
    constexpr int NODE_EPISODE_ID = 3;
    game.launchAtLevel(NODE_LEVEL_ID, NODE_EPISODE_ID);
    game.wait(SETTLING_SECONDS);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(SETTLING_SECONDS);
    tapPanel(game, "NodeInfoLabelPanel");
}

/// Covers the stage with one colour, as the ground of a sheet of pictures, and tells the stage's size.
Point coverStage(Driver& game, std::uint32_t colour) {
    const Point size{game.stage().stageWidth(), game.stage().stageHeight()};
    game.stage().addChild(make<Quad>(size.x, size.y, colour));
    return size;
}

/// A node of levels in one of its looks: the state that the map gives it, and how much of it is won.
struct NodeLook {
    NodeState state;
    /// With the player at level 5, these are won, half won or not yet won.
    const char* levels;
    bool playsItsPass = false;
};

constexpr NodeLook NODE_LOOKS[] = {
    {NodeState::New, "[15, 16]"},          {NodeState::Disabled, "[15, 16]"}, {NodeState::Current, "[5, 6]"},
    {NodeState::Current, "[4, 5]"},        {NodeState::Current, "[2, 3]"},    {NodeState::Previous, "[2, 3]"},
    {NodeState::Previous, "[2, 3]", true}, {NodeState::Passed, "[2, 3]"},
};

/// The map's node in every look, in rows on a sheet: new, disabled, current with none, half and all of its levels won,
/// just completed before and after its pass, and passed.
void showNodeLooks(Driver& game) {
    constexpr int COLUMNS = 3;
    constexpr double NODE_WIDTH = 150;
    const auto [width, height] = coverStage(game, 0xfff4dc);
    const double column = width / COLUMNS;
    const double row = height / 3.2;
    const double scale = column / NODE_WIDTH * 0.9;
    std::vector<Ref<NodeView>> nodes;
    for (std::size_t index = 0; index < std::size(NODE_LOOKS); ++index) {
        const NodeLook& look = NODE_LOOKS[index];
        const auto view = make<DialogView>(DialogView::configOf("MapNode"));
        view->setScale(scale);
        view->moveTo(column * (static_cast<double>(index % COLUMNS) + 0.5),
                     row * (static_cast<double>(index / COLUMNS) + 0.6));
        game.stage().addChild(view);
        view->initalizeTweens();
        view->activateTweens();
        const auto data = make<NodeData>(Json::parse(fmt::format(
            R"({{"id": "look{}", "type": "levels", "viewName": "MapNode", "levels": {}}})", index, look.levels)));
        const auto node = make<NodeView>(data, view, look.state);
        if (look.playsItsPass) {
            node->playPassedAnimation();
        }
        nodes.push_back(node);
    }
    game.wait(1);
}

/// Rests the mouse on the settings button, which is given a tooltip for the purpose: no shipped view has one yet.
void hoverSettings(Driver& game) {
    const Ref<Button> button =
        Search(game.find<StateView>()->panels()->getPanelView("SettingsPanel")).topmost<Button>();
    context().one<TooltipManager>().addTooltip(make<TooltipProperties>(Value::map({{"msg", "popup_settings_title"}})),
                                               button);
    const Point centre = button->getBounds(nullptr).center();
    game.display().touch(TouchPhase::Hover, centre.x, centre.y);
}

/// Rests the mouse on the orange dragon, whom the level does not charge: her frozen slot says why.
void hoverRestingDragon(Driver& game) {
    const Ref<DialogView> panel = game.find<StateView>()->panels()->getPanelView("GameHelpersPanel");
    const Ref<DisplayObject> slot =
        panel ? panel->getDisplayByName("helpers.helperSlot_0.touchableContainer") : nullptr;
    if (!slot) {
        return;
    }
    game.wait(2);
    const Point centre = slot->getBounds(nullptr).center();
    game.display().touch(TouchPhase::Hover, centre.x, centre.y);
}

/// A boss level that charges the orange dragon while the violet one, owned since level 61, rests.
constexpr int CHOSEN_DRAGON_LEVEL_ID = 76;
constexpr int CHOSEN_DRAGON_EPISODE_ID = 9;

/// The node dialog of a level marks the card of the dragon that it charges, beside an owned one that rests there.
void showChosenDragonCard(Driver& game) {
    game.launchAtLevel(CHOSEN_DRAGON_LEVEL_ID, CHOSEN_DRAGON_EPISODE_ID);
    game.wait(SETTLING_SECONDS);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(SETTLING_SECONDS);
    tapPanel(game, "NodeInfoLabelPanel");
}

void askToGoOn(bool fromExitButton, bool fromTimeBomb, bool fromGingerman) {
    LevelFailedIngameMobile::initInfo(nullptr, fromExitButton, fromTimeBomb, fromGingerman);
}

void spendLastMove(Driver& game) {
    Main::userModel()->setMoves(1);
    Bot bot(game, Bot::Style::Random, 1);
    game.await("a move", [&bot] { return bot.tryMove(); });
}

void lose(Driver& game) {
    spendLastMove(game);
    awaitDialog(game, "LevelFailedIngameMobile");
    Bot::readyDialog()->closeDialog();
}

/// A skeleton in each of its states, in rows, and in each of its skins, in columns.
struct CastSheet {
    const char* skeleton;
    const char* atlas;
    std::vector<std::string> skins;
    std::vector<std::string> states;
    double scale;
    /// Where the skeleton stands in its box.
    double originX;
    double originY;
};

void showCast(Driver& game, const CastSheet& sheet) {
    constexpr double MARGIN = 20;
    const auto [width, height] = coverStage(game, 0xfff4dc);
    const double column = (width - 2 * MARGIN) / static_cast<double>(sheet.skins.size());
    const double row = (height - 2 * MARGIN) / static_cast<double>(sheet.states.size());
    for (size_t y = 0; y < sheet.states.size(); ++y) {
        for (size_t x = 0; x < sheet.skins.size(); ++x) {
            const auto animation = AnimationCreateHelper::createAnimation(Value::map(
                {{"animationType", "skelva"}, {"skeletonName", sheet.skeleton}, {"atlasName", sheet.atlas}}));
            animation->setScaleX(sheet.scale);
            animation->setScaleY(sheet.scale);
            animation->setX(MARGIN + column * (static_cast<double>(x) + 0.5) - sheet.originX * sheet.scale);
            animation->setY(MARGIN + row * (static_cast<double>(y) + 0.95) - sheet.originY * sheet.scale);
            game.stage().addChild(animation->view());
            const std::string skin = sheet.skins[x];
            const std::string state = sheet.states[y];
            animation->init(callback(animation.get(), [skin, state](IBoneAnimation* one) {
                one->setSkin(skin);
                one->playAnimation(state);
            }));
        }
    }
}

/// One animation of a skeleton in one skin, shown at frames `step` seconds apart.
struct FrameRow {
    const char* animation;
    const char* skin;
    double step;
};

/// Rows of frames of a skeleton's animations, each frame one step further on than the one to its left: the frames
/// start one after the other, so that when the picture is taken, after the settling time, each has run its share.
template <const char* SKELETON, const FrameRow* ROWS, std::size_t COUNT>
void showFrames(Driver& game) {
    constexpr int FRAMES = 6;
    constexpr double MARGIN = 20;
    const auto [width, height] = coverStage(game, 0x3a3f7a);
    const double cell = std::min((width - 2 * MARGIN) / FRAMES, (height - 2 * MARGIN) / static_cast<double>(COUNT));
    for (std::size_t y = 0; y < COUNT; ++y) {
        for (int x = 0; x < FRAMES; ++x) {
            const FrameRow& row = ROWS[y];
            const auto animation = AnimationCreateHelper::createAnimation(
                Value::map({{"animationType", "skelva"}, {"skeletonName", SKELETON}, {"atlasName", "field"}}));
            const double scale = cell / 110;
            animation->setScaleX(scale);
            animation->setScaleY(scale);
            animation->setX(MARGIN + cell * (x + 0.5));
            animation->setY(MARGIN + cell * (static_cast<double>(y) + 0.5));
            game.stage().addChild(animation->view());
            const double start = SETTLING_SECONDS - row.step * x - 0.02;
            animation->init(callback(animation.get(), [row, start](IBoneAnimation* one) {
                one->setSkin(row.skin);
                one->gotoAndStop(row.animation);
                Clock::main().delayCall(callback(one, [one, row] { one->playOnce(row.animation); }), start);
            }));
        }
    }
}

constexpr char CREAM[] = "cream";
constexpr FrameRow CREAM_FRAMES[] = {
    {"wobble", "1", 0.12}, {"wobble", "4", 0.12}, {"blow", "2", 0.09}, {"blow", "6", 0.09}};
constexpr char MOULD[] = "mould";
constexpr FrameRow MOULD_FRAMES[] = {{"quiver", "3", 0.1}, {"blow", "1", 0.13}, {"blow", "5", 0.13}};
constexpr char EMBER[] = "ember";
constexpr FrameRow EMBER_FRAMES[] = {
    {"crackle", "1", 0.15}, {"hop", "2", 0.1}, {"burst", "1", 0.1}, {"burst", "2", 0.1}, {"burst", "3", 0.1}};
constexpr char BASKET[] = "basket";
constexpr FrameRow BASKET_FRAMES[] = {{"explosion1", "", 0.11},
                                      {"explosion2", "", 0.11},
                                      {"explosion3", "", 0.17},
                                      {"revert1", "", 0.11},
                                      {"revert2", "", 0.11}};
constexpr char LICORICE[] = "licorice";
constexpr FrameRow LICORICE_FRAMES[] = {
    {"peel5", "5", 0.09}, {"peel4", "4", 0.09}, {"peel3", "3", 0.09}, {"peel2", "2", 0.09}, {"crumble", "1", 0.08}};
constexpr char MARKER[] = "movableMarker";
constexpr FrameRow MARKER_FRAMES[] = {{"jump", "", 0.06}, {"disappearing", "", 0.1}};
constexpr char CANDY_MARKER[] = "candyMarker";
constexpr FrameRow CANDY_MARKER_FRAMES[] = {{"idle", "", 0.14}, {"target", "", 0.08}};
constexpr char TIMEBOMB[] = "timebomb";
constexpr FrameRow TIMEBOMB_FRAMES[] = {{"move", "color2", 0.07}, {"idle", "color5", 0.08}};

void showDragons(Driver& game) {
    showCast(game, {"helperDragon",
                    "helperDragons",
                    {"green", "blue", "yellow", "red", "orange", "violet"},
                    {"idle", "sad", "jump2", "chew", "locked", "sad_ice", "cast"},
                    1,
                    0,
                    100});
}

void showBoosterDragon(Driver& game) {
    showCast(game, {"boosterDragon",
                    "helperDragons",
                    {"orange"},
                    {"idle_wait_yoyo", "drop_start_bomb", "drop_finish_fireworks", "drop_finish_punch"},
                    2.4,
                    0,
                    100});
}

void showBoss(Driver& game) {
    showCast(game, {"bossFrost", "bossFrost", {"default"}, {"idle1", "idle2", "idle3", "defeat"}, 2.6, 40, 130});
}

void showBearCub(Driver& game) {
    showCast(game, {"bearCub", "bearCub", {"default"}, {"idle", "whisk"}, 2, 0, 110});
}

constexpr auto BOSS_LEVELS = "levels/android/bosses.json";

/// The first level of the boss levels' file, up to its first turn.
void launchBossLevel(Driver& game) {
    const auto text = game.host().files().read(BOSS_LEVELS);
    const Value level = text ? Json::parse(*text)[0] : Value();
    game.launchIntoLevel(level["id"].toInt(), level);
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
}

constexpr const char* OBSTACLE_FILES[] = {"levels/android/levelsFeatures.json", "levels/android/levelsBlockers.json"};

/// A level of the obstacles' own files after the goal bot's first moves, to show each kind on a field as it is
/// hit. The file's levels are a list, or a record whose "levels" are one.
template <int FILE, int ID, int MOVES>
void showObstacleLevel(Driver& game) {
    const auto text = game.host().files().read(OBSTACLE_FILES[FILE]);
    const Value all = text ? Json::parse(*text) : Value();
    const Value& levels = all.isList() ? all : all["levels"];
    Value level;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]["id"].toInt() == ID) {
            level = levels[i];
        }
    }
    game.launchIntoLevel(ID, level);
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    // Such a level may share its number with a campaign level that has a tutorial step.
    TutorialGuide guide(game, true);
    game.waitUntil([&guide] { return !guide.act() && !context().one<TutorialMobile>().isActive(); });
    Bot bot(game, Bot::Style::Goal, 1);
    for (int move = 0; move < MOVES; ++move) {
        game.await("a move", [&bot] {
            // Such a level may share its number with a campaign level that opens a dialog first.
            if (DialogMobile* dialog = Bot::readyDialog()) {
                dialog->closeDialog();
                return false;
            }
            return bot.tryMove();
        });
        game.wait(SETTLING_SECONDS);
    }
}

constexpr auto CAMPAIGN_LEVELS = "levels/android/levels.json";
/// The goals' banner, and before a fight the wizard's splash, have gone by then.
constexpr double BOARD_SETTLING_SECONDS = 6.5;

/// Of an episode's boards the one that holds most in the way, as it starts: how deep the episode's boards go.
template <int EPISODE>
void showEpisodeBoard(Driver& game) {
    const auto text = game.host().files().read(CAMPAIGN_LEVELS);
    const Value all = text ? Json::parse(*text) : Value::list();
    std::optional<std::size_t> chosen;
    int most = -1;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const LevelTraits traits = LevelTraits::of(all[index]);
        if (traits.episode == EPISODE && !traits.isJigsaw && traits.obstacleCells > most) {
            most = traits.obstacleCells;
            chosen = index;
        }
    }
    if (!chosen) {
        throw Error("The campaign has no board in episode {}.", EPISODE);
    }
    const Value& level = all[*chosen];
    game.launchIntoLevel(level["id"].toInt(), level);
    // A dragon met there, or a tutorial's step, comes first.
    TutorialGuide guide(game, true);
    game.await("the first turn", [&guide] {
        if (DialogMobile* dialog = Bot::readyDialog()) {
            dialog->closeDialog();
            return false;
        }
        const bool guided = guide.act();
        return !guided && !context().one<TutorialMobile>().isActive() && context().level().initialized &&
               !TurnState::ofLevel().inputBlocked();
    });
    // A dragon's first words come a while after the board.
    for (int pass = 0; pass < 2; ++pass) {
        game.wait(pass == 0 ? SETTLING_SECONDS : BOARD_SETTLING_SECONDS);
        game.waitUntil([&guide] {
            if (DialogMobile* dialog = Bot::readyDialog()) {
                dialog->closeDialog();
            }
            return !guide.act() && !context().one<TutorialMobile>().isActive() && Bot::readyDialog() == nullptr;
        });
    }
    game.wait(SETTLING_SECONDS);
}

/// Stops the field's clock as the boss's throw reaches the middle of its flight.
/// The goals banner of a boss level, caught before it leaves by itself.
void showBossGoals(Driver& game) {
    const auto text = game.host().files().read(BOSS_LEVELS);
    const Value level = text ? Json::parse(*text)[0] : Value();
    game.launchIntoLevel(level["id"].toInt(), level);
    awaitDialog(game, "GameTasksDialogBoss");
    game.wait(SETTLING_SECONDS / 4);
    // Its timer would take it away while the picture settles.
    Clock::main().setTimeScale(0);
}

void showHelperGoals(Driver& game) {
    game.launchIntoLevel(HELPER_LEVEL_ID);
    awaitDialog(game, "GameTasksDialogHelper");
    game.wait(SETTLING_SECONDS / 4);
    // Its timer would take it away while the picture settles.
    Clock::main().setTimeScale(0);
}

/// The helper level up to its first turn, past the dragon's introduction and its tutorial step.
void launchHelperLevel(Driver& game) {
    game.launchIntoLevel(HELPER_LEVEL_ID);
    awaitDialog(game, "HelperUnlockPopup");
    Bot::readyDialog()->closeDialog();
    game.await("the dragon's tutorial step", [] { return context().one<TutorialMobile>().isActive(); });
    TutorialGuide guide(game, true);
    game.waitUntil([&guide] { return !guide.act() && !context().one<TutorialMobile>().isActive(); });
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
}

/// A result dialog of the level that the launch brings up, shown over it as the after-win or after-loss flow shows it.
template <class Dialog, void (*LAUNCH)(Driver&)>
void showResultOf(Driver& game) {
    LAUNCH(game);
    context().get<Dialogs>().showDialog(make<Dialog>());
}

/// The result dialog of the level that the launch brings up, won as a player wins it, so that its stars and score
/// are the win's.
template <void (*LAUNCH)(Driver&)>
void winIn(Driver& game) {
    LAUNCH(game);
    GameTasksMobile::debugEndGame();
}

/// A sweet level: a level of the campaign paying soft currency at its first win, so that the win shows the reward's
/// row beside the score. Its win passes none of the quests, whose pass would hold back a prize from the balance.
void launchSweetLevel(Driver& game) {
    constexpr int SWEETS = 3;
    constexpr int SWEET_LEVEL_ID = 8;
    const auto text = game.host().files().read(CAMPAIGN_LEVELS);
    const Value all = text ? Json::parse(*text) : Value::list();
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index]["id"].toInt() == SWEET_LEVEL_ID) {
            Value level = all[index].deepCopy();
            level.set("T", level["T"].toInt() | TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY);
            level.set("sc", SWEETS);
            game.launchIntoLevel(SWEET_LEVEL_ID, level);
            game.await("the first turn",
                       [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
            return;
        }
    }
    throw Error("{} has no level {}.", CAMPAIGN_LEVELS, SWEET_LEVEL_ID);
}

/// The offers to play on of the level that the launch brings up, as its last move has been spent.
template <void (*LAUNCH)(Driver&)>
void askToGoOnIn(Driver& game) {
    LAUNCH(game);
    askToGoOn(false, false, false);
}

/// Levels whose goals are named in words and in pictures: ingredients and blockers, and a boss with a score.
constexpr int INGREDIENTS_LEVEL_ID = 26;
constexpr int BOSS_SCORE_LEVEL_ID = 1140;

/// The start dialog of a level of the campaign, as a tap on the map opens it there.
template <int LEVEL>
void showLevelStartOf(Driver& game) {
    game.launchAtLevel(LEVEL);
    game.wait(SETTLING_SECONDS);
    context().get<Dialogs>().hideAllDialogs(true);
    tapPanel(game, "NodeInfoLabelPanel");
}

/// The goals banner of a level of the campaign.
template <int LEVEL>
void showGoalsOf(Driver& game) {
    game.launchIntoLevel(LEVEL);
}

/// A level of the campaign at its first turn, its goals banner gone.
template <int LEVEL>
void showLevelOf(Driver& game) {
    game.launchIntoLevel(LEVEL);
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.wait(SETTLING_SECONDS);
}

/// The level's dragon, charged at once, fired by a tap on its slot and caught MILLISECONDS into its action.
template <int LEVEL, int MILLISECONDS>
void fireDragonAt(Driver& game) {
    showLevelOf<LEVEL>(game);
    context().bus().dispatch(GameEvents::GAME_HELPER_UNLOKED, Value::map({{"id", "0"}}));
    game.wait(SETTLING_SECONDS);
    DialogView* panel = game.find<StateView>()->panels()->getPanelView("GameHelpersPanel");
    game.tap(panel ? panel->getDisplayByName("helpers.helperSlot_0.touchableContainer").get() : nullptr);
    game.wait(MILLISECONDS / 1000.0);
    Clock::main().setTimeScale(0);
    context().level().field->animationClock().setTimeScale(0);
}

/// The offers to play on of a level of the campaign, for a reason given by its flags.
template <int LEVEL, bool FROM_TIME_BOMB = false>
void askToGoOnAt(Driver& game) {
    game.launchIntoLevel(LEVEL);
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    context().get<Dialogs>().hideAllDialogs(true);
    askToGoOn(false, FROM_TIME_BOMB, false);
}

void showBossThrow(Driver& game) {
    launchBossLevel(game);
    bool hasArrived = false;
    Scope listening;
    listening.listen(context().bus(), BossActions::BOSS_ACTION_COMPLETE,
                     callback([&hasArrived] { hasArrived = true; }));
    Bot bot(game, Bot::Style::Goal, 1);
    game.await("the boss's throw", [&] { return hasArrived || (bot.tryMove() && false); });
    context().level().field->animationClock().setTimeScale(0);
}

void showBossSplash(Driver& game) {
    launchBossLevel(game);
    const auto splash = [] { context().bus().dispatch(GameEvents::BOSS_SPLASH_ANIM); };
    Clock::main().delayCall(callback(splash), SETTLING_SECONDS - 0.8);
}

void show(const char* dialog) {
    context().get<Dialogs>().showDialog(DialogRegistry::create(dialog));
}

// The realms, switched on as the player meets them.

/// Past the level that opens the orchard, with the realms on.
void launchWithRealms(Driver& game) {
    Realms::setShippedRealmsOn(true);
    game.launchAtLevel(REALMS_LEVEL_ID, REALMS_EPISODE_ID);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    // The heroine's walk to her marker holds the map's touch.
    game.wait(3);
}

void openOrchardInvite(Driver& game) {
    launchWithRealms(game);
    tapPanel(game, "ExtraEpisodesPanel");
}

void openOrchardMap(Driver& game) {
    openOrchardInvite(game);
    awaitDialog(game, "ExtraEpisodeInvite");
    game.tap("interactiveLayer.buttonMain");
    game.await("the orchard", [] { return MobileRoot::currentStateID() == "EE1"; });
    awaitDialog(game, "LevelStartMobile");
}

/// The orchard's own map, its start dialog closed, as the player sees it before the first level.
void showOrchardMap(Driver& game) {
    openOrchardMap(game);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(SETTLING_SECONDS);
}

template <void (*SHOW)()>
void showInRealms(Driver& game) {
    launchWithRealms(game);
    SHOW();
}

void showRealmAlert() {
    ExtraEpisodeAlert::showMessage(Language::getText("alert_description_EES1", 16), "EES1");
}

void showRealmTimeUp() {
    ExtraEpisodeTimeUp::showMessage(Language::getText("alert_episode_outdated_description"), "EE1");
}

void showRealmWin() {
    context().get<Dialogs>().showDialog(make<ExtraEpisodeWinMobile>("EE1", true));
}

void showRealmReward() {
    context().get<Dialogs>().showDialog(make<ExtraEpisodeReward>("SE1", true), Value(),
                                        Json::parse(R"([{"soft": 40}, 150, {"id": 1, "count": 3}])"));
}

void showRealmRewardFlexible() {
    context().get<Dialogs>().showDialog(make<ExtraEpisodeRewardFlexible>("AES1", true), Value(),
                                        Json::parse(R"([200, {"id": 122, "count": 1}, {"soft": 25}])"));
}

void showLevelReward() {
    context().get<Dialogs>().showDialog(make<LevelRewardFlexible>(Realms::REGULAR, true), Value(),
                                        Json::parse(R"([120, {"id": 1, "count": 2}])"));
}

/// The glacier's invite before it is begun, past the level that opens it: its countdown is the time left to join.
void showServerRealmInvite(Driver& game) {
    constexpr int GLACIER_LEVEL_ID = 17;
    Realms::setShippedRealmsOn(true);
    game.launchAtLevel(GLACIER_LEVEL_ID);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    context().one<EESManager>().showEnterDialog("EES1");
}

void showRealmWait() {
    context().get<Dialogs>().showDialog(make<WaitForEpisodeInviteDialog>("Canyon", true), "AES1", 4000, Value());
}

void showRealmAnnouncement() {
    context().get<Dialogs>().showDialog(make<AESAnnouncement>("Canyon", true), Value(), "AES1", 22);
}

/// Honey Hollow's node dialog as a tap opens it, by the realm's alias, on a node of nine levels of which six are won:
/// two chests stand open and the last one closed.
void showRealmNodeDialog() {
    const Value ids = Value::list();
    for (int id = REALMS_LEVEL_ID - 6; id < REALMS_LEVEL_ID + 3; ++id) {
        ids.push(id);
    }
    const auto node = make<NodeData>(Value::map({{"levels", ids}}));
    context().get<Dialogs>().showDialog(make<BEESNodeDialogCombined>("Hive", true), callback(&MapState::startGame),
                                        LevelHelper::getLevelData(REALMS_LEVEL_ID), node);
}

/// The win at the exhibits' level shows its result first; the first quest, which the win passes, follows it.
void winToTheQuest(Driver& game) {
    GameTasksMobile::debugEndGame();
    awaitDialog(game, "LevelCompleteMobile");
    game.tap(Search(Bot::readyDialog()->view()).named("buttonMain").get());
}

/// Spins for free and waits until the wheel shows its prize.
void spinWheel(Driver& game) {
    show("DailyBonusMobile");
    awaitDialog(game, "DailyBonusMobile");
    game.tap(context().get<Dialogs>().getDialogByClass<DailyBonusMobile>()->view()->getDisplayByName(
        "background.downPanel.buttonMain"));
    game.await("the prize", [] {
        const auto* wheel = context().get<Dialogs>().getDialogByClass<DailyBonusMobile>();
        return wheel && wheel->state() == DailyBonusMobile::STATE_STOPPED && !wheel->isTurnRunning() &&
               wheel->view()->getDisplayByName("background.downPanel.buttonMain")->touchable();
    });
}

/// The dialog is for a player whose lives are spent, waiting for the next one.
void showWithoutLives(Driver&) {
    const auto model = Main::userModel();
    model->setLives(0, "gallery");
    model->setLivesTimerStartTimestamp(toInt32(TimeUtil::getCurrentTimestampSec()));
    UserLivesController::update();
    show("NoLivesMobile");
}

/// Special chips on a field of plain ones, two of which the player swaps.
struct BlastScene {
    std::vector<PlacedChip> chips;
    GridPoint from;
    GridPoint to;
};

const BlastScene BLAST_SCENES[] = {
    {{{{4, 4}, "h3"}, {{4, 3}, "w5"}}, {4, 4}, {4, 3}},
    {{{{4, 4}, "w2"}, {{5, 4}, "w4"}}, {4, 4}, {5, 4}},
    {{{{4, 4}, "m5"}, {{5, 4}, "v1"}}, {4, 4}, {5, 4}},
    {{{{4, 4}, "m5"}, {{5, 4}, "m2"}}, {4, 4}, {5, 4}},
    {{{{2, 4}, "b3"}, {{3, 4}, "b3"}, {{4, 4}, "b1"}, {{4, 3}, "b3"}}, {4, 3}, {4, 4}},
    {{{{4, 4}, "mt6"}, {{4, 3}, "v5"}}, {4, 4}, {4, 3}},
};

/// One frame of a strip: the field stands still that many milliseconds after the swap.
template <int SCENE, int MILLISECONDS>
void showBlast(Driver& game) {
    const BlastScene& scene = BLAST_SCENES[SCENE];
    game.launchIntoLevel(PLAIN_LEVEL_ID, plainLevelWith(scene.chips));
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.wait(SETTLING_SECONDS);
    const auto centre = [](GridPoint cell) { return context().level().field->getCellBounds(cell.x, cell.y)->center(); };
    game.drag(centre(scene.from), centre(scene.to));
    game.wait(MILLISECONDS / 1000.0);
    Clock::main().setTimeScale(0);
}

/// An expansion file whose storage access is never answered, which holds the start behind the splash.
class UnansweredExpansionFile : public ExpansionFiles {
public:
    bool isSupported() const override { return true; }
    std::string version() const override { return "unanswered"; }
    void setup() override {}
    std::string authorisationStatus() const override { return "not_determined"; }
    void requestAuthorisation() override {}
    void addFile(const ExpansionFile&) override {}
    bool isDelivered() const override { return false; }
    void download() override {}
    bool mount(const ExpansionFile&) override { return false; }
    std::string mountedPath(const ExpansionFile&) const override { return {}; }
    std::string folder() const override { return {}; }
    void unzip(const std::string&, const std::string&, Callback<bool>) override {}
};

/// A comic once all its panels are in, a moment before it ends.
template <int COMIC>
void showComic(Driver& game) {
    const auto comic = make<EpisodeComix>();
    MobileRoot::instance().addChild(comic);
    comic->init(COMIC);
    game.wait(4.5);
}

/// The splash, held at its start by an expansion file that never arrives.
/// The developers' console over a screen, after a few commands.
template <bool inLevel>
void showConsole(Driver& game) {
    game.setDebugSection(Value::map({{"console", true}}));
    if (inLevel) {
        goTo(Level, game);
    } else {
        goTo(Map, game);
    }
    game.pressKey(Keyboard::BACKQUOTE);
    game.typeText(inLevel ? "/getBoost -1\n" : "/levelMode\n/windowsHelp\n");
    game.typeText(inLevel ? "/setMov" : "/setLev");
}

void showSplash(Driver& game) {
    Services::install<ExpansionFiles>(make<UnansweredExpansionFile>());
    game.launch();
    game.await("the splash", [&game] { return game.find("progressTF") != nullptr; });
}

/// A level that the game's files do not hold is asked for, as a damaged file of levels would leave it out.
void startUnknownLevel(Driver&) {
    constexpr int UNKNOWN_LEVEL_ID = 9999;
    const auto level = make<LevelData>();
    level->id = UNKNOWN_LEVEL_ID;
    MapState::startGame(level);
}

/// The splash as a start that cannot go on leaves it. The start stands behind the splash, and the texts are loaded as
/// the start loads them before it first asks for a level: the reason, in the player's language, takes the place of
/// the progress.
void showStartFailure(Driver& game) {
    showSplash(game);
    const std::string code = Host::instance().language().substr(0, 2);
    MainConfig::setLanguage(code.empty() ? "en" : code);
    MainConfig::configs().set("langPath", MainConfig::setting("dataPath") + "languages/");
    const auto loaded = std::make_shared<bool>(false);
    Language::initialize(callback([loaded] { *loaded = true; }), {MainConfig::language()});
    game.await("the game's texts", [loaded] { return *loaded; });
    if (Splash* splash = game.find<Splash>().get()) {
        splash->showFailure(PlayerNotices::textOf({"notice_no_level", {}, "There is no level to start."}));
    }
}

/// The splash offers its choice between this device and the social network.
void showLoginChoice(Driver& game) {
    Services::install<ExpansionFiles>(make<UnansweredExpansionFile>());
    game.launch();
    game.await("the splash", [&game] { return game.find("progressTF") != nullptr; });
    Preloader::showLogin(callback([](const std::string&) {}));
}

/// One frame of the wave that crosses the field when its goals are met.
template <int MILLISECONDS>
void showWinWave(Driver& game) {
    game.launchIntoLevel(PLAIN_LEVEL_ID, plainLevelWith({}));
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.wait(SETTLING_SECONDS);
    GameTasksMobile::debugEndGame();
    game.wait(MILLISECONDS / 1000.0);
    Clock::main().setTimeScale(0);
}

constexpr PlacedChip STRIPED_CHIPS[] = {{{2, 4}, "h3"}, {{6, 6}, "v2"}, {{4, 1}, "h5"}, {{7, 2}, "v4"}};

/// Striped chips at rest, as a glint runs along one of them.
void showStripeGlint(Driver& game) {
    game.launchIntoLevel(PLAIN_LEVEL_ID, plainLevelWith(STRIPED_CHIPS));
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.await("a glint", [] {
        return std::ranges::any_of(context().level().field->balls.points(), [](GridPoint cell) {
            const BallMobile* ball = context().level().field->balls[cell];
            return ball && std::ranges::any_of(ball->children(),
                                               [](const auto& child) { return is<SimpleParticleAnimation>(child); });
        });
    });
    game.wait(0.2);
    Clock::main().setTimeScale(0);
}

constexpr PlacedChip TELEPORTS[] = {{{1, 6}, "b0,G"},   {{7, 2}, "b0,g"}, {{3, 3}, "b0,prt"}, {{4, 5}, "b0,prt"},
                                    {{5, 3}, "b0,prt"}, {{2, 1}, "h4"},   {{6, 7}, "v1"}};

/// A pair of teleports and three teleport points at rest, beside striped chips of both directions.
void showTeleports(Driver& game) {
    game.launchIntoLevel(PLAIN_LEVEL_ID, plainLevelWith(TELEPORTS));
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.wait(SETTLING_SECONDS);
}

/// A booster armed from its slot in a level where three boosters have slots, the spoon unless another is named: the
/// screen dims around the field.
template <int BOOSTER = BoosterDestroyItemMobile::ID>
void showArmedBooster(Driver& game) {
    constexpr int BOOSTERS_LEVEL_ID = 24;
    const Value level = plainLevelWith({});
    level.set("id", BOOSTERS_LEVEL_ID);
    game.launchIntoLevel(BOOSTERS_LEVEL_ID, level);
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.wait(SETTLING_SECONDS);
    game.stockBoosters(1);
    const auto* panel = as<BoostersPanel>(game.find<StateView>()->panels()->getPanelController("BoostersPanel"));
    game.tap(panel->getSlotByBoosterId(BOOSTER)->view());
}

/// The moment after the armed booster has been used on a chip of that column: the booster dragon flings it from the
/// other side of the field.
template <int COLUMN, int MILLISECONDS, int BOOSTER = BoosterDestroyItemMobile::ID>
void showBoosterUse(Driver& game) {
    showArmedBooster<BOOSTER>(game);
    game.wait(1);
    game.tap(context().level().field->getCellBounds(COLUMN, 4)->center());
    game.wait(MILLISECONDS / 1000.0);
    Clock::main().setTimeScale(0);
    context().level().field->animationClock().setTimeScale(0);
}

constexpr Exhibit EXHIBITS[] = {
    {"splash", Launch, showSplash},
    {"startFailure", Launch, showStartFailure},
    {"console", Launch, showConsole<false>},
    {"consoleInLevel", Launch, showConsole<true>},
    {"comic1", Map, showComic<1>},
    {"comic2", Map, showComic<2>},
    {"comic3", Map, showComic<3>},
    {"comic4", Map, showComic<4>},
    {"comic5", Map, showComic<5>},
    {"comic6", Map, showComic<6>},
    {"login", Launch, showLoginChoice},
    {"map", Map},
    {"mapEnd", Launch, showMapEnd},
    {"nodes", Map, showNodeLooks},
    {"level", Level},
    {"restingDragon", Level, hoverRestingDragon},
    {"levelStartChosenDragon", Launch, showChosenDragonCard, "NodeDialogCombined"},
    {"tutorialStep", LevelStart, awaitTutorialStep},
    {"tutorialHelperStep", Launch, showHelperTutorialStep},
    {"tutorialSwap", Launch, showFirstLevelStep<0>},
    {"tutorialGoal", Launch, showFirstLevelStep<1>},
    {"locker", Map, [](Driver&) { context().get<Dialogs>().showLoadingLocker(); }},
    {"lockerPayment", Map, [](Driver&) { context().get<Dialogs>().showLoadingLockerPayment(); }},
    {"lockerHint", Map, [](Driver&) { context().get<Dialogs>().showLoadingLocker(true); }},
    {"tooltip", Map, hoverSettings},
    {"kit", Map, showKit},
    {"alert", Map, [](Driver&) { AlertMobile::showMessage(Language::getText("payment_unavailable")); }, "AlertMobile"},
    {"levelRefused", Map, startUnknownLevel, "AlertMobile"},
    {"quit", Map, [](Driver& game) { game.pressBack(); }, "QuitGamePopup"},
    {"settings", Map, tapSettings, "SettingsDialogMobile"},
    {"settingsInLevel", Level, tapSettings, "SettingsDialogMobile"},
    {"comingSoon", Map, [](Driver&) { show("ComingSoonMobile"); }, "ComingSoonMobile"},
    {"bank", Map, [](Driver& game) { tapPanel(game, "BalanceInfoPanel"); }, "BankDialogMobile"},
    {"softBank", Map, [](Driver& game) { tapPanel(game, "BalanceSoftInfoPanel"); }, "BankSoftCurrency"},
    {"noLives", Map, showWithoutLives, "NoLivesMobile"},
    {"offer", Map, showOfferWindow, "OfferWindowMobile"},
    {"offerBundle", Map, showOfferBundle, "OfferWithBoosters"},
    {"offerBundleWithoutSoft", Map, showOfferBundleWithoutSoft, "OfferWithBoosters"},
    {"offerAfterLoss", Launch, showOfferAfterLoss, "OfferWithBoosters"},
    {"offerPanel", Launch, showMapWithOfferPanel},
    {"offerFromPanel", Launch, tapOfferPanel, "OfferWindowMobile"},
    {"promotion", Map, showPromotionBanner, "PromotionDialog"},
    {"crossPromotion", Map, showCrossPromotion, "NewAdventureMobile"},
    {"carrierBank", Map, showCarrierBank, "PayWithMobile"},
    {"carrierBankList", Map, showCarrierBankList, "PayWithMobile"},
    {"paymentResult", Map, showPaymentResult, "PaymentResultDialog"},
    {"paymentPending", Map, showPaymentPending, "PaymentResultDialog"},
    {"boosterOfferPanel", Launch, showBoosterOfferPanel},
    {"unlimitedLives", Map,
     [](Driver&) { context().get<Dialogs>().showDialog(DialogRegistry::create("UnlimitedLives"), true, 135); },
     "UnlimitedLives"},
    {"softCurrencyInfo", Map, [](Driver&) { show("InfoSoftCurrencyDialogMobile"); }, "InfoSoftCurrencyDialogMobile"},
    {"levelStart", Map, [](Driver& game) { tapPanel(game, "NodeInfoLabelPanel"); }, "LevelStartMobile"},
    {"nodeDialog", Launch, showNodeDialog, "NodeDialogCombined"},
    {"goals", LevelStart, nullptr, "GameTasksDialog"},
    {"outOfMoves", Level, spendLastMove, "LevelFailedIngameMobile"},
    {"outOfMovesBoss", Launch, askToGoOnIn<launchBossLevel>, "LevelFailedIngameMobile"},
    {"levelStartIngredients", Launch, showLevelStartOf<INGREDIENTS_LEVEL_ID>, "LevelStartMobile"},
    {"goalsIngredients", Launch, showGoalsOf<INGREDIENTS_LEVEL_ID>, "GameTasksDialog"},
    {"outOfMovesIngredients", Launch, askToGoOnAt<INGREDIENTS_LEVEL_ID>, "LevelFailedIngameMobile"},
    {"levelStartBossScore", Launch, showLevelStartOf<BOSS_SCORE_LEVEL_ID>, "NodeDialogCombined"},
    {"goalsBossScore", Launch, showGoalsOf<BOSS_SCORE_LEVEL_ID>, "GameTasksDialogBoss"},
    {"levelBossScore", Launch, showLevelOf<BOSS_SCORE_LEVEL_ID>},
    {"levelAllDragons", Launch, showLevelOf<700>},
    {"dragonSpark1", Launch, fireDragonAt<BOSS_SCORE_LEVEL_ID, 1400>},
    {"dragonSpark2", Launch, fireDragonAt<BOSS_SCORE_LEVEL_ID, 2400>},
    {"dragonSpark3", Launch, fireDragonAt<BOSS_SCORE_LEVEL_ID, 3000>},
    {"timeBombBossScore", Launch, askToGoOnAt<BOSS_SCORE_LEVEL_ID, true>, "LevelFailedIngameMobile"},
    {"outOfMovesHelper", Launch, askToGoOnIn<launchHelperLevel>, "LevelFailedIngameMobile"},
    {"leaveLevel", Level, [](Driver&) { askToGoOn(true, false, false); }, "LevelFailedIngameMobile"},
    {"timeBomb", Level, [](Driver&) { askToGoOn(false, true, false); }, "LevelFailedIngameMobile"},
    {"crawler", Level, [](Driver&) { askToGoOn(false, false, true); }, "LevelFailedIngameMobile"},
    {"noMatches", Level, [](Driver&) { askToGoOn(true, true, true); }, "LevelFailedIngameMobile"},
    {"levelFailed", Level, lose, "LevelFailedMobile"},
    {"realmInvite", Launch, openOrchardInvite, "ExtraEpisodeInvite"},
    {"realmMap", Launch, openOrchardMap, "LevelStartMobile"},
    {"realmMapRoad", Launch, showOrchardMap},
    {"realmAlert", Launch, showInRealms<showRealmAlert>, "ExtraEpisodeAlert"},
    {"realmTimeUp", Launch, showInRealms<showRealmTimeUp>, "ExtraEpisodeTimeUp"},
    {"realmWin", Launch, showInRealms<showRealmWin>, "ExtraEpisodeWinMobile"},
    {"realmReward", Launch, showInRealms<showRealmReward>, "ExtraEpisodeReward"},
    {"realmNodeDialog", Launch, showInRealms<showRealmNodeDialog>, "BEESNodeDialogCombined"},
    {"realmRewardFlexible", Launch, showInRealms<showRealmRewardFlexible>, "ExtraEpisodeRewardFlexible"},
    {"realmWait", Launch, showInRealms<showRealmWait>, "WaitForEpisodeInviteDialog"},
    {"realmInviteServer", Launch, showServerRealmInvite, "ExtraServerEpisodeInvite"},
    {"levelReward", Launch, showInRealms<showLevelReward>, "LevelRewardFlexible"},
    {"realmAnnouncement", Launch, showInRealms<showRealmAnnouncement>, "AESAnnouncement"},
    {"farmPanel", Launch, FarmExhibits::showPanel},
    {"farm", Launch, FarmExhibits::showFarm},
    {"farmNextToUnlock", Launch, FarmExhibits::showNextToUnlock},
    {"farmUnlockTutorial", Launch, FarmExhibits::showUnlockTutorial},
    {"farmSkillTooltip", Launch, FarmExhibits::showSkillTooltip},
    {"farmUpgrade", Launch, FarmExhibits::showUpgrade, "HelperUpgradeDialogMobile"},
    {"farmUpgradeInfo", Launch, FarmExhibits::showUpgradeInfo, "HelperUpgradeInfoDialogMobile"},
    {"farmUpgraded", Launch, FarmExhibits::showUpgraded},
    {"bonusPanel", Launch, BonusExhibits::showPanel},
    {"bonusStart", Launch, BonusExhibits::showStart, "BonusLevelStart"},
    {"bonusStartTimer", Launch, BonusExhibits::showStartWithTimer, "BonusLevelStart"},
    {"bonusGoals", Launch, BonusExhibits::showGoals, "BonusGameTasksDialog"},
    {"bonusLevel", Launch, BonusExhibits::showLevel},
    {"bonusOutOfMoves", Launch, BonusExhibits::showOutOfMoves, "BonusLevelFailedIngame"},
    {"bonusExtraMoves", Launch, BonusExhibits::showExtraMoves, "BonusLevelFailedIngame"},
    {"bonusLeave", Launch, BonusExhibits::showLeave, "BonusLevelFailedIngame"},
    {"bonusNoMatches", Launch, BonusExhibits::showNoMatches, "BonusLevelFailedIngame"},
    {"bonusFailed", Launch, BonusExhibits::showFailed, "BonusLevelFailed"},
    {"bonusWin", Launch, BonusExhibits::showWin},
    {"bonusComplete", Launch, BonusExhibits::showComplete, "BonusLevelComplete"},
    {"jigsawButton", Launch, JigsawExhibits::showButton},
    {"jigsawStart", Launch, JigsawExhibits::showStart, "LevelStartJigsaw"},
    {"jigsawMandatory", Launch, JigsawExhibits::showMandatoryStart, "LevelStartJigsaw"},
    {"jigsawGoals", Launch, JigsawExhibits::showGoals, "GameTasksDialogJigsaw"},
    {"jigsaw", Launch, JigsawExhibits::showDealt},
    {"jigsawHalfDone", Launch, JigsawExhibits::showHalfDone},
    {"jigsawPreview", Launch, JigsawExhibits::showPreview},
    {"jigsawEdges", Launch, JigsawExhibits::showEdges},
    {"jigsawMain", Launch, JigsawExhibits::showMainLevel},
    {"jigsawLargest", Launch, JigsawExhibits::showLargest},
    {"jigsawSkip", Launch, JigsawExhibits::showSkip, "SkipJigsawGame"},
    {"jigsawSkipped", Launch, JigsawExhibits::showSkipped},
    {"jigsawLeave", Launch, JigsawExhibits::showLeave, "LevelFailedIngameMobile"},
    {"jigsawMainLeave", Launch, JigsawExhibits::showMainLeave, "LevelFailedIngameMobile"},
    {"jigsawWin", Launch, JigsawExhibits::showWin},
    {"jigsawComplete", Launch, JigsawExhibits::showComplete, "LevelCompleteJigsaw"},
    {"jigsawFailed", Launch, JigsawExhibits::showFailed, "LevelFailedJigsaw"},
    {"dragons", Map, showDragons},
    {"helperUnlock", Map, [](Driver&) { context().get<Dialogs>().showDialog(make<HelperUnlockPopup>("0", true)); },
     "HelperUnlockPopup"},
    {"boss", Map, showBoss},
    {"bearCub", Map, showBearCub},
    {"boosterDragon", Map, showBoosterDragon},
    {"bossLevel", Launch, launchBossLevel},
    {"bossGoals", Launch, showBossGoals},
    {"helperGoals", Launch, showHelperGoals},
    {"bossThrow", Launch, showBossThrow},
    {"bossSplash", Launch, showBossSplash},
    {"questPassed", Level, winToTheQuest, "RewardsQuestPopup"},
    {"levelComplete", Level, [](Driver&) { GameTasksMobile::debugEndGame(); }, "LevelCompleteMobile"},
    {"levelCompleteBoss", Launch, winIn<launchBossLevel>, "LevelCompleteMobile"},
    {"levelCompleteHelper", Launch, winIn<launchHelperLevel>, "LevelCompleteMobile"},
    {"levelCompleteSweet", Launch, winIn<launchSweetLevel>, "LevelCompleteMobile"},
    {"levelFailedBoss", Launch, showResultOf<LevelFailedMobile, launchBossLevel>, "LevelFailedMobile"},
    {"levelFailedHelper", Launch, showResultOf<LevelFailedMobile, launchHelperLevel>, "LevelFailedMobile"},
    {"wheel", Map, [](Driver&) { show("DailyBonusMobile"); }, "DailyBonusMobile"},
    {"wheelPrize", Map, spinWheel, "DailyBonusMobile"},
    {"quest", Map, [](Driver&) { context().one<RewardsQuestManager>().showPopup(); }, "RewardsQuestPopup"},
    {"boosterArmed", Launch, showArmedBooster<>},
    {"boosterUseLeft", Launch, showBoosterUse<1, 450>},
    {"boosterUseRight", Launch, showBoosterUse<7, 150>},
    {"boosterUseColumn", Launch, showBoosterUse<3, 500, BoosterLineDestroyerVerticalMobile::ID>},
    {"boosterOffer", Level, [](Driver&) { BoosterMobile::getBoosterByType(1)->activate(); }, "BoosterOfferMobile"},
    {"boosterUnlocked", Map,
     [](Driver&) { context().get<Dialogs>().showDialog(DialogRegistry::create("BoosterUnlockedMobile"), 120); },
     "BoosterUnlockedMobile"},
    // Frame strips of blasts and of the field's reactions to them.
    {"blastStripedWrapped1", Launch, showBlast<0, 100>},
    {"blastStripedWrapped2", Launch, showBlast<0, 250>},
    {"blastStripedWrapped3", Launch, showBlast<0, 450>},
    {"blastWrappedPair1", Launch, showBlast<1, 150>},
    {"blastWrappedPair2", Launch, showBlast<1, 350>},
    {"blastWrappedPair3", Launch, showBlast<1, 800>},
    {"blastBombStriped1", Launch, showBlast<2, 300>},
    {"blastBombStriped2", Launch, showBlast<2, 900>},
    {"blastBombStriped3", Launch, showBlast<2, 1500>},
    {"blastBombPair1", Launch, showBlast<3, 200>},
    {"blastBombPair2", Launch, showBlast<3, 600>},
    {"blastBombPair3", Launch, showBlast<3, 1100>},
    {"blastBombPair4", Launch, showBlast<3, 2600>},
    {"blastPops1", Launch, showBlast<4, 250>},
    {"blastPops2", Launch, showBlast<4, 400>},
    {"blastDiagonalStriped1", Launch, showBlast<5, 250>},
    {"blastDiagonalStriped2", Launch, showBlast<5, 450>},
    {"stripeGlint", Launch, showStripeGlint},
    // Frames of the obstacles' bone animations.
    {"bonesCream", Map, showFrames<CREAM, CREAM_FRAMES, std::size(CREAM_FRAMES)>},
    {"bonesMould", Map, showFrames<MOULD, MOULD_FRAMES, std::size(MOULD_FRAMES)>},
    {"bonesEmber", Map, showFrames<EMBER, EMBER_FRAMES, std::size(EMBER_FRAMES)>},
    {"bonesBasket", Map, showFrames<BASKET, BASKET_FRAMES, std::size(BASKET_FRAMES)>},
    {"bonesLicorice", Map, showFrames<LICORICE, LICORICE_FRAMES, std::size(LICORICE_FRAMES)>},
    {"bonesMarker", Map, showFrames<MARKER, MARKER_FRAMES, std::size(MARKER_FRAMES)>},
    {"bonesCandyMarker", Map, showFrames<CANDY_MARKER, CANDY_MARKER_FRAMES, std::size(CANDY_MARKER_FRAMES)>},
    {"bonesTimebomb", Map, showFrames<TIMEBOMB, TIMEBOMB_FRAMES, std::size(TIMEBOMB_FRAMES)>},
    // The obstacles and features on their own small levels, a few moves in.
    {"features1", Launch, showObstacleLevel<0, 1, 3>},
    {"features2", Launch, showObstacleLevel<0, 2, 3>},
    {"features3", Launch, showObstacleLevel<0, 3, 3>},
    {"features4", Launch, showObstacleLevel<0, 4, 3>},
    {"features5", Launch, showObstacleLevel<0, 5, 3>},
    {"features6", Launch, showObstacleLevel<0, 6, 3>},
    {"features7", Launch, showObstacleLevel<0, 7, 3>},
    {"features8", Launch, showObstacleLevel<0, 8, 3>},
    {"features9", Launch, showObstacleLevel<0, 9, 3>},
    {"features10", Launch, showObstacleLevel<0, 10, 3>},
    {"blockers1", Launch, showObstacleLevel<1, 1, 3>},
    {"blockers2", Launch, showObstacleLevel<1, 2, 3>},
    {"blockers3", Launch, showObstacleLevel<1, 3, 3>},
    {"blockers4", Launch, showObstacleLevel<1, 4, 3>},
    {"blockers5", Launch, showObstacleLevel<1, 5, 3>},
    {"blockers6", Launch, showObstacleLevel<1, 6, 3>},
    {"blockers7", Launch, showObstacleLevel<1, 7, 3>},
    {"blockers8", Launch, showObstacleLevel<1, 8, 3>},
    {"blockers9", Launch, showObstacleLevel<1, 9, 3>},
    {"blockers10", Launch, showObstacleLevel<1, 10, 3>},
    {"blockers11", Launch, showObstacleLevel<1, 11, 3>},
    {"blockers12", Launch, showObstacleLevel<1, 12, 3>},
    {"blockers13", Launch, showObstacleLevel<1, 13, 3>},
    {"blockers14", Launch, showObstacleLevel<1, 14, 3>},
    {"blockers15", Launch, showObstacleLevel<1, 15, 3>},
    {"blockers16", Launch, showObstacleLevel<1, 16, 3>},
    // The deepest board of every episode of the campaign, as it starts.
    {"episodeBoard1", Launch, showEpisodeBoard<1>},
    {"episodeBoard2", Launch, showEpisodeBoard<2>},
    {"episodeBoard3", Launch, showEpisodeBoard<3>},
    {"episodeBoard4", Launch, showEpisodeBoard<4>},
    {"episodeBoard5", Launch, showEpisodeBoard<5>},
    {"episodeBoard6", Launch, showEpisodeBoard<6>},
    {"episodeBoard7", Launch, showEpisodeBoard<7>},
    {"episodeBoard8", Launch, showEpisodeBoard<8>},
    {"episodeBoard9", Launch, showEpisodeBoard<9>},
    {"episodeBoard10", Launch, showEpisodeBoard<10>},
    {"episodeBoard11", Launch, showEpisodeBoard<11>},
    {"episodeBoard12", Launch, showEpisodeBoard<12>},
    {"episodeBoard13", Launch, showEpisodeBoard<13>},
    {"episodeBoard14", Launch, showEpisodeBoard<14>},
    {"episodeBoard15", Launch, showEpisodeBoard<15>},
    {"episodeBoard16", Launch, showEpisodeBoard<16>},
    {"episodeBoard17", Launch, showEpisodeBoard<17>},
    {"episodeBoard18", Launch, showEpisodeBoard<18>},
    {"episodeBoard19", Launch, showEpisodeBoard<19>},
    {"episodeBoard20", Launch, showEpisodeBoard<20>},
    {"episodeBoard21", Launch, showEpisodeBoard<21>},
    {"episodeBoard22", Launch, showEpisodeBoard<22>},
    {"episodeBoard23", Launch, showEpisodeBoard<23>},
    {"episodeBoard24", Launch, showEpisodeBoard<24>},
    {"episodeBoard25", Launch, showEpisodeBoard<25>},
    {"episodeBoard26", Launch, showEpisodeBoard<26>},
    {"episodeBoard27", Launch, showEpisodeBoard<27>},
    {"episodeBoard28", Launch, showEpisodeBoard<28>},
    {"episodeBoard29", Launch, showEpisodeBoard<29>},
    {"episodeBoard30", Launch, showEpisodeBoard<30>},
    {"episodeBoard31", Launch, showEpisodeBoard<31>},
    {"episodeBoard32", Launch, showEpisodeBoard<32>},
    {"episodeBoard33", Launch, showEpisodeBoard<33>},
    {"episodeBoard34", Launch, showEpisodeBoard<34>},
    {"episodeBoard35", Launch, showEpisodeBoard<35>},
    {"episodeBoard36", Launch, showEpisodeBoard<36>},
    {"episodeBoard37", Launch, showEpisodeBoard<37>},
    {"episodeBoard38", Launch, showEpisodeBoard<38>},
    {"episodeBoard39", Launch, showEpisodeBoard<39>},
    {"episodeBoard40", Launch, showEpisodeBoard<40>},
    {"episodeBoard41", Launch, showEpisodeBoard<41>},
    {"episodeBoard42", Launch, showEpisodeBoard<42>},
    {"episodeBoard43", Launch, showEpisodeBoard<43>},
    {"episodeBoard44", Launch, showEpisodeBoard<44>},
    {"episodeBoard45", Launch, showEpisodeBoard<45>},
    {"teleports", Launch, showTeleports},
    {"winWave1", Launch, showWinWave<300>},
    {"winWave2", Launch, showWinWave<800>},
    {"winWave3", Launch, showWinWave<1300>},
};

/// The layers over every screen.
std::vector<DisplayObjectContainer*> overlays() {
    const MobileRoot& root = MobileRoot::instance();
    return {root.tutorialContainer(), root.loadingLockerContainer(), &context().one<TooltipManager>()};
}

/// The texts of the exhibit that a player sees: a dialog's, its side panel's and those over it, or all of a screen.
std::vector<Ref<TextField>> shownTexts(const Driver& game, DialogMobile* dialog) {
    const auto isShown = [](const TextField& one) { return !one.text().empty(); };
    if (!dialog) {
        // A screen has the overlays already.
        return game.search().all<TextField>(isShown);
    }
    std::vector<Ref<TextField>> fields;
    std::vector<DisplayObject*> layers{dialog->view().get(), dialog->sidePanelView()};
    std::ranges::copy(overlays(), std::back_inserter(layers));
    for (DisplayObject* layer : layers) {
        if (layer) {
            std::ranges::copy(Search(layer).all<TextField>(isShown), std::back_inserter(fields));
        }
    }
    return fields;
}

std::string described(const TextField& field) {
    return fmt::format("{} \"{}\"", field.name(), field.text());
}

std::vector<std::string> findClipped(const Driver& game, DialogMobile* dialog) {
    const Rectangle screen = Rectangle{0, 0, game.stage().stageWidth(), game.stage().stageHeight()}.inflated(1, 1);
    // A screen may reach beyond the stage, as the map does, and a side panel's list beyond its window; a dialog and
    // the overlays may not.
    const auto isPinned = [&](const DisplayObject& object) {
        return (dialog && dialog->view()->contains(&object)) ||
               std::ranges::any_of(
                   overlays(), [&](const DisplayObjectContainer* layer) { return layer && layer->contains(&object); });
    };
    std::vector<std::string> clipped;
    for (const auto& field : shownTexts(game, dialog)) {
        const Rectangle bounds = field->getTransformationMatrix(nullptr).transformBounds(field->textBounds());
        if (field->overflows() || (isPinned(*field) && !screen.contains(bounds))) {
            clipped.push_back(described(*field));
        }
    }
    if (!dialog) {
        return clipped;
    }
    for (const auto& button : Search(dialog->view()).all<Button>()) {
        if (!screen.contains(button->body()->getBounds(nullptr))) {
            clipped.push_back(button->name());
        }
    }
    // A title or a line that runs under a button, the close button or the one that answers, is covered by it where
    // the two meet.
    for (const auto& button : Search(dialog->view()).all<Button>([](const Button& one) {
             return one.name() == "buttonClose" || one.name() == "buttonMain";
         })) {
        const Rectangle body = button->body()->getBounds(nullptr);
        for (const auto& field : shownTexts(game, dialog)) {
            const Rectangle bounds = field->getTransformationMatrix(nullptr).transformBounds(field->textBounds());
            if (!button->contains(field.get()) && body.intersects(bounds)) {
                clipped.push_back(fmt::format("{} under {}", described(*field),
                                              button->name() == "buttonClose" ? "the close button" : "the button"));
            }
        }
    }
    return clipped;
}

/// The letters' height on the screen, in pixels of the screen of 720 × 1280 that the views are drawn for.
double shownLetterSize(const TextField& field) {
    const double scale = std::sqrt(std::abs(field.getTransformationMatrix(nullptr).determinant()));
    return field.letterSize() * scale / DisplayManager::frameScale();
}

std::vector<std::string> findSmall(const Driver& game, DialogMobile* dialog) {
    std::vector<std::string> small;
    for (const auto& field : shownTexts(game, dialog)) {
        // A rounding's part of a pixel aside; a field scaled to nothing is not seen at all.
        if (const double size = shownLetterSize(*field); size > 0 && size < Exhibit::SMALLEST_LETTERS - 0.01) {
            small.push_back(fmt::format("{} at {:.1f} px", described(*field), size));
        }
    }
    return small;
}

} // namespace

LayoutFaults Exhibit::present(Driver& game) const {
    goTo(place, game);
    if (open) {
        open(game);
    }
    if (dialog) {
        awaitDialog(game, dialog);
    }
    // A banner leaves by itself.
    game.wait(place == LevelStart ? SETTLING_SECONDS / 4 : SETTLING_SECONDS);
    DialogMobile* shown = dialog ? context().get<Dialogs>().currentDialog() : nullptr;
    return {findClipped(game, shown), findSmall(game, shown)};
}

std::span<const Exhibit> allExhibits() {
    static const std::vector<Exhibit> all = [] {
        std::vector<Exhibit> exhibits(std::begin(EXHIBITS), std::end(EXHIBITS));
        std::ranges::copy(friendsExhibits(), std::back_inserter(exhibits));
        std::ranges::copy(socialExhibits(), std::back_inserter(exhibits));
        std::ranges::copy(mapExhibits(), std::back_inserter(exhibits));
        std::ranges::copy(mapExtrasExhibits(), std::back_inserter(exhibits));
        std::ranges::copy(adExhibits(), std::back_inserter(exhibits));
        return exhibits;
    }();
    return all;
}

} // namespace skyrowan
