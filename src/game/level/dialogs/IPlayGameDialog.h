#pragma once

namespace skyrowan {

/// A dialog that leads into a level, as the tutorial sees it.
class IPlayGameDialog {
public:
    virtual ~IPlayGameDialog() = default;

    virtual bool isPlayButtonPressed() const = 0;
    /// The back key stops closing the dialog too.
    virtual void hideCloseButton() = 0;
};

} // namespace skyrowan
