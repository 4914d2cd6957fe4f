#pragma once

#include "engine/core/Object.h"
#include "game/field/model/map/Grid.h"

namespace skyrowan {

class FieldMobile;

/// Places the objects that are hidden under special glass; a kind is "sr" or "src".
// TODO(features): everything.
class SpecialRootController : public Object {
public:
    void addPart(std::string_view /*symbol*/, GridPoint, std::string_view /*kind*/) {}
    bool isEmpty(std::string_view /*kind*/) const { return true; }
    int getTotalRootCount() const { return 0; }
    int getTotalRootCloneCount() const { return 0; }
    void initSpecialRoot(FieldMobile*, std::string_view /*kind*/) {}
    void addMissing(int /*total*/, int /*generationSize*/, std::string_view /*kind*/) {}
    void clear() {}
    void destroy() {}
};

} // namespace skyrowan
