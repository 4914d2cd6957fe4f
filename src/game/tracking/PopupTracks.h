/*
 * Declares the tracking answer to the popup reports: its overrides replace the do-nothing defaults
 * of PopupReports, so a caller that holds the interface needs no knowledge of tracking. It
 * declares no data members, and its records are built from the arguments of the call.
 */
#pragma once

#include "game/tracking/PopupReports.h"
#include "game/tracking/TrackRecorder.h"

namespace skyrowan {

/// The records of offers, promotions, the wheel's popup and the notification requests.
class PopupTracks final : public TrackPart<PopupReports> {
public:
    void popupOfferShow(unsigned level, Text realm, Text levelType, Text pack, Text place) override;
    void popupOfferClick(unsigned level, Text realm, Text levelType, Text pack, Text place) override;
    void popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place) override;
    // Realm and level type stay in the signature to match the interface, though the promotion
    // records leave both out.
    void popupPromotionShow(unsigned level, Text realm, Text levelType, Text reason) override;
    void popupPromotionClickBanner(unsigned level, Text realm, Text levelType, Text reason) override;
    void popupPromotionClickButton(unsigned level, Text realm, Text levelType, Text reason) override;
    void popupPromotionClose(unsigned level, Text realm, Text levelType, Text reason) override;
    void popupFortuneShow(unsigned level, Text place) override;
    // Place and action are both texts, so a swapped pair would compile and land under the wrong
    // keys.
    void popupFortuneClick(unsigned level, Text place, Text action) override;
    void popupFortuneSpin(unsigned level, Text place, Text action) override;
    void notificationRequestCustomDialogShow(unsigned level, Text levelType) override;
    void notificationRequestCustomDialogClick(unsigned level, Text levelType, Text choice) override;
    void notificationRequestNativeDialogShow(unsigned level, Text levelType) override;
    void notificationRequestNativeDialogClick(unsigned level, Text levelType, Text choice) override;
};

} // namespace skyrowan
