/*
 * Keeps a drawing function for each look of a button, so that its textures can be made anew. The
 * button joins recovery once its first textures are handed over and leaves it on disposal. In
 * between, recreate runs the four looks through recreateState and then fits the size, while
 * recreateState alone renews a single look.
 */
#include "game/ui/widgets/ButtonRecreatable.h"

#include "engine/render/Texture.h"
#include "foundation/Log.h"

namespace skyrowan {
namespace {

constexpr auto TAG = "ButtonRecreatable";
/// In the order of `Look`.
constexpr std::array STATE_SETTERS{&Button::setUpState, &Button::setDownState, &Button::setOverState,
                                   &Button::setDisabledState};

} // namespace

void ButtonRecreatable::construct(Ref<Texture> upState, std::string text, Ref<Texture> downState,
                                  Ref<Texture> overState, Ref<Texture> disabledState) {
    Button::construct(std::move(upState), std::move(text), std::move(downState), std::move(overState),
                      std::move(disabledState));
    joinRecovery(this);
}

void ButtonRecreatable::dispose() {
    Button::dispose();
    // Handlers may own copies of what they draw from, so they are let go here.
    _textureHandlers = {};
    leaveRecovery(this);
}

void ButtonRecreatable::setTextureHandler(Look look, TextureHandler handler) {
    _textureHandlers[static_cast<std::size_t>(look)] = std::move(handler);
}

void ButtonRecreatable::recreateState(Look look) {
    // The look's number picks both the handler and the setter, so the two arrays must agree: Over
    // is 2 and leads to setOverState.
    const auto slot = static_cast<std::size_t>(look);
    if (!_textureHandlers[slot]) {
        return Log::error(TAG, "recreateState failed - invalid handler");
    }
    const auto texture = _textureHandlers[slot]();
    if (!texture) {
        return Log::error(TAG, "recreateState failed - invalid texture");
    }
    (this->*STATE_SETTERS[slot])(texture);
    Log::info(TAG, "recreateState success");
}

void ButtonRecreatable::recreate() {
    for (const Look look : {Look::Up, Look::Down, Look::Over, Look::Disabled}) {
        recreateState(look);
    }
    // The label keeps the rectangle that it was given.
    readjustSize(false);
}

} // namespace skyrowan
