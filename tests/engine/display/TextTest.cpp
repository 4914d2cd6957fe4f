/*
 * Checks how text fields lay out letters and how bitmap fonts are read, using a font so plain that
 * the expected boxes can be worked out by hand. One fixture helper turns XML into a font; the
 * other registers that font and returns a field 50 wide and 30 high. Further tests register a font
 * late, read descriptions ahead and feed in unusable XML.
 */
#include "engine/display/DisplayTest.h"

#include "engine/core/Error.h"
#include "engine/core/Xml.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"

namespace skyrowan {
namespace {

/// Every letter fills a square of 10; "b" moves 2 closer after "a".
constexpr const char* BLOCK_FONT = R"(<font><info face="block" size="10"/><common lineHeight="10" base="8"/>
    <chars><char id="32" xadvance="10"/><char id="45" width="10" height="10" xadvance="10"/>
        <char id="97" width="10" height="10" xadvance="10"/><char id="98" width="10" height="10" xadvance="10"/>
        <char id="8364" width="10" height="10" xadvance="10"/></chars>
    <kernings><kerning first="97" second="98" amount="-2"/></kernings></font>)";

class TextTest : public DisplayTest {
protected:
    static Ref<BitmapFont> read(std::string_view xml) {
        return make<BitmapFont>(Texture::empty(10, 10), Xml::parse(xml));
    }

    // The font is registered as "Block" and asked for as "block", so the measures hold only if the
    // lookup finds it despite the capital.
    static Ref<TextField> field(std::string text) {
        BitmapFont::registerFont("Block", read(BLOCK_FONT));
        return make<TextField>(50, 30, std::move(text), TextFormat("block", 10, WHITE, Align::LEFT, Align::TOP));
    }
};

TEST_F(TextTest, LinesBreakAndMeasure) {
    // "ab" is 10 + 10 - 2 = 18 wide. The cut UTF-8 sequence and the "?" that the font lacks add no
    // width. Spaces at a line break are not measured, and "aa-aaaa" breaks after the hyphen into
    // 30 and 40. "\r\n" is one break, so "a\r\n\na" has three lines. Seven letters with no place
    // to break are split at 50 and count as overflow, as do four lines in a height of 30.
    const struct {
        const char* text;
        Rectangle covered;
        bool overflows = false;
    } cases[] = {
        {"", {}},
        {"ab", {0, 0, 18, 10}},
        {"€€", {0, 0, 20, 10}},
        {"a\xe2\x82?a", {0, 0, 20, 10}},
        {"aaaaa   aa", {0, 0, 50, 20}},
        {"aa-aaaa", {0, 0, 40, 20}},
        {"a\r\n\na", {0, 0, 10, 30}},
        {"aaaaaaa", {0, 0, 50, 20}, true},
        {"a\na\na\na", {0, 0, 10, 40}, true},
    };
    for (const auto& each : cases) {
        const auto text = field(each.text);
        EXPECT_THAT(text->textBounds(), IsNearBox(each.covered)) << each.text;
        EXPECT_EQ(text->overflows(), each.overflows) << each.text;
    }
}

TEST_F(TextTest, TheFormatAndTheBoxShapeTheText) {
    const auto text = field("aaa aaaaaaaaaa");
    // At size 5 the ten letters of the second word are exactly 50 wide; size 6 would need 60.
    text->setAutoScale(true);
    EXPECT_THAT(text->textBounds(), IsNearBox(Rectangle{0, 0, 50, 10}));
    EXPECT_EQ(text->letterSize(), 5) << "made smaller to fit the box";

    // The trailing space is not measured: 20 aligned right in 80 starts at 60, and 10 centred in
    // 30 starts at 10.
    text->setText("aa ");
    text->format().setHorizontalAlign(Align::RIGHT);
    text->format().setVerticalAlign(Align::CENTER);
    text->setWidth(80);
    EXPECT_THAT(text->textBounds(), IsNearBox(Rectangle{60, 10, 20, 10}));

    // Auto scale is still on, but a box that grows both ways leaves no reason to shrink.
    text->format().setSize(60);
    text->setAutoSize(TextAutoSize::BothDirections);
    EXPECT_THAT(text->bounds(), IsNearBox(Rectangle{0, 0, 120, 60}));
    EXPECT_EQ(text->letterSize(), 60);
}

TEST_F(TextTest, AFieldTakesItsFontWhenThatArrives) {
    const auto text = make<TextField>(100, 100, "aa", TextFormat("late", 7));
    // Without the font two letters measure 7 together; with it each is 7 wide, and nothing has to
    // be called on the field.
    EXPECT_NEAR(text->textBounds().width, 7, 1e-4);
    BitmapFont::registerFont("late", read(BLOCK_FONT));
    EXPECT_NEAR(text->textBounds().width, 14, 1e-4);
}

// A description read ahead says what the document says, page included, and is handed out once: the next parse of the
// same text reads it anew.
TEST_F(TextTest, AFontReadAheadIsWhatItsDocumentSaysAndIsTakenOnce) {
    const std::string paged = R"(<font><info face="block" size="10"/><pages><page file="sheets/block.png"/></pages>)" +
                              std::string(BLOCK_FONT).substr(std::string_view(BLOCK_FONT).find("<common"));
    // Flattens a description into a tuple, so that two whole fonts compare with one ==.
    const auto said = [](const BitmapFont::Description& font) {
        std::vector<double> numbers{font.size, font.lineHeight, font.base};
        for (const auto& glyph : font.characters) {
            numbers.insert(numbers.end(), {glyph.id, glyph.width, glyph.height, glyph.xAdvance});
        }
        for (const auto& kerning : font.kernings) {
            numbers.insert(numbers.end(), {kerning.first, kerning.second, kerning.amount});
        }
        return std::tuple(font.face, font.page, numbers);
    };
    const auto read = said(BitmapFont::Description::read(Xml::parse(paged)));
    EXPECT_EQ(std::get<1>(read), "sheets/block.png");
    // Size, line height and base, then four numbers for each of five characters, then three for
    // the one kerning.
    EXPECT_EQ(std::get<2>(read).size(), 3 + 5 * 4 + 3);
    BitmapFont::Description::parseAhead(paged);
    BitmapFont::Description::parseAhead(paged);
    EXPECT_EQ(said(BitmapFont::Description::parse(paged)), read);
    EXPECT_EQ(said(BitmapFont::Description::parse(paged)), read);
    EXPECT_EQ(std::get<1>(said(BitmapFont::Description::parse(BLOCK_FONT))), "");
    EXPECT_THROW(BitmapFont::Description::parseAhead("<font><info"), Error);
    EXPECT_THROW(BitmapFont::Description::parse("<font><info"), Error);
}

TEST_F(TextTest, WhatIsNoFontIsRefused) {
    EXPECT_THROW(read("<font/>"), Error);
    EXPECT_THROW(read(R"(<font><info size="9"/><common lineHeight="9"/></font>)"), Error);
}

} // namespace
} // namespace skyrowan
