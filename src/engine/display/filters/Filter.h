#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace skyrowan {

class DisplayObject;
class FilterCache;
class FilterPass;
class Painter;
class TexturePage;

/// Room around an object that a filter may draw into, in points of the stage.
struct Padding {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    static Padding uniform(double size) { return {size, size, size, size}; }
    Padding operator+(const Padding& other) const {
        return {left + other.left, right + other.right, top + other.top, bottom + other.bottom};
    }
};

/// An effect on the finished picture of a display object; several objects may share one.
///
/// The result is kept for as long as neither the object's contents nor the filter change.
class Filter : public Object {
public:
    const Property* findProperty(std::string_view name) const override;

    /// Frees the kept results. The filter still works.
    virtual void dispose() { clearCache(); }

    /// Freezes the next result: it then moves and scales with the object, but ignores changes inside it.
    void cache();
    void clearCache();
    bool isCached() const { return _isCached; }

    /// Pixels worked on for each pixel of the screen; less is cheaper and softer. It never exceeds 1 in effect.
    double resolution() const { return _resolution; }
    void setResolution(double resolution) { change(_resolution, resolution); }
    /// Room beyond what the filter itself asks for.
    const Padding& padding() const { return _padding; }
    void setPadding(const Padding& padding);

    /// Draws the object through the filter, in the painter's present space.
    void paint(Painter& painter, DisplayObject& object);

protected:
    using Page = std::shared_ptr<TexturePage>;

    /// The share of the screen's pixels that the object is drawn into before `process`.
    virtual double inputResolution([[maybe_unused]] double pixelsPerPoint) const { return _resolution; }
    /// How far the result reaches beyond the input.
    virtual Padding reach() const { return {}; }
    /// Gives the result for an input, which it leaves alone; all pages of a pass have one size.
    virtual Page process(FilterPass& pass, const Page& input) const = 0;

    template <class T>
    void change(T& member, const T& value) {
        if (member != value) {
            member = value;
            changed();
        }
    }
    void changed();

private:
    friend class DisplayObject;
    friend class FilterChain;

    bool canReuse(const FilterCache& kept, const Painter& painter, const DisplayObject& object) const;
    std::unique_ptr<FilterCache> produce(const Painter& painter, DisplayObject& object) const;

    std::vector<DisplayObject*> _objects;
    std::vector<Filter*> _chains;
    Padding _padding;
    double _resolution = 1;
    bool _isCached = false;
};

} // namespace skyrowan
