/*
 * Starts the debug console on the game's stage, sets its look, feeds it the log and registers the
 * game's commands and tools with it. The functions ask DebugConsole::running() when they are
 * called and keep no console pointer of their own, so the order of start-up matters little to
 * their callers. A logged text goes to Log and reaches the console through a subscription, while
 * print writes straight to it. The popup helper is made during the start, and the popup command
 * relies on it.
 */
#include "game/console/ConsoleWrapper.h"

#include "engine/display/Stage.h"
#include "engine/display/console/DebugConsole.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/host/Host.h"
#include "game/console/CommandLineAutoFocusAddon.h"
#include "game/console/ConsoleHelper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleUsage.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/console/tools/ConsolePathTool.h"
#include "game/console/tools/OptionalLevelsDebugTool.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

constexpr double MENU_FONT_SIZE = 20;
constexpr double BACKGROUND_ALPHA = 0.8;
// A share of stageHeight(): a stage 1000 high gives a console 300 high.
constexpr double HEIGHT_OF_LONGER_SIDE = 0.3;
/// The key left of 1 shows and hides the console.
constexpr int TOGGLE_KEY = Keyboard::BACKQUOTE;
constexpr const char* CONSOLE_FONT = "fontMain";

// The names are compared exactly, and one that matches none of the four falls back to Log, so a
// text with an unknown level is still written.
DebugConsole::Level levelOf(std::string_view level) {
    if (level == Log::INFO) {
        return DebugConsole::Level::Info;
    }
    if (level == Log::WARNING) {
        return DebugConsole::Level::Warning;
    }
    if (level == Log::ERROR) {
        return DebugConsole::Level::Error;
    }
    return level == Log::FATAL ? DebugConsole::Level::Fatal : DebugConsole::Level::Log;
}

// Held in a function static and not in the game's context; it is empty until initConsole fills it
// through the returned reference.
std::unique_ptr<ConsoleHelper>& consoleHelper() {
    static std::unique_ptr<ConsoleHelper> helper;
    return helper;
}

/// The statistics display that shows and hides the console.
class ConsoleTrigger : public Object {
public:
    void onTouch(Event& event) {
        // The cast holds because setConsoleTrigger registers this method for TouchEvent::TOUCH
        // alone.
        auto& touches = static_cast<TouchEvent&>(event);
        auto* trigger = dynamic_cast<DisplayObject*>(touches.target());
        // The console is looked up at the touch, so a trigger may be set before the console
        // starts. Only the end of a touch counts, which keeps one tap from toggling twice.
        DebugConsole* console = DebugConsole::running();
        if (console && trigger && touches.getTouch(trigger, TouchPhase::Ended)) {
            console->toggle();
        }
    }
};

/// What hears the touches of the console's triggers, one for all of the game's.
struct TriggerListener {
    Ref<ConsoleTrigger> listener;
};

/// Writes what is logged into the console while it runs: the console holds the subscription, which ends with it.
void subscribeToLog(DebugConsole& console) {
    console.keep(std::make_shared<Log::Observer>(
        [held = &console](std::string_view message, std::string_view level, std::string_view channel) {
            // The observer holds a plain pointer, so it is compared with the running console
            // before it is used.
            if (DebugConsole::running() == held) {
                held->write(levelOf(level), std::string(message), std::string(channel));
            }
        }));
}

void registerAddons(DebugConsole& console) {
    console.setExportFolder(context().host().options().saveFolder);
    // Menu entries and the map command dereference running() without a check, as they are called
    // from a console that runs.
    console.addMenuEntry("HTML", [] { DebugConsole::running()->exportHtml(); });
    const auto toggleMap = [] {
        DebugConsole& running = *DebugConsole::running();
        running.showDisplayMap(!running.isShowingDisplayMap());
    };
    console.addSlashCommand(
        DebugConsole::MAP_DISPLAY_COMMAND, [toggleMap](const auto&) { toggleMap(); },
        "shows the display tree in place of the log, and back");
    console.addMenuEntry("DM", toggleMap);
}

} // namespace

void ConsoleWrapper::initConsole(DisplayObjectContainer* stageObject) {
    Stage* stage = stageObject ? stageObject->stage() : nullptr;
    // An object that is not yet on a stage starts nothing, and a second call returns here before
    // anything is registered twice.
    if (!stage || DebugConsole::running()) {
        return;
    }
    // The console has to run before the steps below: setConsoleSize and addCommand do nothing
    // without one.
    DebugConsole& console = DebugConsole::start(*stage, TOGGLE_KEY);
    console.setMenuFontSize(MENU_FONT_SIZE);
    console.setBackgroundAlpha(BACKGROUND_ALPHA);
    console.setFont(CONSOLE_FONT);
    console.setCommandLineAllowed(true);
    console.setShown(false);
    console.setCommandLine(true);
    console.setMemoryMonitor(false);
    console.setFpsMonitor(false);
    console.setDisplayRoller(false);
    // DisplayManager gets the sizer for later use; the direct call after it gives the console its
    // first size, with the default shares.
    DisplayManager::setConsoleSizer(&ConsoleWrapper::setConsoleSize);
    setConsoleSize();
    subscribeToLog(console);
    registerAddons(console);
    CommandLineAutoFocusAddon::registerToConsole();
    // showPopup dereferences the helper without a check, so it is made in the same start that
    // registers the commands.
    consoleHelper() = std::make_unique<ConsoleHelper>();
    console::registerScreenCommands();
    console::registerFieldCommands();
    console::registerToolCommands();
    console::registerPlayerCommands();
    console::registerRealmCommands();
    console::registerMapExtrasCommands();
    console::registerStoreCommands();
    console::registerFarmCommands();
    console::registerFriendCommands();
    // The tools get functions in place of the console itself. Their methods take the words as a
    // list, unlike a slash handler, which gets one optional text; the last flag is ignored.
    const auto addLineCommand = [](const std::string& name, ConsoleTool::Method method, const std::string& description,
                                   bool) {
        DebugConsole::running()->addLineCommand(
            name, [method](const std::vector<std::string>& words) { return method(words); }, description);
    };
    const auto reportError = [](const std::string& text) { DebugConsole::running()->error(text); };
    context().one<ConsolePathTool>().registerConsole(addLineCommand, reportError);
    context().one<OptionalLevelsDebugTool>().registerConsole(addLineCommand, reportError);
}

// The second share is ignored. With the default 0.8, a stage of 640 by 1136 gives a console of 512
// by 340.8.
void ConsoleWrapper::setConsoleSize(double widthShare, double) {
    DebugConsole* console = DebugConsole::running();
    if (!console || !DisplayManager::displayFramework()) {
        return;
    }
    console->setConsoleSize(widthShare * DisplayManager::stageWidth(),
                            HEIGHT_OF_LONGER_SIDE * DisplayManager::stageHeight());
}

void ConsoleWrapper::setConsoleTrigger(DisplayObject* trigger) {
    if (!trigger) {
        return;
    }
    // initConsole switches the same two monitors off, so they end up off whichever of the two
    // calls comes first.
    if (DebugConsole* console = DebugConsole::running()) {
        console->setMemoryMonitor(false);
        console->setFpsMonitor(false);
    }
    Ref<ConsoleTrigger>& listener = context().one<TriggerListener>().listener;
    // Made at the first trigger and shared by later ones; onTouch finds out from the event which
    // trigger was touched.
    if (!listener) {
        listener = make<ConsoleTrigger>();
    }
    trigger->setTouchable(true);
    trigger->addEventListener(TouchEvent::TOUCH, callback(listener.get(), &ConsoleTrigger::onTouch));
}

void ConsoleWrapper::log(std::string_view value, std::string_view logType, std::string_view channel) {
    Log::put(value, logType, channel);
}

void ConsoleWrapper::print(std::string_view value, std::string_view logType) {
    if (DebugConsole* console = DebugConsole::running()) {
        console->write(levelOf(logType), std::string(value));
    }
}

void ConsoleWrapper::addCommand(const std::string& name, Handler handler, std::string help) {
    if (DebugConsole* console = DebugConsole::running()) {
        console->addSlashCommand(name, handler, std::move(help), std::string(skyrowan::console::usageOf(name)));
    }
}

bool ConsoleWrapper::runCommand(const std::string& line) {
    DebugConsole* console = DebugConsole::running();
    return console && console->execute(line);
}

DebugConsole* ConsoleWrapper::console() {
    return DebugConsole::running();
}

ConsoleHelper* ConsoleWrapper::helper() {
    return consoleHelper().get();
}

void ConsoleWrapper::showPopup(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.text(0).empty()) {
        print("Error! Class name is empty");
        return;
    }
    // The first word is the class name and the rest are arguments. With no further words the
    // helper gets no list at all, rather than an empty one.
    const std::vector<std::string> args = words.from(1);
    consoleHelper()->showPopup(words.text(0), args.empty() ? std::nullopt : std::optional(args));
}

} // namespace skyrowan
