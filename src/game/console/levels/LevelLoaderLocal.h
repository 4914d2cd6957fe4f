#pragma once

#include "engine/core/Callback.h"
#include "engine/services/FileDialogs.h"

#include <optional>

namespace skyrowan {

/// Lets a developer pick one JSON file that holds a level record, and hands the parsed level to a callback.
class LevelLoaderLocal : public Object {
public:
    /// Ignored while a pick or a load runs; a cancelled pick or a failed load calls nothing.
    void loadLevel(Callback<const Value&> onLoaded);

private:
    void onPicked(const FileDialogs::Files& files);
    void onLoaded(const std::optional<std::string>& content);

    std::optional<std::filesystem::path> _file;
    bool _isPicking = false;
    Callback<const Value&> _onLoaded;
};

} // namespace skyrowan
