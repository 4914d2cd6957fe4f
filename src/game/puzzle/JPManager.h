#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Ref.h"
#include "game/puzzle/JPPieceData.h"

#include <memory>
#include <vector>

namespace skyrowan {

class JPTemplateBuilder;

/// Cuts jigsaw pictures into pieces and answers the jigsaw's own requests.
class JPManager : public UnkeyedObject {
public:
    /// Gates the jigsaw's own log lines; the console flips it.
    static inline bool logEnabled = false;

    JPManager();
    ~JPManager();
    JPManager(const JPManager&) = delete;
    JPManager& operator=(const JPManager&) = delete;

    /// The level's id while an optional level is played.
    static int getUniqueLevelId(int levelId) { return levelId + 5000; }

    JPTemplateBuilder& templateBuilder() { return *_templateBuilder; }

    /// Rows of pieces from the top, each a list from the left, with random interlocking inner sides and flat
    /// outer ones. Nothing for a size below 1.
    std::vector<std::vector<JPPieceData>> generateFieldData(int rows, int columns);

    /// Sends JIGSAW_SKIPED: the field binds every loose piece and completes the picture.
    void skipJigsawLevel();

    /// One line on the "Jigsaw" channel, while the switch is on.
    static void log(const auto&... args);

private:
    std::unique_ptr<JPTemplateBuilder> _templateBuilder;
};

} // namespace skyrowan

#include "foundation/Log.h"

namespace skyrowan {

void JPManager::log(const auto&... args) {
    if (logEnabled) {
        Log::chlog("Jigsaw", args...);
    }
}

} // namespace skyrowan
