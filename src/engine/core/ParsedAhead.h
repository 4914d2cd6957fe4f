#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace skyrowan {

/// Lets a table keyed by texts be searched with a view of one.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// Hashes a whole file's text by its length and a few stretches of it, so that finding a text of megabytes reads a
/// few kilobytes of it and a single comparison with the one that it matches. Texts that share these stretches only
/// share a bucket.
struct SampledTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        constexpr std::size_t STRETCH = 256;
        constexpr std::size_t STRETCHES = 8;
        if (text.size() <= STRETCH * STRETCHES) {
            return std::hash<std::string_view>()(text);
        }
        std::size_t hash = text.size();
        const std::size_t step = (text.size() - STRETCH) / (STRETCHES - 1);
        for (std::size_t stretch = 0; stretch < STRETCHES; ++stretch) {
            const std::size_t part = std::hash<std::string_view>()(text.substr(stretch * step, STRETCH));
            hash ^= part + 0x9e3779b97f4a7c15U + (hash << 6) + (hash >> 2);
        }
        return hash;
    }
};

/// Texts parsed before they are asked for, so that a process that forks many short games parses the same files once.
/// Each parse kept is handed out once, since what it gives is the caller's to change; a text kept twice, such as that
/// of two files alike, is handed out twice. Files are parsed on several threads, so every use is locked.
template <class Parsed>
class ParsedAhead {
public:
    static ParsedAhead& instance() {
        static ParsedAhead ahead;
        return ahead;
    }

    void keep(std::string_view text, Parsed parsed) {
        const std::lock_guard guard(_lock);
        _parsed.emplace(std::string(text), std::move(parsed));
    }

    std::optional<Parsed> take(std::string_view text) {
        const std::lock_guard guard(_lock);
        const auto found = _parsed.empty() ? _parsed.end() : _parsed.find(text);
        if (found == _parsed.end()) {
            return std::nullopt;
        }
        Parsed parsed = std::move(found->second);
        _parsed.erase(found);
        return parsed;
    }

    bool holds(std::string_view text) {
        const std::lock_guard guard(_lock);
        return !_parsed.empty() && _parsed.contains(text);
    }

private:
    std::mutex _lock;
    std::unordered_multimap<std::string, Parsed, SampledTextHash, std::equal_to<>> _parsed;
};

} // namespace skyrowan
