#include "engine/display/console/DebugConsole.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/field/match/FieldMobile.h"
#include "game/player/AppUserModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/ScoresManager.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"

#include <cmath>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

bool hasField() {
    return GVars::field() != nullptr;
}

/// A level is played while its field stands, or while a jigsaw level runs.
bool isLevelPlayed() {
    return hasField() || (GVars::currentLevel() && LevelGoals::isJigsawLevel() && !LevelGoals::isGameEnded());
}

void setMoves(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const double moves = words.number(0);
    if (std::isfinite(moves) && moves >= 0) {
        Main::userModel()->setMoves(words.wholeNumber(0));
    }
}

void scoresAdd(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const double amount = words.present() ? ConsoleWords::numberOf(words.whole()) : 1;
    if (std::isfinite(amount)) {
        ScoresManager::setCurrent(static_cast<int>(std::trunc(ScoresManager::current() + amount)));
    }
}

void autoComplete(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.text(0) == "0") {
        DebugHelper::setInstantLevelComplete(false);
        Log::log("Instant level complete disabled");
    } else if (words.text(0) == "1") {
        DebugHelper::setInstantLevelComplete(true);
        Log::log("Instant level complete enabled");
    }
    Log::log("Instant level complete is", DebugHelper::isInstantLevelComplete());
}

void completeLevel(const Parameter& parameter) {
    if (!isLevelPlayed()) {
        return;
    }
    const ConsoleWords words(parameter);
    if (words.text(0) == "0") {
        GameTasksMobile::debugEndGame(false);
        Log::log("Instant level loose");
    } else if (words.text(0) == "1") {
        GameTasksMobile::debugEndGame(true);
        Log::log("Instant level win");
    }
}

void lvlWinS(const Parameter&) {
    if (isLevelPlayed()) {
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

void jigsawCheat(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.text(0) == "0") {
        DebugHelper::setJigsawCheatMode(false);
    } else if (words.text(0) == "1") {
        DebugHelper::setJigsawCheatMode(true);
    }
    Log::log(DebugHelper::jigsawCheatMode() ? "Cheat mode" : "Default mode");
}

} // namespace

void registerFieldCommands() {
    ConsoleWrapper::addCommand("setMoves", setMoves);
    ConsoleWrapper::addCommand("scoresAdd", scoresAdd);
    ConsoleWrapper::addCommand("autoComplete", autoComplete);
    ConsoleWrapper::addCommand("completeLevel", completeLevel);
    ConsoleWrapper::addCommand("lvlWinS", lvlWinS);
    ConsoleWrapper::addCommand("lvlWinF", lvlWinF);
    ConsoleWrapper::addCommand("lvlFail", lvlFail);
    ConsoleWrapper::addCommand("jigsawCheat", jigsawCheat);
}

} // namespace skyrowan::console
