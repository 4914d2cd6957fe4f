/*
 * Keeps a register of display objects, held weakly by object id, and leads them through the loss
 * of the graphics context. When a new context is created, the live ones are handed to
 * `LostContextHandlerUtil` as elements still to be rebuilt; when the textures are back, each is
 * rebuilt and taken off again. Joining and leaving edit the same register.
 */
#include "game/ui/widgets/Recreatable.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/Faults.h"
#include "engine/display/Display.h"
#include "engine/display/DisplayObject.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/LostContextHandlerUtil.h"

#include <map>

namespace skyrowan {
namespace {

constexpr std::size_t FIRST_SWEEP = 256;

/// The views that the game in play builds again when its textures come back.
struct Recreation {
    std::map<ObjectId, Weak<DisplayObject>> participants;
    std::size_t nextSweep = FIRST_SWEEP;
};

Recreation& recreation() {
    return context().one<Recreation>();
}

/// Forgets those that were freed without being disposed.
void sweep() {
    std::erase_if(recreation().participants, [](const auto& entry) { return !entry.second; });
    // With 100 entries left, the next sweep waits until there are 456, so its cost is spread over
    // many joins.
    recreation().nextSweep = FIRST_SWEEP + 2 * recreation().participants.size();
}

void onContextCreated() {
    sweep();
    for (const auto& [id, participant] : recreation().participants) {
        LostContextHandlerUtil::addRecreatableElement(participant);
    }
}

void onTexturesRestored() {
    sweep();
    // Walks a copy, since a rebuild may make views join or leave and so change the register.
    for (const auto& [id, participant] : std::map(recreation().participants)) {
        guarded([object = as<Recreatable>(participant)] { object->recreate(); });
        LostContextHandlerUtil::removeRecreatableElement(participant);
    }
}

} // namespace

void Recreatable::joinRecovery(DisplayObject* self) {
    if (recreation().participants.size() >= recreation().nextSweep) {
        sweep();
    }
    recreation().participants[self->objectId()] = self;
    if (DisplayManager::displayFramework() && DisplayManager::assetManager()) {
        DisplayManager::displayFramework()->addEventListener(LostContextHandlerUtil::CONTEXT_UTIL_GPU_CONTEXT_CREATE,
                                                             callback(&onContextCreated));
        DisplayManager::assetManager()->addEventListener(LostContextHandlerUtil::CONTEXT_UTIL_TEXTURES_RESTORED,
                                                         callback(&onTexturesRestored));
    }
}

void Recreatable::leaveRecovery(DisplayObject* self) {
    // Only an object that was still registered is taken off, so a second call does nothing.
    if (recreation().participants.erase(self->objectId()) > 0) {
        LostContextHandlerUtil::removeRecreatableElement(self);
    }
}

} // namespace skyrowan
