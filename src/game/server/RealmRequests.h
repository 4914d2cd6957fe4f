#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// The requests that the realms' managers and maps send to the server. The server's front (`ServerAPI`) answers them;
/// in a context not given its answer, these harmless answers stand: a request does nothing and no answer comes.
class RealmRequests : public Service {
public:
    using Text = const std::string&;
    using Done = Callback<Value>;

    virtual ~RealmRequests() = default;

    virtual void getUserData(Done /*done*/) {}
    virtual void startRealm(Done /*done*/, Text /*realm*/) {}
    virtual void endRealm(Done /*done*/, Text /*realm*/) {}
    /// The levels of a realm as the server keeps them.
    virtual void getInfoLevels(Done /*done*/, Text /*realm*/) {}
    virtual void playBonusGame(Done /*done*/, int /*rate*/) {}
    virtual void playOptionalGame(Done /*done*/, int /*levelId*/) {}
    /// Whether a level's game has been started with the server and not yet ended.
    virtual bool isGameStarted() { return false; }
    /// Whether the device is online.
    virtual bool isOnline() { return false; }
    // Each reports balances that the caller has written to the save, with the changes that led to them.
    virtual void updateBalance(double /*balance*/, double /*delta*/, Done /*done*/) {}
    virtual void updateHardAndSoftBalance(double /*hcBalance*/, double /*hcDelta*/, double /*scBalance*/,
                                          double /*scDelta*/, Done /*done*/) {}
};

} // namespace skyrowan
