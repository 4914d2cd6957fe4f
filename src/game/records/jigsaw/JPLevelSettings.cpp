#include "game/records/jigsaw/JPLevelSettings.h"

#include "game/records/jigsaw/JPPictureSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"

namespace skyrowan {

Ref<JPPictureSettings> JPLevelSettings::getPictureSettings() {
    if (!_pictureSettings) {
        _pictureSettings = JPPicturesManager::instance().getPictureSettings(pictureKey);
    }
    return _pictureSettings;
}

bool JPLevelSettings::isPlayable() {
    return rows >= 1 && columns >= 1 && getPictureSettings();
}

} // namespace skyrowan
