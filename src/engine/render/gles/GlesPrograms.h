#pragma once

#include "engine/render/DrawState.h"

#include <array>

namespace skyrowan {

/// The shader programs of one context, each compiled when it is first needed.
class GlesPrograms {
public:
    enum Attribute : unsigned { POSITION, TEX_COORDS, COLOR };

    GlesPrograms() = default;
    GlesPrograms(const GlesPrograms&) = delete;
    GlesPrograms& operator=(const GlesPrograms&) = delete;
    ~GlesPrograms();

    /// `toClipSpace` holds the scale and then the offset that take a target's pixels to −1…1.
    void use(const DrawState& state, const std::array<float, 4>& toClipSpace);

private:
    enum Kind { PLAIN, TEXTURED, THRESHOLD, COLOR_MATRIX, BLUR, SILHOUETTE, KIND_COUNT };

    struct Program {
        unsigned id = 0;
        int toClipSpace = -1;
        int values = -1;
    };

    static Kind kindOf(const DrawState& state);
    static Program link(Kind kind);

    std::array<Program, KIND_COUNT> _programs;
};

} // namespace skyrowan
