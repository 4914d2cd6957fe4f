/*
 * Plays a short journey into a temporary save, audits it, then changes the lives behind the
 * ledger's back and audits again. Both audits read the same folder, so the second differs from the
 * first only by that edit.
 */
#include "engine/core/Json.h"
#include "engine/host/Database.h"
#include "playtest/Playtest.h"
#include "playtest/driver/TemporaryFolder.h"
#include "playtest/verbs/Verbs.h"

#include <gmock/gmock.h>

#include <sstream>

namespace skyrowan {
namespace {

using testing::HasSubstr;

// Joins results and remarks in printed, replacing what it held, so a check finds its text in
// either stream.
int audit(const TemporaryFolder& saves, std::string& printed) {
    std::ostringstream results;
    std::ostringstream remarks;
    const int status =
        runPlaytest(allVerbs(), {"audit", "--json", "--save-dir", saves.path().string()}, {results, remarks});
    printed = results.str() + remarks.str();
    return status;
}

TEST(AuditVerbTest, ASaveWhoseBookAddsUpPassesAndOneWithABalanceOffItsBookIsAFault) {
    const TemporaryFolder saves;
    std::ostringstream ignored;
    ASSERT_EQ(runPlaytest(allVerbs(), {"journey", "--to-level", "2", "--save-dir", saves.path().string()},
                          {ignored, ignored}),
              0);
    std::string printed;
    EXPECT_EQ(audit(saves, printed), 0) << printed;
    // Finishing level 2 leaves the save at level 3.
    EXPECT_THAT(printed, HasSubstr(R"("savedLevel":3,)"));
    EXPECT_THAT(printed, HasSubstr(R"("bookAddsUp":true)"));

    {
        // The block closes this connection before the next audit opens the save.
        Database save(saves.path() / "save.db");
        // Lives that reached the save past the ledger, as a write torn by a kill would leave them.
        const auto start = save.run("SELECT value FROM local WHERE key = 'StartGame'");
        ASSERT_EQ(start.size(), 1u);
        const Value changed = Json::parse(start[0][0]);
        // Alters the tree that changed itself holds, so the write below includes the 2.
        changed["game"].set("lives", 2);
        save.run("UPDATE local SET value = ? WHERE key = 'StartGame'", {Json::write(changed)});
    }
    EXPECT_NE(audit(saves, printed), 0);
    EXPECT_THAT(printed, HasSubstr(R"("bookAddsUp":false)"));
    EXPECT_THAT(printed, HasSubstr("the book ends with 5 lives but the save holds 2"));
}

} // namespace
} // namespace skyrowan
