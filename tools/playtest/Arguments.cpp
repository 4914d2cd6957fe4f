/*
 * Ties command-line words to variables through CLI11. The `add` forms bind an argument to a
 * caller's variable, while `addCommon` and `addScreen` fill in the shared `DriverOptions` or run a
 * callback. Values arrive and callbacks run only when the command is parsed, so the targets must
 * outlive the `Arguments` object and stay where they are. Ads, realms and the sound collection are
 * switched through static calls during the parse and leave no trace in `DriverOptions`.
 */
#include "playtest/Arguments.h"

#include "game/ads/AdManager.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"

#include "playtest/driver/Driver.h"

#include <CLI/CLI.hpp>

namespace skyrowan {

// Day 0.5 gives 0; day 2 gives 172,800,000 - 43,200,000 = 129,600,000 ms; day 0 gives -43,200,000,
// an earlier start.
std::int64_t realmDayOffset(double day) {
    constexpr Milliseconds DAY = 86'400'000;
    return static_cast<Milliseconds>(day * DAY) - DAY / 2;
}

// The help shows what the target holds at this moment, so a default has to be set before the call.
void Arguments::add(const std::string& name, std::string& target, const std::string& help) {
    _command.add_option(name, target, help)->capture_default_str();
}

void Arguments::add(const std::string& name, std::vector<std::string>& target, const std::string& help) {
    _command.add_option(name, target, help);
}

void Arguments::add(const std::string& name, int& target, const std::string& help) {
    // Zero and negative numbers end the parse with an error. The empty description keeps the
    // range, with its huge upper bound, out of the help.
    _command.add_option(name, target, help)->capture_default_str()->check(CLI::Range(1, INT_MAX).description(""));
}

void Arguments::add(const std::string& name, std::vector<int>& target, const std::string& help) {
    // The check is applied to each number of the list, so one bad entry refuses the whole command
    // line.
    _command.add_option(name, target, help)->check(CLI::Range(1, INT_MAX).description(""));
}

void Arguments::addRange(const std::string& name, int& target, int least, int most, const std::string& help) {
    _command.add_option(name, target, help)->capture_default_str()->check(CLI::Range(least, most).description(""));
}

void Arguments::addChoice(const std::string& name, std::string& target, std::vector<std::string> choices,
                          const std::string& help) {
    _command.add_option(name, target, help)->capture_default_str()->check(CLI::IsMember(std::move(choices)));
}

void Arguments::addFlag(const std::string& name, bool& target, const std::string& help) {
    _command.add_flag(name, target, help);
}

// Looks the argument up by name, so it has to be added first: CLI11 throws for a name that it does
// not know.
void Arguments::require(const std::string& name) {
    _command.get_option(name)->required();
}

void Arguments::addCommon() {
    _command.add_option("--seed", _options.seed, "The same seed gives the same run")->capture_default_str();
    _command.add_option("--server", _options.host.serverUrl, "Synchronise with this server")->type_name("URL");
    _command.add_option("--signing-key", _options.host.signingKey, "Sign the requests to it with this key")
        ->type_name("KEY");
    _command
        .add_option("--test-store", _options.host.testStore,
                    "How the store answers: purchase, defer, cancel, fail or silent")
        ->type_name("ANSWER[:SECONDS]");
    _command
        .add_option("--push", _options.host.pushPayloads,
                    "A push notification's payload that the game starts from, or that arrives SECONDS after the start")
        ->type_name("[SECONDS:]JSON");
    // The membership check on `--ads` runs before this callback, so a word outside its four ends
    // the parse with ads left as they were.
    const auto switchAdsOn = [](const std::string& answer) {
        AdManager::setVariantOn(true);
        LocalAdPartner::script(LocalAdPartner::parseAnswer(answer).value_or(LocalAdPartner::Answer::Fill));
    };
    _command
        .add_option_function<std::string>("--ads", switchAdsOn,
                                          "Switch ads on with the game's own network, which answers: fill, nofill, "
                                          "fail or decline")
        ->type_name("ANSWER")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "decline"}));
    _command
        .add_option("--social-name", _options.host.socialName, "Log in to the server's social network under this name")
        ->type_name("NAME");
    _command.add_option("--befriend", _options.host.socialFriends, "Befriend these members there")->type_name("NAMES");
    _command.add_option("--save-dir", _options.host.saveFolder, "Keep the save here, not in a temporary folder")
        ->type_name("DIR");
    _command.add_flag_callback(
        "--realms", [] { Realms::setShippedRealmsOn(true); }, "Switch on the realms that the player does not have yet");
    _command.add_flag_callback(
        "--sound-collection", [] { Frame::setSoundCollectionOn(true); },
        "Play the sound from the asset store's channels, not the native player");
    // Captures the `DriverOptions` that the member refers to, not `this`: the `Arguments` object
    // is a local of the loop that describes the verbs and is gone by the time the parser calls
    // back.
    const auto setRealmDay = [&options = _options](double day) { options.dateOffset = realmDayOffset(day); };
    _command.add_option_function<double>("--realm-day", setRealmDay, "Start that many days into the realms' cycle")
        ->type_name("DAYS");
    _command.add_option("--package", _options.host.packageFolder, "Play this package, not the one beside the program")
        ->type_name("DIR");
}

void Arguments::addScreen() {
    // As with the realm day, the host options are captured directly because the callback outlives
    // this object.
    const auto setSize = [&host = _options.host](const std::string& size) { host.setSize(size); };
    _command.add_option_function<std::string>("--size", setSize, "The screen in pixels")->type_name("WxH");
    _command.add_option("--language", _options.host.language, "A code such as de");
}

} // namespace skyrowan
