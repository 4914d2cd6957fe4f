#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace skyrowan {

class Image;
class TutorialStepArrowData;

/// One or two hands that glide back and forth between two cells or points, to show a swap or a touch.
class TutorialArrows : public Object {
public:
    static constexpr auto TEXTURE = "handPointer";

    /// Places the first hand by `arrow` and the second by `arrow2`, each moving; the caller shows them.
    const std::vector<Ref<Image>>& getArrows(const TutorialStepArrowData* arrow, const TutorialStepArrowData* arrow2);
    bool visible() const;
    /// Hiding stops the motion, and showing does not start it again.
    void setVisible(bool visible);
    void remove();

    /// The quarter of the screen that a point lies in, as seen from the middle right of it: 0 to 3.
    static int quarterOf(Point point);

private:
    Ref<Image> makeImage() const;
    void apply(Image& image, const TutorialStepArrowData& arrow) const;
    static std::optional<Point> pointOf(double x, double y, bool isCell);
    static void move(Image& image, Point from, Point to, bool forward);

    std::optional<std::vector<Ref<Image>>> _arrows;
};

} // namespace skyrowan
