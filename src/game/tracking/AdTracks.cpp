/*
 * Turns each advertising report into an event record made of a name, an action type and named
 * fields. The two reports that go through track also give it a positional list of values; the
 * others hand their record to trackMobile alone. Nothing is kept between calls, so the reports may
 * come in any order.
 */
#include "game/tracking/AdTracks.h"

#include "game/tracking/TrackEventType.h"
#include "game/tracking/Variables.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

void AdTracks::showAds(unsigned level, Text realm, Text levelType, Text location, Text partner) {
    // The named level is just the number from unique(level); realm and levelType reach only the
    // levelText in the list. The location travels under the key "prize".
    track({Name::AD_REWARD, IN_APP_PURCHASE, {{"level", unique(level)}, {"prize", location}, {"typeAds", partner}}},
          {levelText(level, realm, levelType), location, partner});
}

void AdTracks::showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser) {
    track({Name::AD_INTERSTITIAL,
           IN_APP_PURCHASE,
           {{"level", unique(level)}, {"prize", location}, {"typeAds", partner}, {"isPayUser", isPayUser}}},
          {levelText(level, realm, levelType), location, partner});
}

void AdTracks::noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind) {
    // No positional list is sent here, so levelText packs realm and levelType into the "level"
    // field, which would otherwise lose them.
    trackMobile({Name::NO_PARTNER_ADS,
                 OTHER,
                 {{"level", levelText(level, realm, levelType)}, {"location", location}, {"type", kind}}});
}

void AdTracks::noAdsShow(unsigned level, Text realm, Text levelType, Text reason) {
    trackMobile({Name::NO_ADS_DIALOG_SHOW, OTHER, {{"level", levelText(level, realm, levelType)}, {"reason", reason}}});
}

void AdTracks::noAdsClose(unsigned level, Text realm, Text levelType, Text reason) {
    trackMobile(
        {Name::NO_ADS_DIALOG_CLOSE, OTHER, {{"level", levelText(level, realm, levelType)}, {"reason", reason}}});
}

void AdTracks::noAdsBuy(unsigned level, Text realm, Text levelType, Text reason) {
    // The fields match those of show and close; only the event name and action type mark a buy.
    trackMobile({Name::NO_ADS_DIALOG_BUY,
                 IN_APP_PURCHASE,
                 {{"level", levelText(level, realm, levelType)}, {"reason", reason}}});
}

void AdTracks::noAdsInfoShow(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::NO_ADS_INFO_DIALOG_SHOW, OTHER, {{"level", levelText(level, realm, levelType)}}});
}

void AdTracks::noAdsInfoClose(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::NO_ADS_INFO_DIALOG_CLOSE, OTHER, {{"level", levelText(level, realm, levelType)}}});
}

void AdTracks::noAdsInfoClick(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::NO_ADS_INFO_DIALOG_CLICK, IN_APP_PURCHASE, {{"level", levelText(level, realm, levelType)}}});
}

} // namespace skyrowan
