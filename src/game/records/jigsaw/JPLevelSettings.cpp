/*
 * Resolves the level's picture key through the pictures manager on first need and keeps the
 * record, which the playability test shares.
 */
#include "game/records/jigsaw/JPLevelSettings.h"

#include "game/records/jigsaw/JPPictureSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"

namespace skyrowan {

Ref<JPPictureSettings> JPLevelSettings::getPictureSettings(JPPicturesManager& pictures) {
    if (!_pictureSettings) {
        _pictureSettings = pictures.getPictureSettings(pictureKey);
    }
    return _pictureSettings;
}

bool JPLevelSettings::isPlayable(JPPicturesManager& pictures) {
    // The counts come first, so a level without rows or columns causes no lookup.
    return rows >= 1 && columns >= 1 && getPictureSettings(pictures);
}

} // namespace skyrowan
