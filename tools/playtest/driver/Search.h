#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class TextField;

/// Looks through a part of the display tree as a player would: what is hidden is not found.
class Search {
public:
    template <class T>
    using Filter = std::function<bool(const T&)>;

    explicit Search(DisplayObject* top) : _top(top) {}

    /// In the order of drawing, the top itself included.
    template <class T = DisplayObject>
    std::vector<Ref<T>> all(const Filter<T>& accepts = {}) const {
        std::vector<Ref<T>> found;
        for (DisplayObject* object : shownObjects()) {
            if (T* candidate = as<T>(object); candidate && (!accepts || accepts(*candidate))) {
                found.emplace_back(candidate);
            }
        }
        return found;
    }

    /// The one that is drawn last, or none.
    template <class T = DisplayObject>
    Ref<T> topmost(const Filter<T>& accepts = {}) const {
        const auto found = all<T>(accepts);
        return found.empty() ? nullptr : found.back();
    }

    /// By name or class name. In "AlertDialog.buttonOk" each part lies at any depth within the one before.
    Ref<DisplayObject> named(std::string_view path) const;
    /// The topmost field whose text contains the words.
    Ref<TextField> text(std::string_view words) const;
    std::vector<std::string> texts() const;
    /// What shows of the top on the stage: the box around its drawn parts, without the empty and see-through ones.
    Rectangle shownBounds() const;
    /// An indented line for each object, for the message of a failure.
    std::string outline() const;

    /// A point of the stage at which a finger would reach the object; none when it is covered or off the screen.
    static std::optional<Point> touchPoint(DisplayObject& object);

private:
    std::vector<DisplayObject*> shownObjects() const;

    Ref<DisplayObject> _top;
};

} // namespace skyrowan
