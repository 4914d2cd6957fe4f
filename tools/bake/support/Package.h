#pragma once

#include <filesystem>
#include <map>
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

    /// Holds the file until `commit`, so that a bake refused as a whole leaves the folder as it was. May be called
    /// from any thread.
    void put(const std::string& path, std::string_view bytes);

    /// Writes the files that changed and removes those that the bake did not make.
    void commit();

    /// Records that the folder as it stands is the flawless bake of the sources with this fingerprint.
    void seal(const std::string& sourceFingerprint);
    bool isSealedFor(const std::string& sourceFingerprint) const;

private:
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::filesystem::path, std::string> _files;
};

/// Changes whenever a file below the folder is added, removed or written.
std::string fingerprintOf(const std::filesystem::path& folder);

} // namespace skyrowan::bake
