#include "game/console/ConsoleHelper.h"

#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/session/GVars.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogRegistry.h"

#include <algorithm>
#include <array>

namespace skyrowan {
namespace {

constexpr std::array<const char*, 57> WINDOWS_NAMES = {
    "AlertMobile",
    "AskForHelpMobile",
    "BankDialogMobile",
    "BestPlayerMobile",
    "BoosterOfferMobile",
    "BoosterUnlockedMobile",
    "BonusGameTasksDialog",
    "BonusLevelComplete",
    "BonusLevelFailed",
    "BonusLevelFailedIngame",
    "BonusLevelStart",
    "ComingSoonMobile",
    "CompleteGameMobile",
    "DailyBonusMobile",
    "EpisodeFinishedMobile",
    "ExtraEpisodeAlert",
    "ExtraEpisodeEnterFinalLevel",
    "ExtraEpisodeInvite",
    "ExtraEpisodeReward",
    "ExtraEpisodeRewardFlexible",
    "LevelRewardFlexible",
    "ExtraEpisodeWinMobile",
    "FacebookConnectDialog",
    "FreeGoldMobile",
    "FriendBeatenMobile",
    "FriendPassedMobile",
    "GameTasksDialog",
    "GameTasksDialogBoss",
    "LevelCompleteMobile",
    "LevelCompleteJigsaw",
    "LevelFailedIngameMobile",
    "LevelFailedMobile",
    "LevelStartMobile",
    "NodeDialogCombined",
    "OrvexSENodeDialogCombined",
    "LikeUsExternalGame",
    "LikeUsMobile",
    "MessagesMobile",
    "NewAdventureMobile",
    "NoLivesMobile",
    "OfferWindowMobile",
    "PrizeDialog",
    "PushNotificationPermissionsDialog",
    "QuitGamePopup",
    "RateUsDialogMobile",
    "RelocationRewardDialog",
    "ReturnUserReward",
    "RewardBoxMobile",
    "SettingsDialogMobile",
    "TimeBonusMobile",
    "UnlimitedLives",
    "UnlockLevelsMobile",
    "LevelStartBoss",
    "LevelStartBossMobile",
    "NoAdsDialog",
    "NoAdsMobile",
    "InfoSoftCurrencyDialogMobile",
};

struct Family {
    std::vector<std::string_view> names;
    std::string_view text;
};

const std::vector<Family>& families() {
    static const std::vector<Family> table = {
        {{"AskForHelpMobile"}, "mobile.AskForHelp."},
        {{"BankDialogMobile", "BankSoftCurrency"}, "mobile.bank."},
        {{"BonusGameTasksDialog", "BonusLevelComplete", "BonusLevelFailed", "BonusLevelFailedIngame",
          "BonusLevelStart"},
         "mobile.bonusLevel."},
        {{"ExtraEpisodeAlert", "ExtraEpisodeEnterFinalLevel", "ExtraEpisodeInvite", "ExtraEpisodeReward",
          "ExtraEpisodeRewardFlexible", "LevelRewardFlexible", "ExtraEpisodeWinMobile"},
         "mobile.extraEpisodes."},
        {{"LevelStartMobile", "LevelStartBoss", "LevelStartBossMobile", "NodeDialogCombined",
          "OrvexSENodeDialogCombined"},
         "mobile.levelStart."},
        {{"HelperNewAvailableDialogMobile", "HelperUpgradeDialogMobile"}, "mobile.helper."},
    };
    return table;
}

/// Outside the main map these take their realm's variant of their view.
constexpr std::array<std::string_view, 13> REALM_VIEWED = {
    "ExtraEpisodeAlert",          "ExtraEpisodeEnterFinalLevel", "ExtraEpisodeInvite",    "ExtraEpisodeReward",
    "ExtraEpisodeRewardFlexible", "LevelRewardFlexible",         "ExtraEpisodeWinMobile", "GameTasksDialog",
    "GameTasksDialogBoss",        "LevelCompleteMobile",         "LevelFailedMobile",     "LevelStartMobile",
    "LevelStartBossMobile",
};

bool isFlagWord(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() && (words[index] == "1" || words[index] == "true");
}

Ref<DialogMobile> lookUp(std::string_view className) {
    // The registry knows each dialog by its own name; the package path only tells where it lives.
    return DialogRegistry::create(className);
}

void inRealmView(DialogMobile& dialog) {
    dialog.setCustomViewName(std::string(dialog.className().qualifiedName) + GVars::realm());
}

void open(DialogMobile& dialog, std::string_view name, const std::optional<std::string>& data) {
    if (name == "AlertMobile") {
        DialogManager::showDialog(&dialog, "Test message");
    } else if (name == "ExtraEpisodeAlert") {
        DialogManager::showDialog(&dialog, "Test Message");
    } else if (name == "EpisodeFinishedMobile") {
        const int episode = data ? ConsoleWords::wholeNumberOf(*data) : 0;
        DialogManager::showDialog(&dialog, episode == 0 ? 1 : episode);
    } else if (name == "LevelCompleteMobile") {
        DialogManager::showDialog(&dialog, GVars::realm(), true);
    } else if (data) {
        DialogManager::showDialog(&dialog, *data);
    } else {
        DialogManager::showDialog(&dialog, Value());
    }
}

} // namespace

ConsoleHelper::ConsoleHelper() {
    if (DebugHelper::isIntegrationMode()) {
        DebugHelper::createBankGoods();
    }
    _windowsNames.assign(WINDOWS_NAMES.begin(), WINDOWS_NAMES.end());
}

std::string ConsoleHelper::getDialogClassName(std::string_view name) {
    std::string_view family = "mobile.";
    for (const Family& candidate : families()) {
        if (std::ranges::find(candidate.names, name) != candidate.names.end()) {
            family = candidate.text;
        }
    }
    return fmt::format("dialogs.{}{}", family, name);
}

void ConsoleHelper::showPopup(std::string className, const std::optional<std::vector<std::string>>& args) const {
    if (className.empty()) {
        return;
    }
    const double number = ConsoleWords::numberOf(className);
    if (number >= 1 && number <= static_cast<double>(_windowsNames.size())) {
        className = _windowsNames[static_cast<std::size_t>(number) - 1];
    }
    const std::vector<std::string> words = args.value_or(std::vector<std::string>{});
    const std::optional<std::string> data = words.empty() ? std::nullopt : std::optional(words.front());
    if (className == "LevelFailedIngameMobile") {
        LevelFailedIngameMobile::initInfo({}, isFlagWord(words, 0), isFlagWord(words, 1), isFlagWord(words, 2));
        return;
    }
    const Ref<DialogMobile> dialog = lookUp(getDialogClassName(className));
    if (!dialog) {
        return;
    }
    if (!Realms::isRegular(GVars::realm()) && std::ranges::find(REALM_VIEWED, className) != REALM_VIEWED.end()) {
        inRealmView(*dialog);
    }
    open(*dialog, className, data);
}

} // namespace skyrowan
