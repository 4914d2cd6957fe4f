#pragma once

#include <vector>

namespace skyrowan {

/// The measures of the map that is on the screen; all are empty or 0 while none is.
class ShownMap {
public:
    ShownMap() = delete;

    static double backgroundWidth();
    /// The tops of the episodes within the built window, from the last episode down, and then the map's bottom.
    static std::vector<double> episodeTops();
};

} // namespace skyrowan
