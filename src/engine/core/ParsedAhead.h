#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <unistd.h>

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
/// of two files alike, is handed out twice. The process that kept a parse hands it over and lets go of it; a copy of
/// that process hands out a copy of it and notes it as handed out, since taking it out of the table would write into
/// the pages that the copy shares with its parent, each of them a fault and a copied page. Files are parsed on several
/// threads, so every use is locked.
template <class Parsed>
class ParsedAhead {
public:
    static ParsedAhead& instance() {
        static ParsedAhead ahead;
        return ahead;
    }

    void keep(std::string_view text, Parsed parsed) {
        const std::lock_guard guard(_lock);
        if (_parsed.empty()) {
            _keeper = getpid();
        }
        _parsed.emplace(std::string(text), std::move(parsed));
    }

    std::optional<Parsed> take(std::string_view text) {
        const std::lock_guard guard(_lock);
        if (_parsed.empty()) {
            return std::nullopt;
        }
        const auto found = untaken(text);
        if (found == _parsed.end()) {
            return std::nullopt;
        }
        if (getpid() != _keeper) {
            _taken.insert(&*found);
            return found->second;
        }
        Parsed parsed = std::move(found->second);
        _parsed.erase(found);
        return parsed;
    }

    /// A parse to be read where it lies, for a caller that only reads it: in a copy of the process that kept it, whose
    /// table stays as it is for the rest of the process. None where `take` would give none, and in the process that
    /// kept it, where a parse lasts only until it is taken. Nothing is handed out, so a later `take` still gives it.
    const Parsed* lasting(std::string_view text) {
        const std::lock_guard guard(_lock);
        if (_parsed.empty() || getpid() == _keeper) {
            return nullptr;
        }
        const auto found = untaken(text);
        return found == _parsed.end() ? nullptr : &found->second;
    }

    bool holds(std::string_view text) {
        const std::lock_guard guard(_lock);
        return !_parsed.empty() && untaken(text) != _parsed.end();
    }

private:
    using Table = std::unordered_multimap<std::string, Parsed, SampledTextHash, std::equal_to<>>;

    /// The first parse of the text that this process has not handed out.
    typename Table::iterator untaken(std::string_view text) {
        auto [found, end] = _parsed.equal_range(text);
        while (found != end && _taken.contains(&*found)) {
            ++found;
        }
        return found == end ? _parsed.end() : found;
    }

    std::mutex _lock;
    Table _parsed;
    /// The process that kept the parses.
    pid_t _keeper = 0;
    /// What a copy of that process handed out of the table, which it leaves as it stands.
    std::unordered_set<const void*> _taken;
};

} // namespace skyrowan
