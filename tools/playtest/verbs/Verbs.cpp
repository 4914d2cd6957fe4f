#include "playtest/verbs/Verbs.h"

#include "playtest/verbs/BenchVerb.h"
#include "playtest/verbs/LevelsVerb.h"

namespace skyrowan {

std::span<const VerbEntry> allVerbs() {
    static constexpr VerbEntry VERBS[] = {
        {"levels", "Lets a bot play levels", createVerb<LevelsVerb>},
        {"bench", "Measures what frames cost", createVerb<BenchVerb>},
    };
    return VERBS;
}

} // namespace skyrowan
