#include "game/tracking/offers/OfferData.h"

#include "engine/time/SystemTime.h"
#include "game/shell/texts/DateText.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr auto UNDEFINED = "undefined";

bool isPrice(const std::string& text) {
    return !text.empty() && !std::isnan(parseNumber(text));
}

} // namespace

void OfferData::init(const Value& data) {
    if (data.isNull()) {
        return;
    }
    productId = data["productId"].toString();
    discount = data["discount"].toInt();
    price = data["price"].valueOr(UNDEFINED).toString();
    oldPrice = data["oldPrice"].valueOr(UNDEFINED).toString();
    count = data["count"].toInt();
    diffMoney = data.has("diff") ? data["diff"].toNumber() : -1;
    timeAvailable = data.has("time");
    _end = DateText::parseUtc(data["time"].toString());
}

int OfferData::time() const {
    if (!timeAvailable) {
        return 1;
    }
    return _end ? toInt32(static_cast<double>(*_end - SystemTime::now()) / 1000) : 0;
}

bool OfferData::isValidData() const {
    return !productId.empty() && productId != UNDEFINED && isPrice(price) && isPrice(oldPrice) && count != 0 &&
           time() > 0;
}

bool OfferData::compareOfferData(const OfferData* first, const OfferData* second) {
    const auto terms = [](const OfferData& offer) {
        return std::tuple(offer.productId, offer.discount, offer.diffMoney, offer.price, offer.oldPrice, offer.count,
                          offer.time());
    };
    return first && second && terms(*first) == terms(*second);
}

} // namespace skyrowan
