#pragma once

#include "engine/display/Sprite.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class CommandField;
class Quad;
class Stage;
class TextField;

/// The developers' overlay above the game: a log by level and channel, a command line with slash commands and
/// line commands, and a menu of add-ons. It is started once, hidden, on the stage above the game's.
class DebugConsole : public Sprite {
public:
    /// Sent by the main panel when it is shown or hidden; the data is true when it is now shown.
    static constexpr auto VISIBILITY_CHANGED = EventName{"visibilityChanged"};
    /// The name of the command line among the main panel's children.
    static constexpr const char* COMMAND_FIELD = "commandField";
    /// The display-map add-on's slash command.
    static constexpr const char* MAP_DISPLAY_COMMAND = "mapdisplay";
    /// The log keeps this many entries, dropping the oldest.
    static constexpr std::size_t MOST_ENTRIES = 5000;

    enum class Level { Log, Info, Warning, Error, Fatal };
    struct Entry {
        Level level;
        std::string channel;
        std::string text;
    };
    /// Gets the text after the command's name, or none when the name stands alone.
    using SlashHandler = std::function<void(const std::optional<std::string>& parameter)>;
    /// Gets the words after the command's name and answers with a text to show, or an empty one.
    using LineHandler = std::function<std::string(const std::vector<std::string>& words)>;

    /// The console once started, for as long as it stands on its stage, else none: writing to a console that has not
    /// started does nothing.
    static DebugConsole* running();
    /// Starts the console on the stage, hidden; the key with that code shows and hides it. A second call on the same
    /// stage gives the running console.
    static DebugConsole& start(Stage& stage, int toggleKeyCode);

    void construct(Stage& stage, int toggleKeyCode);
    void dispose() override;

    // Style.
    void setMenuFontSize(double size);
    void setBackgroundAlpha(double alpha);
    /// A bitmap font by name; the built-in one until a font is named.
    void setFont(const std::string& font);
    void setConsoleSize(double width, double height);
    double consoleWidth() const { return _width; }
    double consoleHeight() const { return _height; }

    // Switches.
    bool isCommandLineAllowed() const { return _isCommandLineAllowed; }
    void setCommandLineAllowed(bool allowed);
    bool isCommandLine() const { return _isCommandLine; }
    void setCommandLine(bool on);
    bool isMemoryMonitor() const { return _isMemoryMonitor; }
    void setMemoryMonitor(bool on) { _isMemoryMonitor = on; }
    bool isFpsMonitor() const { return _isFpsMonitor; }
    void setFpsMonitor(bool on) { _isFpsMonitor = on; }
    bool isDisplayRoller() const { return _isDisplayRoller; }
    void setDisplayRoller(bool on) { _isDisplayRoller = on; }

    bool isShown() const;
    void setShown(bool shown);
    void toggle() { setShown(!isShown()); }
    /// Holds the log, the menu and the command line.
    Sprite& mainPanel() const { return *_panel; }
    CommandField& commandField() const { return *_field; }

    // Commands.
    /// The usage, what the command takes, stands before the help in the list of /help.
    void addSlashCommand(const std::string& name, SlashHandler handler, std::string help = {}, std::string usage = {});
    bool hasSlashCommand(const std::string& name) const { return _slashCommands.contains(name); }
    std::vector<std::string> slashCommandNames() const;
    /// The name may hold blanks ("tool sub"); the line that begins with it runs it.
    void addLineCommand(const std::string& name, LineHandler handler, std::string description = {});
    bool hasLineCommand(const std::string& name) const { return _lineCommands.contains(name); }
    void addMenuEntry(const std::string& label, std::function<void()> action);
    /// Runs a line as if typed: "/name text" runs a slash command, "help" or "/help" lists the commands, and any
    /// other line runs the longest line command that it begins with. Writes the line and any answer to the log.
    /// False when no command knows the line.
    bool execute(const std::string& line);

    /// Keeps what a caller ties to the console's life, such as its subscription to a log, until it is disposed.
    void keep(std::shared_ptr<void> tie) { _ties.push_back(std::move(tie)); }

    // Writers.
    void write(Level level, std::string text, const std::string& channel = {});
    void log(std::string text, const std::string& channel = {}) { write(Level::Log, std::move(text), channel); }
    void info(std::string text, const std::string& channel = {}) { write(Level::Info, std::move(text), channel); }
    void warning(std::string text, const std::string& channel = {}) { write(Level::Warning, std::move(text), channel); }
    void error(std::string text, const std::string& channel = {}) { write(Level::Error, std::move(text), channel); }
    void fatal(std::string text, const std::string& channel = {}) { write(Level::Fatal, std::move(text), channel); }
    const std::deque<Entry>& entries() const { return _entries; }
    void clear();
    /// Scrolls the log by that many entries back in time (a negative count forwards).
    void scroll(int entries);

    /// Where the log's HTML export goes; none: the export refuses.
    void setExportFolder(std::filesystem::path folder) { _exportFolder = std::move(folder); }
    /// Writes the log as a page into the export folder and gives its path; empty when it could not.
    std::filesystem::path exportHtml();
    /// The page of the log.
    std::string htmlOfLog() const;

    /// Whether the log area shows the display map instead of the log.
    bool isShowingDisplayMap() const { return _isShowingMap; }
    void showDisplayMap(bool show);

private:
    struct SlashCommand {
        SlashHandler handler;
        std::string help;
        std::string usage;
    };
    struct LineCommand {
        LineHandler handler;
        std::string description;
    };

    void buildPanel();
    void layOut();
    void onKeyDown(Event& event);
    void onPanelTouch(Event& event);
    void onEnterFrame();
    bool handleKey(int keyCode, char32_t character);
    void submit();
    void recall(int step);
    void complete();
    void printHelp();
    bool runLineCommand(const std::string& line);
    void showLines();
    std::vector<std::pair<std::string, std::uint32_t>> shownLines() const;

    Weak<Stage> _stage;
    int _toggleKeyCode = 0;
    Ref<Sprite> _panel;
    Ref<Quad> _background;
    Ref<Quad> _menuBar;
    Ref<Sprite> _menu;
    Ref<Sprite> _lines;
    Ref<Quad> _linesMask;
    Ref<CommandField> _field;
    std::vector<std::pair<Ref<DisplayObject>, std::function<void()>>> _menuEntries;
    std::map<std::string, SlashCommand, std::less<>> _slashCommands;
    std::map<std::string, LineCommand, std::less<>> _lineCommands;
    std::deque<Entry> _entries;
    std::vector<std::shared_ptr<void>> _ties;
    std::vector<std::string> _history;
    std::size_t _historyPlace = 0;
    std::filesystem::path _exportFolder;
    std::string _font;
    double _menuFontSize = 20;
    double _width = 400;
    double _height = 300;
    int _scrolledBack = 0;
    bool _isCommandLineAllowed = false;
    bool _isCommandLine = false;
    bool _isMemoryMonitor = true;
    bool _isFpsMonitor = true;
    bool _isDisplayRoller = true;
    bool _isShowingMap = false;
    bool _isDirty = true;
};

/// The display tree below an object, one line to an object, indented by depth: its class, name, place and size.
std::vector<std::string> describeDisplayTree(const DisplayObject& root, int deepest = 12);

} // namespace skyrowan
