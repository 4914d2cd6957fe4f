#pragma once

#include "engine/core/Json.h"
#include "foundation/config/Config.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Entries of a loaded family that one test sets over what the game shipped, or takes away: each is put back as it
/// was, or taken away again where there was none, when the test ends, so the next test reads the family as it was
/// loaded.
class ConfigEntries {
public:
    explicit ConfigEntries(std::string_view family) : _family(Config::instance().getConfigById(family)) {}
    ConfigEntries(const ConfigEntries&) = delete;
    ConfigEntries& operator=(const ConfigEntries&) = delete;
    ~ConfigEntries() {
        for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved) {
            if (saved->second) {
                _family.set(saved->first, *saved->second);
            } else {
                _family.erase(saved->first);
            }
        }
    }

    void set(std::string_view name, Value entry) {
        save(name);
        _family.set(name, std::move(entry));
    }

    /// The family goes without the entry until the test ends.
    void erase(std::string_view name) {
        save(name);
        _family.erase(name);
    }

private:
    void save(std::string_view name) {
        if (!isSaved(name)) {
            _saved.emplace_back(std::string(name), _family.has(name) ? std::optional(_family[name]) : std::nullopt);
        }
    }

    bool isSaved(std::string_view name) const {
        for (const auto& saved : _saved) {
            if (saved.first == name) {
                return true;
            }
        }
        return false;
    }

    Value _family;
    std::vector<std::pair<std::string, std::optional<Value>>> _saved;
};

} // namespace skyrowan
