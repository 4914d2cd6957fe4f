#include "playtest/verbs/ProposeVerb.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/design/BoardMaker.h"

#include <fstream>

namespace skyrowan {

void ProposeVerb::describe(Arguments& arguments) {
    arguments.add("brief", _brief, "The episode's brief");
    arguments.require("brief");
    arguments.add("--out", _out, "Where the candidates go, for the tuner");
    arguments.require("--out");
    arguments.add("--candidates", _candidates, "Boards proposed for each level");
}

void ProposeVerb::run(const DriverOptions& options, Report& report) {
    const Brief brief = Brief::read(_brief);
    BoardMaker maker(brief, options.seed);
    const Value all = Value::list();
    for (int slot = 0; slot < std::ssize(brief.levels); ++slot) {
        int made = 0;
        for (int index = 0; index < _candidates; ++index) {
            const std::optional<Candidate> candidate = maker.propose(slot);
            if (!candidate) {
                continue;
            }
            ++made;
            all.push(Value::map(
                {{"slot", slot},
                 {"grid", BoardMaker::isJigsaw(candidate->level) ? Value::list()
                                                                 : Value(BoardMaker::gridRows(candidate->cells))},
                 {"level", candidate->level}}));
        }
        report.result(Value::map({{"level", brief.firstId + slot}, {"candidates", made}}));
        if (made == 0) {
            report.faults({fmt::format("no sound board for level {}", brief.firstId + slot)}, options.seed);
        }
    }
    std::ofstream(_out, std::ios::binary) << Json::write(all) << "\n";
}

} // namespace skyrowan
