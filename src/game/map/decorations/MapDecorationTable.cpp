/*
 * Turns decoration records into display objects as their background part comes and goes.
 * `addEpisode` stores the records without building anything; `createPart` or `findOrCreate` builds
 * the views, and `removePart` disposes of them but keeps the entries for a later `createPart`.
 * `followScroll` slides and updates what is placed, then `playWhatIsInView` wakes or stops it and
 * notes the bounds and sleep flag by which the next `followScroll` skips work. `construct` must
 * come before any of these, since the layers controller holds the placed objects and gives the
 * viewport.
 */
#include "game/map/decorations/MapDecorationTable.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite3D.h"
#include "foundation/Log.h"
#include "game/animation/bones/EmptyAnimation.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/decorations/MapDecorationsHelper.h"
#include "game/map/decorations/MapParticleBase.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// Both the scroll distance that passes without a new pass and the margin of that pass, so the
// margin covers what the wait can miss.
constexpr double CULLING_STEP = 50;

/// A record without a layer has that of the one before it; layers are compared as texts.
MapDecorationList inOrderOfLayers(MapDecorationList records) {
    // Nulls go first, as the loop reads each record and the result is written back over a list of
    // the same length.
    std::erase(records, nullptr);
    std::vector<std::pair<std::string, Ref<MapDecorationProperties>>> layered;
    int layer = 0;
    for (const auto& record : records) {
        layer = record->layer == MapDecorationProperties::NOT_GIVEN ? layer : record->layer;
        // Records with layers 2, 10 and none get the texts "2", "10" and "10", so both tens come
        // before the 2. The inherited layer serves this sort and is not written to the record.
        layered.emplace_back(std::to_string(layer), record);
    }
    std::ranges::stable_sort(layered, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(layered, records.begin(), [](const auto& entry) { return entry.second; });
    return records;
}

double shareOf(const DialogView& view, const std::string& alignment, bool isValid, std::string_view direction) {
    if (!isValid) {
        Log::error(fmt::format("[MapGraphicManager] | wrapToSprite3DContainer | {} has invalid {} alignment: {}",
                               view.configName(), direction, alignment));
    }
    return isValid ? Align::fraction(alignment) : 0;
}

/// The container takes over the view's pivot, so that it tilts about that point.
void coverConfiguredSize(Sprite3D& holder, DialogView& view) {
    const double shareX = shareOf(view, view.hAlign(), Align::isValidHorizontal(view.hAlign()), "horizontal");
    const double shareY = shareOf(view, view.vAlign(), Align::isValidVertical(view.vAlign()), "vertical");
    // The view's pivot is in its own units, so it is scaled before the aligned share of the width
    // is added: pivot 20 at scale 0.5, with width 200 and share 0.5, gives 10 + 100 = 110.
    holder.setPivotX(view.pivotX() * view.scaleX() + view.width() * shareX);
    holder.setPivotY(view.pivotY() * view.scaleY() + view.height() * shareY);
    view.setPivotX(0);
    view.setPivotY(0);
    const auto extent = make<Quad>(view.width(), view.height(), 0xFF0000);
    extent->setAlpha(0);
    extent->setTouchable(false);
    holder.addChild(extent);
}

Ref<DisplayObject> wrapToSprite3DContainer(DisplayObject& view, const MapDecorationProperties& record) {
    const auto holder = make<Sprite3D>();
    holder->moveTo(view.x(), view.y());
    holder->setName(record.name);
    // The holder has taken over the position; left on the view too, it would count twice.
    view.moveTo(0, 0);
    if (auto* dialogView = as<DialogView>(&view); dialogView && dialogView->ignoreRealBounds()) {
        coverConfiguredSize(*holder, *dialogView);
    }
    holder->addChildAt(&view, 0);
    holder->setRotationX(toRadians(record.angle3dX));
    holder->setRotationY(toRadians(record.angle3dY));
    holder->setRotationZ(toRadians(record.angle3dZ));
    return holder;
}

// Bones and particles are told only when their state differs, so that a pass does not restart a
// running animation. Bones that are not ready are left for a later pass.
void setPlaying(DisplayObject* decoration, bool isInView) {
    if (auto* view = as<DialogView>(decoration)) {
        isInView ? view->awake() : view->sleep();
    } else if (auto* bones = as<IBoneAnimation>(decoration);
               bones && bones->isReady() && bones->playing() != isInView) {
        isInView ? bones->playAnimation(bones->currentAnimationName())
                 : bones->gotoAndStop(bones->currentAnimationName());
    } else if (auto* particles = as<MapParticleBase>(decoration); particles && particles->playing() != isInView) {
        isInView ? particles->play() : particles->stop();
    }
}

} // namespace

void MapDecorationTable::construct(LobbyLayersController* layers) {
    _layers = layers;
}

void MapDecorationTable::addEpisode(MapDecorationList records, double top, const std::function<int(double)>& partAt) {
    for (const auto& record : inOrderOfLayers(std::move(records))) {
        const int part = partAt(record->y + top);
        // An entry with the same name on the same part is replaced, so adding an episode again
        // does not double it; the same name on another part stays.
        std::erase_if(_entries,
                      [&](const auto& old) { return old.part == part && old.properties->name == record->name; });
        if (record->parallax) {
            record->parallax->offsetY = top;
        }
        _entries.push_back({record, part, top});
    }
}

void MapDecorationTable::createPart(int part) {
    for (MapObjectData& entry : _entries) {
        if (entry.part == part && !entry.placed) {
            // A record that cannot be built gets a placeholder here, so the entry counts as placed
            // and is not tried again until it is removed.
            place(entry, true);
        }
    }
}

void MapDecorationTable::removePart(int part) {
    for (MapObjectData& entry : _entries) {
        if (entry.part == part) {
            remove(entry);
        }
    }
}

void MapDecorationTable::clear() {
    // The table is emptied before the first removal, so whatever reacts to the event sent by
    // `remove` finds no entries left.
    for (MapObjectData& entry : std::exchange(_entries, {})) {
        remove(entry);
    }
}

Ref<DisplayObject> MapDecorationTable::find(const std::string& name) const {
    const auto isIt = [&name](const auto& entry) { return entry.view && entry.properties->name == name; };
    const auto found = std::ranges::find_if(_entries, isIt);
    return found == _entries.end() ? nullptr : found->view;
}

// Entries of that name are tried in order until one can be built. A failed one stays unplaced, so
// `createPart` can still give it a placeholder.
Ref<DisplayObject> MapDecorationTable::findOrCreate(const std::string& name) {
    Ref<DisplayObject> view = find(name);
    for (MapObjectData& entry : _entries) {
        if (!view && entry.properties->name == name) {
            place(entry, false);
            view = entry.view;
        }
    }
    return view;
}

Ref<MapDecorationProperties> MapDecorationTable::findRecord(const std::string& name) const {
    const auto found = std::ranges::find(_entries, name, [](const auto& entry) { return entry.properties->name; });
    return found == _entries.end() ? nullptr : found->properties;
}

void MapDecorationTable::followScroll() {
    const Rectangle viewport = _layers->visibleViewport().value_or(Rectangle{});
    // With a viewport height of 801 and the layers at y -3000 this is 400 + 3000 = 3400; an
    // episode whose top is 3000 then has the middle of the screen at 400.
    const double screenMiddle = (toInt32(viewport.height) >> 1) - _layers->y();
    // What the viewport can reach before the next frame measures again.
    const double reachTop = viewport.y - CULLING_STEP;
    // For a viewport from 1000 to 1800 the reach is 950 to 1850, so a culled sleeper whose bottom
    // is at 940 is skipped.
    const double reachBottom = viewport.bottom() + CULLING_STEP;
    for (MapObjectData& entry : _entries) {
        if (!entry.placed || entry.isEmpty) {
            continue;
        }
        // One that is culled slides too, or it could never come back into view.
        const bool slides = entry.properties->parallax && entry.placed == entry.view;
        if (slides) {
            entry.view->setX(entry.properties->parallax->xAt(screenMiddle - entry.displacementY));
        }
        const bool isShown = _layers->hasChild(entry.placed);
        if (!slides && !isShown) {
            continue;
        }
        // A culled one asleep above or below the viewport's reach stays culled wherever it slides across, so it is
        // measured again only once the viewport comes near it.
        if (!isShown && entry.isAsleep && entry.measured &&
            (entry.measured->bottom() < reachTop || entry.measured->y > reachBottom)) {
            continue;
        }
        _layers->updateChild(entry.placed);
    }
    playWhatIsInView(false);
}

void MapDecorationTable::playWhatIsInView(bool isForced) {
    const Rectangle viewport = _layers->visibleViewport().value_or(Rectangle{});
    // After a pass at 1000, a viewport at 1050 is still ignored and one at 1051 is not. The stored
    // position starts at 0, so a first pass near the top must be forced.
    if (!isForced && std::abs(viewport.y - _lastViewportY) <= CULLING_STEP) {
        return;
    }
    _lastViewportY = viewport.y;
    // The margin wakes what may come into view before the next pass.
    const Rectangle surroundings = viewport.inflated(0, CULLING_STEP);
    for (MapObjectData& entry : _entries) {
        if (entry.placed) {
            const Rectangle bounds = entry.placed->bounds();
            const bool isInView = surroundings.intersects(bounds);
            setPlaying(entry.view, isInView);
            // Stopped particles still drift, so they are measured on.
            entry.isAsleep = !isInView && !is<MapParticleBase>(entry.view);
            entry.measured = bounds;
        }
    }
}

void MapDecorationTable::place(MapObjectData& entry, bool allowsPlaceholder) {
    const MapDecorationProperties& record = *entry.properties;
    entry.view = MapDecorationsHelper::getMapDecoration(record.name, entry.properties);
    if (!entry.view && !allowsPlaceholder) {
        return;
    }
    if (!entry.view) {
        entry.view = make<EmptyAnimation>();
    } else if (record.parallax) {
        // The anchor is a place within the episode, so it is taken before the episode's top is
        // added to y.
        record.parallax->anchorAt({entry.view->x(), entry.view->y()});
    }
    entry.isEmpty = is<EmptyAnimation>(entry.view);
    // A y of 120 in an episode that starts at 3000 becomes 3120. This precedes the wrapping, which
    // copies the position to the container.
    entry.view->setY(entry.view->y() + entry.displacementY);
    entry.placed = record.isTilted() ? wrapToSprite3DContainer(*entry.view, record) : entry.view;
    const std::string layer = record.layerName.empty() ? LobbyLayersController::ANIMATION_FRONT : record.layerName;
    _layers->addChildAtLayer(entry.placed, layer, record.layer);
}

void MapDecorationTable::remove(MapObjectData& entry) {
    if (!entry.placed) {
        return;
    }
    if (is<IBoneAnimation>(entry.view)) {
        context().bus().dispatch(MapDecorationsHelper::DISABLE_ANIMATION, entry.view);
    }
    _layers->removeChild(entry.placed);
    entry.placed->dispose();
    entry.placed.reset();
    entry.view.reset();
    // The notes of the last pass go too, or a decoration created again would be skipped by bounds
    // that are no longer its own.
    entry.isEmpty = false;
    entry.isAsleep = false;
    entry.measured.reset();
}

} // namespace skyrowan
