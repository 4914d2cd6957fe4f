#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace skyrowan {

class JPTemplate;

/// A list of templates to reuse. Every piece gets a template of its own, which the field lets go of once the piece is
/// cut, so nothing is ever kept here.
class JPTemplatePool {
public:
    static void put(const Ref<JPTemplate>& piece);
    /// The first unused template of the four forms, now used; empty when there is none.
    static Ref<JPTemplate> getTemplate(int top, int right, int bottom, int left);
    static void resetUsage();

private:
    static std::vector<Ref<JPTemplate>>& list();
};

} // namespace skyrowan
