/*
 * Answers questions about the bonus level from one merged settings map, held in static state. The
 * first getter builds it through config(): a copy of the shipped entry, with the variant's keys
 * laid over it when the variant is on. Later getters look their key up in the kept map, so changed
 * settings show only after reset() or setVariantOn().
 */
#include "game/records/realms/BonusLevelConfigWrapper.h"

#include "engine/core/Numbers.h"
#include "foundation/config/Config.h"

namespace skyrowan {

namespace {

constexpr double UNSET = -1;

bool variantOn = false;
std::optional<Value> entry;

Value read() {
    const Value shipped = Config::getGameSettingsConfig(BonusLevelConfigWrapper::CONFIG_NAME);
    // The loop below writes into this map, so it has to be a copy; otherwise the variant's keys
    // would end up in the shipped entry and outlast the variant.
    const Value found = shipped.isMap() ? shipped.deepCopy() : Value::map();
    const Value variant = Config::getGameSettingsConfig(BonusLevelConfigWrapper::VARIANT_NAME);
    if (variantOn && variant.isMap()) {
        // Whole top-level members are replaced: a variant with its own "rates" drops the shipped
        // rates instead of merging with them.
        for (const auto& [key, member] : variant.members()) {
            found.set(key, member);
        }
    }
    return found;
}

double number(std::string_view key, double fallback = UNSET) {
    const Value member = BonusLevelConfigWrapper::config()[key];
    // Only a missing or null member takes the fallback; a configured 0 stays 0.
    return member.isNull() ? fallback : member.toNumber();
}

Value rateEntries() {
    return BonusLevelConfigWrapper::config()["rates"];
}

} // namespace

void BonusLevelConfigWrapper::setVariantOn(bool on) {
    variantOn = on;
    // The kept map was merged under the old flag. Dropping it also ends any reference that
    // config() gave out.
    entry.reset();
}

bool BonusLevelConfigWrapper::isVariantOn() {
    return variantOn;
}

void BonusLevelConfigWrapper::reset() {
    entry.reset();
}

const Value& BonusLevelConfigWrapper::config() {
    if (!entry) {
        entry = read();
    }
    return *entry;
}

bool BonusLevelConfigWrapper::getEnabled() {
    const Value enabled = config()["enabled"];
    // A missing key counts as enabled, so switching the level off takes an explicit false.
    return enabled.isNull() || enabled.toBool();
}

Value BonusLevelConfigWrapper::getRates(bool withFreeRate) {
    const Value rates = Value::map();
    const Value entries = rateEntries();
    if (!entries.isMap()) {
        return rates;
    }
    for (const auto& [key, rate] : entries.members()) {
        if (!rate["coin"].isNull() && (withFreeRate || !isFreeRate(key))) {
            rates.set(key, rate["coin"]);
        }
    }
    return rates;
}

bool BonusLevelConfigWrapper::isFreeRate(const std::optional<std::string>& rateKey) {
    const auto free = getFreeRateKey();
    // With no free key configured no rate is free; two absent keys do not count as a match.
    return rateKey && free && *rateKey == *free;
}

std::optional<std::string> BonusLevelConfigWrapper::getFreeRateKey() {
    const Value key = config()["freeRateKey"];
    return key.isNull() ? std::nullopt : std::optional(key.toString());
}

std::optional<std::vector<int>> BonusLevelConfigWrapper::getLevelIdsForRate(const std::optional<std::string>& rateKey,
                                                                            bool easy) {
    if (!rateKey) {
        return std::nullopt;
    }
    // An unknown rate and a missing list both fail the list check below, while an empty list gives
    // an empty vector.
    const Value list = rateEntries()[*rateKey][easy ? "easy" : "lvls"];
    if (!list.isList()) {
        return std::nullopt;
    }
    std::vector<int> ids;
    for (const Value& id : list.items()) {
        ids.push_back(id.toInt());
    }
    return ids;
}

Value BonusLevelConfigWrapper::playons() {
    return config()["playons"];
}

double BonusLevelConfigWrapper::freePeriod() {
    return number("freePeriod");
}

double BonusLevelConfigWrapper::freePeriodAfterInstall() {
    return number("freePeriodAfterInstall");
}

double BonusLevelConfigWrapper::timeToRestoreFree() {
    return number("timeToRestoreFree");
}

int BonusLevelConfigWrapper::levelStart() {
    return toInt32(number("lvlStart"));
}

int BonusLevelConfigWrapper::levelPreview() {
    return toInt32(number("lvlPreview"));
}

int BonusLevelConfigWrapper::minEasyLul() {
    return toInt32(number("minEasyLul"));
}

int BonusLevelConfigWrapper::maxEasyLul() {
    return toInt32(number("maxEasyLul"));
}

double BonusLevelConfigWrapper::trackLevelBase() {
    return number("trackLevelBase", 0);
}

} // namespace skyrowan
