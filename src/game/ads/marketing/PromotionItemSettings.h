#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One promotion banner of the service: its picture, its link and the place of the game it is for.
class PromotionItemSettings : public Record<PromotionItemSettings> {
public:
    static void describe(Members<PromotionItemSettings>& members) {
        members.field("i", &PromotionItemSettings::i);
        members.field("a", &PromotionItemSettings::a);
        members.field("type", &PromotionItemSettings::type);
    }

    const std::string& imageUrl() const { return i; }
    const std::string& redirectLink() const { return a; }

    std::string i;
    std::string a;
    std::string type;
};

/// The promotion service's reply.
class PromotionResponseContract : public Record<PromotionResponseContract> {
public:
    static void describe(Members<PromotionResponseContract>& members) {
        members.field("success", &PromotionResponseContract::success);
        members.field("data", &PromotionResponseContract::data);
    }

    bool success = false;
    std::vector<Ref<PromotionItemSettings>> data;
};

} // namespace skyrowan
