/*
 * Identifies a coin pack by one of a few listed ids, logging an error and stopping for another,
 * and titles it with its coin count.
 */
#include "game/rules/boosters/GoldCoinsPackMobile.h"

#include "foundation/Log.h"
#include "game/shell/texts/Language.h"

#include <algorithm>

namespace skyrowan {

void GoldCoinsPackMobile::construct(int id) {
    if (std::ranges::count(IDS, id) == 0) {
        Log::error("GoldCoinsPackMobile::coinsPack is invalid");
        return;
    }
    identify(id, NEVER, true);
}

std::string GoldCoinsPackMobile::title() const {
    return value() + " " + Language::getText("offer_currency");
}

} // namespace skyrowan
