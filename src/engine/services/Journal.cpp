/*
 * Appends entries to a journal file, moves it aside once it is full, and reads it back, skipping
 * lines that do not parse.
 */
#include "engine/services/Journal.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace skyrowan {
namespace {

// An empty or missing file fails the seek and so counts as not ending in mid-line.
bool endsInMidLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return stream.seekg(-1, std::ios::end) && stream.get() != '\n';
}

} // namespace

void Journal::write(std::string_view service, std::string_view event, const Value& data) {
    if (!_stream.is_open()) {
        _stream.open(_file, std::ios::app | std::ios::ate);
        _stream << (endsInMidLine(_file) ? "\n" : "");
    }
    // A failure left from an earlier write would otherwise make the stream refuse this one too.
    _stream.clear();
    _stream << Json::write(Value::map({{"service", service}, {"event", event}, {"data", data}})) << std::endl;
    if (_stream.tellp() >= static_cast<std::streamoff>(LARGEST_FILE)) {
        _stream.close();
        std::error_code ignored;
        // If this fails, the next write reopens the same file and appends to it.
        std::filesystem::rename(_file, _file.string() + ".old", ignored);
    }
}

ValueList Journal::read() const {
    ValueList entries;
    std::ifstream stream(_file);
    for (std::string line; std::getline(stream, line);) {
        try {
            entries.push_back(Json::parse(line));
        } catch (const Error&) {
            // A run that was killed may have left half a line.
        }
    }
    return entries;
}

} // namespace skyrowan
