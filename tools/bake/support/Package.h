#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace skyrowan::bake {

/// The output folder, which is touched only where it differs from what is baked.
class Package {
public:
    /// Refuses a folder that holds anything but an earlier package, since a bake removes what it did not write.
    explicit Package(std::filesystem::path folder);

    /// May be called from any thread.
    void put(const std::string& path, std::string_view bytes);

    void removeStaleFiles();

    /// Records that the folder as it stands is the flawless bake of the sources with this fingerprint.
    void seal(const std::string& sourceFingerprint);
    bool isSealedFor(const std::string& sourceFingerprint) const;

private:
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::set<std::filesystem::path> _written;
};

/// Changes whenever a file below the folder is added, removed or written.
std::string fingerprintOf(const std::filesystem::path& folder);

} // namespace skyrowan::bake
