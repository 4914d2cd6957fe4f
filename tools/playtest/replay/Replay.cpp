#include "playtest/replay/Replay.h"

#include "engine/core/Error.h"
#include "playtest/TextFile.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace skyrowan {
namespace {

constexpr std::string_view HEADING = "# A play of skyrowan-playtest. `skyrowan-playtest replay --rerecord FILE` "
                                     "plays its level again with its bot and writes what comes of it.\n";

constexpr std::array<std::pair<DriverInput::Kind, std::string_view>, 6> INPUT_WORDS{{
    {DriverInput::Kind::Press, "press"},
    {DriverInput::Kind::Move, "move"},
    {DriverInput::Kind::Release, "release"},
    {DriverInput::Kind::Key, "key"},
    {DriverInput::Kind::Minimise, "minimise"},
    {DriverInput::Kind::Restore, "restore"},
}};

bool isTouch(DriverInput::Kind kind) {
    return kind == DriverInput::Kind::Press || kind == DriverInput::Kind::Move || kind == DriverInput::Kind::Release;
}

std::string_view wordOf(DriverInput::Kind kind) {
    for (const auto& [each, word] : INPUT_WORDS) {
        if (each == kind) {
            return word;
        }
    }
    return {};
}

/// The words of one line, and where they came from for the message of a refusal.
class Line {
public:
    Line(std::string_view text, std::string_view name, int number) : _name(name), _number(number) {
        std::istringstream words{std::string(text)};
        for (std::string word; words >> word;) {
            _words.push_back(word);
        }
    }

    bool empty() const { return _words.empty() || _words.front().starts_with('#'); }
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
        const std::string& text = word(index);
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            fail(fmt::format("has \"{}\" where a number belongs", text));
        }
        return number;
    }

    [[noreturn]] void fail(std::string_view why) const { throw Error("Line {} of {} {}.", _number, _name, why); }

private:
    std::vector<std::string> _words;
    std::string_view _name;
    int _number;
};

Replay::Input inputOf(const Line& line, DriverInput::Kind kind) {
    Replay::Input input{.step = line.number<std::int64_t>(1), .input = {.kind = kind}};
    std::size_t next = 2;
    if (isTouch(kind)) {
        input.input.point = {line.number<double>(2), line.number<double>(3)};
        next = 4;
    } else if (kind == DriverInput::Kind::Key) {
        input.input.keyCode = line.number<int>(2);
        input.input.character = line.number<std::uint32_t>(3);
        next = 4;
    }
    input.mark = line.word(next);
    line.expectWords(next + 1);
    return input;
}

} // namespace

Replay Replay::parse(std::string_view text, std::string_view name) {
    Replay replay;
    bool hasLevel = false;
    bool hasEnd = false;
    int number = 0;
    for (std::istringstream lines{std::string(text)}; !lines.eof();) {
        std::string lineText;
        std::getline(lines, lineText);
        const Line line(lineText, name, ++number);
        if (line.empty()) {
            continue;
        }
        if (hasEnd) {
            line.fail("follows the end");
        }
        const std::string& word = line.word(0);
        const auto input =
            std::ranges::find(INPUT_WORDS, word, &std::pair<DriverInput::Kind, std::string_view>::second);
        if (input != INPUT_WORDS.end()) {
            replay.inputs.push_back(inputOf(line, input->first));
            if (replay.inputs.size() > 1 && replay.inputs.back().step < replay.inputs[replay.inputs.size() - 2].step) {
                line.fail("goes back in time");
            }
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
    }
    if (!hasLevel || !hasEnd) {
        throw Error("{} lacks its {} line.", name, hasLevel ? "end" : "level");
    }
    return replay;
}

Replay Replay::read(const std::filesystem::path& file) {
    return parse(readText(file), file.string());
}

std::string Replay::text() const {
    std::string text(HEADING);
    text += fmt::format("level {} {}\nseed {}\nbot {}\nboosters {}\n", start.levelFile, start.levelId, start.seed,
                        start.bot, start.boosters);
    for (const auto& [step, input, mark] : inputs) {
        text += fmt::format("{} {}", wordOf(input.kind), step);
        if (isTouch(input.kind)) {
            // The shortest form that reads back as the same number.
            text += fmt::format(" {} {}", input.point.x, input.point.y);
        } else if (input.kind == DriverInput::Kind::Key) {
            text += fmt::format(" {} {}", input.keyCode, static_cast<std::uint32_t>(input.character));
        }
        text += fmt::format(" {}\n", mark);
    }
    text += fmt::format("end {} {} {} {}\n", end.step, end.outcome, end.score, end.hash);
    return text;
}

void Replay::write(const std::filesystem::path& file) const {
    std::ofstream stream(file);
    stream << text();
    if (!stream.flush()) {
        throw Error("Cannot write {}.", file.string());
    }
}

} // namespace skyrowan
