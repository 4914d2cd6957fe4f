#pragma once

#include "engine/core/Json.h"
#include "playtest/Playtest.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/verbs/Verbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace skyrowan {

/// What a verb of the playtest printed. Any fault of the game fails the test.
inline std::string play(const std::vector<std::string>& words) {
    std::ostringstream printed;
    EXPECT_EQ(runPlaytest(allVerbs(), words, {printed, printed}), 0) << printed.str();
    return printed.str();
}

/// What a verb printed, played in a copy of this process, which holds the game of that launch alone, as a player's
/// launches are each a process of their own. Any fault of the game fails the test.
inline std::string playApart(const std::vector<std::string>& words) {
    const ChildProcess::Outcome outcome = ChildProcess([&] {
                                              std::ostringstream printed;
                                              const int status = runPlaytest(allVerbs(), words, {printed, printed});
                                              return Value::list({status, printed.str()});
                                          }).wait();
    EXPECT_TRUE(outcome.isComplete);
    EXPECT_EQ(outcome.result[0].toInt(), 0) << outcome.result[1].toString();
    return outcome.result[1].toString();
}

/// The last line that a verb printed with `--json`.
inline Value lastOf(const std::string& printed) {
    std::istringstream lines(printed);
    Value last;
    for (std::string line; std::getline(lines, line);) {
        last = Json::parse(line);
    }
    return last;
}

/// A spender that goes to level 16, the last of the node of 15 and 16, with a relaunch after 13, by then out of its
/// first booster: the relaunched game's wheel sells a spin, and the booster's offer sells the booster. Each balance, as
/// the model holds it, as the map shows it and as the save holds it, is what was tracked as gained less what was spent.
inline void expectASpenderToKeepEachBalance(std::vector<std::string> words) {
    // The wheel's prizes and the chips are drawn from the game's random source: on this seed the spender has coins
    // enough after the relaunch for a spin, and later for the booster.
    words.insert(words.begin(),
                 {"journey", "--to-level", "16", "--relaunch-after", "13", "--spend", "--seed", "8", "--json"});
    const Value last = lastOf(play(words));
    ASSERT_EQ(last["outcome"].toString(), "arrived");
    // The free spin went after level 2; the relaunched game's wheel sells the first of the day's other spins for 10.
    const Value& spentOn = last["coinsSpentOn"];
    EXPECT_EQ(spentOn["buyDB"].toNumber(), 10);
    // The spoon, used up by level 13, sells three for 22, as often as it runs out.
    EXPECT_GE(spentOn["buyBooster"].toNumber(), 22);
    EXPECT_EQ(std::fmod(spentOn["buyBooster"].toNumber(), 22), 0);
    EXPECT_EQ(last["coinsSpent"].toNumber(), spentOn["buyDB"].toNumber() + spentOn["buyBooster"].toNumber());
    for (const auto& [kept, shown, saved, got, spent] :
         {std::tuple{"coins", "shownCoins", "savedCoins", "coinsGot", "coinsSpent"},
          std::tuple{"soft", "shownSoft", "savedSoft", "softGot", "softSpent"}}) {
        EXPECT_GT(last[got].toNumber(), 0) << got;
        EXPECT_EQ(last[kept].toNumber(), last[got].toNumber() - last[spent].toNumber()) << kept;
        EXPECT_EQ(last[shown].toNumber(), last[kept].toNumber()) << shown;
        EXPECT_EQ(last[saved].toNumber(), last[kept].toNumber()) << saved;
    }
}

} // namespace skyrowan
