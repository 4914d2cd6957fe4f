/*
 * Reads a whole file into memory, as text or as parsed JSON.
 */
#include "playtest/TextFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fstream>
#include <sstream>

namespace skyrowan {

std::string readText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("Cannot read {}.", file.string());
    }
    std::ostringstream text;
    // An empty file sets only this stream's fail bit, and the result is an empty string.
    text << stream.rdbuf();
    return text.str();
}

Value readJson(const std::filesystem::path& file) {
    return Json::parse(readText(file));
}

} // namespace skyrowan
