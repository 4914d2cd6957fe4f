#pragma once

namespace skyrowan {

/// The result dialog of a won level, as the tutorial sees it.
class ICompleteWindow {
public:
    virtual ~ICompleteWindow() = default;

    /// Makes closing act as the next-level button.
    virtual void setForceShowNextLevel(bool force) = 0;
};

} // namespace skyrowan
