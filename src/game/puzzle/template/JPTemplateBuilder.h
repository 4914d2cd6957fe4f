#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class JPTemplate;

/// Makes the silhouettes of jigsaw pieces, and draws their edge forms.
class JPTemplateBuilder {
public:
    /// A straight side, only on the picture's border.
    static constexpr int EDGE_FORM_FLAT = 0;
    /// A tab that reaches into the neighbour's cell.
    static constexpr int EDGE_FORM_MOUNTAIN = 1;
    /// A slot that takes the neighbour's tab.
    static constexpr int EDGE_FORM_VALLEY = -1;

    /// A valley or a mountain, evenly.
    static int getRandomEdgeForm();
    /// The form of the touching side: a valley for a mountain and back, flat for anything else.
    static int invertEdgeForm(int form);

    /// A freshly baked template of the four forms, or empty when one of them is no edge form.
    Ref<JPTemplate> getTemplate(int top, int right, int bottom, int left);
};

} // namespace skyrowan
