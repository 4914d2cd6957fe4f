#pragma once

#include "engine/core/Ref.h"
#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

class JPPictureSettings;
class JPPicturesManager;

/// The picture of a jigsaw level, and how it is cut.
class JPLevelSettings : public Record<JPLevelSettings> {
public:
    static void describe(Members<JPLevelSettings>& members) {
        members.field("r", &JPLevelSettings::rows).alias("rows");
        members.field("c", &JPLevelSettings::columns).alias("columns");
        members.field("pic", &JPLevelSettings::pictureKey).alias("pictureKey");
    }

    /// The picture's record, looked up in `pictures` and kept once found; empty (and asked again next time) while it
    /// is not.
    Ref<JPPictureSettings> getPictureSettings(JPPicturesManager& pictures);

    /// Whether the level can be cut: its picture is known and it has at least one row and one column.
    bool isPlayable(JPPicturesManager& pictures);
    /// Another picture: the record found for the old one is forgotten.
    void setPictureKey(std::string key) {
        pictureKey = std::move(key);
        _pictureSettings = nullptr;
    }

    int rows = 0;
    int columns = 0;
    std::string pictureKey;

private:
    Ref<JPPictureSettings> _pictureSettings;
};

} // namespace skyrowan
