/*
 * Console commands that change the level being played: they put chips on the field, blow or
 * shuffle it, set moves and scores, and end the level. registerFieldCommands() ties each name to a
 * handler, which splits its parameter with ConsoleWords. Handlers that need a field look it up in
 * the context's level on each call and return silently without one; those that end a level also
 * accept a running jigsaw level. The three commands that add chips share addChip() and differ only
 * in their type list and layer.
 */
#include "engine/display/console/DebugConsole.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/turn/FieldShuffleHelperMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/player/AppUserModel.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <cmath>
#include <span>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

// A type's place in its list is the id typed after the command, so inserting or moving an entry
// changes the ids behind it. With this list, id 1 is the bomb.
constexpr std::string_view SPECIAL_CHIPS[] = {
    "BallMobile::SIMPLE",
    "BallMobile::BOMB",
    "BallMobile::DIAGONAL",
    "BallMobile::GINGERMAN",
    "BallMobile::INGRADIENT",
    "BallMobile::LICORICE",
    "BallMobile::COMB_4X_HORIZONTAL",
    "BallMobile::COMB_4X_VERTICAL",
    "BallMobile::TIMEBOMB",
    "BallMobile::WRAPPED",
    "BallMobile::MARKED_CANDY",
    "BallMobile::LINE_DESTROYER_HORIZONTAL",
    "BallMobile::LINE_DESTROYER_VERTICAL",
};
constexpr std::string_view GLASSES[] = {"BlockerMobile::GLASS", "BlockerMobile::GLASS_MEDIUM",
                                        "BlockerMobile::GLASS_HARD"};
constexpr std::string_view BLOCKERS[] = {
    "BlockerMobile::NET_MOVABLE", "BlockerMobile::NET",     "BlockerMobile::LIANA",        "BlockerMobile::RESPAWN",
    "BlockerMobile::WHOLE",       "BlockerMobile::WRAPPER", "BlockerMobile::WRAPPER_CAKE", "BlockerMobile::CREAM",
    "BlockerMobile::FORM",        "BlockerMobile::EMBER",   "BlockerMobile::BASKET_EMTY",  "BlockerMobile::LOCKED_PETS",
    "BlockerMobile::PIE_5",       "BlockerMobile::PIE_6",   "BlockerMobile::TARGET",
};
// Used only by the help text, where each type's place is printed as its colorId.
constexpr std::string_view CANDY_TYPES[] = {"BallMobile::SIMPLE", "BallMobile::COMB_4X_HORIZONTAL",
                                            "BallMobile::COMB_4X_VERTICAL", "BallMobile::WRAPPED", "BallMobile::BOMB"};
constexpr std::string_view WHOLE = "BlockerMobile::WHOLE";
constexpr double FIRST_BLOW_DELAY = 2;
constexpr double BLOW_STEP = 0.05;

// Says which class addChip() accepts and which of the field's grids it changes.
enum class Layer { Ball, Blocker, Glass };

bool hasField() {
    return context().level().field != nullptr;
}

/// A level is played while its field stands, or while a jigsaw level runs.
bool isLevelPlayed() {
    // The first test suffices for a level with a field. A jigsaw level counts without one, but
    // only until its game has ended.
    return hasField() || (context().flags().currentLevel && LevelGoals::isJigsawLevel() && !LevelGoals::isGameEnded());
}

// Keeps what follows the last dot or colon: "boosters::Hammer" becomes "Hammer". Without either,
// find_last_of() returns npos, which plus one wraps to 0 and keeps the whole name.
std::string shortClassName(const BoosterMobile& booster) {
    const std::string_view name = booster.className().name();
    return std::string(name.substr(name.find_last_of(".:") + 1));
}

// Activates a booster by its id, or lists the boosters when the id is missing, negative or no
// number.
void getBoost(const Parameter& parameter) {
    if (!hasField()) {
        return;
    }
    const ConsoleWords words(parameter);
    const double id = words.number(0);
    // A missing word reads as not-a-number and so leads to the list. Fractions are cut off: 2.9
    // means id 2.
    if (!std::isfinite(id) || std::trunc(id) < 0) {
        ConsoleWrapper::print("List of accessible boosts:");
        for (const Ref<BoosterMobile>& booster : BoosterRegistry::boostersList()) {
            ConsoleWrapper::print(fmt::format("        {}: id={}", shortClassName(*booster), booster->id()));
        }
        ConsoleWrapper::print("    Command format: /getBoost {boostId}");
        return;
    }
    const Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(static_cast<int>(std::trunc(id)));
    if (!booster) {
        ConsoleWrapper::print("Invalid boost id");
        return;
    }
    ConsoleWrapper::print(fmt::format("Activate boost {}", booster->className().qualifiedName));
    // Set before activate(), so that it already holds while the booster activates.
    BoosterMobile::boostersCheat().cheat = true;
    booster->activate();
}

void printChipHelp(std::span<const std::string_view> types) {
    ConsoleWrapper::print("List of accessible boosters:");
    for (std::size_t i = 0; i < types.size(); ++i) {
        ConsoleWrapper::print(fmt::format("        booster {}: id={}", types[i], i));
    }
    ConsoleWrapper::print("    Command format: /addBooster {boosterId} {x} {y} {colorId} (optional)");
    ConsoleWrapper::print("    {colorId} values for CandyAnimation:");
    for (std::size_t i = 0; i < std::size(CANDY_TYPES); ++i) {
        ConsoleWrapper::print(fmt::format("        {}: colorId={}", CANDY_TYPES[i], i));
    }
}

/// Puts a chip of the list on a cell: a ball replaces the ball there, a blocker the blocker, a glass the glass.
void addChip(const Parameter& parameter, std::span<const std::string_view> types, Layer layer) {
    const Ref<FieldMobile>& field = context().level().field;
    if (!field) {
        return;
    }
    const ConsoleWords words(parameter);
    // A word that is no number reads as 0 and so picks the first type of the list.
    const int index = words.wholeNumber(0);
    // The id, x and y are required; colour and data may be left out.
    if (!words.present() || words.size() < 3 || index < 0 || index >= static_cast<int>(types.size())) {
        printChipHelp(types);
        return;
    }
    const GridPoint cell{words.wholeNumber(1), words.wholeNumber(2)};
    const int size = FieldMobile::config()->fieldSize;
    // Checked before any grid is indexed. Both coordinates count from 0, so a field of size 9
    // takes 0 to 8.
    if (cell.x < 0 || cell.x >= size || cell.y < 0 || cell.y >= size) {
        ConsoleWrapper::print("Invalid {x} or {y} parameter");
        return;
    }
    const Ref<BallMobile>& ball = field->balls[cell];
    // A typed colour wins, then the colour of the ball already on the cell, then 1.
    const int color = words.has(3) ? words.wholeNumber(3) : ball ? ball->colorId() : 1;
    const Value data = words.has(4) ? Value(words.wholeNumber(4)) : Value(1);
    const std::string_view type = types[static_cast<std::size_t>(index)];
    const Ref<GameChip> chip = ChipTypes::getChipByType(type, color, false, data);
    // The chip's class has to fit the layer as well; one that does not fit falls through to the
    // last branch, and the field stays as it was.
    if (layer == Layer::Ball && as<BallMobile>(chip)) {
        // A ball is refused on a cell that holds a blocker, though x and y are within the field.
        if (field->blockers[cell]) {
            ConsoleWrapper::print("Invalid {x} or {y} parameter");
            return;
        }
        if (ball) {
            CreateManager::replaceBall(as<BallMobile>(chip), ball.get(), {}, true);
        } else {
            field->addBall(cell, chip.get());
        }
        ConsoleWrapper::print(fmt::format("Create ball {}", type));
    } else if (layer == Layer::Blocker && as<BlockerMobile>(chip)) {
        auto* blocker = as<BlockerMobile>(chip);
        if (const Ref<BlockerMobile>& old = field->blockers[cell]) {
            CreateManager::replaceBlocker(blocker, old.get());
        } else {
            // An empty cell has no old blocker to take the place of, so the new one is given its
            // position before it joins the field.
            blocker->setPosition(cell);
            field->addBlocker(blocker);
        }
        ConsoleWrapper::print(fmt::format("Create blocker {}", type));
    } else if (layer == Layer::Glass && as<GlassMobile>(chip)) {
        // Held by a reference of its own, so the old glass stays alive until destroy() has
        // returned, even if the field lets go of it meanwhile.
        if (const Ref<GlassMobile> old = field->glasses[cell]) {
            old->destroy();
        }
        chip->setPosition(cell);
        field->addGlass(as<GlassMobile>(chip));
        ConsoleWrapper::print(fmt::format("Create glass {}", type));
    } else {
        ConsoleWrapper::print(fmt::format("Cannot create instance of {}", type));
    }
}

void addBooster(const Parameter& parameter) {
    addChip(parameter, SPECIAL_CHIPS, Layer::Ball);
}

void addBlocker(const Parameter& parameter) {
    addChip(parameter, BLOCKERS, Layer::Blocker);
}

void addGlass(const Parameter& parameter) {
    addChip(parameter, GLASSES, Layer::Glass);
}

// Replaces zero, negative, infinite and missing numbers by the fallback; a missing word arrives as
// not-a-number, which fails the finite test.
double positiveOr(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

/// Column by column from the left, each from the bottom up; a solid cell keeps its ball.
void blowEverything(double step) {
    const Ref<FieldMobile>& field = context().level().field;
    if (!field) {
        return;
    }
    const int size = FieldMobile::config()->fieldSize;
    // Counts only the chips that get a strike, so empty and solid cells leave no pause. With a
    // step of 0.05 the first chip is struck after 0, the second after 0.05 and the third after
    // 0.1.
    int k = 0;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const GridPoint cell{x, y};
            GameChip* chip = nullptr;
            // A blocker comes before the ball on its cell: only the blocker is struck.
            if (const Ref<BlockerMobile>& blocker = field->blockers[cell]) {
                if (blocker->type() == WHOLE) {
                    // Skips the cell altogether; falling through to the ball would strike what the
                    // solid cell is to keep.
                    continue;
                }
                chip = blocker.get();
            } else if (const Ref<BallMobile>& ball = field->balls[cell]) {
                chip = ball.get();
            } else {
                continue;
            }
            field->animationClock().delayCall(callback(chip, [chip] { chip->strikeOnBoard(); }), step * k++);
        }
    }
}

// "/blowAllChips 3 0.1" waits 3 and then strikes a chip every 0.1; without words the defaults are
// 2 and 0.05. Zero counts as not given, so it cannot be used to start at once.
void blowAllChips(const Parameter& parameter) {
    const Ref<FieldMobile>& field = context().level().field;
    if (!field) {
        return;
    }
    const ConsoleWords words(parameter);
    const double firstDelay = positiveOr(words.number(0), FIRST_BLOW_DELAY);
    const double step = positiveOr(words.number(1), BLOW_STEP);
    // The step is captured by value because the words are gone when the call runs. The field is
    // not captured: blowEverything() looks it up again and stops if there is none by then.
    field->animationClock().delayCall(callback([step] { blowEverything(step); }), firstDelay);
}

void shuffleField(const Parameter&) {
    const Ref<FieldMobile>& field = context().level().field;
    // Only between turns and with no bomb blowing, so the shuffle does not move balls that a
    // running turn still works on.
    if (field && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !context().level().bombBlowing) {
        field->shuffleHelper()->shuffle(true);
    }
}

void setMoves(const Parameter& parameter) {
    if (!hasField()) {
        return;
    }
    const ConsoleWords words(parameter);
    const double moves = words.number(0);
    // Without a number the moves stay as they are; 0 is accepted.
    if (std::isfinite(moves) && moves >= 0) {
        Main::userModel()->setMoves(words.wholeNumber(0));
    }
}

/// The booster offer of a level's last moves, which the shipped settings leave off: "/boosterOffer 1" shows it from
/// then on, "/boosterOffer 0" leaves it to the settings again.
void boosterOffer(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // Tests whether a valid switch was typed, not its value, so "0" gets in too. Without one the
    // command only reports the present state.
    if (const auto on = words.bit(0)) {
        BoosterOfferPanel::isSwitchedOn = *on;
    }
    ConsoleWrapper::print(BoosterOfferPanel::isSwitchedOnHere() ? "The booster offer shows in a level's last moves."
                                                                : "The booster offer is off.");
}

// Adds to the score, or takes from it when the amount is negative; without a parameter it adds 1.
void scoresAdd(const Parameter& parameter) {
    if (!hasField()) {
        return;
    }
    const ConsoleWords words(parameter);
    // Reads the whole text rather than the first word, so "5 6" is no number and changes nothing.
    const double amount = words.present() ? ConsoleWords::numberOf(words.whole()) : 1;
    if (std::isfinite(amount)) {
        // The sum is cut, not the amount: 10 and -2.5 make 7.5, stored as 7.
        ScoresManager::setCurrent(static_cast<int>(std::trunc(ScoresManager::current() + amount)));
    }
}

// Stores the switch when "0" or "1" is typed, and logs the state in either case.
void autoComplete(const Parameter& parameter) {
    if (const auto on = ConsoleWords(parameter).bit(0)) {
        DebugHelper::setInstantLevelComplete(*on);
        Log::log(*on ? "Instant level complete enabled" : "Instant level complete disabled");
    }
    Log::log("Instant level complete is", DebugHelper::isInstantLevelComplete());
}

void completeLevel(const Parameter& parameter) {
    if (!isLevelPlayed()) {
        return;
    }
    // Needs an explicit "1" to win or "0" to lose; anything else leaves the level running.
    if (const auto win = ConsoleWords(parameter).bit(0)) {
        GameTasksMobile::debugEndGame(*win);
        Log::log(*win ? "Instant level win" : "Instant level loose");
    }
}

void lvlWinS(const Parameter&) {
    if (isLevelPlayed()) {
        // Set before the end, so that the level is won with 5 moves left. setMoves() is called
        // here even for a jigsaw level; lvlWinF() wins with the moves as they are.
        Main::userModel()->setMoves(5);
        GameTasksMobile::debugEndGame(true);
    }
}

void lvlWinF(const Parameter&) {
    if (isLevelPlayed()) {
        GameTasksMobile::debugEndGame(true);
    }
}

void lvlFail(const Parameter&) {
    if (isLevelPlayed()) {
        GameTasksMobile::debugEndGame(false);
    }
}

void jigsawPlay(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // Missing numbers are passed as -1, which keeps them apart from a typed 0; a missing picture
    // is passed as the empty text.
    const int rows = words.has(0) ? words.wholeNumber(0) : -1;
    const int columns = words.has(1) ? words.wholeNumber(1) : -1;
    context().one<OptionalLevelsManager>().playRandomLevel(rows, columns, words.text(2));
}

void jigsawCheat(const Parameter& parameter) {
    if (const auto on = ConsoleWords(parameter).bit(0)) {
        DebugHelper::setJigsawCheatMode(*on);
    }
    Log::log(DebugHelper::jigsawCheatMode() ? "Cheat mode" : "Default mode");
}

} // namespace

// The names must match the keys of the table behind usageOf(), case included: a command renamed
// here loses its usage text until its row is renamed too.
void registerFieldCommands() {
    ConsoleWrapper::addCommand("getBoost", getBoost);
    ConsoleWrapper::addCommand("addBooster", addBooster, "add special chip on field");
    ConsoleWrapper::addCommand("addBlocker", addBlocker, "add blocker chip on field");
    ConsoleWrapper::addCommand("addGlass", addGlass, "add glass chip on field");
    ConsoleWrapper::addCommand("blowAllChips", blowAllChips);
    ConsoleWrapper::addCommand("shuffleField", shuffleField);
    ConsoleWrapper::addCommand("setMoves", setMoves);
    ConsoleWrapper::addCommand("boosterOffer", boosterOffer);
    ConsoleWrapper::addCommand("scoresAdd", scoresAdd);
    ConsoleWrapper::addCommand("autoComplete", autoComplete);
    ConsoleWrapper::addCommand("completeLevel", completeLevel);
    ConsoleWrapper::addCommand("lvlWinS", lvlWinS);
    ConsoleWrapper::addCommand("lvlWinF", lvlWinF);
    ConsoleWrapper::addCommand("lvlFail", lvlFail);
    ConsoleWrapper::addCommand("jigsawCheat", jigsawCheat);
    ConsoleWrapper::addCommand("jigsawPlay", jigsawPlay);
}

} // namespace skyrowan::console
