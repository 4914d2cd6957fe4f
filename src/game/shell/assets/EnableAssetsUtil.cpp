/*
 * Decides by the device's year class which assets to go without. `setup` merges the configuration
 * entries that apply to the device into one black list, kept in the context, and `isEnabled` looks
 * names up in it. Until `setup` has run, every name is enabled.
 */
#include "game/shell/assets/EnableAssetsUtil.h"
#include "game/session/Context.h"

#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/records/Record.h"
#include "game/shell/device/DeviceServicesUtil.h"

#include <limits>

namespace skyrowan {
namespace {

/// One black-listed name.
class BlackListData : public Record<BlackListData> {
public:
    static void describe(Members<BlackListData>& members) { members.field("assetName", &BlackListData::assetName); }

    std::string assetName;
};

/// The names that devices up to a year class go without.
class EnableAssetsData : public Record<EnableAssetsData> {
public:
    static void describe(Members<EnableAssetsData>& members) {
        members.field("availableYear", &EnableAssetsData::availableYear);
        members.field("blackList", &EnableAssetsData::blackList);
    }

    // Takes over the names only; this entry keeps its own year, which `isEnabled` compares with.
    void merge(const EnableAssetsData& other) {
        blackList.insert(blackList.end(), other.blackList.begin(), other.blackList.end());
    }

    int availableYear = 0;
    std::vector<Ref<BlackListData>> blackList;
};

struct BlackList {
    std::vector<std::string> prefixes;
    int yearClass = -1;
    Ref<EnableAssetsData> inForce;
};

BlackList& state() {
    return context().one<BlackList>();
}

// Joins the entries whose year is not below the device's, as long as the years do not rise from
// one taken entry to the next. For class 2012 and the years 2014, 2013, 2011, the first two are
// joined under 2014 and the last is skipped. With 2013 ahead of 2014, only 2013 is taken. Gives
// null when no entry applies.
Ref<EnableAssetsData> mergeEntries(const Value& entries, int yearClass) {
    Ref<EnableAssetsData> merged;
    int limit = std::numeric_limits<int>::max();
    for (const Value& entry : entries.items()) {
        const auto data = make<EnableAssetsData>(entry);
        if (entry.isNull() || data->availableYear < yearClass || data->availableYear > limit) {
            continue;
        }
        limit = data->availableYear;
        if (merged) {
            merged->merge(*data);
        } else {
            merged = data;
        }
    }
    return merged;
}

} // namespace

void EnableAssetsUtil::setup() {
    setup(DeviceServicesUtil::deviceYearClass(), Config::getMobileConfig("disableAnimations"));
}

void EnableAssetsUtil::setup(int yearClass, const Value& disableAnimations) {
    prefixes().insert(prefixes().begin(), {"", "ingameAnimations/"});
    state().yearClass = yearClass;
    Log::info(fmt::format("EnableAssetsUtil| deviceYearClass: {}", yearClass));
    // The first list that was found stays in force: a later call changes the year class but does
    // not merge again.
    if (!state().inForce) {
        state().inForce = mergeEntries(disableAnimations, yearClass);
    }
}

bool EnableAssetsUtil::isEnabled(std::string_view name) {
    const auto& [prefixes, yearClass, inForce] = state();
    // A class of 0 or less means that the year is unknown, and then nothing is held back. The year
    // is compared again because the class may have changed since the list was merged.
    if (yearClass <= 0 || !inForce || yearClass > inForce->availableYear) {
        return true;
    }
    for (const Ref<BlackListData>& listed : inForce->blackList) {
        // With an empty name the search would be for the prefix alone, and would turn off whatever
        // contains it.
        if (!listed || listed->assetName.empty()) {
            continue;
        }
        for (const std::string& prefix : prefixes) {
            // Found anywhere in the name, so a listed "hero" turns off "hero_big" as well.
            if (name.find(prefix + listed->assetName) != name.npos) {
                return false;
            }
        }
    }
    return true;
}

int EnableAssetsUtil::currentYearClass() {
    return state().yearClass;
}

std::vector<std::string>& EnableAssetsUtil::prefixes() {
    return state().prefixes;
}

} // namespace skyrowan
