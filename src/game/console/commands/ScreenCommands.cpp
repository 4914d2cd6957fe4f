/*
 * Console commands that bring up screens, overlays and sounds on demand, so they can be seen
 * without playing up to them. A handler takes the raw parameter, has ConsoleWords split it where
 * it needs arguments, and then acts on a service from context() or adds a view straight to
 * MobileRoot. The win animations are not handed to Dialogs, so they take themselves off the root
 * in their completion callback. Nothing here is reachable from the console until
 * registerScreenCommands has run.
 */
#include "engine/display/console/DebugConsole.h"
#include "game/animation/IGameObjectAnimation.h"
#include "game/board/ScoresManager.h"
#include "game/console/ConsoleHelper.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/SandBoxDialog.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/field/match/AnimationMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/screen/win/ILevelWinInGameAnimation.h"
#include "game/level/screen/win/LevelWinInGameCustomAnimation.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/dialogs/Dialogs.h"

#include <cmath>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

// Picked by showLevelWin with a number from 1, so the order is part of the command; a fourth name
// also needs the range check there widened.
constexpr const char* LEVEL_WIN_ANIMATIONS[] = {
    "LevelWinInGameAnimationDefault",
    "LevelWinInGameAnimationBoss",
    "LevelWinInGameAnimationHelper",
};
/// These take a "_1" after their label, as the first of their kind.
constexpr std::string_view FIRST_OF_KIND[] = {"AskForHelpMobile", "BoosterOfferMobile", "BoosterUnlockedMobile",
                                              "EpisodeFinishedMobile"};

// Prints ready-made command lines for the popup command. The number stands both as the argument
// and as the prefix of the label: if "AskForHelpMobile" comes first in the list, its line is
// "/popup 1 1_AskForHelpMobile_1".
void windowsHelp(const Parameter&) {
    const std::vector<std::string>& names = ConsoleWrapper::helper()->windowsNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t number = i + 1;
        const bool isFirst = std::ranges::find(FIRST_OF_KIND, names[i]) != std::end(FIRST_OF_KIND);
        ConsoleWrapper::print(fmt::format("/popup {} {}_{}{}", number, number, names[i], isFirst ? "_1" : ""));
    }
    ConsoleWrapper::print("");
}

void sandBox(const Parameter&) {
    context().get<Dialogs>().showDialog(make<SandBoxDialog>().get());
}

// Open dialogs are hidden first, and an episode below 1 becomes 1. There is no upper limit here,
// so a large number reaches init as typed.
void showComix(const Parameter& parameter) {
    const int episode = std::max(1, ConsoleWords(parameter).wholeNumber(0));
    context().get<Dialogs>().hideAllDialogs();
    const Ref<EpisodeComix> comix = make<EpisodeComix>();
    MobileRoot::instance().addChild(comix);
    comix->init(episode);
}

void showLevelWin(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const int choice = words.present() ? words.wholeNumber(0) : 1;
    // Out-of-range choices fall back to the first animation: 2 gives the Boss entry, while 0 or 7
    // gives the Default one.
    const char* name = choice >= 1 && choice <= 3 ? LEVEL_WIN_ANIMATIONS[choice - 1] : LEVEL_WIN_ANIMATIONS[0];
    const Ref<LevelWinInGameCustomAnimation> animation = make<LevelWinInGameCustomAnimation>(name);
    MobileRoot::instance().addChild(animation);
    // Set before play(), so that even an animation that ends at once is removed. The lambda holds
    // a plain pointer and thus adds no reference of its own to the animation.
    animation->setOnComplete(callback(animation.get(), [animation = animation.get()] {
        animation->removeFromParent(true);
        Log::log("animation complete");
    }));
    animation->play();
}

void showBonusLevelWin(const Parameter& parameter) {
    const Ref<ILevelWinInGameAnimation> animation =
        as<ILevelWinInGameAnimation>(AnimationMobile::getGameObjectAnimation("bonusLevelWinAnimation", false));
    // The lookup or the cast may yield nothing, in which case the command ends silently.
    if (!animation) {
        return;
    }
    MobileRoot::instance().addChild(animation->view());
    const double given = ConsoleWords::numberOf(ConsoleWords(parameter).whole());
    // NaN marks text that is no number, and the prize then comes from the current scores. A typed
    // 0 is a number and is shown as 0.
    const double prize = std::isnan(given) ? BonusLevelManager::getCurrentPrize(ScoresManager::current()) : given;
    animation->setParams(Value::map({{"prize", prize}}));
    animation->setOnComplete(callback(animation.get(), [animation = animation.get()] {
        animation->view()->removeFromParent(true);
        Log::log("showBonusWinAnim complete");
    }));
    animation->play();
}

void showSplashAnimation(const Parameter& parameter) {
    // Does nothing when the level has no field.
    if (const Ref<FieldMobile>& field = context().level().field) {
        field->moveEnd(ConsoleWords(parameter).wholeNumber(0));
    }
}

void showLoadingLocker(const Parameter& parameter) {
    // Works as a toggle: while the lock is on, the command takes it off and ignores its argument.
    if (context().get<Dialogs>().isLocked()) {
        context().get<Dialogs>().hideLoadingLocker();
        return;
    }
    context().get<Dialogs>().showLoadingLocker(ConsoleWords(parameter).number(0) != 0);
}

// Unlike showLoadingLocker this does not toggle: -1 hides, 0 shows with false, and other values
// show with true.
void showLoadingLockerPayment(const Parameter& parameter) {
    const double choice = ConsoleWords(parameter).number(0);
    if (choice == -1) {
        context().get<Dialogs>().hideLoadingLockerPayment();
        return;
    }
    context().get<Dialogs>().showLoadingLockerPayment(choice != 0);
}

void ghost(const Parameter&) {
    MobileRoot& root = MobileRoot::instance();
    // An alpha other than exactly 1 goes back to 1, so a root at 0.8 becomes opaque first and half
    // transparent on the next call.
    root.setAlpha(root.alpha() == 1 ? 0.5 : 1);
}

void lost(const Parameter&) {
    DebugHelper::lostContextEmulation();
}

void fullscreen(const Parameter&) {}

void sound(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.text(0).empty()) {
        return;
    }
    // Without a second word the sound keeps its configured delay.
    const double delay = words.has(1) ? words.wholeNumber(1) : Sounds::CONFIGURED_DELAY;
    context().get<Sounds>().playSound(words.text(0), false, delay);
}

/// Has the asset store's channel player play the sound, or the native player again with "off", and starts the
/// music of the screen on it.
void soundCollection(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const bool on = !words.present() || words.text(0) != "off";
    // The switch has to be set before the collection is replaced, and the music started last, so
    // that it plays on the new collection. Words other than "off" count as on.
    Frame::setSoundCollectionOn(on);
    Frame::replaceSoundsCollection();
    context().get<Sounds>().playMusic();
    ConsoleWrapper::print(on ? "The sound plays from the asset store's channels." : "The sound plays as shipped.");
}

} // namespace

// Binds the typed names to the handlers. "popup" goes directly to ConsoleWrapper, and windowsHelp
// prints lines with that name, so the two must change together.
void registerScreenCommands() {
    ConsoleWrapper::addCommand("popup", ConsoleWrapper::showPopup);
    ConsoleWrapper::addCommand("windowsHelp", windowsHelp);
    ConsoleWrapper::addCommand("sandBox", sandBox);
    ConsoleWrapper::addCommand("showComix", showComix);
    ConsoleWrapper::addCommand("showLevelWin", showLevelWin);
    ConsoleWrapper::addCommand("showBonusLevelWin", showBonusLevelWin);
    ConsoleWrapper::addCommand("showSplashAnimation", showSplashAnimation);
    ConsoleWrapper::addCommand("showLoadingLocker", showLoadingLocker);
    ConsoleWrapper::addCommand("showLoadingLockerPayment", showLoadingLockerPayment);
    ConsoleWrapper::addCommand("ghost", ghost);
    ConsoleWrapper::addCommand("lost", lost);
    ConsoleWrapper::addCommand("fullscreen", fullscreen);
    ConsoleWrapper::addCommand("sound", sound);
    ConsoleWrapper::addCommand("soundCollection", soundCollection,
                               "the sound from the asset store's channels: on (the default) or off, as shipped");
}

} // namespace skyrowan::console
