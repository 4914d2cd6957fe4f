/*
 * Turns a replay into lines of text and back. parse() splits each line into words, lets the first
 * one decide what the line holds and checks the order of the steps as it goes; text() writes the
 * same forms, so the two have to change together. The word tables serve both directions, through
 * findWord() for reading and wordOf() for writing. A line that does not fit is refused through
 * Line::fail(), which throws with the file's name and the line's number.
 */
#include "playtest/replay/Replay.h"

#include "engine/core/Error.h"
#include "playtest/TextFile.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace skyrowan {
namespace {

// Begins with '#', so parse() skips it, and ends its own line, so the level follows on the next.
constexpr std::string_view HEADING = "# A play of skyrowan-playtest. `skyrowan-playtest replay --rerecord FILE` "
                                     "plays its level again with its bot and writes what comes of it.\n";

// These words are the file format: renaming one makes recorded files unreadable. parse() looks
// here first, so a word used here would hide the same word among the touches or the other lines.
constexpr std::array<std::pair<ReplayMove::Kind, std::string_view>, 6> MOVE_WORDS{{
    {ReplayMove::Kind::Swap, "swap"},
    {ReplayMove::Kind::Tap, "tap"},
    {ReplayMove::Kind::Drag, "drag"},
    {ReplayMove::Kind::Key, "key"},
    {ReplayMove::Kind::Minimise, "minimise"},
    {ReplayMove::Kind::Restore, "restore"},
}};

constexpr std::array<std::pair<TouchTarget::Kind, std::string_view>, 5> TARGET_WORDS{{
    {TouchTarget::Kind::Cell, "cell"},
    {TouchTarget::Kind::Booster, "booster"},
    {TouchTarget::Kind::Helper, "helper"},
    {TouchTarget::Kind::Piece, "piece"},
    {TouchTarget::Kind::Button, "button"},
}};

/// The touches of the older form.
constexpr std::array<std::pair<DriverInput::Kind, std::string_view>, 3> TOUCH_WORDS{{
    {DriverInput::Kind::Press, "press"},
    {DriverInput::Kind::Move, "move"},
    {DriverInput::Kind::Release, "release"},
}};

// Gives an empty word for a kind that the table lacks, so a new kind needs its entry before it can
// be written.
template <class Kind, std::size_t Count>
std::string_view wordOf(const std::array<std::pair<Kind, std::string_view>, Count>& words, Kind kind) {
    for (const auto& [each, word] : words) {
        if (each == kind) {
            return word;
        }
    }
    return {};
}

// The result points into the table itself and stays valid as long as the table does; null means
// that the word is unknown.
template <class Kind, std::size_t Count>
const std::pair<Kind, std::string_view>* findWord(const std::array<std::pair<Kind, std::string_view>, Count>& words,
                                                  std::string_view word) {
    const auto found = std::ranges::find(words, word, &std::pair<Kind, std::string_view>::second);
    return found == words.end() ? nullptr : &*found;
}

std::string cellText(GridPoint cell) {
    return fmt::format("{},{}", cell.x, cell.y);
}

/// The words of one line, and where they came from for the message of a refusal.
class Line {
public:
    // The words are copied, but the name is only viewed and has to outlive the line. Any run of
    // blanks separates two words, so a level file, a bot or a button's path with a blank in it
    // would fall apart into several.
    Line(std::string_view text, std::string_view name, int number) : _name(name), _number(number) {
        std::istringstream words{std::string(text)};
        for (std::string word; words >> word;) {
            _words.push_back(word);
        }
    }

    // Only a '#' at the start of the first word makes a comment; further on it is part of an
    // ordinary word.
    bool empty() const { return _words.empty() || _words.front().starts_with('#'); }
    // Refuses a missing word, so callers can ask for any index without a check. Words too many are
    // caught by expectWords() alone.
    const std::string& word(std::size_t index) const {
        if (index >= _words.size()) {
            fail("has too few words");
        }
        return _words[index];
    }
    void expectWords(std::size_t count) const {
        if (_words.size() != count) {
            fail(fmt::format("should have {} words", count));
        }
    }

    template <class Number>
    Number number(std::size_t index) const {
        return numberIn<Number>(word(index));
    }

    /// Two numbers with a comma between.
    template <class Number>
    std::pair<Number, Number> pair(std::size_t index, std::string_view what) const {
        const std::string& text = word(index);
        // Splits at the first comma: "3,4" gives 3 and 4, while in "3,4,5" the second half is
        // "4,5", which numberIn() refuses.
        const auto comma = text.find(',');
        if (comma == std::string::npos) {
            fail(fmt::format("has \"{}\" where {} belongs, as 3,4", text, what));
        }
        return {numberIn<Number>(std::string_view(text).substr(0, comma)),
                numberIn<Number>(std::string_view(text).substr(comma + 1))};
    }
    GridPoint cell(std::size_t index) const {
        const auto [x, y] = pair<int>(index, "a cell");
        return {x, y};
    }
    Point place(std::size_t index) const {
        const auto [x, y] = pair<double>(index, "a place");
        return {x, y};
    }

    [[noreturn]] void fail(std::string_view why) const { throw Error("Line {} of {} {}.", _number, _name, why); }

private:
    template <class Number>
    Number numberIn(std::string_view text) const {
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text has to be used up: "12x" stops at the x and is refused. So are a number
        // too large for its type, a leading plus sign and a minus sign before an unsigned number.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            fail(fmt::format("has \"{}\" where a number belongs", text));
        }
        return number;
    }

    std::vector<std::string> _words;
    std::string_view _name;
    int _number;
};

/// The words of a target from `index` on; gives the index after them.
std::size_t readTarget(const Line& line, std::size_t index, TouchTarget& target) {
    const auto* kind = findWord(TARGET_WORDS, line.word(index));
    if (!kind) {
        line.fail(
            fmt::format("has \"{}\" where a cell, a booster, a helper, a piece or a button belongs", line.word(index)));
    }
    target.kind = kind->first;
    switch (target.kind) {
    case TouchTarget::Kind::Cell:
        target.cell = line.cell(index + 1);
        break;
    case TouchTarget::Kind::Booster:
    case TouchTarget::Kind::Helper:
    case TouchTarget::Kind::Piece:
        target.id = line.number<int>(index + 1);
        break;
    case TouchTarget::Kind::Button:
        target.path = line.word(index + 1);
        break;
    }
    // A target is always two words, its kind and its value: "cell 3,4" from index 2 on gives 4.
    return index + 2;
}

// A line holds the move's word, its step, its arguments and its mark. `next` ends up behind the
// arguments, where the mark belongs: in "swap 120 3,4 3,5 MARK" the cells are words 2 and 3, the
// mark is word 4, and the line must have 5 words.
Replay::Step moveOf(const Line& line, ReplayMove::Kind kind) {
    Replay::Step step{.step = line.number<std::int64_t>(1), .move = {.kind = kind}};
    ReplayMove& move = step.move;
    std::size_t next = 2;
    switch (kind) {
    case ReplayMove::Kind::Swap:
        move.target.cell = line.cell(2);
        move.to = line.cell(3);
        next = 4;
        break;
    case ReplayMove::Kind::Tap:
        next = readTarget(line, 2, move.target);
        break;
    case ReplayMove::Kind::Drag:
        next = readTarget(line, 2, move.target);
        if (move.target.kind != TouchTarget::Kind::Piece) {
            line.fail("drags something other than a piece");
        }
        // In "drag 200 piece 7 10.5,20 6 MARK" the target ends before word 4, so the place is word
        // 4, the count of moves word 5 and the mark word 6.
        move.place = line.place(next);
        move.moves = line.number<int>(next + 1);
        if (move.moves < 1) {
            line.fail("drags with no move of the finger");
        }
        next += 2;
        break;
    case ReplayMove::Kind::Key:
        move.keyCode = line.number<int>(2);
        move.character = line.number<std::uint32_t>(3);
        next = 4;
        break;
    case ReplayMove::Kind::Minimise:
    case ReplayMove::Kind::Restore:
        break;
    }
    step.mark = line.word(next);
    line.expectWords(next + 1);
    return step;
}

// The older form gives the two coordinates as separate words, without a comma, so its mark is
// always word 4.
Replay::Step touchOf(const Line& line, DriverInput::Kind kind) {
    Replay::Step step{.step = line.number<std::int64_t>(1),
                      .touch = DriverInput{.kind = kind, .point = {line.number<double>(2), line.number<double>(3)}},
                      .mark = line.word(4)};
    line.expectWords(5);
    return step;
}

std::string textOf(const TouchTarget& target) {
    const std::string_view word = wordOf(TARGET_WORDS, target.kind);
    switch (target.kind) {
    case TouchTarget::Kind::Cell:
        return fmt::format("{} {}", word, cellText(target.cell));
    case TouchTarget::Kind::Button:
        return fmt::format("{} {}", word, target.path);
    // A booster, a helper and a piece are all written by their id, as readTarget() reads them.
    default:
        return fmt::format("{} {}", word, target.id);
    }
}

// The text brings its own leading blank, because text() puts it straight behind the step. A move
// without arguments gives nothing, which leaves a single blank before the mark.
std::string textOf(const ReplayMove& move) {
    switch (move.kind) {
    case ReplayMove::Kind::Swap:
        return fmt::format(" {} {}", cellText(move.target.cell), cellText(move.to));
    case ReplayMove::Kind::Tap:
        return " " + textOf(move.target);
    case ReplayMove::Kind::Drag:
        // The shortest form that reads back as the same number.
        return fmt::format(" {} {},{} {}", textOf(move.target), move.place.x, move.place.y, move.moves);
    case ReplayMove::Kind::Key:
        // The character is written as its number, which is how moveOf() reads it back.
        return fmt::format(" {} {}", move.keyCode, static_cast<std::uint32_t>(move.character));
    case ReplayMove::Kind::Minimise:
    case ReplayMove::Kind::Restore:
        return {};
    }
    return {};
}

} // namespace

// How many steps the move takes up before the next may begin, which parse() enforces. A drag grows
// with its length: 6 moves of the finger take 8 steps.
int ReplayMove::steps() const {
    switch (kind) {
    case Kind::Swap:
        return 3;
    case Kind::Tap:
    case Kind::Key:
        return 2;
    case Kind::Drag:
        return moves + 2;
    case Kind::Minimise:
    case Kind::Restore:
        return 1;
    }
    return 1;
}

Replay Replay::parse(std::string_view text, std::string_view name) {
    Replay replay;
    // Only these two lines are required. Without a seed, bot or boosters line the start keeps its
    // defaults, although text() writes all of them.
    bool hasLevel = false;
    bool hasEnd = false;
    int number = 0;
    // A text that ends in a line break yields one more, empty line, which is skipped like any
    // blank one.
    for (std::istringstream lines{std::string(text)}; !lines.eof();) {
        std::string lineText;
        std::getline(lines, lineText);
        const Line line(lineText, name, ++number);
        if (line.empty()) {
            continue;
        }
        // Blank lines and comments have been passed over already, so they may still follow the
        // end.
        if (hasEnd) {
            line.fail("follows the end");
        }
        const std::string& word = line.word(0);
        if (const auto* move = findWord(MOVE_WORDS, word)) {
            replay.steps.push_back(moveOf(line, move->first));
        } else if (const auto* touch = findWord(TOUCH_WORDS, word)) {
            replay.steps.push_back(touchOf(line, touch->first));
        } else if (word == "level") {
            line.expectWords(3);
            replay.start.levelFile = line.word(1);
            replay.start.levelId = line.number<int>(2);
            hasLevel = true;
        } else if (word == "seed") {
            line.expectWords(2);
            replay.start.seed = line.number<std::uint32_t>(1);
        } else if (word == "bot") {
            line.expectWords(2);
            replay.start.bot = line.word(1);
        } else if (word == "boosters") {
            line.expectWords(2);
            replay.start.boosters = line.number<int>(1);
        } else if (word == "end") {
            line.expectWords(5);
            replay.end = {line.number<std::int64_t>(1), line.word(2), line.number<int>(3), line.word(4)};
            hasEnd = true;
        } else {
            line.fail(fmt::format("begins with \"{}\", which is nothing that a replay holds", word));
        }
        if (replay.steps.size() > 1) {
            const Step& last = replay.steps.back();
            const Step& before = replay.steps[replay.steps.size() - 2];
            // The first step at which the next entry may stand: 103 after a swap at 100, but 101
            // after a touch at 100, since two touches cannot share a step.
            const std::int64_t free = before.step + (before.touch ? 1 : before.move.steps());
            if (last.step < free) {
                // After a swap at 100, an entry at 99 goes back in time, while one at 102 comes
                // before the swap has ended.
                line.fail(before.touch || last.step < before.step ? "goes back in time"
                                                                  : "comes before the move above has ended");
            }
        }
    }
    if (!hasLevel || !hasEnd) {
        // With both lines lacking, the message names the level.
        throw Error("{} lacks its {} line.", name, hasLevel ? "end" : "level");
    }
    return replay;
}

Replay Replay::read(const std::filesystem::path& file) {
    return parse(readText(file), file.string());
}

std::string Replay::text() const {
    std::string text(HEADING);
    // Written in full even where the values are the defaults, so that the file does not depend on
    // them.
    text += fmt::format("level {} {}\nseed {}\nbot {}\nboosters {}\n", start.levelFile, start.levelId, start.seed,
                        start.bot, start.boosters);
    for (const Step& each : steps) {
        if (each.touch) {
            // The shortest form that reads back as the same number.
            text += fmt::format("{} {} {} {} {}\n", wordOf(TOUCH_WORDS, each.touch->kind), each.step,
                                each.touch->point.x, each.touch->point.y, each.mark);
        } else {
            text += fmt::format("{} {}{} {}\n", wordOf(MOVE_WORDS, each.move.kind), each.step, textOf(each.move),
                                each.mark);
        }
    }
    text += fmt::format("end {} {} {} {}\n", end.step, end.outcome, end.score, end.hash);
    return text;
}

void Replay::write(const std::filesystem::path& file) const {
    std::ofstream stream(file);
    stream << text();
    // The flush comes before the test because a buffered write may fail only then. A file that
    // could not be opened is caught here too, since its stream has already failed.
    if (!stream.flush()) {
        throw Error("Cannot write {}.", file.string());
    }
}

// A single step of the older form is enough; a replay without steps has none.
bool Replay::hasTouches() const {
    return std::ranges::any_of(steps, [](const Step& step) { return step.touch.has_value(); });
}

} // namespace skyrowan
