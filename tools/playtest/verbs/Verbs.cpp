/*
 * Binds each verb's command-line name and help text to a function that builds it, in one constant
 * table handed out as a view. Reading the table constructs no verb; one comes into being only when
 * a caller invokes its row's create pointer, and each such call returns a new object that the
 * caller owns.
 */
#include "playtest/verbs/Verbs.h"

#include "playtest/verbs/AuditVerb.h"
#include "playtest/verbs/BenchVerb.h"
#include "playtest/verbs/CampaignVerb.h"
#include "playtest/verbs/ConsoleVerb.h"
#include "playtest/verbs/GalleryVerb.h"
#include "playtest/verbs/JourneyVerb.h"
#include "playtest/verbs/LevelsVerb.h"
#include "playtest/verbs/MonkeyVerb.h"
#include "playtest/verbs/NotificationsVerb.h"
#include "playtest/verbs/ProposeVerb.h"
#include "playtest/verbs/RealmsVerb.h"
#include "playtest/verbs/ReplayVerb.h"
#include "playtest/verbs/ReportVerb.h"
#include "playtest/verbs/TuneVerb.h"

namespace skyrowan {

// A new verb needs its header included above and a row here; its class must derive from Verb and
// be constructible without arguments, or createVerb fails to compile.
std::span<const VerbEntry> allVerbs() {
    // Static storage keeps the rows alive after the return; a plain local array would leave the
    // returned span dangling.
    static constexpr VerbEntry VERBS[] = {
        {"levels", "Lets a bot play levels", createVerb<LevelsVerb>},
        {"journey", "Goes a player's way from the launch", createVerb<JourneyVerb>},
        {"realms", "Goes a player's way through one realm of each kind", createVerb<RealmsVerb>},
        {"monkey", "Touches the game at random", createVerb<MonkeyVerb>},
        {"replay", "Plays replays again, or records them anew", createVerb<ReplayVerb>},
        {"gallery", "Takes a picture of every screen and dialog", createVerb<GalleryVerb>},
        {"bench", "Measures what frames cost", createVerb<BenchVerb>},
        {"console", "Types commands into the developers' console", createVerb<ConsoleVerb>},
        {"notifications", "Leaves the game and reads back the reminders that it left on the phone",
         createVerb<NotificationsVerb>},
        {"propose", "Proposes boards for the level briefs of an episode", createVerb<ProposeVerb>},
        {"tune", "Plays proposed boards and sets their moves, stars and easy variants", createVerb<TuneVerb>},
        {"report", "Plays a range of levels with every bot and pictures them", createVerb<ReportVerb>},
        {"audit", "Reads a save as a kill left it and tells whether its book adds up", createVerb<AuditVerb>},
        {"campaign", "Draws the whole campaign's difficulty from the episodes' measures", createVerb<CampaignVerb>},
    };
    // The span takes its length from the array, so an added row needs no count changed.
    return VERBS;
}

} // namespace skyrowan
