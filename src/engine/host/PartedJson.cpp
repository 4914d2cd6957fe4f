/*
 * Splits the parsing of one JSON file over `PARTS` background jobs that share one `Shared`.
 * Whichever job runs first reads the text and cuts it, while the others wait; then each parses the
 * stretch of its own number into its own slot. The callback of the last job joins the slots into
 * one tree. When a stretch fails, the whole text is parsed again there to get the error.
 */
#include "engine/host/PartedJson.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Files.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace skyrowan {
namespace {

/// What the jobs of one file share: the first of them to run reads it and finds its stretches.
struct Shared {
    std::once_flag reading;
    // The stretches are views into this text, so it stays in place until all parts are parsed.
    std::optional<FileBytes> text;
    std::optional<std::vector<std::string_view>> stretches;
    bool isList = false;
    // Sized in advance, so that each job writes only its own element and needs no lock.
    std::vector<Value> parts = std::vector<Value>(PartedJson::PARTS);
    std::vector<std::string> errors = std::vector<std::string>(PartedJson::PARTS);
};

void readOnce(const Files& files, const std::string& path, Shared& shared) {
    shared.text = files.read(path);
    if (!shared.text) {
        return;
    }
    const std::string_view text = *shared.text;
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    // Blank text counts as no list and goes to `memberStretches`.
    shared.isList = start != std::string_view::npos && text[start] == '[';
    shared.stretches = shared.isList ? Json::elementStretches(text, PartedJson::PARTS)
                                     : Json::memberStretches(text, PartedJson::PARTS);
}

void parsePart(Shared& shared, std::size_t part) {
    // Text that could not be cut is parsed whole by part 0 alone. With 2 stretches, parts 2 and 3
    // find nothing to do.
    if (!shared.text || (!shared.stretches && part > 0)) {
        return;
    }
    try {
        if (!shared.stretches) {
            shared.parts[part] = Json::parse(*shared.text);
        } else if (part < shared.stretches->size()) {
            const std::string_view stretch = (*shared.stretches)[part];
            shared.parts[part] = shared.isList ? Json::parseElements(stretch) : Json::parseStretch(stretch);
        }
    } catch (const Error& error) {
        shared.errors[part] = error.what();
    }
}

PartedJson::Read joined(Shared& shared) {
    PartedJson::Read read{.text = std::move(shared.text)};
    if (!read.text) {
        return read;
    }
    const bool isWhole = !shared.stretches.has_value();
    const auto failed = std::ranges::find_if(shared.errors, [](const std::string& error) { return !error.empty(); });
    if (failed == shared.errors.end()) {
        if (isWhole) {
            read.tree = shared.parts.front();
        } else {
            // Drops the slots that no stretch filled: 2 stretches leave 2 of the 4 to join.
            shared.parts.resize(shared.stretches->size());
            read.tree = shared.isList ? Json::joinElements(shared.parts) : Json::join(shared.parts);
        }
        return read;
    }
    // Part 0 parsed the whole text, so its error already fits the file and no second parse is
    // needed.
    if (isWhole) {
        read.parseError = *failed;
        return read;
    }
    // A stretch tells where it is wrong within itself: the whole text tells it as the file has it.
    try {
        read.tree = Json::parse(*read.text);
    } catch (const Error& error) {
        read.parseError = error.what();
    }
    return read;
}

} // namespace

bool PartedJson::isLarge(const Files& files, const std::string& path) {
    const std::optional<std::uintmax_t> size = files.sizeOf(path);
    // A file whose size is unknown counts as not large.
    return size && *size >= LEAST_BYTES;
}

void PartedJson::read(Files& files, const std::string& path, std::function<void(std::string_view)> besides,
                      Callback<Read&> onRead) {
    const auto shared = std::make_shared<Shared>();
    for (std::size_t part = 0; part < PARTS; ++part) {
        // `files` is held by reference and must outlive the jobs, while `shared` lives as long as
        // a job or callback holds it.
        const auto work = [&files, path, shared, part, besides] {
            std::call_once(shared->reading, [&] { readOnce(files, path, *shared); });
            parsePart(*shared, part);
            // The caller's own work goes with the last part, which has least to parse when the text has few stretches.
            if (part + 1 == PARTS && besides && shared->text) {
                // Runs for damaged text too, as `parsePart` keeps the parse error instead of
                // throwing it, but not when the file could not be read.
                besides(*shared->text);
            }
        };
        // The last part is called back last, when all have ended.
        const bool isLast = part + 1 == PARTS;
        files.runInBackground(work, callback([shared, onRead, isLast](const std::string&) {
                                  if (isLast) {
                                      Read read = joined(*shared);
                                      onRead(read);
                                  }
                              }));
    }
}

} // namespace skyrowan
