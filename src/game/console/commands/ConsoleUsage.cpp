/*
 * Maps the name of a slash command to the parameters it takes, for display only. The table is
 * plain text and takes no part in parsing: each command's handler reads its own words, so a change
 * to a handler's parameters has to be repeated here by hand.
 */
#include "game/console/commands/ConsoleUsage.h"

#include <algorithm>
#include <utility>

namespace skyrowan::console {
namespace {

// Names stand without the slash and in the exact case used to register the command. Braces mark
// one parameter each, and a bar separates the choices within it. The rows are not sorted, so new
// ones can go anywhere, but a lookup cannot rely on their order.
constexpr std::pair<std::string_view, std::string_view> USAGES[] = {
    {"EEMode", "{0|1}"},
    {"ach", "{achievementKey|reset}"},
    {"ad", "{1-5|11-15|21-25|31-35|6|location}"},
    {"addBlocker", "{blockerId} {x} {y} {colorId} {data}"},
    {"addBooster", "{boosterId} {x} {y} {colorId} {data}"},
    {"addGlass", "{glassId} {x} {y} {colorId} {data}"},
    {"adsLocal", "{fill|nofill|fail|decline|off}"},
    {"adv", "{1|2|4|5|7|11|location}"},
    {"autoComplete", "{0|1}"},
    {"carouselMode", "{continuous|pass|passContinuous}"},
    {"blowAllChips", "{firstDelay} {step}"},
    {"boosterOffer", "{0|1}"},
    {"boneAnimationsInfo", "{playing} {skeleton} {atlas} {type}"},
    {"chargeBooster", "{boosterId} {count}"},
    {"chargeHelper", "{helperId}"},
    {"completeLevel", "{0|1}"},
    {"completeRealm", "{0|1}"},
    {"corvane", "{1-6}"},
    {"dbRand", "{draws} {paid}"},
    {"debugEvent", "{eventName}"},
    {"debugPurchase", "{productId|clear} {days}"},
    {"earnSoftCurrency", "{amount}"},
    {"exchangeHC", "{exchangeItemId}"},
    {"fbe", "{0-5}"},
    {"getBoost", "{boostId}"},
    {"getGUIConfigsDiff", "{base} {target} {true}"},
    {"getLayoutConfigsDiff", "{base} {target} {true}"},
    {"its", "{source|none}"},
    {"jigsawCheat", "{0|1}"},
    {"jigsawPlay", "{rows} {columns} {pictureUrl}"},
    {"levelMode", "{0|1}"},
    {"openContentLocker", "{reinit}"},
    {"optionalLevels", "{subCommand} {words}"},
    {"paymode", "{0|1}"},
    {"pathTool", "{subCommand} {words}"},
    {"popup", "{dialogName|number} {arguments}"},
    {"post", "{1-10} {words}"},
    {"promo", "{1-3}"},
    {"push", "{text|all} {seconds}"},
    {"rad", "{1-3|event}"},
    {"resetData", "{app}"},
    {"rewriteJson", "{true}"},
    {"scoresAdd", "{amount}"},
    {"setAppId", "{applicationId}"},
    {"setCoins", "{amount}"},
    {"setCurrency", "{balance}"},
    {"setEE", "{episodeNumber}"},
    {"setHelperItemLevel", "{helperId}"},
    {"setHelperLevel", "{helperId} {helperItemLevel}"},
    {"setIntegrationMode", "{1|true|0}"},
    {"setLang", "{language}"},
    {"setLevel", "{level} {realm}"},
    {"setMoves", "{moves}"},
    {"setQuestEnabled", "{true|false}"},
    {"shiftInstallDate", "{days} {minutes} {seconds}"},
    {"showBonusLevelWin", "{prize}"},
    {"showComix", "{episode}"},
    {"showLevelWin", "{1|2|3}"},
    {"showLoadingLocker", "{0}"},
    {"showLoadingLockerPayment", "{0|-1}"},
    {"showSplashAnimation", "{count}"},
    {"skelvaTimeScale", "{factor}"},
    {"sound", "{name} {delay}"},
    {"spendSoftCurrency", "{amount}"},
    {"tag", "{tag} {value}"},
    {"transitionDraw", "{ease} {duration}"},
    {"tutorialCheckProgress", "{false}"},
    {"tutorialReset", "{1}"},
    {"tweenCurve", "{x1,y1,x2,y2...} {duration} {ease}"},
    {"unlockHelper", "{helperId}"},
    {"buy", "{productId}"},
};

} // namespace

// Searches from the top for an exact, case-sensitive match and returns the first: "setMoves" gives
// "{moves}", while "setmoves" or "/setMoves" gives the empty view. The view points at a string
// literal, so it stays valid for the whole run and the caller may keep it.
std::string_view usageOf(std::string_view command) {
    const auto* found = std::ranges::find(USAGES, command, &std::pair<std::string_view, std::string_view>::first);
    // The end of the table has no row to read, so a miss must be caught before second is touched.
    return found == std::end(USAGES) ? std::string_view() : found->second;
}

} // namespace skyrowan::console
