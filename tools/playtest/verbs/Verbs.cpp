#include "playtest/verbs/Verbs.h"

#include "playtest/verbs/BenchVerb.h"

namespace skyrowan {

std::span<const VerbEntry> allVerbs() {
    static constexpr VerbEntry VERBS[] = {
        {"bench", "Measures what frames cost", createVerb<BenchVerb>},
    };
    return VERBS;
}

} // namespace skyrowan
