#pragma once

namespace skyrowan {

class Driver;

/// The special offers, the banners and the other ways to pay, each opened as the game opens it.
void showOfferWindow(Driver& game);
void showOfferBundle(Driver& game);
void showOfferBundleWithoutSoft(Driver& game);
void showOfferAfterLoss(Driver& game);
void showMapWithOfferPanel(Driver& game);
void tapOfferPanel(Driver& game);
void showPromotionBanner(Driver& game);
void showCrossPromotion(Driver& game);
void showCarrierBank(Driver& game);
void showCarrierBankList(Driver& game);
void showPaymentResult(Driver& game);
void showPaymentPending(Driver& game);
void showBoosterOfferPanel(Driver& game);

} // namespace skyrowan
