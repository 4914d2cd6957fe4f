#pragma once

#include "game/player/contracts/Answer.h"
#include "game/server/connector/Balances.h"

#include <string>

namespace skyrowan {

class StartGameContract;

/// Sends "MobileSync", which takes the waiting scores and the balances to the server, and merges the answer into the
/// save. Requests may overlap; each calls back once, with the save, whatever the server does.
class Synchroniser : public Object {
public:
    static constexpr const char* UPDATE_HISTORY = "updateHistory";

    void construct();

    /// In `balances`, 0 stands for the save's own. Without a callback the answer is not merged. With `onFailure`, a
    /// synchronisation that the server refuses or never receives calls that instead, with a failed answer.
    void synchronise(const std::string& reason, const Balances& balances, AnswerCallback done,
                     AnswerCallback onFailure = {});
    /// The same, answered by the device.
    void synchroniseLocally(const Balances& balances, AnswerCallback done);

    bool isRealHistoryAccepted() const { return _isRealHistoryAccepted; }
    /// This installation's address, by which the server knows a player without an account.
    const std::string& installationId() const { return _deviceId; }

private:
    /// What one request carried, and what held when it left.
    struct Request {
        bool isForced() const { return fields["fSync"] == 1; }
        bool carriesBalances() const { return fields["coin"].toNumber() >= 0; }

        std::string reason;
        bool isLocal = false;
        AnswerCallback done = {};
        AnswerCallback onFailure = {};
        Value fields = Value::map();
        /// Only once the server has answered this save.
        std::optional<Balances> balancesAtStart = {};
        Balances offlineGains = {};
    };

    void send(Request request, const Balances& given);
    Balances balancesToSend(const Request& request, Balances given, bool hadLastUser) const;
    void addScores(const Request& request) const;
    void addIdentity(const Request& request, bool hadLastUser) const;

    void onAnswer(const Request& request, const Value& answer);
    void onRefusal(const Request& request, const Value& answer);
    void onDeviceAnswer(const Request& request);
    /// A request for the server that only the device answered.
    bool failsInstead(const Request& request) const;
    void onServerAnswer(const Request& request, const Value& answer);
    void acknowledge(const Request& request, const Value& answer);
    /// What a server would acknowledge of the scores that a request carried, for a device that has none.
    void acknowledgeOnDevice(const Request& request, const StartGameContract& save);
    void requestHistory();

    std::string _osName;
    std::string _deviceId;
    bool _isRealHistoryAccepted = false;
    bool _hasRepaired = false;
};

} // namespace skyrowan
