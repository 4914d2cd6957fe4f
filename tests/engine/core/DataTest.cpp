#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/ParsedAhead.h"
#include "engine/core/Utf8.h"
#include "engine/core/Xml.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace skyrowan {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) {
        result += text;
    }
    return result;
}

TEST(Value, SharesContainersUntilDeepCopied) {
    const Value original = Value::map({{"items", Value::list({1})}});
    const Value copy = original.deepCopy();
    EXPECT_TRUE(copy.deepEquals(original));
    original["items"].push(2);
    EXPECT_EQ(original["items"].to<std::vector<int>>(), (std::vector{1, 2}));
    EXPECT_EQ(copy["items"].size(), 1U);
    EXPECT_TRUE(original["no"]["such"][0].isAbsent());
}

TEST(Value, LargeMapsKeepTheirOrderThroughErasing) {
    const Value map = Value::map();
    for (int key = 40; key > 0; --key) {
        map.set(std::to_string(key), key);
    }
    map.erase("40");
    map.set("20", "changed");
    EXPECT_EQ(map.members().keys().front(), "39");
    EXPECT_EQ(map.size(), 39U);
    EXPECT_EQ(map[1], 1);
    EXPECT_EQ(map["20"], "changed");
}

TEST(Numbers, ConvertToAndFromText) {
    const std::pair<const char*, const char*> cases[] = {
        {" 12 ", "12"},       {"", "0"},         {"0x1F", "31"},   {"-.5", "-0.5"}, {"12px", "NaN"},
        {"nan", "NaN"},       {"1e21", "1e+21"}, {"1e-7", "1e-7"}, {"-0", "0"},     {"1e999", "Infinity"},
        {"1e-6", "0.000001"}, {"+", "NaN"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(numberToString(parseNumber(text)), expected) << text;
    }
    EXPECT_EQ(parseFloat("1.5s"), 1.5);
    EXPECT_EQ(parseInt("-12.9"), -12);
    EXPECT_EQ(toInt32(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt32(4294967298.7), 2);
    EXPECT_EQ(toUint32(-1), 4294967295U);
}

// Whole numbers are read without the full parse; what they give, and where the reading stops, must be the same.
TEST(Numbers, WholeNumbersReadAsTheFullParseReadsThem) {
    for (const std::string_view text : {"0", "7", "007", "12px", "65535", "12345678901234567", "123456789012345678",
                                        "98765432109876543210", "12.5", "3e2", "4E1", "9.", "1e", "5-"}) {
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        EXPECT_EQ(parseFloat(text), expected) << text;
    }
    // A number followed by anything is no number as a whole.
    EXPECT_TRUE(std::isnan(parseNumber("12px")));
    EXPECT_TRUE(std::isnan(parseNumber("5-")));
    EXPECT_EQ(parseNumber("-42"), -42);
    EXPECT_EQ(parseNumber(" 123456789012345678 "), 123456789012345678.0);
}

TEST(Numbers, AWholeNumberOutsideItsRangeIsRefusedAndNotWrapped) {
    const struct {
        std::string_view text;
        std::optional<std::int64_t> number;
    } cases[] = {
        {" 42 ", 42},
        {"+7", 7},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-99999999999999999999", std::nullopt},
        {"4294967416", std::nullopt},
        {"12.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"12px", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-3", std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(parseWholeNumber(each.text), each.number) << each.text;
    }
    EXPECT_EQ(parseWholeNumber("99999999999", 0, 99'999'999'999), 99'999'999'999);
    EXPECT_EQ(parseWholeNumber("-1", 0, 10), std::nullopt);
}

TEST(Json, RoundTripsInOrder) {
    const std::string text = R"({"z":[1,2.5,null,{},[]],"a":"é\n\"[","t":true})";
    EXPECT_EQ(Json::write(Json::parse(text)), text);
}

/// What the JSON library itself reads from a text, as a value.
Value asTheLibraryReadsIt(const nlohmann::ordered_json& json) {
    switch (json.type()) {
    case nlohmann::ordered_json::value_t::object: {
        const Value map = Value::map();
        for (const auto& [key, member] : json.items()) {
            map.set(key, asTheLibraryReadsIt(member));
        }
        return map;
    }
    case nlohmann::ordered_json::value_t::array: {
        const Value list = Value::list();
        for (const auto& element : json) {
            list.push(asTheLibraryReadsIt(element));
        }
        return list;
    }
    case nlohmann::ordered_json::value_t::string:
        return json.get<std::string>();
    case nlohmann::ordered_json::value_t::boolean:
        return json.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
        return json.get<std::int64_t>();
    case nlohmann::ordered_json::value_t::number_unsigned:
        return json.get<std::uint64_t>();
    case nlohmann::ordered_json::value_t::number_float:
        return json.get<double>();
    default:
        return nullptr;
    }
}

// Good texts are read without the library's parser, which reads only what that reading gives up on; either way a
// text gives what the library reads from it, and a bad one the library's error.
TEST(Json, ReadsEachTextAsTheLibraryReadsIt) {
    const std::string good[] = {
        R"({"a": 1, "b": -2, "c": 1.5, "e": [true, false, null, [], {}], "a": 3, "": ""})",
        " \t\r\n[ 1 , 2 ]\n ",
        R"(["plain", "x\u00e9\ud83d\ude00\u0000\n\t\"\\\/\b\f\r", "\u20AC\u20ac"])",
        "[\"é € 😀 \x7f\"]",
        "[0, -0, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[1e-400, 4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 123.456e-7, 1E+2, 5e0, -0.0]",
        "[12345678901234567890123, 0.30000000000000004, 9007199254740993, 1.5e300]",
        "\xef\xbb\xbf{\"after a byte order mark\": 1}",
        "\"a lone string\"",
        "-12.5e-3",
        "true",
        "null",
    };
    for (const std::string& text : good) {
        const Value read = Json::parse(text);
        const Value expected = asTheLibraryReadsIt(nlohmann::ordered_json::parse(text));
        EXPECT_TRUE(read.deepEquals(expected)) << text;
        EXPECT_EQ(Json::write(read), Json::write(expected)) << text;
    }
    EXPECT_TRUE(std::signbit(Json::parse("[-0.0]")[0].toNumber()));

    const std::string bad[] = {
        "",
        " ",
        "{",
        R"({"a":})",
        "[1,]",
        R"({"a":1,})",
        "01",
        "1.",
        "-",
        ".5",
        "+1",
        "tru",
        "nul",
        "1e400",
        "-1e400",
        "{} x",
        "[1 2]",
        "\"open",
        R"({"a" 1})",
        R"({a: 1})",
        R"(["\u12"])",
        R"(["\x"])",
        R"(["\ud800"])",
        R"(["\udc00"])",
        R"(["\ud800\u0041"])",
        "[\"\x01\"]",
        "[\"\xc0\x80\"]",
        "[\"\xed\xa0\x80\"]",
        "[\"\xe0\x80\x80\"]",
        "[\"\xf4\x90\x80\x80\"]",
        "[\"\xe2\x82\"]",
        "[\"\xff\"]",
        "[1] // a comment",
        "NaN",
    };
    for (const std::string& text : bad) {
        std::string expected;
        try {
            static_cast<void>(nlohmann::ordered_json::parse(text));
        } catch (const nlohmann::json::exception& error) {
            const std::string_view message = error.what();
            expected = fmt::format("Invalid JSON:{}", message.substr(message.find(']') + 1, 200));
        }
        EXPECT_THAT([&] { Json::parse(text); }, testing::ThrowsMessage<Error>(testing::StrEq(expected))) << text;
    }
    EXPECT_THAT([] { Json::parse(repeated("[", 201) + repeated("]", 201)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("nested more than 200")));
    EXPECT_EQ(Json::parse(repeated("[", 200) + repeated("]", 200)).size(), 1U);
}

// Texts and keys that need no escape are copied as they are; every other one is escaped as before.
TEST(Json, WritesEachKindOfCharacterAsTheLibraryEscapesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text ~!", R"("plain text ~!")"},
        {"a\"quote", R"("a\"quote")"},
        {"back\\slash", R"("back\\slash")"},
        {"tab\tline\n", R"("tab\tline\n")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"été", "\"été\""},
        {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
        {"", R"("")"},
    };
    for (const auto& [string, written] : cases) {
        EXPECT_EQ(Json::write(Value(string)), written) << string;
        EXPECT_EQ(Json::write(Value::map({{string, 1}})), "{" + written + ":1}") << string;
        // Long texts are looked at sixteen bytes at a time: each character also at either side of such a block.
        for (const std::size_t before : {1, 15, 16, 31}) {
            const std::string longer = std::string(before, 'x') + string + std::string(17, 'y');
            const std::string inner = written.substr(1, written.size() - 2);
            EXPECT_EQ(Json::write(Value(longer)), '"' + std::string(before, 'x') + inner + std::string(17, 'y') + '"')
                << longer;
        }
    }
}

// Whole numbers are written by their digits; each number must read as it does in a text of the game.
TEST(Json, WritesEachNumberAsItsText) {
    for (const double number :
         {0.0, -0.0, 1.0, -1.0, 42.0, 1e15, 9007199254740991.0, -9007199254740991.0, 9007199254740992.0,
          9007199254740994.0, 1.2345678901234567e18, 1e20, 1e21, 123456789012.0, 0.5, -2.25, 1e-7, 0.1, 1.0 / 3}) {
        EXPECT_EQ(Json::write(Value(number)), numberToString(number)) << number;
    }
    EXPECT_EQ(Json::write(Value::list({true, false, std::nan(""), 3})), "[true,false,null,3]");
}

// A parse keeps the last of a repeated member, so a file that names one twice loses the first without a word.
TEST(Json, TellsTheMembersThatAnObjectNamesTwiceByTheirPaths) {
    EXPECT_THAT(Json::repeatedKeys(R"({"a": 1, "b": {"c": 2, "c": 3}, "l": [{"d": 1}, {"d": 1, "d": 2}], "a": 4})"),
                testing::ElementsAre("b.c", "l.1.d", "a"));
    // The same name in two objects is no repetition.
    EXPECT_THAT(Json::repeatedKeys(R"({"a": {"x": 1}, "b": {"x": 1}, "x": [1, 1]})"), testing::IsEmpty());
    EXPECT_THROW(Json::repeatedKeys("{\"a\": "), Error);
}

// What is parsed ahead is taken once, and what its taker changes is its own: the next parse of the text starts anew.
TEST(Json, ParsedAheadIsTakenOnceAndChangesStayWithTheTaker) {
    const std::string text = R"({"list":[1,2],"name":"ahead"})";
    Json::parseAhead(text);
    const Value first = Json::parse(text);
    EXPECT_EQ(Json::write(first), text);
    first["list"].push(3);
    first.set("name", "changed");
    EXPECT_EQ(Json::write(Json::parse(text)), text);
    EXPECT_THROW(Json::parseAhead("{\"a\":"), Error);
}

// Two files alike are each kept, and each read of the text takes one of them.
TEST(Json, ATextKeptTwiceIsHandedOutTwice) {
    auto& ahead = ParsedAhead<int>::instance();
    ahead.keep("alike", 1);
    ahead.keep("alike", 2);
    ahead.keep("other", 3);
    std::vector<int> taken{ahead.take("alike").value_or(0), ahead.take("alike").value_or(0)};
    std::ranges::sort(taken);
    EXPECT_THAT(taken, testing::ElementsAre(1, 2));
    EXPECT_FALSE(ahead.take("alike"));
    EXPECT_FALSE(ahead.holds("alike"));
    EXPECT_EQ(ahead.take("other"), 3);
}

/// Runs the checks in a copy of this process and tells whether they all held there.
bool holdsInCopy(const std::function<bool()>& checks) {
    const pid_t copy = fork();
    if (copy == 0) {
        _exit(checks() ? 0 : 1);
    }
    int status = 1;
    waitpid(copy, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A copy of the process that kept the parses hands each out once as well, and a copy of that copy takes only what its
// parent had not taken before it was copied.
TEST(Json, ACopyOfTheProcessHandsOutEachParseOnce) {
    auto& ahead = ParsedAhead<std::string>::instance();
    ahead.keep("copied alike", "one");
    ahead.keep("copied alike", "two");
    ahead.keep("copied other", "three");
    EXPECT_TRUE(holdsInCopy([&] {
        const std::optional<std::string> first = ahead.take("copied alike");
        const bool isFirstOk = (first == "one" || first == "two") && ahead.holds("copied alike");
        const bool isNestedOk = holdsInCopy([&] {
            const std::optional<std::string> second = ahead.take("copied alike");
            return second && second != first && !ahead.take("copied alike") && ahead.take("copied other") == "three";
        });
        const std::optional<std::string> second = ahead.take("copied alike");
        return isFirstOk && isNestedOk && second && second != first && !ahead.holds("copied alike") &&
               !ahead.take("copied alike") && ahead.take("copied other") == "three" && !ahead.take("copied other");
    }));
    // The copies took nothing from this process.
    EXPECT_TRUE(ahead.take("copied alike") && ahead.take("copied alike") && ahead.take("copied other"));
    EXPECT_FALSE(ahead.holds("copied alike"));
}

// A large object is parsed in stretches side by side; joined, they are the object that a parse of the whole gives.
TEST(Json, AnObjectParsedInStretchesIsTheObjectParsedWhole) {
    const std::string texts[] = {
        R"({"a": 1})",
        R"( {"z": [1, 2.5e3, -0, null, {}, []], "a": "é\n\"[}", "t": true, "f": false} )",
        "{\r\n\t\"one\" : {\"deep\": [[{\"x\": \"},{\\\\\"}]]}, \"b\":\"\\u00e9\\ud83d\\ude00\"}\n",
        R"({"a": 1, "b": 2, "c": {"d": 3}, "a": 4, "e": [5, "6"], "b": {"again": true}})",
    };
    for (const std::string& text : texts) {
        for (const std::size_t parts : {1U, 2U, 3U, 4U, 7U}) {
            SCOPED_TRACE(fmt::format("{} in {}", text, parts));
            const auto stretches = Json::memberStretches(text, parts);
            ASSERT_TRUE(stretches);
            EXPECT_LE(stretches->size(), parts);
            std::vector<Value> parsed;
            for (const std::string_view stretch : *stretches) {
                parsed.push_back(Json::parseStretch(stretch));
            }
            EXPECT_EQ(Json::write(Json::join(parsed)), Json::write(Json::parse(text)));
        }
    }
}

// What is not plainly one object with members is parsed whole, which tells what is wrong; a damage inside a member
// makes its stretch throw.
TEST(Json, AnythingButAnObjectWithMembersIsNotCutIntoStretches) {
    for (const std::string text : {"", "[1, 2]", "{}", R"({"a": 1,})", R"({"a": 1} x)", R"({"a" 1})", R"({"a": 1 2})",
                                   "\xEF\xBB\xBF{\"a\": 1}", R"({"a": {"b": 1})", R"({"a": "b})", R"({,"a": 1})"}) {
        EXPECT_FALSE(Json::memberStretches(text, 4)) << text;
    }
    const std::string damaged = R"({"a": [1}, "b": 2, "c": tru, "d": "\x"})";
    const auto stretches = Json::memberStretches(damaged, 4);
    ASSERT_TRUE(stretches);
    int thrown = 0;
    for (const std::string_view stretch : *stretches) {
        try {
            Json::parseStretch(stretch);
        } catch (const Error&) {
            ++thrown;
        }
    }
    EXPECT_EQ(thrown, 3);
    const std::string ahead = R"({"parsed": "ahead"})";
    Json::parseAhead(ahead);
    EXPECT_FALSE(Json::memberStretches(ahead, 4));
    EXPECT_EQ(Json::write(Json::parse(ahead)), R"({"parsed":"ahead"})");
}

// A large list, such as a set of levels, is cut between its elements; a damage inside an element makes its stretch
// throw, and what is not plainly one list is parsed whole.
TEST(Json, AListParsedInStretchesIsTheListParsedWhole) {
    const std::string texts[] = {
        "[1]",
        R"( [{"id": 1, "M": "a;b|c"}, "x,]", [1, [2, {"y": "]"}]], -2.5e-3, null, true, {}] )",
        "[\r\n\t{\"id\" : 2},\n {\"id\": 3, \"s\": [1, 2, 3]}\n]\n",
    };
    for (const std::string& text : texts) {
        for (const std::size_t parts : {1U, 2U, 3U, 4U, 7U}) {
            SCOPED_TRACE(fmt::format("{} in {}", text, parts));
            const auto stretches = Json::elementStretches(text, parts);
            ASSERT_TRUE(stretches);
            EXPECT_LE(stretches->size(), parts);
            std::vector<Value> parsed;
            for (const std::string_view stretch : *stretches) {
                parsed.push_back(Json::parseElements(stretch));
            }
            EXPECT_EQ(Json::write(Json::joinElements(parsed)), Json::write(Json::parse(text)));
        }
    }
    for (const std::string text : {"", R"({"a": 1})", "[]", "[1,]", "[1] x", "[1 2]", "[[1]", R"(["a])", "[,1]"}) {
        EXPECT_FALSE(Json::elementStretches(text, 4)) << text;
    }
    const auto stretches = Json::elementStretches(R"([[1}, {"id": 2,}, {"id": tru}, "\x"])", 4);
    ASSERT_TRUE(stretches);
    std::size_t thrown = 0;
    for (const std::string_view stretch : *stretches) {
        try {
            Json::parseElements(stretch);
        } catch (const Error&) {
            ++thrown;
        }
    }
    EXPECT_EQ(thrown, stretches->size());
}

TEST(Xml, ParsedAheadIsTakenOnceAndChangesStayWithTheTaker) {
    const std::string text = R"(<view w="2">text<item id="a"/></view>)";
    Xml::parseAhead(text);
    Xml first = Xml::parse(text);
    EXPECT_EQ(first.toString(), text);
    first.children.clear();
    first.attributes.clear();
    EXPECT_EQ(Xml::parse(text).toString(), text);
    EXPECT_THROW(Xml::parseAhead("<a><b></a>"), Error);
}

// Only a copy of the process that kept a parse may read it where it lies; that hands nothing out, and what is read
// there stays for as long as the copy runs.
TEST(Xml, AParseReadInPlaceIsTheCopysOnlyAndStaysToBeTaken) {
    const std::string text = R"(<TextureAtlas imagePath="a.png"><SubTexture name="b"/></TextureAtlas>)";
    Xml::parseAhead(text);
    EXPECT_EQ(Xml::parsedToLast(text), nullptr);
    EXPECT_TRUE(holdsInCopy([&] {
        const Xml* lasting = Xml::parsedToLast(text);
        const bool isRead = lasting && lasting->toString() == text && Xml::parsedToLast(text) == lasting;
        // Taken, it is the copy's own to change, and the one read in place stays as it was; a text never parsed
        // ahead has none.
        Xml taken = Xml::parse(text);
        taken.children.clear();
        return isRead && taken.toString() != text && lasting->toString() == text && !Xml::parsedToLast(text) &&
               !Xml::parsedToLast("<other/>");
    }));
    EXPECT_EQ(Xml::parse(text).toString(), text);
    EXPECT_EQ(Xml::parsedToLast(text), nullptr);
}

TEST(Parsers, RefuseGarbageAndEndlessNesting) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), repeated("[", 100'000)}) {
        EXPECT_THROW(Json::parse(text), Error);
    }
    const std::string deep = repeated("<a>", 100'000) + repeated("</a>", 100'000);
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        EXPECT_THROW(Xml::parse(text), Error);
    }
}

TEST(Xml, RoundTripsWithEscapes) {
    const std::string text = R"(<object><data key="a&amp;b">1 &lt; 2</data><size x="2.5"/></object>)";
    const Xml root = Xml::parse(text);
    EXPECT_EQ(root.child("data").attribute("key"), "a&b");
    EXPECT_EQ(root.child("size").number("x"), 2.5);
    EXPECT_EQ(root.toString(), text);
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Digest::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::toHex(Digest::hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Digest::toBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(Digest::fromBase64("Zm9vYg"), "foob");
    EXPECT_EQ(Digest::fromBase64("Zm9v!g=="), std::nullopt);
}

TEST(Digest, AHashWorkedOutAheadIsTheTextsOwn) {
    // Long enough that the two texts share the few stretches that find a kept one.
    const std::string text(100'000, 'a');
    std::string other = text;
    other[50'001] = 'b';
    const std::string digest = Digest::sha256(text);
    Digest::sha256Ahead(text);
    EXPECT_NE(Digest::sha256(other), digest);
    EXPECT_EQ(Digest::sha256(text), digest);
    EXPECT_EQ(Digest::sha256(text), digest);
}

TEST(Matrix, ComposesInvertsAndBounds) {
    const Matrix matrix = Matrix::translation(10, 0) * Matrix::rotation(PI / 2) * Matrix::scaling(2, 1);
    EXPECT_NEAR(matrix.transformPoint({1, 0}).distanceTo({10, 2}), 0, 1e-9);
    EXPECT_NEAR(matrix.inverted().transformPoint({10, 2}).distanceTo({1, 0}), 0, 1e-9);
    const Rectangle bounds = matrix.transformBounds({0, 0, 3, 4});
    EXPECT_NEAR(bounds.x, 6, 1e-9);
    EXPECT_NEAR(bounds.height, 6, 1e-9);
}

} // namespace
} // namespace skyrowan

TEST(Utf8, EachCharacterTakesTheBytesOfItsRange) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x1F600, "\xF0\x9F\x98\x80"},
    };
    for (const auto& [character, bytes] : cases) {
        std::string text = "x";
        skyrowan::appendUtf8(text, character);
        EXPECT_EQ(text, "x" + bytes) << static_cast<unsigned>(character);
    }
}
