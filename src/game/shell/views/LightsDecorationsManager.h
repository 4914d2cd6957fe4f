#pragma once

#include "engine/core/ObjectIds.h"
#include "foundation/records/Record.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;

/// A point at which the win backdrop draws a twinkling light; also read from a text "x,y,scale,texture".
class LightProperties : public Record<LightProperties> {
public:
    static void describe(Members<LightProperties>& members);
    void fromObject(const Value& object, bool validate = false) override;

    /// In fractions of the holder's size.
    double x = 0;
    double y = 0;
    double scale = 1;
    std::string customTexture;
};

/// Knows the light points of all display objects, without keeping those alive.
class LightsDecorationsManager : public UnkeyedObject {
public:
    using Lights = std::vector<Ref<LightProperties>>;

    void addLights(DisplayObject* target, const Lights& lights);
    void removeDisplayObjectLights(const DisplayObject* target);
    void clearLightsData() { _holders.clear(); }
    /// In stage coordinates, a list for each holder that is being shown.
    std::vector<Lights> getLights() const;

private:
    struct Holder {
        Weak<DisplayObject> object;
        Lights lights;
    };

    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    LightsDecorationsManager() = default;

    std::map<ObjectId, Holder> _holders;
};

} // namespace skyrowan
