/*
 * Builds the query that describes the player and where the visit came from, sends game events out,
 * and opens the cross-promotion window when an answer carries a banner. Events leave by two
 * routes: callAPI() posts to a server and reads the reply in onReply(), while sendEvent() asks the
 * host page, which answers through receiveFromJS(). Both routes end in showAdsWindow(). What has
 * to last between calls sits in one RemarketingKept taken from the context, so the setters must
 * run before the event that reads their values.
 */
#include "game/ads/RMModule.h"

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/host/Host.h"
#include "engine/host/PageBridge.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/player/AppUserModel.h"
#include "game/server/settings/SettingsService.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"

#include <cmath>

namespace skyrowan {
namespace {

/// The remarketing's state in the game in play.
struct RemarketingKept {
    // Set by setT() and setS(), and passed on unchanged in the "enter_game" query.
    Value t;
    Value s;
    // Either null or a map with both "l" and "i", since setTransferObject() lets nothing else in.
    Value transferObject;
    // Turns true when a transfer banner takes over the start-up popup.
    bool showLazyStartLevel = false;
    // The callback of the latest analyze(), kept with its argument so that analyzeHandler() can
    // repeat the call.
    Callback<Value> callback;
    Value callbackParams;
    Callback<> startGameAfterAds;
};

RemarketingKept& remarketingKept() {
    return context().one<RemarketingKept>();
}

std::string startParameter(const char* name) {
    return context().host().startParameter(name);
}

bool hasStartParameter(const char* name) {
    return context().host().options().startParameters.contains(name);
}

/// The parts before the first "_" and between it and the second; none for the second without one.
void splitTraffic(const Value& params, const std::string& value) {
    const std::size_t first = value.find('_');
    params.set("tt", value.substr(0, first));
    if (first != std::string::npos) {
        // For "ad_banner_12" the first "_" is at 2 and the next at 9, so the length is 9 - 2 - 1 =
        // 6 and "ts" is "banner". Without a second "_" the length comes out huge, and substr()
        // takes the rest of the text.
        params.set("ts", value.substr(first + 1, value.find('_', first + 1) - first - 1));
    }
}

// The first source that matches wins. An "fb_source" other than "ad" counts as organic and is
// itself the "ts", while "ad" takes both values from "sm_st1" and "sm_st2". "refren" counts only
// on entering the game and goes before "ref" there.
void addTraffic(const Value& params, bool isEnterGame) {
    if (hasStartParameter("fb_source") && startParameter("fb_source") != "ad") {
        params.set("tt", "organic");
        params.set("ts", startParameter("fb_source"));
    } else if (hasStartParameter("fb_source")) {
        params.set("tt", startParameter("sm_st1"));
        params.set("ts", startParameter("sm_st2"));
    } else if (isEnterGame && hasStartParameter("refren")) {
        splitTraffic(params, startParameter("refren"));
    } else if (hasStartParameter("ref")) {
        splitTraffic(params, startParameter("ref"));
    } else {
        params.set("tt", "organic");
        params.set("ts", "default");
    }
}

// Devices that match neither case add nothing, such as an iOS device whose hardware is not
// "iPhone". Duplicates stay: two Android devices give "a" twice.
Value deviceCodes(const Value& devices) {
    const Value codes = Value::list();
    for (const Value& device : devices.items()) {
        const std::string os = device["os"].toString();
        if (os == "iOS" && device["hardware"].toString() == "iPhone") {
            codes.push("i");
        } else if (os == "Android") {
            codes.push("a");
        }
    }
    return codes;
}

/// The remarketing server's events: the configured host, or the game server's when that is empty.
std::string eventAddress(const std::string& eventName) {
    const std::string host = Config::getGameSettingsConfig("remarketingSettings")["host"].toString();
    return host + RMModule::EVENT_PATH + eventName;
}

void logToConsole(const std::string& text) {
    Log::warning("RMModule |", text);
}

} // namespace

// The frame's user model has to be there before this runs. The traffic-only form leaves out the
// personal fields and may carry "m" instead, from "request_ids" or, failing that, "smid".
Value RMModule::getParams(bool isTrafficOnly, bool isEnterGame) {
    const UserModel& profile = *Frame::userModel();
    const Value params = Value::map({{"fb", profile.ExternalID}});
    if (!isTrafficOnly) {
        params.set("fn", profile.FirstName);
        params.set("ln", profile.LastName);
        if (!profile.Birthday.empty()) {
            params.set("b", profile.Birthday);
        }
        if (!profile.email.empty()) {
            params.set("e", profile.email);
        }
        // "female" gives "f"; an empty text stays empty, so the key is sent in either case.
        params.set("s", profile.Sex.substr(0, 1));
        params.set("ip", startParameter("ip"));
        params.set("devices", deviceCodes(profile.devices));
        if (!isEnterGame) {
            for (const char* name : {"from", "SSID", "transferKey"}) {
                // An absent parameter leaves its key out instead of sending an empty text.
                if (hasStartParameter(name)) {
                    params.set(name, startParameter(name));
                }
            }
        }
    } else if (hasStartParameter("request_ids")) {
        params.set("m", startParameter("request_ids"));
    } else if (hasStartParameter("smid")) {
        params.set("m", startParameter("smid"));
    }
    addTraffic(params, isEnterGame);
    return params;
}

Value RMModule::getParamsByType(const std::string& eventName) {
    Value params = Value::map();
    if (eventName == ENTER_GAME) {
        params = getParams(true, true);
        params.set("t", remarketingKept().t);
        params.set("s", remarketingKept().s);
        // Reading does not use the object up, but once showTransferWindow() has taken it, the
        // query goes without "transfer".
        if (remarketingKept().transferObject.isMap()) {
            params.set("transfer", remarketingKept().transferObject);
        }
    } else if (eventName == NO_LIVES || eventName == LEVEL_FAILED) {
        params = Value::map({{"fb", Frame::userModel()->ExternalID}});
    }
    // The dates go back as the server sent them.
    const auto& player = Main::userModel();
    // Needed here too, because an event such as "end_game" matches no branch above and arrives
    // with an empty map.
    params.set("fb", Frame::userModel()->ExternalID);
    // Without a player model the numbers go as 0 and the dates as empty texts, so the keys are
    // present in every query.
    params.set("l", player ? player->lives() : 0);
    params.set("lp", player ? player->lastPay() : "");
    params.set("cl", player ? player->level() : 0);
    params.set("it", player ? player->dateRegistration() : "");
    return params;
}

void RMModule::analyze(const Value& reply, Callback<Value> onDone) {
    // Stored before the page or onDone is called, so that analyzeHandler() already finds this
    // reply if either of them leads to it.
    remarketingKept().callback = onDone;
    remarketingKept().callbackParams = reply;
    if (PageBridge::available()) {
        const Value registration = reply["game"]["registration"];
        // A reply without a registration tells the page false, not null.
        PageBridge::call("isInstall", {registration.isNull() ? Value(false) : registration});
        if (reply["user"].has("skill") && reply.has("game") && reply["game"].has("level")) {
            PageBridge::call("_setUserData", {reply["user"]["skill"], reply["game"]["level"]});
        }
    }
    onDone(reply);
}

// The callback is not cleared, so each call runs it again with the same reply. Before the first
// analyze() nothing happens.
void RMModule::analyzeHandler() {
    if (remarketingKept().callback) {
        remarketingKept().callback(remarketingKept().callbackParams);
    }
}

void RMModule::init() {
    if (PageBridge::available()) {
        PageBridge::call("trackAction", {Value::map({{"actionType", 12}})});
    }
}

// Failures end in the log, whether the post reports them to its error callback or throws; the
// caller is not told.
void RMModule::callAPI(const std::string& eventName) {
    const Value form = Value::map({{"query", Json::write(getParamsByType(eventName))}});
    try {
        SettingsService::post(eventAddress(eventName), form, callback(&RMModule::onReply),
                              callback([](const std::string&) { logToConsole("Corvane server not respond"); }));
    } catch (const std::exception& error) {
        logToConsole(std::string("Send error ") + error.what());
    }
}

void RMModule::onReply(const std::string& body) {
    if (body.empty()) {
        return;
    }
    Value reply;
    try {
        reply = Json::parse(body);
    } catch (const std::exception& error) {
        // Keeps the log entry short: at most the first 2000 characters of the body, and a shorter
        // body whole.
        logToConsole(std::string(error.what()) + " " + body.substr(0, 2000));
        return;
    }
    const Value shown = reply["s"];
    // The flag may come as a number or as a text. For {"s":"1","r":{"l":"L","i":"P"},"t":5} the
    // window gets link L, picture P and a forced time of 5 seconds; with "s" at 0 the reply ends
    // here without a log entry.
    if (!(shown == Value(1) || shown == Value("1"))) {
        return;
    }
    if (!reply["r"].isMap()) {
        logToConsole("no banner in " + body.substr(0, 2000));
        return;
    }
    showAdsWindow(reply["r"]["l"].toString(), reply["r"]["i"].toString(), reply["t"]);
}

void RMModule::sendEvent(const std::string& eventName) {
    if (!PageBridge::available()) {
        return;
    }
    const Value params = getParamsByType(eventName);
    // Registered before the page is told the name, so that even an immediate answer finds its
    // receiver.
    PageBridge::addCallback("receiveFromJS", Value(callback(&RMModule::receiveFromJS)));
    PageBridge::call("showAds",
                     {Value::map({{"callback", "receiveFromJS"}, {"params", params}, {"action", eventName}})});
}

void RMModule::receiveFromJS(const Value& answer) {
    // Unlike the server's reply, the page's answer has no "s" flag and holds "l" and "i" at its
    // top level; one without either text is ignored silently.
    if (!answer.isMap() || answer["l"].toString().empty() || answer["i"].toString().empty()) {
        return;
    }
    showAdsWindow(answer["l"].toString(), answer["i"].toString(), answer["t"]);
}

void RMModule::showAdsWindow(const std::string& link, const std::string& image, const Value& forceTime,
                             bool withMainButton, bool isStartAfter) {
    MarketingHooks& marketing = context().get<MarketingHooks>();
    // A banner that arrives while another is queued or shown is dropped, not kept for later.
    if (marketing.hasCrossPromotion()) {
        return;
    }
    // 4.7 gives 4 and -3 gives 0, while NaN or anything that is not a number gives -1, which means
    // never forced.
    const int seconds = forceTime.isNumber() && !std::isnan(forceTime.toNumber())
                            ? std::max(0, toInt32(std::floor(forceTime.toNumber())))
                            : -1;
    BannerRequest banner{.link = link, .picture = image, .withMainButton = withMainButton, .forceTime = seconds};
    // Only a banner with isStartAfter asks for the popup. If there is one, it moves into afterShow
    // and the flag records that; an empty one leaves both as they were.
    if (Callback<> popup = isStartAfter ? marketing.lastLevelStartPopup() : Callback<>()) {
        banner.afterShow = std::move(popup);
        remarketingKept().showLazyStartLevel = true;
    }
    marketing.showCrossPromotion(banner);
}

void RMModule::showTransferWindow() {
    if (!remarketingKept().transferObject.isMap()) {
        return;
    }
    // Taken out before it is shown, so a second call does nothing, even if showAdsWindow() dropped
    // the banner because another was already there.
    const Value transfer = std::exchange(remarketingKept().transferObject, Value());
    showAdsWindow(transfer["l"].toString(), transfer["i"].toString(), transfer["t"], false, true);
}

void RMModule::setTransferObject(const Value& transfer) {
    const bool isWhole = transfer.isMap() && transfer.has("l") && transfer.has("i");
    // An incomplete object also clears the one kept before.
    remarketingKept().transferObject = isWhole ? transfer : Value();
}

void RMModule::showStartGameAfterAds(Callback<> function) {
    remarketingKept().startGameAfterAds = std::move(function);
}

void RMModule::setT(const Value& value) {
    remarketingKept().t = value;
}

void RMModule::setS(const Value& value) {
    remarketingKept().s = value;
}

// The reference points into the kept state, so a later setTransferObject() or showTransferWindow()
// changes what the caller sees; copy the value to keep it.
const Value& RMModule::transferObject() {
    return remarketingKept().transferObject;
}

bool RMModule::showLazyStartLevel() {
    return remarketingKept().showLazyStartLevel;
}

} // namespace skyrowan
