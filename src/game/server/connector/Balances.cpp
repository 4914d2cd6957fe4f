/*
 * Supplies the pair of balances from three sources: the save, the gains made offline, and the
 * figures last stored as known to the server. The stored pair lives in local storage under one
 * key.
 */
#include "game/server/connector/Balances.h"

#include "game/player/OfflineGains.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/session/Context.h"
#include "game/shell/storage/LocalStorage.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto SERVER_BALANCES_KEY = "serverBalances";

} // namespace

Balances Balances::ofSave() {
    const GameContract& game = *context().get<GameSave>().startGameContract()->game;
    // Fractions are cut off, so 10.9 coins count as 10.
    return {std::trunc(game.currency), std::trunc(game.soft)};
}

Balances Balances::offlineGains() {
    return {context().get<OfflineGains>().getHardCurrencyDelta(), context().get<OfflineGains>().getSoftCurrencyDelta()};
}

std::optional<Balances> Balances::knownToServer() {
    const Value stored = LocalStorage::getObject(SERVER_BALANCES_KEY);
    // Anything but a map means nothing was remembered, which keeps that case apart from a stored
    // balance of zero. The entry names must match those written by `rememberAsKnownToServer`.
    return stored.isMap() ? std::optional(Balances{stored["coin"].toNumber(), stored["soft"].toNumber()})
                          : std::nullopt;
}

void Balances::rememberAsKnownToServer(const Balances& balances) {
    LocalStorage::saveObject(SERVER_BALANCES_KEY, Value::map({{"coin", balances.coins}, {"soft", balances.soft}}));
}

} // namespace skyrowan
