#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// The remarketing module: the player's profile and traffic for the start-game request, the events that go to the
/// remarketing server and the cross-promotion window it may answer with, and the host page's bridge, which a phone
/// lacks.
class RMModule {
public:
    static constexpr auto ENTER_GAME = "enter_game";
    static constexpr auto END_GAME = "end_game";
    static constexpr auto NO_LIVES = "no_lives";
    static constexpr auto LEVEL_FAILED = "level_failed";
    /// Followed by the event's name.
    static constexpr auto EVENT_PATH = "/app/y/event/";

    RMModule() = delete;

    static Value getParams(bool isTrafficOnly = false, bool isEnterGame = false);
    static Value getParamsByType(const std::string& eventName = {});
    /// Keeps the callback and its argument, talks to the page, and calls back.
    static void analyze(const Value& reply, Callback<Value> onDone);
    static void analyzeHandler();
    static void init();
    /// To the remarketing server; without a server the event goes to the journal only.
    static void callAPI(const std::string& eventName);
    /// To the host page only.
    static void sendEvent(const std::string& eventName);
    static void showAdsWindow(const std::string& link, const std::string& image, const Value& forceTime,
                              bool withMainButton = true, bool isStartAfter = false);
    static void showTransferWindow();
    static void showStartGameAfterAds(Callback<> function);
    static void remarketing() {}

    static void setT(const Value& value);
    static void setS(const Value& value);
    /// Kept only with both a link and a picture.
    static void setTransferObject(const Value& transfer);
    static const Value& transferObject();
    static bool showLazyStartLevel();

private:
    static void onReply(const std::string& body);
    static void receiveFromJS(const Value& answer);
};

} // namespace skyrowan
