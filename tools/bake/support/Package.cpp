/*
 * Gathers the baked files in memory, brings the folder into line with them on commit, and records
 * in a seal file which sources the folder matches. commit reads the collected files without the
 * lock, so it belongs after the last put, and seal after commit, since it takes the fingerprint of
 * the folder as it stands.
 */
#include "bake/support/Package.h"

#include <utility>

#include "bake/support/Problems.h"
#include "bake/support/System.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr std::string_view SEAL = ".seal";

} // namespace

Package::Package(fs::path folder) : _folder(std::move(folder)) {
    if (fs::exists(_folder / SEAL)) {
        return;
    }
    if (!filesBelow(_folder).empty()) {
        refuse("holds files and is not a package; choose an empty folder");
    }
    // An empty seal marks the folder as a package but matches no fingerprint.
    writeFile(_folder / SEAL, "");
}

void Package::put(const std::string& path, std::string_view bytes) {
    const std::lock_guard lock(_mutex);
    if (!_files.try_emplace(_folder / path, bytes).second) {
        refuse("another source has already made {}", path);
    }
}

void Package::commit() {
    for (const auto& [file, bytes] : _files) {
        // Skipping equal files keeps their write times, which fingerprintOf includes.
        if (!fs::exists(file) || readFile(file) != bytes) {
            writeFile(file, bytes);
        }
    }
    for (const auto& file : filesBelow(_folder)) {
        if (!_files.contains(file)) {
            fs::remove(file);
        }
    }
}

void Package::seal(const std::string& sourceFingerprint) {
    writeFile(_folder / SEAL, sourceFingerprint + fingerprintOf(_folder));
}

bool Package::isSealedFor(const std::string& sourceFingerprint) const {
    return readFile(_folder / SEAL) == sourceFingerprint + fingerprintOf(_folder);
}

std::string fingerprintOf(const fs::path& folder) {
    std::string listing;
    for (const auto& file : filesBelow(folder)) {
        // Path, size and time stand in for the contents, which are not read.
        const auto written = fs::last_write_time(file).time_since_epoch().count();
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file), written);
    }
    return sha256Of(listing);
}

} // namespace skyrowan::bake
