#pragma once

#include "engine/core/Json.h"
#include "foundation/config/Config.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace skyrowan {

/// The configuration families that one test fills. The families outlive the test and merge what they are given into
/// what they hold, so the first tree that a family gets here replaces what an earlier test left in it, later ones are
/// merged in as files are, and every family filled here is emptied when the test ends.
class TestConfigs {
public:
    TestConfigs() = default;
    TestConfigs(const TestConfigs&) = delete;
    TestConfigs& operator=(const TestConfigs&) = delete;
    ~TestConfigs() {
        for (const std::string& family : _families) {
            Config::instance().family(family).reset();
        }
    }

    void set(std::string_view family, std::string_view json) {
        BaseConfig& holder = Config::instance().family(family);
        if (_families.emplace(family).second) {
            holder.reset();
        }
        holder.setData(Json::parse(json));
    }

    /// The family holds this tree alone, whatever this test gave it before.
    void replace(std::string_view family, std::string_view json) {
        Config::instance().family(family).reset();
        set(family, json);
    }

private:
    std::set<std::string, std::less<>> _families;
};

} // namespace skyrowan
