#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

class DialogView;

/// An element of a view, named, which a part below the view's owner measures as the view stands when it asks: the
/// owner hands it the place once, and the part never asks the owner where the element lies.
struct ElementPlace {
    Weak<DialogView> view;
    std::string element;

    /// On the stage if the element is there, else in its view; empty without one.
    Rectangle bounds() const;
};

} // namespace skyrowan
