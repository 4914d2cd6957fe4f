#include "game/tracking/offers/OfferManager.h"

#include "engine/time/SystemTime.h"
#include "game/shell/texts/DateText.h"

namespace skyrowan::tessary {

void OfferManager::init(Ref<IOfferDelegate> delegate, std::string_view lastPayment) {
    if (!delegate || (_status != OF_STAT_NOT_INIT && _status != OF_STAT_WAITING_INIT)) {
        return;
    }
    _delegate = std::move(delegate);
    _lastPayment = lastPayment;
    if (std::exchange(_status, OF_STAT_INIT) == OF_STAT_WAITING_INIT) {
        checkOffer();
    }
}

void OfferManager::checkOfferInit() {
    if (_status != OF_STAT_AVAILABLE && _status != OF_STAT_WAITING_INIT) {
        checkOffer();
    }
}

void OfferManager::receiveOfferData(const Value& data) {
    OfferData offer;
    offer.init(data);
    if (!offer.isValidData()) {
        _status = OF_STAT_NOT_AVAILABLE;
        hideOfferWindow();
        return;
    }
    if (_offerData.isValidData() && OfferData::compareOfferData(&_offerData, &offer)) {
        return;
    }
    _offerData = offer;
    _status = OF_STAT_AVAILABLE;
    _delegate->initOfferData(_offerData);
    _event->dispatch(OfferEvents::START_OFFER);
    if (std::exchange(_showAfterData, false)) {
        showWindow({});
    }
}

void OfferManager::purchaseSuccessful() {
    _checker.purchase();
    _lastPayment = DateText::utc(SystemTime::now());
    checkOffer(false);
}

void OfferManager::showBankClose() {
    if (_checker.showBankClose()) {
        showWindow(SHOW_FROM_BANK_CLOSE);
    }
}

bool OfferManager::showLevelFailed() {
    if (!_checker.showLevelFailed()) {
        return false;
    }
    showWindow(SHOW_FROM_LEVEL_FAILED);
    return true;
}

void OfferManager::showLogin() {
    if (_checker.checkShowLogin() && showWindow(SHOW_FROM_LOGIN)) {
        _checker.setShowLoginInSession(true);
    }
}

void OfferManager::hideOfferWindow() {
    if (_delegate) {
        _delegate->hideOfferWindow();
    }
}

bool OfferManager::showWindow(std::string_view place) {
    if (_status == OF_STAT_NOT_INIT) {
        _status = OF_STAT_WAITING_INIT;
    }
    if (_status != OF_STAT_AVAILABLE) {
        return false;
    }
    if (!place.empty()) {
        _lastShowFrom = place;
    }
    _delegate->showOfferWindow(place);
    return true;
}

} // namespace skyrowan::tessary
