#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Asks the web page that hosts the game to show its like box while the dialog stands; a phone has no such page.
class LikeUsMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::LikeUsMobile"};

    void prepareToShow(Handler readyHandler, Handler hideHandler, const Value& params = {}) override;
    void activate() override;
    void hide() override;

protected:
    /// The buttons that close the dialog, and what "likeUs" is given.
    virtual std::vector<std::string> closingButtons() const;
    virtual ValueList likeUsArguments() const { return {}; }
};

/// The like box of a page of the game's maker; its game type names its view.
class LikeUsExternalGame : public LikeUsMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::LikeUsExternalGame"};
    static constexpr auto DEFAULT_GAME_TYPE = "LikeUsLumenFold";

    void construct(const std::string& gameType = DEFAULT_GAME_TYPE);

protected:
    std::vector<std::string> closingButtons() const override { return {"interactiveLayer.buttonClose"}; }
    ValueList likeUsArguments() const override { return {"lf-like"}; }
};

} // namespace skyrowan
