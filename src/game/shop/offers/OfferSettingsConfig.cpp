/*
 * Decides which offers may show to the current player, from settings bound out of plain data. An
 * offer passes when one of its locations of the asked type passes its limit, level and audience
 * rules and the offer's own bought count allows it. Billing and the payment group are asked anew
 * at each check, so the answer can change while the settings stay the same.
 */
#include "game/shop/offers/OfferSettingsConfig.h"

#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shop/Billing.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/billing/PaymentGroupConfig.h"

#include <algorithm>

namespace skyrowan {

bool OfferLocationConfig::canShowInLocation(int lul) const {
    // With a limit of 2 the counts 0 and 1 pass and 2 is refused; a limit of 0 refuses at once, as
    // 0 >= 0. The count lives in this object, so newly bound settings start again from 0.
    if (showLimit >= 0 && _showCount >= showLimit) {
        return false;
    }
    if (lul < lvlStart) {
        return false;
    }
    const std::string userType = OfferSettingsConfig::currentUserType();
    const bool orUserType = std::ranges::find(orUserTypes, userType) != orUserTypes.end();
    // A type in orUserTypes skips both the userTypes and the boughtProducts rules, but not the
    // limit and level above. With userTypes "pay" and orUserTypes "free", a "free" player passes
    // whatever was bought.
    return (isUserTypeAllowed(userType) && isBoughtProductsConditionMet()) || orUserType;
}

bool OfferLocationConfig::isUserTypeAllowed(const std::string& userType) const {
    return userTypes.empty() || std::ranges::find(userTypes, userType) != userTypes.end();
}

bool OfferLocationConfig::isBoughtProductsConditionMet() const {
    // One bought product of the list is enough, and an empty list sets no condition.
    return boughtProducts.empty() || std::ranges::any_of(boughtProducts, [](const std::string& product) {
               return context().get<Billing>().getBoughtItemsCount(product) > 0;
           });
}

// Gives the first location of the type, still owned by this item, while canShowInLocation() tries
// all of that type.
OfferLocationConfig* OfferItemConfig::getLocationByType(std::string_view type) const {
    const auto found = std::ranges::find(locations, type, [](const auto& location) { return location->type; });
    return found == locations.end() ? nullptr : found->get();
}

bool OfferItemConfig::canShowInLocation(int lul, std::string_view type) const {
    const bool somePasses = std::ranges::any_of(locations, [lul, type](const Ref<OfferLocationConfig>& location) {
        return location->type == type && location->canShowInLocation(lul);
    });
    return somePasses && (isIgnoreBoughtCounter || boughtCount() == 0);
}

int OfferItemConfig::boughtCount() const {
    return context().get<Billing>().getBoughtItemsCount(id);
}

Ref<OfferSettingsConfig> OfferSettingsConfig::from(const Value& data) {
    const Ref<OfferSettingsConfig> settings = tryFrom(data);
    return settings ? settings : make<OfferSettingsConfig>();
}

Ref<OfferSettingsConfig> OfferSettingsConfig::tryFrom(const Value& data) {
    if (!data.isMap()) {
        return nullptr;
    }
    try {
        return make<OfferSettingsConfig>(data);
    } catch (const std::exception& error) {
        Log::warning("OfferSettingsConfig | settings refused:", error.what());
        return nullptr;
    }
}

int OfferSettingsConfig::compareOfferItems(const OfferItemConfig& a, const OfferItemConfig& b) {
    return a.priority > b.priority ? -1 : a.priority < b.priority ? 1 : 0;
}

std::string OfferSettingsConfig::currentUserType() {
    if (const std::string& type = context().one<PaymentGroupsManager>().currentGroupConfig().offerUserType;
        !type.empty()) {
        return type;
    }
    return context().get<Billing>().isMobilePayUser() ? USER_TYPE_PAY : USER_TYPE_FREE;
}

void OfferSettingsConfig::setOfferItems(std::vector<Ref<OfferItemConfig>> items) {
    // Empty entries go first because the comparison dereferences both items. The stable sort keeps
    // offers of equal priority in the order they came.
    std::erase(items, nullptr);
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return compareOfferItems(*a, *b) < 0; });
    _offerItems = std::move(items);
}

// Tests only that a location of the type exists, not that it may show now. The pointers stay owned
// by these settings, so they must not outlive them or a later setOfferItems().
std::vector<OfferItemConfig*> OfferSettingsConfig::getOfferItemsSettingsByType(std::string_view type) const {
    std::vector<OfferItemConfig*> items;
    for (const Ref<OfferItemConfig>& item : _offerItems) {
        if (item->getLocationByType(type)) {
            items.push_back(item.get());
        }
    }
    return items;
}

} // namespace skyrowan
