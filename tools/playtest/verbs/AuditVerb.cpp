/*
 * Checks the ledger in a save folder against the balances saved beside it. The run makes a driver
 * that boots to the stage, reads the saved state and the book, and lets problemsOf follow the book
 * line by line. The outcome goes to the report twice: as fields of one result, and as faults.
 */
#include "playtest/verbs/AuditVerb.h"

#include "engine/core/Error.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "game/player/Ledger.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/social/MessagesMobile.h"
#include "playtest/Arguments.h"
#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <cmath>
#include <map>

namespace skyrowan {
namespace {

/// Why the messages book the life of a friend's gift.
constexpr auto FRIEND_GIFT = "friendGift";
/// Balances are whole numbers; a book of reals may round.
constexpr double TOLERANCE = 1e-6;

// This goes through the Host instance, so run makes its driver before the first call.
Value saved(const std::string& key) {
    return Host::instance().saveFile().savedValue(std::string(LocalStorage::USER_LOCAL_STORAGE), key);
}

/// Each line follows from the one before it of its purse, and the last of each balance is what the save holds.
std::vector<std::string> problemsOf(const ValueList& book, const Value& game) {
    std::vector<std::string> problems;
    std::map<std::string, double> balances;
    for (const Value& line : book) {
        const Ledger::Entry entry = Ledger::Entry::of(line);
        const auto before = balances.find(entry.what);
        // The first line of a purse has nothing before it and sets the start. After a balance of
        // 100, an amount of -30 must come with a balance of 70; 75 would be a problem.
        if (before != balances.end() && std::abs(before->second + entry.amount - entry.balance) > TOLERANCE) {
            problems.push_back(fmt::format("{} went from {} by {} ({}) to {}", entry.what, before->second, entry.amount,
                                           entry.why, entry.balance));
        }
        // The line's own balance is carried on even after a mismatch, so one wrong line is not
        // told again at the lines that follow it.
        balances[entry.what] = entry.balance;
    }
    for (const auto& [purse, member] : {std::pair{Ledger::COINS, "currency"}, std::pair{Ledger::SOFT, "soft"},
                                        std::pair{Ledger::Purse::Lives, "lives"}}) {
        const std::string name(Ledger::nameOf(purse));
        const auto last = balances.find(name);
        const double held = game[member].valueOr(0).toNumber();
        // A purse without a line in the book is not compared, whatever the save holds. A balance
        // missing from the save counts as 0.
        if (last != balances.end() && std::abs(last->second - held) > TOLERANCE) {
            problems.push_back(fmt::format("the book ends with {} {} but the save holds {}", last->second, name, held));
        }
    }
    return problems;
}

} // namespace

void AuditVerb::describe(Arguments&) {}

void AuditVerb::run(const DriverOptions& options, Report& report) {
    if (options.host.saveFolder.empty()) {
        throw Error("An audit reads the save folder that --save-dir names.");
    }
    // The options are shared and constant, so the boot is changed in a copy.
    DriverOptions own = options;
    own.boot = Boot::Stage;
    const Driver game(own);
    const Value start = saved("StartGame");
    const Value& state = start["game"];
    const Value book = saved("ledger");
    // A missing book, or one that is no list, counts as a book without lines, which yields no
    // problems.
    const ValueList& lines = book.isList() ? book.items() : ValueList{};
    int gifts = 0;
    int unbooked = 0;
    for (const Value& line : lines) {
        const Ledger::Entry entry = Ledger::Entry::of(line);
        gifts += entry.why == FRIEND_GIFT ? 1 : 0;
        unbooked += entry.why == "unbooked" ? 1 : 0;
    }
    const std::vector<std::string> problems = problemsOf(lines, state);
    const Value accepting = saved(MessagesMobile::ACCEPTING_KEY);
    Value told = Value::list();
    for (const std::string& problem : problems) {
        told.push(problem);
    }
    report.result(Value::map({{"savedLevel", std::trunc(state["level"].valueOr(0).toNumber())},
                              {"coins", state["currency"].valueOr(0)},
                              {"soft", state["soft"].valueOr(0)},
                              {"lives", state["lives"].valueOr(0)},
                              {"bookLines", static_cast<int>(lines.size())},
                              {"unbooked", unbooked},
                              {"friendGifts", gifts},
                              {"accepting", accepting.isList() ? static_cast<int>(accepting.size()) : 0},
                              {"bookAddsUp", problems.empty()},
                              {"problems", told}}));
    report.faults(problems, options.seed);
}

} // namespace skyrowan
