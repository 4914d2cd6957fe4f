#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One place where an offer may show, with the rules for it: from which level, how often, for whom.
class OfferLocationConfig : public Record<OfferLocationConfig> {
public:
    static void describe(Members<OfferLocationConfig>& members) {
        members.field("lvlStart", &OfferLocationConfig::lvlStart);
        members.field("type", &OfferLocationConfig::type);
        members.field("showLimit", &OfferLocationConfig::showLimit);
        members.field("userTypes", &OfferLocationConfig::userTypes);
        members.field("orUserTypes", &OfferLocationConfig::orUserTypes);
        members.field("boughtProducts", &OfferLocationConfig::boughtProducts);
        members.field("customDialogViewName", &OfferLocationConfig::customDialogViewName);
    }

    /// The show limit, the level and the player's kind, in that order; the offer's own bought count is not asked.
    bool canShowInLocation(int lul) const;
    void onShow() { ++_showCount; }
    int showCount() const { return _showCount; }

    int lvlStart = 0;
    std::string type;
    /// Negative: no limit; 0, also when absent: never.
    int showLimit = 0;
    std::vector<std::string> userTypes;
    std::vector<std::string> orUserTypes;
    std::vector<std::string> boughtProducts;
    std::string customDialogViewName;

private:
    bool isUserTypeAllowed(const std::string& userType) const;
    bool isBoughtProductsConditionMet() const;

    int _showCount = 0;
};

/// One offer: the store product behind it and where it may show.
class OfferItemConfig : public Record<OfferItemConfig> {
public:
    static void describe(Members<OfferItemConfig>& members) {
        members.field("id", &OfferItemConfig::id);
        members.field("priority", &OfferItemConfig::priority);
        members.field("isIgnoreBoughtCounter", &OfferItemConfig::isIgnoreBoughtCounter);
        members.field("customDialogViewName", &OfferItemConfig::customDialogViewName);
        members.field("locations", &OfferItemConfig::locations);
    }

    OfferLocationConfig* getLocationByType(std::string_view type) const;
    /// Some location of the type passes, and the product was never bought unless that is ignored.
    bool canShowInLocation(int lul, std::string_view type) const;
    int boughtCount() const;

    std::string id;
    int priority = 0;
    bool isIgnoreBoughtCounter = false;
    std::string customDialogViewName;
    std::vector<Ref<OfferLocationConfig>> locations;
};

/// The offers in force, the highest priority first.
class OfferSettingsConfig : public Record<OfferSettingsConfig> {
public:
    static constexpr auto USER_TYPE_FREE = "free";
    static constexpr auto USER_TYPE_PAY = "pay";

    static void describe(Members<OfferSettingsConfig>& members) {
        members.accessor("offerItems", &OfferSettingsConfig::offerItems, &OfferSettingsConfig::setOfferItems);
    }

    /// Settings from data of this form; empty ones for data that is not.
    static Ref<OfferSettingsConfig> from(const Value& data);
    /// None for data that does not bind.
    static Ref<OfferSettingsConfig> tryFrom(const Value& data);
    /// -1 when a comes first.
    static int compareOfferItems(const OfferItemConfig& a, const OfferItemConfig& b);
    /// The payment group's offer kind when it names one, else whether the device has paid.
    static std::string currentUserType();

    const std::vector<Ref<OfferItemConfig>>& offerItems() const { return _offerItems; }
    void setOfferItems(std::vector<Ref<OfferItemConfig>> items);
    /// In order; empty when none has a location of the type.
    std::vector<OfferItemConfig*> getOfferItemsSettingsByType(std::string_view type) const;

private:
    std::vector<Ref<OfferItemConfig>> _offerItems;
};

} // namespace skyrowan
