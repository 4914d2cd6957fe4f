#pragma once

#include "engine/display/Button.h"
#include "game/ui/widgets/Recreatable.h"

#include <array>
#include <functional>

namespace skyrowan {

/// A button that knows how to draw its states again; the base of every button of a view.
class ButtonRecreatable : public Button, public Recreatable {
public:
    enum class Look { Up, Down, Over, Disabled };
    using TextureHandler = std::function<Ref<Texture>()>;

    void construct(Ref<Texture> upState, std::string text = {}, Ref<Texture> downState = {},
                   Ref<Texture> overState = {}, Ref<Texture> disabledState = {});
    void dispose() override;

    void setGetUpTextureHandler(TextureHandler handler) { setTextureHandler(Look::Up, std::move(handler)); }
    void setGetDownTextureHandler(TextureHandler handler) { setTextureHandler(Look::Down, std::move(handler)); }
    void setGetOverTextureHandler(TextureHandler handler) { setTextureHandler(Look::Over, std::move(handler)); }
    void setGetDisableTextureHandler(TextureHandler handler) { setTextureHandler(Look::Disabled, std::move(handler)); }
    /// Keeps the old texture when there is no handler, or it gives none.
    void recreateState(Look look);
    void recreate() override;
    void recreateListeners() { joinRecovery(this); }

private:
    void setTextureHandler(Look look, TextureHandler handler);

    std::array<TextureHandler, 4> _textureHandlers;
};

} // namespace skyrowan
