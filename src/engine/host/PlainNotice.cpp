#include "engine/host/PlainNotice.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"

namespace skyrowan {
namespace {

constexpr std::uint32_t BACKGROUND = 0x1b2433;
constexpr std::uint32_t LETTERS = 0xf4efe4;
constexpr double MARGIN = 0.08;
/// Letters of the carried font, which is only five pixels high, scaled so that a line of about twenty fits the
/// width; a long sentence is made smaller until it fits.
constexpr double LETTERS_ACROSS = 16;

} // namespace

Ref<DisplayObject> makePlainNotice(const std::string& sentence, double width, double height) {
    const auto screen = make<Sprite>();
    screen->addChild(make<Quad>(width, height, BACKGROUND));
    const double inner = width * (1 - 2 * MARGIN);
    TextFormat format(BitmapFont::BUILT_IN, inner / LETTERS_ACROSS, LETTERS);
    const auto text = make<TextField>(inner, height * (1 - 2 * MARGIN), sentence, format);
    text->setAutoScale(true);
    text->moveTo(width * MARGIN, height * MARGIN);
    screen->addChild(text);
    return screen;
}

} // namespace skyrowan
