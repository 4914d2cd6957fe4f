/*
 * Keeps two running sums in local storage, one for each currency, which additions change and
 * resets return to 0.
 */
#include "game/player/save/SavedGains.h"

#include "game/shell/storage/LocalStorage.h"

namespace skyrowan {
namespace {

// Changing a key would leave behind the sum a device already holds under the old one.
constexpr auto HARD_DELTA_KEY = "d";
constexpr auto SOFT_DELTA_KEY = "scd";

} // namespace

double SavedGains::getHardCurrencyDelta() {
    return LocalStorage::getNumber(HARD_DELTA_KEY);
}

double SavedGains::getSoftCurrencyDelta() {
    return LocalStorage::getNumber(SOFT_DELTA_KEY);
}

// Adds to what is stored: 30 kept and 20 more give 50.
void SavedGains::addHardCurrencyDelta(double delta) {
    LocalStorage::saveNumber(HARD_DELTA_KEY, getHardCurrencyDelta() + delta);
}

void SavedGains::addSoftCurrencyDelta(double delta) {
    LocalStorage::saveNumber(SOFT_DELTA_KEY, getSoftCurrencyDelta() + delta);
}

void SavedGains::resetHardCurrencyDelta() {
    LocalStorage::saveNumber(HARD_DELTA_KEY, 0);
}

void SavedGains::resetSoftCurrencyDelta() {
    LocalStorage::saveNumber(SOFT_DELTA_KEY, 0);
}

} // namespace skyrowan
