#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/ObjectIds.h"
#include "game/tracking/offers/CheckOfferShow.h"
#include "game/tracking/offers/OfferData.h"

namespace skyrowan {

/// Shows the in-house offer's window.
class IOfferDelegate : public Object {
public:
    virtual void initOfferWindow() = 0;
    virtual void showOfferWindow(std::string_view place = {}) = 0;
    virtual void hideOfferWindow() = 0;
    virtual void initOfferData(const OfferData& offer) = 0;
};

// The shop has an offer manager of its own.
namespace tessary {

/// The events of the in-house offer.
struct OfferEvents {
    static constexpr auto INIT = EventName{"init"};
    static constexpr auto UPDATE_STATUS = EventName{"updateStatus"};
    static constexpr auto START_OFFER = EventName{"startOffer"};
    static constexpr auto END_OFFER = EventName{"endOffer"};
};

/// Decides when the in-house offer shows. It sleeps until it is given offer data, which nothing fetches.
class OfferManager : public UnkeyedObject {
public:
    static constexpr std::string_view OF_STAT_NOT_INIT = "notInit";
    static constexpr std::string_view OF_STAT_INIT = "init";
    static constexpr std::string_view OF_STAT_AVAILABLE = "available";
    static constexpr std::string_view OF_STAT_NOT_AVAILABLE = "notAvailable";
    static constexpr std::string_view OF_STAT_WAITING_INIT = "waitingInit";
    static constexpr std::string_view SHOW_FROM_BANK_CLOSE = "BankClosed";
    static constexpr std::string_view SHOW_FROM_LEVEL_FAILED = "LevelFailed";
    static constexpr std::string_view SHOW_FROM_LOGIN = "EnterGame";

    void init(Ref<IOfferDelegate> delegate, std::string_view lastPayment);
    void checkOffer(bool showAfterData = true) { _showAfterData = showAfterData; }
    void checkOfferInit();
    void receiveOfferData(const Value& data);
    void purchaseSuccessful();

    void showBankClose();
    /// Whether the rule held, even when there was nothing to show.
    bool showLevelFailed();
    void showLogin();
    void hideOfferWindow();

    std::string_view status() const { return _status; }
    CheckOfferShow& checker() { return _checker; }
    EventDispatcher& event() const { return *_event; }
    const OfferData& offerData() const { return _offerData; }
    std::string_view lastShowFrom() const { return _lastShowFrom; }

private:
    bool showWindow(std::string_view place);

    Ref<IOfferDelegate> _delegate;
    Ref<EventDispatcher> _event = make<EventDispatcher>();
    OfferData _offerData;
    CheckOfferShow _checker;
    std::string _lastPayment;
    std::string_view _status = OF_STAT_NOT_INIT;
    std::string_view _lastShowFrom;
    bool _showAfterData = false;
};

} // namespace tessary

} // namespace skyrowan
