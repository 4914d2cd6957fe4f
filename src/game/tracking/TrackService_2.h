#pragma once

#include "engine/core/Callback.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/UniqueLevelFunction.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

struct HttpResponse;

/// Reports the install, each entry, each order and each login to the remarketing endpoint, one request at a time: the
/// answer of the context's `Remarketing`.
class TrackService_2 final : public Remarketing {
public:
    bool initBaseInfo(Text deviceModel, Text operatingSystem, Text deviceId, Text userAgent);
    /// Without a protocol the requests go over HTTPS, or over plain HTTP to this machine.
    bool initSendUrls(Text applicationCode, Text host, Text protocol = {});
    bool isInit() const override { return _initCount == countInit; }

    void sendInstall() override { send(INSTALL, {}); }
    void sendEnterGame() override { send(ENTER_GAME, {}); }
    void sendFBLogin(Text userId) override { send(FB_LOGIN, Value::map({{"fb", userId}})); }
    void sendOrder(Text product, const Value& tier, Text receipt, Text skill, unsigned level, Text location, Text refer,
                   int branch) override;
    void refreshSendNotifications() override;

    const std::string& bankCalledFrom() const override { return _bankCalledFrom; }
    void setBankCalledFrom(Text place) override { _bankCalledFrom = place; }
    /// Hears how each request ended.
    const Callback<const HttpResponse&>& callback() const { return _onReply; }
    void setCallback(Callback<const HttpResponse&> onReply) { _onReply = std::move(onReply); }
    void setGetUniqueLevelNumMethod(UniqueLevelFunction function) { _uniqueLevel = std::move(function); }
    std::string print() const override;

private:
    static constexpr auto INSTALL = "install";
    static constexpr auto ENTER_GAME = "enter_game";
    static constexpr auto ORDER = "order";
    static constexpr auto FB_LOGIN = "fblogin";
    static constexpr int countInit = 2;

    struct Send {
        std::string event;
        Value vars;
        /// When it was pooled.
        std::string datetime;
        bool error = false;
    };

    void send(Text event, const Value& ownFields);
    void postOrPool(Send send);
    void pool(Send send, bool error);
    void sendNextFromPool();
    void onResponse(const HttpResponse& response);

    std::string _deviceModel;
    std::string _operatingSystem;
    std::string _deviceId;
    std::string _userAgent;
    std::string _protocol;
    std::string _applicationCode;
    std::string _host;
    std::string _bankCalledFrom;
    int _initCount = 0;
    std::vector<Send> _pool;
    std::optional<Send> _inFlight;
    Callback<const HttpResponse&> _onReply;
    UniqueLevelFunction _uniqueLevel;
};

} // namespace skyrowan
