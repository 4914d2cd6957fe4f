/*
 * Takes one picked file from the dialog to a parsed level: loadLevel opens the picker, onPicked
 * starts the read, and onLoaded parses and delivers. _isPicking covers the first wait and _file
 * the second, and together they keep a second request out.
 */
#include "game/console/levels/LevelLoaderLocal.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/services/Services.h"
#include "game/console/levels/JsonLoaderLocal.h"
#include "game/session/Context.h"

namespace skyrowan {

void LevelLoaderLocal::loadLevel(Callback<const Value&> onLoaded) {
    if (_isPicking || _file) {
        return;
    }
    _onLoaded = std::move(onLoaded);
    _isPicking = true;
    Services::get<FileDialogs>().browseForOpen(JsonLoaderLocal::FILE_FILTER, false,
                                               callback(this, &LevelLoaderLocal::onPicked));
}

void LevelLoaderLocal::onPicked(const FileDialogs::Files& files) {
    _isPicking = false;
    if (files.empty()) {
        return;
    }
    _file = files.front();
    context().host().files().load(*_file, callback(this, &LevelLoaderLocal::onLoaded));
}

void LevelLoaderLocal::onLoaded(const std::optional<std::string>& content) {
    // Reset first, so that the errors thrown below do not leave the loader busy.
    _file.reset();
    if (!content) {
        return;
    }
    if (content->empty()) {
        throw Error("Level loader - processLoadedLevel | invalid file");
    }
    if (!_onLoaded) {
        throw Error("Level loader - processLoadedLevel | invalid callback");
    }
    const Value level = Json::parse(*content);
    // Taken out before the call, so that a callback which calls loadLevel again does not have its
    // new callback cleared.
    const Callback<const Value&> onLoaded = std::exchange(_onLoaded, {});
    onLoaded(level);
}

} // namespace skyrowan
