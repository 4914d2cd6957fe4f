#pragma once

#include "engine/core/Object.h"
#include "game/records/levelfiles/Grid.h"

#include <string>
#include <vector>

namespace skyrowan {

class DialogView;

/// The looks of the conveyors, from the animation entry "TransporterFactory".
struct TransporterConfig {
    bool enterRotate = false;
    bool exitRotate = false;
    bool sortFromFirst = false;
    std::string enterTexture;
    std::string exitTexture;
    std::string lineTexture;
    /// Counter-clockwise and clockwise turns.
    std::string turn1Texture;
    std::string turn2Texture;
};

/// Chooses and turns the segment view of each cell of a conveyor line.
class TransporterFactory : public Object {
public:
    static constexpr auto CONFIG_NAME = "TransporterFactory";

    // Display rotations, clockwise, of a segment that points that way.
    static constexpr double UP = 0;
    static constexpr double RIGHT = 1.5707963267948966;
    static constexpr double DOWN = 3.141592653589793;
    static constexpr double LEFT = 4.71238898038469;

    /// From one grid point to the next; rows count from the bottom.
    static double direction(GridPoint from, GridPoint to);
    /// Within one column and one row of each other, the same cell included.
    static bool isLooped(const std::vector<GridPoint>& parts);

    void construct();

    /// None where the configuration gives no view.
    Ref<DialogView> getView(const std::vector<GridPoint>& parts, std::size_t index) const;
    bool sortFromFirst() const { return _config.sortFromFirst; }

private:
    Ref<DialogView> partView(GridPoint previous, GridPoint current, GridPoint next) const;
    Ref<DialogView> enterView(GridPoint current, GridPoint next) const;
    Ref<DialogView> exitView(GridPoint previous, GridPoint current) const;
    static Ref<DialogView> build(const std::string& name, std::optional<double> rotation);

    TransporterConfig _config;
};

} // namespace skyrowan
