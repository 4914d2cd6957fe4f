/*
 * Keeps the offers of soft currency for coins, and sends the player's choice of one to the server.
 * setup() fills the list that the lookup and the average rate read, so both find nothing before
 * it; exchange() works from the id alone and doesn't consult the list.
 */
#include "game/player/exchange/CurrencyExchangeManager.h"

#include "game/player/PlayerRequests.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

void CurrencyExchangeManager::setup(const Value& block) {
    if (block.isNull()) {
        return;
    }
    _items.clear();
    for (const auto& [id, pack] : block.members()) {
        if (!pack.isNull()) {
            // The id comes from the block's key and replaces any that the pack itself holds.
            _items.emplace_back(make<CurrencyExchangeItem>(pack))->id = id;
        }
    }
}

Ref<CurrencyExchangeItem> CurrencyExchangeManager::getItemById(std::string_view itemId) const {
    const auto found = std::ranges::find_if(_items, [itemId](const auto& pack) { return pack->id == itemId; });
    return found == _items.end() ? nullptr : *found;
}

double CurrencyExchangeManager::getAverageExchangeRate() const {
    double average = 0;
    for (const CurrencyExchangeItem* pack : _items) {
        if (pack->sc > 0) {
            const double rate = pack->price / pack->sc;
            // An average of 0 means that no rate has been taken yet. Rates of 0.1, 0.2 and 0.4
            // give 0.1, then 0.15, then 0.275, not the plain mean of about 0.233, so the order of
            // the packs matters.
            average = average == 0 ? rate : (average + rate) / 2;
        }
    }
    return average;
}

void CurrencyExchangeManager::exchange(const std::string& itemId, Callback<> onSuccess, Callback<> onFailed) const {
    if (itemId.empty()) {
        return;
    }
    context().get<PlayerRequests>().exchangeHC(itemId, callback([onSuccess, onFailed](const Value& answer) {
                                                   if (!answer.isNull()) {
                                                       // The user is updated before either callback runs,
                                                       // and also by a refusal that carries data.
                                                       Main::updateUser(answer);
                                                   }
                                                   (Answer::isSuccess(answer) ? onSuccess : onFailed)();
                                               }));
}

} // namespace skyrowan
