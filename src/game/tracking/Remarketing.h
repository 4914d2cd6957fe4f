#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// What the game tells the remarketing endpoint: the install, each entry, each order and each login. Tracking's second
/// service answers it (`TrackService_2`, named by `TrackGame::answerReports`, given by `assembleContext`); in a context
/// not given its answer, these harmless answers stand: nothing is sent, and the service is never ready.
class Remarketing : public Service {
public:
    /// An empty text stands for a missing value, which is left out of the form.
    using Text = std::string_view;

    virtual ~Remarketing() = default;

    /// Whether the device and the endpoint are both known.
    virtual bool isInit() const { return false; }
    virtual void sendInstall() {}
    virtual void sendEnterGame() {}
    virtual void sendFBLogin(Text /*userId*/) {}
    virtual void sendOrder(Text /*product*/, const Value& /*tier*/, Text /*receipt*/, Text /*skill*/,
                           unsigned /*level*/, Text /*location*/, Text /*refer*/, int /*branch*/) {}
    /// Gives the sends that failed another try.
    virtual void refreshSendNotifications() {}
    /// Where the bank was last opened from, which an order names.
    virtual const std::string& bankCalledFrom() const {
        static const std::string none;
        return none;
    }
    virtual void setBankCalledFrom(Text /*place*/) {}
    /// What it knows of the device and the endpoint, for the developer's console.
    virtual std::string print() const { return {}; }
};

} // namespace skyrowan
