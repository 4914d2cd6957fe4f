/*
 * Console commands for developers: log switches, animation tools, config diffs, a layout editor,
 * test errors and a benchmark. Some flip static flags in other classes, others hand the parameter
 * to a tool object obtained from context(). The diff commands and the layout editor share
 * filedEntry, which looks an entry up in the config files before it turns to the loaded config.
 * Several commands finish later in a callback, so what those callbacks need has to be captured or
 * kept alive beyond the handler. registerToolCommands ties the handlers to their names.
 */
#include "engine/core/Json.h"
#include "engine/display/DisplayObject.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/services/Services.h"
#include "engine/time/Timer.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"
#include "foundation/utils/formatJSON.h"
#include "game/animation/AnimationsManager.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/benchmark/BenchmarkManager.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/console/layout/ViewModel.h"
#include "game/console/levels/JsonLoaderLocal.h"
#include "game/console/plots/DrawTransitionUtil.h"
#include "game/console/tools/ConfigDiff.h"
#include "game/console/tools/ConsolePathTool.h"
#include "game/console/tools/OptionalLevelsDebugTool.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/colors/DynamicColorHelper.h"
#include "game/puzzle/JPManager.h"
#include "game/session/Context.h"
#include "game/session/FieldLog.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <cmath>
#include <fstream>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

// Used by transitionDraw when the second word is 0 or no finite number.
constexpr double DEFAULT_EASE_SECONDS = 1.5;
constexpr const char* DEFAULT_EVENT = "DEBUG::DebugEvent";
constexpr Milliseconds NPE_DELAY = 0;
constexpr const char* LAYOUT_FOLDER = "layout/";

const char* enabledText(bool on) {
    return on ? "enabled" : "disabled";
}

void skelvaLog(const Parameter&) {
    // Flips the flag and then reads it back for the message, so the log tells the state actually
    // in force.
    SkeletalAnimation::setLogEnabled(!SkeletalAnimation::logEnabled());
    Log::log(fmt::format("Skelva animations logging {}", enabledText(SkeletalAnimation::logEnabled())));
}

void ingameLog(const Parameter&) {
    FieldLog::enabled = !FieldLog::enabled;
}

void jigsawLog(const Parameter&) {
    JPManager::logEnabled = !JPManager::logEnabled;
    Log::log(fmt::format("Jigsaw logging {}", enabledText(JPManager::logEnabled)));
}

void dynColorLog(const Parameter&) {
    DynamicColorHelper::logEnabled = !DynamicColorHelper::logEnabled;
}

/// A missing word, or one of a single character, sets no filter.
AnimationsManager::Filter filterAt(const ConsoleWords& words, std::size_t index) {
    // A one-character word thus works as a placeholder: "- hero" leaves the first filter open and
    // sets the second to "hero".
    return words.text(index).size() > 1 ? AnimationsManager::Filter(words.text(index)) : std::nullopt;
}

// Without words it prints the default information. A leading "playing", in any letter case, limits
// the list to running animations and moves the filters one word on: in "Playing boss" the first
// filter is "boss".
void boneAnimationsInfo(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        ConsoleWrapper::print(context().one<AnimationsManager>().getAnimationsInfo());
        return;
    }
    std::string first = words.text(0);
    // Just this copy is lowered; the filters are read from the words as typed. The unsigned char
    // matters, since std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(first, first.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool playingOnly = first == "playing";
    const std::size_t from = playingOnly ? 1 : 0;
    ConsoleWrapper::print(context().one<AnimationsManager>().getAnimationsInfo(
        true, playingOnly, filterAt(words, from), filterAt(words, from + 1), filterAt(words, from + 2)));
}

void skelvaTimeScale(const Parameter& parameter) {
    const double factor = ConsoleWords(parameter).number(0);
    // Zero, negative and non-finite factors all give a scale of 1, so the command cannot stop or
    // reverse the animations.
    SkeletalAnimation::setTimeScale(std::isfinite(factor) && factor > 0 ? factor : 1);
}

// Passes the parameter to the tool unsplit and prints the text it returns; an empty result leaves
// the console as it is.
void runTool(ConsoleTool& tool, const Parameter& parameter) {
    const std::string result = ConsoleTool::callTool(&tool, parameter);
    if (!result.empty()) {
        ConsoleWrapper::print(result);
    }
}

void pathTool(const Parameter& parameter) {
    runTool(context().one<ConsolePathTool>(), parameter);
}

void optionalLevels(const Parameter& parameter) {
    runTool(context().one<OptionalLevelsDebugTool>(), parameter);
}

void transitionDraw(const Parameter& parameter) {
    // Comes before the check for words, so the command makes this call even when typed alone.
    context().one<DrawTransitionUtil>().drawTweenTransition("");
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    const double seconds = words.number(1);
    // A duration of 0 counts as not given. A negative one is finite and not zero, so it is passed
    // on as typed.
    context().one<DrawTransitionUtil>().drawTweenTransition(
        words.text(0), std::isfinite(seconds) && seconds != 0 ? seconds : DEFAULT_EASE_SECONDS);
}

void tweenCurve(const Parameter& parameter) {
    // This call without arguments runs in every case; the curve from the words is drawn by the
    // second call below.
    context().one<DrawTransitionUtil>().drawTweenCurve();
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    ValueList coordinates;
    std::string_view points = words.text(0);
    // Splits the first word at its commas and keeps the pieces as text: "0,50,100" gives three
    // entries, and "1,,2" gives three with a blank in the middle. The loop must end before
    // remove_prefix when no comma is left, because npos + 1 wraps to 0 and the view would no
    // longer shrink.
    while (true) {
        const std::size_t comma = points.find(',');
        coordinates.emplace_back(std::string(points.substr(0, comma)));
        if (comma == std::string_view::npos) {
            break;
        }
        points.remove_prefix(comma + 1);
    }
    const double seconds = words.number(1);
    const double duration =
        std::isfinite(seconds) && seconds != 0 ? seconds : DrawTransitionUtil::DEFAULT_CURVE_SECONDS;
    // The third word names the easing, "linear" if left out.
    context().one<DrawTransitionUtil>().drawTweenCurve(coordinates, duration, words.has(2) ? words.text(2) : "linear");
}

void rewriteJson(const Parameter& parameter) {
    // The whole parameter must be exactly "true" for the indented form; other text, or none, gives
    // the compact one.
    const bool pretty = parameter.value_or("") == "true";
    const Ref<JsonLoaderLocal> loader = make<JsonLoaderLocal>();
    loader->loadFiles(callback(loader.get(), [loader = loader.get(), pretty](const Value& values) {
        // With nothing loaded no file is written.
        if (values.isNull() || values.size() == 0) {
            return;
        }
        // A single loaded value is saved by itself, without the list around it; two or more are
        // saved together as the list.
        const Value object = values.size() == 1 ? values[0] : values;
        // The two forms reach saveToFile as different kinds of value: formatted text as a string,
        // the compact form as the object itself.
        loader->saveToFile(pretty ? Value(formatJSON(Json::write(object), true)) : object);
    }));
}

using FamilyFiles = std::initializer_list<const char*>;

// The order of the files is the search order of filedEntry: an entry present in both is taken from
// the first.
constexpr FamilyFiles POPUPS_FILES = {"guiConfig", "dialogManagerConfig"};
constexpr FamilyFiles POSITION_FILES = {"positionConfig", "layoutConfig", "panelsConfig"};

/// The entry as the family's files hold it: the family itself keeps some entries parsed into objects.
Value filedEntry(FamilyFiles files, Value (*live)(std::string_view), const std::string& name) {
    // Maps the short file names to their paths, which are then adjusted to the platform before
    // reading.
    const Value paths = Config::getProjectConfig("configs");
    for (const char* file : files) {
        const std::optional<FileBytes> text =
            context().host().files().read(insertPlatformToURL(paths[file].toString()));
        // A file that cannot be read is skipped, so the search goes on with the next one.
        if (!text) {
            continue;
        }
        // The entry comes from a fresh parse, so the values that layoutEditor sets on it do not
        // touch the loaded config.
        if (const Value entry = Json::parse(*text)[name]; !entry.isNull()) {
            return entry;
        }
    }
    // Last resort when no file has the name. The result may be null too, and both callers check
    // for that.
    return live(name);
}

// Logs and offers to save the patch that leads from the first named entry to the second. The file
// list and the lookup function have to belong to the same family, since the lookup stands in for
// the files.
void writeConfigDiff(const Parameter& parameter, FamilyFiles files, Value (*live)(std::string_view)) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        Log::error("Invalid params count. Specify two objects names");
        return;
    }
    if (words.size() < 2) {
        Log::error("Invalid params. Specify two objects names");
        return;
    }
    const Value base = filedEntry(files, live, words.text(0));
    const Value target = filedEntry(files, live, words.text(1));
    // Both entries are checked before the comparison; the first one missing is reported and ends
    // the command.
    for (const auto& [name, found] : {std::pair{words.text(0), base}, std::pair{words.text(1), target}}) {
        if (found.isNull()) {
            Log::error(fmt::format("Config '{}' not found.", name));
            return;
        }
    }
    const Value patch = ConfigDiff::patch(base, target);
    // Added after the comparison, so it is no part of the difference: it records which entry the
    // patch builds on. For "A B" the result has the form {"B": {..., "BASE": "A"}}.
    patch.set("BASE", words.text(0));
    const std::string compact = Json::write(Value::map({{words.text(1), patch}}));
    const std::string text = words.text(2) == "true" ? formatJSON(compact, false, 2) : compact;
    Log::log(text);
    Services::get<FileDialogs>().browseForSave("Save To File", words.text(1) + "_diff.json",
                                               callback([text](const std::optional<std::filesystem::path>& file) {
                                                   if (file) {
                                                       // Truncation replaces an existing file, binary mode
                                                       // keeps line ends as they are, and the temporary
                                                       // stream closes the file at the end of the
                                                       // statement.
                                                       std::ofstream(*file, std::ios::binary | std::ios::trunc) << text;
                                                   }
                                               }));
}

void getGUIConfigsDiff(const Parameter& parameter) {
    writeConfigDiff(parameter, POPUPS_FILES, &Config::getPopupsConfig);
}

void getLayoutConfigsDiff(const Parameter& parameter) {
    writeConfigDiff(parameter, POSITION_FILES, &Config::getPositionConfig);
}

void setIntegrationMode(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.text(0).empty()) {
        // "1" and "true" turn the mode on, and any other word turns it off, "on" included. Without
        // a word the mode stays and is just reported.
        DebugHelper::setIntegrationMode(words.text(0) == "1" || words.text(0) == "true");
    }
    // Checked on each call, with or without a word: when the mode is on, the goods are created
    // once and then kept.
    if (DebugHelper::isIntegrationMode() && DebugHelper::marketGoods().isNull()) {
        DebugHelper::createBankGoods();
    }
    Log::log(fmt::format("Integration mode is turned {}", DebugHelper::isIntegrationMode() ? "on." : "off."));
}

void setLang(const Parameter& parameter) {
    if (parameter && !parameter->empty()) {
        // The language is set before the update, so the update already works with the new one. A
        // missing or empty parameter changes nothing.
        MainConfig::setLanguage(*parameter);
        Main::integrationUpdate();
    }
}

void debugEvent(const Parameter& parameter) {
    // The whole parameter is the event name, spaces included. The default replaces a missing
    // parameter, not an empty one.
    context().bus().dispatch(EventName::of(parameter.value_or(DEFAULT_EVENT)));
}

/// Following an empty reference throws from a timer callback, and nothing in the command catches it.
void npe(const Parameter&) {
    Timer::after(NPE_DELAY, callback([] {
                     const Ref<DisplayObject> absent;
                     Log::log(absent->name());
                 }));
}

// Like npe, but through a call to dispose() in place of reading the name.
void npe2(const Parameter&) {
    Timer::after(NPE_DELAY, callback([] {
                     const Ref<DisplayObject> absent;
                     absent->dispose();
                 }));
}

/// Puts the layout editor on the dialog in front, with that dialog's entry as its file holds it; Ctrl+S then writes the
/// entry alone into "layout/" of the package, where a developer's "dialogsList" can name it.
void layoutEditor(const Parameter&) {
    // The editor needs a dialog that already has its view, because it is attached to the view.
    DialogMobile* dialog = context().get<Dialogs>().currentDialog();
    if (!dialog || !dialog->view()) {
        ConsoleWrapper::print("No dialog to edit", ConsoleWrapper::ERROR);
        return;
    }
    const std::string name = dialog->name();
    const Value entry = filedEntry(POPUPS_FILES, &Config::getPopupsConfig, name);
    if (entry.isNull()) {
        ConsoleWrapper::print(fmt::format("Config '{}' not found.", name), ConsoleWrapper::ERROR);
        return;
    }
    const std::string path = fmt::format("{}{}.json", LAYOUT_FOLDER, name);
    // Path and name are put into the entry before the ViewModel receives it, so they travel with
    // the entry.
    entry.set("path", path);
    entry.set("name", name);
    std::error_code ignored;
    // An existing folder is no error here. A real failure is dropped as well, so it would not show
    // before the editor writes its file.
    std::filesystem::create_directories(context().host().files().resolve(LAYOUT_FOLDER), ignored);
    dialog->view()->setLayoutEditor(make<ViewModel>(dialog->view().get(), entry));
    ConsoleWrapper::print(fmt::format("Editing {}: tap an element, move it with Ctrl held or with the arrows, and "
                                      "write {} with Ctrl+S",
                                      name, path));
}

/// Measures the frame rate for three minutes and prints the report into the console.
void benchmark(const Parameter&) {
    // Static, so the run outlives the command and the next call can tell whether it has finished.
    // A finished run is replaced by a new one; a second start during a run is refused.
    static Ref<BenchmarkManager> running;
    if (running && !running->isFinished()) {
        ConsoleWrapper::print("The benchmark runs already");
        return;
    }
    DisplayManager::showStats();
    running = make<BenchmarkManager>();
    // Attached before start(), so the end of the run cannot be missed.
    running->setOnBenchmarkFinished(
        callback([] { ConsoleWrapper::print("Benchmark finished", ConsoleWrapper::INFO); }));
    running->start();
    ConsoleWrapper::print(fmt::format("Benchmark started: {} s", BenchmarkManager::BENCHMARK_DURATION_SEC));
}

} // namespace

// Commands that take words or flip a switch carry a short description in places; the handlers do
// not depend on it.
void registerToolCommands() {
    ConsoleWrapper::addCommand("benchmark", benchmark, "the frame rate for three minutes, then its report");
    ConsoleWrapper::addCommand("layoutEditor", layoutEditor,
                               "the layout editor on the dialog in front, which Ctrl+S writes to the package");
    ConsoleWrapper::addCommand("skelvaLog", skelvaLog);
    ConsoleWrapper::addCommand("ingameLog", ingameLog, "in game(field event) log - on/off");
    ConsoleWrapper::addCommand("jigsawLog", jigsawLog, "jigsaw log - on/off");
    ConsoleWrapper::addCommand("dynColorLog", dynColorLog, "dynamic color probabilities log - on/off");
    ConsoleWrapper::addCommand("boneAnimationsInfo", boneAnimationsInfo, "%skeleton% %atlas% %type%");
    ConsoleWrapper::addCommand("skelvaTimeScale", skelvaTimeScale);
    ConsoleWrapper::addCommand("pathTool", pathTool);
    ConsoleWrapper::addCommand("optionalLevels", optionalLevels);
    ConsoleWrapper::addCommand("transitionDraw", transitionDraw);
    ConsoleWrapper::addCommand("tweenCurve", tweenCurve);
    ConsoleWrapper::addCommand("rewriteJson", rewriteJson);
    ConsoleWrapper::addCommand("getGUIConfigsDiff", getGUIConfigsDiff);
    ConsoleWrapper::addCommand("getLayoutConfigsDiff", getLayoutConfigsDiff);
    ConsoleWrapper::addCommand("setIntegrationMode", setIntegrationMode);
    ConsoleWrapper::addCommand("setLang", setLang);
    ConsoleWrapper::addCommand("debugEvent", debugEvent);
    ConsoleWrapper::addCommand("npe", npe);
    ConsoleWrapper::addCommand("npe2", npe2);
}

} // namespace skyrowan::console
