/*
 * Reads the command line into the host's options, starts an SDL host with them and runs the game
 * in it until the host is done. The host's exit status becomes that of the process. An exception
 * thrown on the way is printed and turned into EXIT_FAILURE.
 */
#include "engine/core/ErrorOutput.h"
#include "engine/host/sdl/SdlHost.h"
#include "game/app/startup/Launch.h"
#include "game/session/Context.h"

#include <CLI/CLI.hpp>

using namespace skyrowan;

// The handler belongs to the whole function body, so it also covers the making of the host and the
// run itself.
int main(int argc, char** argv) try {
    // Declared before the parser, whose options keep references to its fields and fill them during
    // the parse.
    HostOptions options;
    CLI::App app("Skyrowan, a match-three game. The mouse is your finger and Esc is the back key.", "skyrowan");
    app.set_version_flag("--version", fmt::format("Skyrowan {}", Host::version()));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { options.setSize(size); }, "The screen (default: 9:16, fitted)")
        ->option_text("WxH");
    app.add_option("--save-dir", options.saveFolder, "Where the save lives")->option_text("DIR");
    app.add_option("--server", options.serverUrl, "Synchronise with this game server")->option_text("URL");
    app.add_option("--signing-key", options.signingKey, "Sign the requests to it with this key, not the package's")
        ->option_text("KEY");
    app.add_option("--language", options.language, "en, de, es, fr or it (default: the system's)")->option_text("L");
    app.add_option("--package", options.packageFolder, "The baked content")->option_text("DIR");
    app.add_option("--test-store", options.testStore, "How the store answers: purchase, defer, cancel, fail or silent")
        ->option_text("ANSWER[:SECONDS]");
    app.add_option("--push", options.pushPayloads,
                   "A push notification's payload that the game starts from, or that arrives SECONDS after the start")
        ->option_text("[SECONDS:]JSON");
    app.add_option("--social-name", options.socialName, "Log in to the server's social network under this name")
        ->option_text("NAME");
    app.add_option("--befriend", options.socialFriends, "Befriend these members there, with commas between")
        ->option_text("NAMES");
    app.add_option("--parameter", options.startParameters, "A start parameter")->option_text("NAME VALUE");
    // For `skyrowan-playtest bench start`, which reads what the host tells.
    app.add_option("--time-start", options.startTimingSeconds)->group("");
    // For a measure of the frames that open a screen or a dialog.
    app.add_option("--time-frames-over", options.timedFrameCpuMs)->group("");
    // Returns from `main` on a bad argument, and also for the help and the version, so none of
    // these makes a host.
    CLI11_PARSE(app, argc, argv);

    const auto host = make<SdlHost>(options);
    // The context gets its host before either branch below.
    context().setHost(*host);
    if (host->hasFailedToStart()) {
        restateFailureInPlayersLanguage();
    } else {
        launchGame();
    }
    // Also runs after a failed start, with the restated failure in place of the game.
    host->run();
    return host->exitStatus();
} catch (const std::exception& error) {
    printErrorLine(error.what());
    return EXIT_FAILURE;
}
