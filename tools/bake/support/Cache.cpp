/*
 * Stores results as files whose names are their keys, so a changed input or method leads to a new
 * file and old ones are never updated in place. Use renews a file's write time, and trim removes
 * by that time.
 */
#include "bake/support/Cache.h"

#include <chrono>

#include "bake/support/Problems.h"
#include "bake/support/System.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr auto SHELF_LIFE = std::chrono::days(30);
constexpr std::string_view EXTENSION = ".baked";

} // namespace

std::string Cache::keyOf(std::string_view method, std::string_view input) {
    return fmt::format("{}-{}{}", method, sha256Of(input), EXTENSION);
}

bool Cache::holds(const std::string& key) const {
    // A crash of the machine can leave a renamed file empty.
    std::error_code error;
    // On failure file_size returns the largest value, which is above 0, so the error must be
    // tested too.
    return fs::file_size(_folder / key, error) > 0 && !error;
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    const auto file = _folder / key;
    if (holds(key)) {
        std::error_code ignored;
        // A failure here only lets the file age sooner, so it is ignored.
        fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
        return readFile(file);
    }
    auto bytes = make();
    writeFile(file, bytes);
    return bytes;
}

void Cache::trim() const {
    const auto limit = fs::file_time_type::clock::now() - SHELF_LIFE;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(_folder, ignored)) {
        // Files with another extension are left alone.
        if (entry.path().extension() == EXTENSION && entry.last_write_time(ignored) < limit) {
            fs::remove(entry.path(), ignored);
        }
    }
}

} // namespace skyrowan::bake
