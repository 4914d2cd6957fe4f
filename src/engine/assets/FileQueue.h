#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Xml.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Loads one batch of JSON and XML files; it never completes inside `load`, and does also when files fail.
class FileQueue : public Object {
public:
    enum class Kind { Text, Json, Xml };

    struct Item {
        std::string path;
        Kind kind = Kind::Text;
        bool failed = false;
        /// The text, or the parsed JSON.
        Value content = {};
        Xml xml = {};
    };

    /// Too late once the queue is started.
    void append(std::string path, Kind kind);
    /// Only the first call counts.
    void load();
    bool isStarted() const { return _isStarted; }

    /// In the order of appending.
    const std::vector<Item>& items() const { return _items; }

    Callback<double> onProgress;
    /// Takes the error's text and the file's path.
    Callback<const std::string&, const std::string&> onError;
    Callback<> onComplete;

private:
    void take(Item& read, const std::string& error);
    void complete();

    std::vector<Item> _items;
    std::size_t _endedCount = 0;
    bool _isStarted = false;
};

} // namespace skyrowan
