/*
 * Reports the show, click and buy of an offer together with the level in play. The three flags
 * belong to the instance, so each dialog that holds its own tracker reports each event at most
 * once.
 */
#include "game/shop/offers/OfferTracking.h"

#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/PopupReports.h"
#include "game/tracking/TessaryManager.h"

namespace skyrowan {

void OfferTracking::track(Event event, const CurrencyItem& product, const std::string& location) {
    bool& sent = event == Event::Show ? _isShowTracked : event == Event::Click ? _isClickTracked : _isBuyTracked;
    const LevelInfo* level = context().flags().currentLevel;
    // The level is tested first, so an event that comes without one does not use up its flag and
    // can still be sent later.
    if (!level || std::exchange(sent, true)) {
        return;
    }
    auto& tracks = context().get<PopupReports>();
    const auto send = event == Event::Show    ? &PopupReports::popupOfferShow
                      : event == Event::Click ? &PopupReports::popupOfferClick
                                              : &PopupReports::popupOfferBuy;
    (tracks.*send)(level->id(), context().flags().realm, level->levelType(), product.iapKey, location);
}

void OfferTracking::trackBuyClick(const CurrencyItem& product, const std::string& location) {
    const LevelInfo* level = context().flags().currentLevel;
    // This report goes out at each touch, with id 0 and an empty type when there is no level; the
    // click below is limited to one.
    context().get<EconomyReports>().clickCoinsBuy(level ? level->id() : 0, context().flags().realm,
                                                  level ? level->levelType() : "", toUint32(product.value),
                                                  context().one<TessaryManager>().offer().lastShowFrom());
    track(Event::Click, product, location);
}

} // namespace skyrowan
