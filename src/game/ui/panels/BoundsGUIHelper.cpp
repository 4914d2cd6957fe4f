/*
 * Keeps one process-wide map from a key to a function that reports a rectangle, with a weak
 * reference to the function's owner, so that an entry neither prolongs the owner's life nor is
 * used after it.
 */
#include "game/ui/panels/BoundsGUIHelper.h"

#include <map>

namespace skyrowan {

namespace {

struct Publication {
    Weak<const Object> owner;
    BoundsGUIHelper::GetBounds getBounds;
};

auto& publications() {
    // The transparent comparator lets find take a string_view without building a string first.
    static std::map<std::string, Publication, std::less<>> byKey;
    return byKey;
}

} // namespace

void BoundsGUIHelper::addBoundsCallback(const std::string& key, const Object* owner, GetBounds getBounds) {
    if (!key.empty() && getBounds && getBounds()) {
        publications()[key] = {owner, std::move(getBounds)};
    }
}

void BoundsGUIHelper::removeBoundsCallback(std::string_view key, const Object* owner) {
    const auto found = publications().find(key);
    if (found != publications().end() && found->second.owner == owner) {
        publications().erase(found);
    }
}

std::optional<Rectangle> BoundsGUIHelper::getBounds(std::string_view key) {
    const auto found = publications().find(key);
    return found != publications().end() && found->second.owner ? found->second.getBounds() : std::nullopt;
}

} // namespace skyrowan
