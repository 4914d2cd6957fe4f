#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace skyrowan::bake {

/// Keeps the results of slow work by the digest of its input, for any number of bakes at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// `method` names the code that does the work: raise the number in it whenever that code's output changes.
    static std::string keyOf(std::string_view method, std::string_view input);

    bool holds(const std::string& key) const;

    /// The kept result; `make` runs only when there is none.
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

    /// Drops what no bake has used for a month.
    void trim() const;

private:
    std::filesystem::path _folder;
};

} // namespace skyrowan::bake
