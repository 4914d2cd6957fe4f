/*
 * Keeps a log, runs typed commands and shows both on a panel over the stage. Keys arrive through
 * the stage's listener and go from `onKeyDown` to `handleKey`, which edits the field, scrolls, or
 * submits the line to `execute`; that finds a slash or line command and writes its answer into the
 * log. Writing, scrolling and layout changes only mark the shown lines as dirty, and the next
 * frame rebuilds them if the panel is visible. The same lines area can show the display tree
 * instead, and the log can be saved as a web page.
 */
#include "engine/display/console/DebugConsole.h"

#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/console/CommandField.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"
#include "engine/time/SystemTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace skyrowan {
namespace {

constexpr double MARGIN = 8;
constexpr double LOG_TEXT_SHARE = 0.8;
// Height of the menu bar and of the command line, in menu font sizes: a size of 16 gives rows of
// 24.
constexpr double ROW_SHARE = 1.5;
constexpr std::uint32_t BACKGROUND_COLOR = 0x101820;
constexpr std::uint32_t MENU_COLOR = 0x34506A;
constexpr std::uint32_t MENU_BAR_COLOR = 0x0B1117;
constexpr std::uint32_t MENU_TEXT_COLOR = 0xFFFFFF;
constexpr std::uint32_t COMMAND_COLOR = 0xFFFFFF;
constexpr std::uint32_t ECHO_COLOR = 0x9AD0FF;
constexpr std::uint32_t MAP_COLOR = 0xC8E6C9;
constexpr int PAGE = 5;

Ref<DebugConsole>& runningConsole() {
    static Ref<DebugConsole> console;
    return console;
}

struct LevelLook {
    const char* name;
    std::uint32_t color;
};

// Indexed by the level's number, so the order must be that of `Level`. The names are also the
// class names in the exported page, whose style sheet repeats these colours by hand.
constexpr LevelLook LEVEL_LOOKS[] = {
    {"log", 0xE8E8E8}, {"info", 0x8FE3A0}, {"warn", 0xFFD866}, {"error", 0xFF7A7A}, {"fatal", 0xFF5CE1},
};

const LevelLook& lookOf(DebugConsole::Level level) {
    return LEVEL_LOOKS[static_cast<int>(level)];
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t begin = text.find_first_not_of(" \t\r\n", start);
        if (begin == std::string_view::npos) {
            break;
        }
        // When no blank follows, the search gives npos, the largest value, and the minimum turns
        // it into the text's end, so the last word is kept too.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
        words.emplace_back(text.substr(begin, end - begin));
        start = end;
    }
    return words;
}

// Works byte by byte, which leaves UTF-8 whole, as the bytes of longer characters never equal one
// of these four signs.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

std::string lineOf(const DebugConsole::Entry& entry) {
    return entry.channel.empty() ? entry.text : fmt::format("[{}] {}", entry.channel, entry.text);
}

// Writes the object first and its children after it, two blanks deeper for each level: a depth of
// 3 is indented by 6. A container at `deepest` is still listed, but its children are not.
void describeInto(const DisplayObject& object, int depth, int deepest, std::vector<std::string>& lines) {
    lines.push_back(fmt::format("{:{}}{}{}{} {:.0f},{:.0f} {:.0f}x{:.0f}{}", "", depth * 2, object.className().name(),
                                object.name().empty() ? "" : " ", object.name(), object.x(), object.y(), object.width(),
                                object.height(), object.visible() ? "" : " hidden"));
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container || depth >= deepest) {
        return;
    }
    for (const Ref<DisplayObject>& child : container->children()) {
        describeInto(*child, depth + 1, deepest, lines);
    }
}

} // namespace

std::vector<std::string> describeDisplayTree(const DisplayObject& root, int deepest) {
    std::vector<std::string> lines;
    describeInto(root, 0, deepest, lines);
    return lines;
}

DebugConsole* DebugConsole::running() {
    // A console is its stage's: once that stage has let it go (a display that follows another in the same process),
    // none runs until one starts on the next.
    DebugConsole* console = runningConsole().get();
    return console && console->_stage.get() && console->stage() == console->_stage.get() ? console : nullptr;
}

// Asking again for the same stage gives the console already made, and the new key code is then
// ignored. Another stage gets a console of its own, which takes the old one's place.
DebugConsole& DebugConsole::start(Stage& stage, int toggleKeyCode) {
    Ref<DebugConsole>& console = runningConsole();
    if (!console || console->_stage.get() != &stage) {
        console = make<DebugConsole>(stage, toggleKeyCode);
    }
    return *console;
}

void DebugConsole::construct(Stage& stage, int toggleKeyCode) {
    Sprite::construct();
    setName("debugConsole");
    _stage = &stage;
    _toggleKeyCode = toggleKeyCode;
    _font = BitmapFont::BUILT_IN;
    // Needs the stage and the font set above: its layout centres the console on the stage, and its
    // command field is made with the font. The menu entries below in turn need the panel's parts.
    buildPanel();
    stage.addChild(this);
    stage.addEventListener(KeyboardEvent::KEY_DOWN, callback(this, &DebugConsole::onKeyDown));
    addEventListener(ENTER_FRAME, callback(this, &DebugConsole::onEnterFrame));
    // Only the panel is hidden. The console itself stays on the stage, which `running` checks, and
    // goes on hearing keys and frames.
    _panel->setVisible(false);
    addMenuEntry("Clear", [this] { clear(); });
    addMenuEntry("Hide", [this] { setShown(false); });
}

void DebugConsole::dispose() {
    if (Stage* stage = _stage.get()) {
        // The stage may live longer than the console and must not go on calling it. If the stage
        // is already gone there is nothing to take back.
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, callback(this, &DebugConsole::onKeyDown));
    }
    _ties.clear();
    // The stored functions go as well; those of the two entries made in `construct` hold a bare
    // pointer to this console.
    _menuEntries.clear();
    _slashCommands.clear();
    _lineCommands.clear();
    Sprite::dispose();
}

// Children are added from back to front: background, log lines, menu bar, menu, command field.
// `layOut` comes last, because it touches nearly all of them.
void DebugConsole::buildPanel() {
    _panel = make<Sprite>();
    _panel->setName("mainPanel");
    addChild(_panel);
    _background = make<Quad>(_width, _height, BACKGROUND_COLOR);
    _background->setAlpha(0.8);
    _panel->addChild(_background);
    _lines = make<Sprite>();
    _lines->setTouchable(false);
    _panel->addChild(_lines);
    _linesMask = make<Quad>(_width, _height);
    _lines->setMask(_linesMask);
    _menuBar = make<Quad>(_width, _menuFontSize * ROW_SHARE, MENU_BAR_COLOR);
    _panel->addChild(_menuBar);
    _menu = make<Sprite>();
    _panel->addChild(_menu);
    _field = make<CommandField>(_width, _menuFontSize * ROW_SHARE,
                                TextFormat(_font, _menuFontSize, COMMAND_COLOR, Align::LEFT));
    _field->setName(COMMAND_FIELD);
    _panel->addChild(_field);
    _panel->addEventListener(TouchEvent::TOUCH, callback(this, &DebugConsole::onPanelTouch));
    layOut();
}

// Places everything from the console's size and the menu font size, so each change to either ends
// here. With a height of 200 and rows of 24, the log's window runs from 24 to 176, between the
// menu bar and the command line.
void DebugConsole::layOut() {
    const double row = _menuFontSize * ROW_SHARE;
    if (Stage* stage = _stage.get()) {
        setX(std::max(0.0, (stage->stageWidth() - _width) / 2));
    }
    _background->setSize(_width, _height);
    _menuBar->setSize(_width, row);
    double x = MARGIN;
    for (const auto& [button, action] : _menuEntries) {
        // The labels are measured again, as their font may have come since.
        auto* face = dynamic_cast<Quad*>(as<Sprite>(button)->getChildAt(0));
        auto* label = dynamic_cast<TextField*>(as<Sprite>(button)->getChildAt(1));
        if (face && label) {
            label->format().setSize(_menuFontSize);
            label->setHeight(row - MARGIN);
            face->setSize(label->width() + 2 * MARGIN, row - MARGIN);
        }
        button->moveTo(x, MARGIN / 2);
        // A label 40 wide gets a face of 56, so with the first button at 8 the next one starts at
        // 72.
        x += button->width() + MARGIN;
    }
    // Both flags are needed. `onKeyDown` goes by this visibility, so without the command line only
    // the toggle key still works.
    _field->setVisible(_isCommandLine && _isCommandLineAllowed);
    _field->setFontSize(_menuFontSize);
    _field->setWidth(_width - 2 * MARGIN);
    _field->moveTo(MARGIN, _height - row);
    _lines->moveTo(MARGIN, 0);
    _linesMask->moveTo(0, row);
    _linesMask->setSize(_width - 2 * MARGIN, std::max(0.0, _height - 2 * row));
    _isDirty = true;
}

void DebugConsole::setMenuFontSize(double size) {
    _menuFontSize = size;
    layOut();
}

void DebugConsole::setBackgroundAlpha(double alpha) {
    _background->setAlpha(alpha);
}

namespace {

/// Lays the text out again even under the same font's name, which may have been loaded since.
void refreshFont(TextField* text, const std::string& font) {
    if (text) {
        // Goes through another name first, so that setting the wanted one is a change even if the
        // text already had it. For the built-in font itself the detour is the empty name.
        text->format().setFont(font == BitmapFont::BUILT_IN ? "" : BitmapFont::BUILT_IN);
        text->format().setFont(font);
    }
}

} // namespace

// Renews the command field and the menu labels in place; the log lines take the font when they are
// next rebuilt. The menu's buttons are not measured again here, which is left to `layOut`.
void DebugConsole::setFont(const std::string& font) {
    _font = font;
    _field->setFontSize(_menuFontSize);
    refreshFont(dynamic_cast<TextField*>(_field->getChildAt(0)), font);
    for (const auto& [button, action] : _menuEntries) {
        refreshFont(dynamic_cast<TextField*>(as<Sprite>(button)->getChildAt(1)), font);
    }
    _isDirty = true;
}

void DebugConsole::setConsoleSize(double width, double height) {
    _width = width;
    _height = height;
    layOut();
}

void DebugConsole::setCommandLineAllowed(bool allowed) {
    _isCommandLineAllowed = allowed;
    layOut();
}

void DebugConsole::setCommandLine(bool on) {
    _isCommandLine = on;
    layOut();
}

bool DebugConsole::isShown() const {
    return _panel->visible();
}

void DebugConsole::setShown(bool shown) {
    // Listeners hear of real changes only; showing a visible console again sends nothing.
    if (shown == isShown()) {
        return;
    }
    _panel->setVisible(shown);
    if (shown) {
        // The font comes before the layout, which measures the labels. The lines are then built at
        // once, with all that was written while the panel was hidden, instead of a frame later.
        setFont(_font);
        layOut();
        showLines();
    }
    _panel->dispatch(VISIBILITY_CHANGED, shown);
}

void DebugConsole::addSlashCommand(const std::string& name, SlashHandler handler, std::string help, std::string usage) {
    // A name that is already there gets the new handler and texts in place of the old.
    _slashCommands[name] = {std::move(handler), std::move(help), std::move(usage)};
}

std::vector<std::string> DebugConsole::slashCommandNames() const {
    std::vector<std::string> names;
    for (const auto& [name, command] : _slashCommands) {
        names.push_back(name);
    }
    return names;
}

void DebugConsole::addLineCommand(const std::string& name, LineHandler handler, std::string description) {
    _lineCommands[name] = {std::move(handler), std::move(description)};
}

void DebugConsole::addMenuEntry(const std::string& label, std::function<void()> action) {
    const double row = _menuFontSize * ROW_SHARE;
    const Ref<Sprite> button = make<Sprite>();
    button->setName("menu" + label);
    const Ref<TextField> text =
        make<TextField>(0, row - MARGIN, label, TextFormat(_font, _menuFontSize, MENU_TEXT_COLOR));
    text->setAutoSize(TextAutoSize::Horizontal);
    text->setWordWrap(false);
    // The face is made from the label's measured width, so the label must have its automatic size
    // by then.
    const double width = text->width() + 2 * MARGIN;
    text->setX(MARGIN);
    button->addChild(make<Quad>(width, row - MARGIN, MENU_COLOR));
    button->addChild(text);
    button->setUseHandCursor(true);
    _menu->addChild(button);
    _menuEntries.emplace_back(button, std::move(action));
    layOut();
}

// Echoes the line into the log before running it, so that the answer stands below it. The result
// tells whether a command was found, not whether it succeeded; a blank line is neither echoed nor
// run.
bool DebugConsole::execute(const std::string& line) {
    const std::size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return false;
    }
    write(Level::Log, line.substr(begin));
    const std::string typed = line.substr(begin);
    if (typed == "help" || typed == "/help") {
        printHelp();
        return true;
    }
    if (typed.front() != '/') {
        if (runLineCommand(typed)) {
            return true;
        }
        error(fmt::format("Unknown command: {}", typed));
        return false;
    }
    // The search starts behind the slash. For "/say  hi" the name ends at 4, which gives "say" and
    // the parameter " hi"; "/say" and "/say " both pass no parameter.
    const std::size_t nameEnd = std::min(typed.find_first_of(" \t", 1), typed.size());
    const std::string name = typed.substr(1, nameEnd - 1);
    const auto found = _slashCommands.find(name);
    if (found == _slashCommands.end()) {
        error(fmt::format("Unknown command: /{}", name));
        return false;
    }
    // The parameter is the text after the one blank that ends the name, so that a text beginning with white
    // space reaches the command as it was typed.
    std::optional<std::string> parameter;
    if (nameEnd + 1 < typed.size()) {
        parameter = typed.substr(nameEnd + 1);
    }
    // A copy, because the handler may replace its own command or clear the table, which would
    // destroy the function while it runs.
    const SlashHandler handler = found->second.handler;
    handler(parameter);
    return true;
}

// Tries the longest name first, so that "show fps" wins over "show". For "show fps on" it looks up
// all three words, then two, and hands the remaining "on" to the handler. Words are joined by one
// blank, however many were typed between them.
bool DebugConsole::runLineCommand(const std::string& line) {
    const std::vector<std::string> words = wordsOf(line);
    for (std::size_t count = words.size(); count > 0; --count) {
        std::string name = words[0];
        for (std::size_t i = 1; i < count; ++i) {
            name += " " + words[i];
        }
        const auto found = _lineCommands.find(name);
        if (found == _lineCommands.end()) {
            continue;
        }
        const LineHandler handler = found->second.handler;
        const std::string answer = handler({words.begin() + static_cast<std::ptrdiff_t>(count), words.end()});
        // A command may answer nothing and still counts as run.
        if (!answer.empty()) {
            log(answer);
        }
        return true;
    }
    return false;
}

void DebugConsole::printHelp() {
    info("Slash commands:");
    for (const auto& [name, command] : _slashCommands) {
        std::string line = "/" + name;
        if (!command.usage.empty()) {
            line += " " + command.usage;
        }
        if (!command.help.empty()) {
            line += "  " + command.help;
        }
        log(std::move(line));
    }
    if (!_lineCommands.empty()) {
        info("Line commands:");
        for (const auto& [name, command] : _lineCommands) {
            log(command.description.empty() ? name : fmt::format("{}  {}", name, command.description));
        }
    }
}

// Drops the oldest entries beyond the limit. The display is only marked, so many writes within a
// frame cost a single rebuild.
void DebugConsole::write(Level level, std::string text, const std::string& channel) {
    _entries.push_back({level, channel, std::move(text)});
    while (_entries.size() > MOST_ENTRIES) {
        _entries.pop_front();
    }
    _isDirty = true;
}

void DebugConsole::clear() {
    _entries.clear();
    _scrolledBack = 0;
    _isDirty = true;
}

void DebugConsole::scroll(int entries) {
    // Held at 0 below; the upper end is limited in `showLines`, where the number of lines is
    // known.
    _scrolledBack = std::max(0, _scrolledBack + entries);
    _isDirty = true;
}

// Gives each entry a class named after its level. "log" has no rule of its own and takes the
// body's colour. Channel and text are escaped, so markup in a message shows as text.
std::string DebugConsole::htmlOfLog() const {
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Log</title><style>"
                       "body{background:#101820;color:#e8e8e8;font:13px monospace}"
                       ".info{color:#8fe3a0}.warn{color:#ffd866}.error{color:#ff7a7a}.fatal{color:#ff5ce1}"
                       ".channel{color:#9ad0ff}</style></head><body>\n";
    for (const Entry& entry : _entries) {
        page += fmt::format("<div class=\"{}\">", lookOf(entry.level).name);
        if (!entry.channel.empty()) {
            page += fmt::format("<span class=\"channel\">[{}]</span> ", escapeHtml(entry.channel));
        }
        page += escapeHtml(entry.text) + "</div>\n";
    }
    return page + "</body></html>\n";
}

// Returns the file's path, or an empty one on failure, which is also told in the log. The line
// that reports success is written afterwards and so is not in the saved page.
std::filesystem::path DebugConsole::exportHtml() {
    if (_exportFolder.empty()) {
        error("The log has no folder to go to");
        return {};
    }
    const auto file = _exportFolder / fmt::format("log-{}.html", SystemTime::now());
    std::error_code ignored;
    // An error here is passed over, since without the folder the file cannot be opened and the
    // check below reports it.
    std::filesystem::create_directories(_exportFolder, ignored);
    std::ofstream out(file, std::ios::binary);
    out << htmlOfLog();
    if (!out) {
        error(fmt::format("Could not write {}", file.string()));
        return {};
    }
    info(fmt::format("Log saved to {}", file.string()));
    return file;
}

void DebugConsole::showDisplayMap(bool show) {
    _isShowingMap = show;
    // The offset counts entries back from the newest in the log but lines down from the top in the
    // map, so it cannot be carried over from one to the other.
    _scrolledBack = 0;
    _isDirty = true;
}

void DebugConsole::onKeyDown(Event& event) {
    auto& key = static_cast<KeyboardEvent&>(event);
    if (key.keyCode() == _toggleKeyCode) {
        toggle();
        key.preventDefault();
        key.stopPropagation();
        return;
    }
    if (!isShown() || !_field->visible()) {
        return;
    }
    // Back closes the console even without the focus. The other keys need it, so the game keeps
    // its keys while the console is merely open.
    if (!_field->hasFocus() && key.keyCode() != Keyboard::BACK) {
        return;
    }
    // The result is not used: with the focus in the field, even a key that nothing here handles
    // goes no further.
    handleKey(key.keyCode(), key.character());
    key.preventDefault();
    key.stopPropagation();
}

bool DebugConsole::handleKey(int keyCode, char32_t character) {
    switch (keyCode) {
    case Keyboard::ENTER:
        submit();
        return true;
    case Keyboard::UP:
        recall(-1);
        return true;
    case Keyboard::DOWN:
        recall(1);
        return true;
    case Keyboard::PAGE_UP:
        // The sign turns with the view: page up goes to older entries in the log, but towards the
        // top in the map.
        scroll(_isShowingMap ? -PAGE : PAGE);
        return true;
    case Keyboard::PAGE_DOWN:
        scroll(_isShowingMap ? PAGE : -PAGE);
        return true;
    case Keyboard::TAB:
        complete();
        return true;
    case Keyboard::BACK:
        setShown(false);
        return true;
    default:
        return _field->type(keyCode, character);
    }
}

void DebugConsole::submit() {
    const std::string line = _field->text();
    // The line was copied first, as this empties the field.
    _field->setText("");
    if (line.find_first_not_of(" \t") == std::string::npos) {
        return;
    }
    _history.push_back(line);
    _historyPlace = _history.size();
    // Back to the newest entries, so that the command's answer is in view.
    _scrolledBack = 0;
    execute(line);
}

// The place runs from 0 to the history's size, and the size itself stands for a new, empty line.
// After three lines it is 3: up gives 2, the newest, and down from there gives 3 and empties the
// field.
void DebugConsole::recall(int step) {
    if (_history.empty()) {
        return;
    }
    _historyPlace = static_cast<std::size_t>(
        std::clamp(static_cast<int>(_historyPlace) + step, 0, static_cast<int>(_history.size())));
    _field->setText(_historyPlace < _history.size() ? _history[_historyPlace] : "");
    // Setting the text only limits the caret, so it has to be sent to the end.
    _field->setSelection(_field->text().size(), _field->text().size());
}

// Completes only the name of a slash command, so it stops once a blank has been typed. A single
// match is filled in with a blank after it; with several, the field gets their common beginning
// and the log lists them.
void DebugConsole::complete() {
    const std::string& typed = _field->text();
    if (typed.empty() || typed.front() != '/' || typed.find(' ') != std::string::npos) {
        return;
    }
    const std::string start = typed.substr(1);
    std::vector<std::string> matches;
    for (const auto& [name, command] : _slashCommands) {
        if (name.starts_with(start)) {
            matches.push_back(name);
        }
    }
    if (matches.size() == 1) {
        _field->setText("/" + matches.front() + " ");
        _field->setSelection(_field->text().size(), _field->text().size());
    } else if (!matches.empty()) {
        std::string shared = matches.front();
        for (const std::string& match : matches) {
            // Cuts the beginning down match by match: with "spawn" and "speed" it goes from
            // "spawn" to "sp", so "/s" becomes "/sp".
            shared.resize(std::ranges::mismatch(shared, match).in1 - shared.begin());
        }
        _field->setText("/" + shared);
        _field->setSelection(_field->text().size(), _field->text().size());
        std::string all;
        for (const std::string& match : matches) {
            all += (all.empty() ? "/" : "  /") + match;
        }
        log(all);
    }
}

void DebugConsole::onPanelTouch(Event& event) {
    auto& touches = static_cast<TouchEvent&>(event);
    for (const auto& [button, action] : _menuEntries) {
        if (touches.getTouch(button.get(), TouchPhase::Ended)) {
            // A copy, and nothing of the list is used after the call: the action may add an entry,
            // which can move the list's storage and end the loop's references.
            const std::function<void()> run = action;
            run();
            return;
        }
    }
    if (touches.getTouch(_field.get(), TouchPhase::Ended)) {
        if (Stage* stage = _stage.get()) {
            stage->setFocus(_field.get());
        }
    }
}

void DebugConsole::onEnterFrame() {
    // While the panel is hidden the mark stays set and no lines are built. The map is rebuilt on
    // the same terms, so it does not follow each change of the tree.
    if (_isDirty && isShown()) {
        showLines();
    }
}

std::vector<std::pair<std::string, std::uint32_t>> DebugConsole::shownLines() const {
    std::vector<std::pair<std::string, std::uint32_t>> lines;
    if (_isShowingMap) {
        // The game's own tree first, then the one that the console stands on.
        std::vector<Stage*> stages;
        if (Display* display = Display::current(); display && display->stage().get() != _stage.get()) {
            stages.push_back(display->stage().get());
        }
        stages.push_back(_stage.get());
        for (Stage* stage : stages) {
            if (stage) {
                for (std::string& line : describeDisplayTree(*stage)) {
                    lines.emplace_back(std::move(line), MAP_COLOR);
                }
            }
        }
        return lines;
    }
    for (const Entry& entry : _entries) {
        // Known by its look, not by its origin: any plain log entry without a channel that begins
        // with a slash gets the echo's colour.
        const bool isEcho =
            entry.level == Level::Log && entry.channel.empty() && !entry.text.empty() && entry.text.front() == '/';
        lines.emplace_back(lineOf(entry), isEcho ? ECHO_COLOR : lookOf(entry.level).color);
    }
    return lines;
}

// Throws away the text fields and makes new ones for the lines that fit. The log is filled from
// the bottom up, starting with the newest entry not scrolled past; the map from the top down.
void DebugConsole::showLines() {
    _isDirty = false;
    _lines->removeChildren(0, -1, true);
    const double row = _menuFontSize * ROW_SHARE;
    const double top = row;
    const double width = _width - 2 * MARGIN;
    const double textSize = std::round(_menuFontSize * LOG_TEXT_SHARE);
    double bottom = _height - row;
    const auto lines = shownLines();
    const int count = static_cast<int>(lines.size());
    const int last = _isShowingMap ? count - 1 : count - 1 - std::min(_scrolledBack, std::max(0, count - 1));
    const int first = _isShowingMap ? std::min(_scrolledBack, std::max(0, count - 1)) : 0;
    if (_isShowingMap) {
        // The map reads from its top down.
        double y = top;
        for (int i = first; i <= last && y < bottom; ++i) {
            const Ref<TextField> text = make<TextField>(width, textSize * 1.3, lines[i].first,
                                                        TextFormat(_font, textSize, lines[i].second, Align::LEFT));
            text->setWordWrap(false);
            text->setY(y);
            _lines->addChild(text);
            y += textSize * 1.3;
        }
        return;
    }
    for (int i = last; i >= 0 && bottom > top; --i) {
        const Ref<TextField> text =
            make<TextField>(width, 0, lines[i].first, TextFormat(_font, textSize, lines[i].second, Align::LEFT));
        // An entry may wrap, so its height is known only once the field exists, and that height
        // then sets its place.
        text->setAutoSize(TextAutoSize::Vertical);
        bottom -= text->height();
        // An entry that does not fit whole below the menu bar is left out, along with all older
        // ones.
        if (bottom < top) {
            break;
        }
        text->setY(bottom);
        _lines->addChild(text);
    }
}

} // namespace skyrowan
