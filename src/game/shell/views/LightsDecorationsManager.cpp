/*
 * Keeps light points per display object and hands them out in stage coordinates on request.
 * addLights files them under the object's id beside a weak reference, and getLights passes over
 * holders that are gone or hidden and converts the remaining points with onStage. The stored
 * points stay fractions of the holder's size, so each request reflects its current place and
 * scale.
 */
#include "game/shell/views/LightsDecorationsManager.h"

#include "engine/display/DisplayObjectContainer.h"
#include "foundation/utils/StringUtils.h"

namespace skyrowan {
namespace {

double numberOr(const std::string& text, double fallback) {
    const Value number = parseNumber(text);
    return number ? number.toNumber() : fallback;
}

// The walk starts at the object itself, so one invisible ancestor is enough to hide it.
bool isShown(const DisplayObject* object) {
    if (!object || !object->stage()) {
        return false;
    }
    for (; object; object = object->parent()) {
        if (!object->visible()) {
            return false;
        }
    }
    return true;
}

Ref<LightProperties> onStage(const LightProperties& light, const DisplayObject& holder) {
    const Matrix toStage = holder.getTransformationMatrix(nullptr);
    const auto placed = make<LightProperties>(&light);
    // The width is divided by the holder's own scale because the matrix factor already contains
    // it. With tx 100, x 0.5, width 200, scaleX 2 and a 2, the result is 100 + 0.5 * 200 * 2 / 2 =
    // 200.
    placed->x = toStage.tx + light.x * holder.width() * toStage.a / holder.scaleX();
    placed->y = toStage.ty + light.y * holder.height() * toStage.d / holder.scaleY();
    return placed;
}

} // namespace

void LightProperties::describe(Members<LightProperties>& members) {
    members.field("x", &LightProperties::x);
    members.field("y", &LightProperties::y);
    members.field("scale", &LightProperties::scale);
    members.field("customTexture", &LightProperties::customTexture);
}

void LightProperties::fromObject(const Value& object, bool validate) {
    if (!object.isString()) {
        return Record::fromObject(object, validate);
    }
    auto parts = StringUtils::split(StringUtils::trim(object.toString()), ",");
    // Empty parts go before places are assigned, so "0.5,,2" gives x 0.5, y 2 and scale 1.
    std::erase(parts, "");
    // Pads short texts and cuts long ones, which keeps the four reads below in range.
    parts.resize(4);
    x = numberOr(parts[0], 0);
    y = numberOr(parts[1], 0);
    scale = numberOr(parts[2], 1);
    customTexture = parts[3] == "null" ? "" : parts[3];
}

void LightsDecorationsManager::addLights(DisplayObject* target, const Lights& lights) {
    if (!target || lights.empty()) {
        return;
    }
    // Entries hold their objects weakly, so dead ones are swept here, before the new entry is
    // made.
    std::erase_if(_holders, [](const auto& entry) { return !entry.second.object; });
    Holder& holder = _holders[target->objectId()];
    holder.object = target;
    // Repeated calls for one object append; duplicates are kept.
    holder.lights.insert(holder.lights.end(), lights.begin(), lights.end());
}

void LightsDecorationsManager::removeDisplayObjectLights(const DisplayObject* target) {
    if (target) {
        _holders.erase(target->objectId());
    }
}

std::vector<LightsDecorationsManager::Lights> LightsDecorationsManager::getLights() const {
    std::vector<Lights> shown;
    for (const auto& [id, holder] : _holders) {
        if (!isShown(holder.object)) {
            continue;
        }
        // A shown holder gets its list even if all its lights are null.
        Lights& points = shown.emplace_back();
        for (const auto& light : holder.lights) {
            if (light) {
                points.push_back(onStage(*light, *holder.object));
            }
        }
    }
    return shown;
}

} // namespace skyrowan
