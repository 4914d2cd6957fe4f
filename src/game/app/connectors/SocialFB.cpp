/*
 * Talks to the social network through the page that hosts the game. A request registers a method
 * with `listen` and then calls a function of the page, which answers by the registered name;
 * results go on as events. Loading runs in a chain: `construct` asks for the user, and that answer
 * asks for the friends who can be invited. A purchase is kept in `paymentsList` under its time
 * stamp, where `checkBalance` compares the coins and `settle` removes it once it is completed.
 */
#include "game/app/connectors/SocialFB.h"

#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/PageBridge.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/config/MainConfig.h"
#include "game/bank/PaymentResultDialog.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/CurrentLevel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/ServerNotices.h"
#include "game/session/Context.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/social/SocialController.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TessaryManager.h"

namespace skyrowan {
namespace {

// These are the names by which the page calls back. Some requests pass theirs along, but the
// invitation and the like check do not, so those two have to match what the page calls by itself.
constexpr auto USER_INFO_CALLBACK = "getUserInfoRespond";
constexpr auto PRICE_POINTS_CALLBACK = "getMobilePaymentInfoCallback";
constexpr auto INVITABLE_CALLBACK = "getInvitableFriendList";
constexpr auto IN_APP_CALLBACK = "getFriendList";
constexpr auto INVITE_CALLBACK = "inviteFriendRespond";
constexpr auto BUY_CALLBACK = "buyItemCallback";
constexpr auto VALIDATE_CALLBACK = "_validateOrderCallback";
constexpr auto LIKE_CALLBACK = "checkCommunityLikeResponse";
constexpr auto PRICE_POINTS_KEY = "payment_mobile_pricepoints";
constexpr Milliseconds BALANCE_CHECK_DELAY_MS = 2'000;

void trace(const std::string& text) {
    Host::trace("SocialFB | " + text);
}

std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    for (std::size_t start = 0; start <= text.size();) {
        // The last piece has no comma after it, so the end of the text stands in: `12,7` gives
        // `12` and `7`. The loop runs up to `size()` inclusive, which makes a trailing comma yield
        // a last, empty id.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

} // namespace

void SocialFB::construct() {
    _userSocialId = MainConfig::setting("viewer_id");
    getUserInfo();
}

void SocialFB::listen(const char* name, void (SocialFB::*method)(const Value&)) {
    PageBridge::addCallback(name, Value(callback(this, method)));
}

void SocialFB::getUserInfo() {
    if (!PageBridge::available()) {
        return;
    }
    listen(USER_INFO_CALLBACK, &SocialFB::onUserInfo);
    PageBridge::call("getMe", {Value::map({{"callback", USER_INFO_CALLBACK}})});
}

void SocialFB::onUserInfo(const Value& profile) {
    if (!profile.isMap()) {
        return;
    }
    try {
        // A profile that can not be read is only traced, and the friends are requested all the
        // same. Values taken over before the exception stay.
        readProfile(profile);
    } catch (const std::exception& error) {
        trace(std::string("getUserInfoRespond | ") + error.what());
    }
    getInvitableFriends();
}

void SocialFB::readProfile(const Value& profile) {
    readPlayerProfile(*Frame::userModel(), profile, "urlLarge");
    Currency& prices = context().one<TessaryManager>().userCurrency();
    if (profile.has("currency")) {
        prices.init(profile["currency"]["user_currency"].toString(), profile["currency"]["exchange"].toNumber());
    } else {
        prices.initDefault();
    }
    if (profile.has("postPermission")) {
        SocialController::socialValidator().setPostPermission(profile["postPermission"].toBool());
    }
    // The player's own data is taken over at this point; playing friends follow with an event of
    // their own, if the profile lists them.
    dispatch(SocialEvents::EXTERNAL_USER_INFO_LOADED);
    if (profile.has("friends")) {
        takePlayingFriends(profile["friends"]["data"]);
        dispatch(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED);
    }
}

void SocialFB::getInvitableFriends() {
    if (!PageBridge::available()) {
        return;
    }
    listen(INVITABLE_CALLBACK, &SocialFB::onInvitableFriends);
    PageBridge::call("getInvitableFriendList", {Value::map({{"callback", INVITABLE_CALLBACK}})});
}

void SocialFB::onInvitableFriends(const Value& list) {
    if (!list.isList()) {
        return;
    }
    for (const Value& entry : list.items()) {
        const Ref<UserModel> profile = profileOf(entry, "urlLarge");
        friendsNotApp.push_back(profile);
        friendsAll.push_back(profile);
        friendsSids.push_back(profile->ExternalID);
    }
    // The flag is set before the event, so that listeners already see it. `readProfile` sends the
    // same event for the playing friends, so it can also arrive while the flag is not yet set.
    isFriendsLoaded = true;
    dispatch(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED);
}

void SocialFB::getInAppFriends() {
    if (!PageBridge::available()) {
        return;
    }
    listen(IN_APP_CALLBACK, &SocialFB::onInAppFriends);
    PageBridge::call("getFriendList", {Value::map({{"callback", IN_APP_CALLBACK}})});
}

/// The page is handed the profiles that it listed; they are not kept.
void SocialFB::onInAppFriends(const Value& list) {
    const Value profiles = Value::list();
    for (const Value& entry : list.items()) {
        const Ref<UserModel> profile = profileOf(entry);
        profiles.push(Value::map({{"ExternalID", profile->ExternalID},
                                  {"FirstName", profile->FirstName},
                                  {"LastName", profile->LastName},
                                  {"Photo", profile->Photo()}}));
    }
    // The name serves both ways: the page delivers its list by it, and gets the profiles back
    // through a page function of that name.
    PageBridge::call(IN_APP_CALLBACK, {profiles});
}

void SocialFB::wallPost(Text, Text, Text, Text, Text) {}

void SocialFB::inviteFriend(Text friendsSids, Text message, Text /*title*/, bool /*isAppUsers*/) {
    if (!PageBridge::available()) {
        return;
    }
    const Value ids = Value::list();
    for (const std::string& id : splitIds(friendsSids)) {
        ids.push(id);
    }
    listen(INVITE_CALLBACK, &SocialFB::onInviteAnswer);
    PageBridge::call("sendInvite", {Value::map({{"data", Value::map({{"message", message}, {"ids", ids}})}})});
}

void SocialFB::onInviteAnswer(const Value& answer) {
    // An answer that names no recipients counts as a failure, even without an error code.
    if (!answer.isMap() || answer.has("error_code") || !answer.has("to")) {
        dispatch(SocialEvents::FRIENDS_INVITE_FAIL);
        return;
    }
    std::string recipients;
    for (const Value& id : answer["to"].items()) {
        // The ids are joined with commas again, the form in which `inviteFriend` takes them.
        recipients += (recipients.empty() ? "" : ",") + id.toString();
    }
    dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS, recipients);
}

void SocialFB::getMobilePaymentsInfo() {
    if (!PageBridge::available()) {
        return;
    }
    listen(PRICE_POINTS_CALLBACK, &SocialFB::onPricePoints);
    // `getUserInfo` calls the same page function; the callback name keeps the two answers apart.
    PageBridge::call("getMe", {Value::map({{"callback", PRICE_POINTS_CALLBACK}, {"data", PRICE_POINTS_KEY}})});
}

void SocialFB::onPricePoints(const Value& answer) {
    if (answer.isMap()) {
        mobilePaymentsInfo = answer[PRICE_POINTS_KEY];
    }
    // This is sent for an unusable answer too, in which case `mobilePaymentsInfo` keeps its
    // earlier value.
    dispatch(SocialEvents::MOBILE_PRICEPOINTS_LOADED);
}

/// Whence the purchase came: the bank's place, unless the product is the running offer's or the wheel's.
std::string SocialFB::purchaseReason(const std::string& product) {
    const std::string& offerProduct = context().one<TessaryManager>().offer().offerData().productId;
    if (product != offerProduct) {
        return context().get<Reports>().bankCalledFrom();
    }
    return product == MainConfig::dailyProductId() ? "fortune" : "offerWindow";
}

void SocialFB::buyItem(Text type, const Value& item, Text product, int quantity, Text pricepointId) {
    // The stamp ties an answer to its purchase: it travels inside `request_id`, and `checkBalance`
    // parses it from there to look up the record in `paymentsList`.
    const std::string stamp = std::to_string(SystemTime::now());
    const Value request = Value::map({{"bank_id", type}, {"t", stamp}});
    if (const std::string& group = Main::userModel()->userGroup(); !group.empty()) {
        request.set("set", Value(group).toInt());
    }
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    const Value order = Value::map({
        {"action", "purchaseitem"},
        {"quantity", quantity},
        {"product", product},
        {"request_id", Json::write(request)},
        {"level", CurrentLevel::getUniqueLevelId(level ? level->idLevel() : 0)},
        {"realm", context().flags().realm},
        {"reason", purchaseReason(product)},
    });
    if (!pricepointId.empty()) {
        order.set("pricepoint_id", pricepointId);
    }
    if (PageBridge::available()) {
        listen(BUY_CALLBACK, &SocialFB::onPaymentAnswer);
        PageBridge::call("buyItem", {order, BUY_CALLBACK});
    }
    paymentsList.set(stamp, Value::map({{"type", type}, {"item", item}, {"checkCounter", 0}}));
}

void SocialFB::onPaymentAnswer(const Value& answer) {
    if (!answer.isMap()) {
        dispatch(SocialEvents::PAYMENT_FAIL);
        return;
    }
    // A cancelled purchase goes on to `checkBalance` as well, which drops it unless the answer
    // carries `coin`.
    if (answer["error_code"].toInt() == PAYMENT_CANCELLED_CODE) {
        dispatch(SocialEvents::PAYMENT_CANCEL);
    }
    checkBalance(answer);
}

// Compares the balance in the answer with the one expected from here: with 100 coins and an item
// of 50 it waits for 150. A mismatch repeats the question after a delay until the counter reaches
// `MAX_BALANCE_CHECKS`. Then the dialog for an initiated payment is shown and the counter passes
// the limit, so further mismatches do nothing. A match still settles the purchase at that stage.
void SocialFB::checkBalance(const Value& answer) {
    if (!answer.has("coin")) {
        return;
    }
    const Value stamp = Json::parse(answer["request_id"].toString())["t"];
    const Value record = paymentsList[stamp.toString()];
    // A purchase that `settle` has completed is no longer listed, so a repeated answer for it ends
    // here.
    if (!record.isMap() || !record.has("item")) {
        return;
    }
    const double expected = Main::userModel()->balance() + record["item"].toNumber();
    const int checks = record["checkCounter"].toInt();
    // The status `initiated` is accepted whatever the coins say; `settle` keeps such a record for
    // the answer that completes it.
    if (answer["coin"].toNumber() == expected || answer["status"] == "initiated") {
        context().get<ServerNotices>().unlockPayment();
        settle(stamp.toString(), record, answer);
    } else if (checks == MAX_BALANCE_CHECKS) {
        record.set("checkCounter", checks + 1);
        context().get<ServerNotices>().unlockPayment();
        PaymentResultDialog::show(PaymentResultDialog::STATE_INITIATED);
    } else if (checks < MAX_BALANCE_CHECKS) {
        context().get<ServerNotices>().lockPayment();
        record.set("checkCounter", checks + 1);
        answer.set("checkCounter", checks + 1);
        Timer::after(BALANCE_CHECK_DELAY_MS, callback(this, [this, answer] {
                         if (PageBridge::available()) {
                             listen(VALIDATE_CALLBACK, &SocialFB::checkBalance);
                             PageBridge::call("_validateOrder", {answer, BUY_CALLBACK});
                         }
                     }));
        // The mismatch is reported at once, not after the delay, and the first one has the number
        // 1.
        context().get<EconomyReports>().coinsMismatch(expected, answer["coin"].toNumber(), record["type"].toString(),
                                                      checks + 1);
    }
}

void SocialFB::settle(const std::string& stamp, const Value& record, const Value& answer) {
    for (const char* key : {"status", "payment_id", "spins", "soft"}) {
        record.set(key, answer[key]);
    }
    // The items are booked before the events go out, so that listeners find the user up to date.
    if (answer.has("items")) {
        Main::updateUser(Value::map({{"success", true}, {"items", answer["items"]}}));
    }
    if (record["status"] == "completed") {
        paymentsList.erase(stamp);
        dispatch(SocialEvents::PAYMENT_SUCCESS, record);
    } else if (record["status"] == "initiated") {
        dispatch(SocialEvents::PAYMENT_ASYNC_INITIALIZED, record);
    }
}

void SocialFB::checkCommunityLike(Callback<> onChecked) {
    _checkCommunityLikeCallback = std::move(onChecked);
    if (!PageBridge::available()) {
        // Without a page the answer is no, and it takes the usual path so that the flag is set and
        // the callback is run.
        onCommunityLike(false);
        return;
    }
    listen(LIKE_CALLBACK, &SocialFB::onCommunityLike);
    PageBridge::call("checkCommunityLike");
}

void SocialFB::onCommunityLike(const Value& isLiked) {
    _isCommunityLiked = isLiked.toBool();
    // The member is emptied before the call, so that a callback which starts another check does
    // not have its new one cleared.
    std::exchange(_checkCommunityLikeCallback, nullptr).callOnce();
}

} // namespace skyrowan
