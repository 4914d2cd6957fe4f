#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <string>

namespace skyrowan {

class BoosterAnimConfig;
class BoosterMobile;
class DialogView;
class LayoutBlock;

/// Presents the use of a booster on a cell: a personage who performs it, what flies to the cell, and a view there.
/// It only shows; the booster applies itself.
class BoosterAnimationController : public Object {
public:
    /// Takes the screen's block "externalPersonage"; without it the views are built but never shown.
    void init();
    void activate();
    void deactivate();
    void dispose();

private:
    struct Use {
        Ref<BoosterAnimConfig> config;
        std::optional<GridPoint> cell;
        std::string skin;
        std::optional<Point> position;
    };

    void onBoosterUsed(BoosterMobile* booster);
    std::optional<Point> boosterPosition(const BoosterMobile& booster, const BoosterAnimConfig& config) const;
    void startPersonageAnim(const Use& use);
    std::string personageViewName(const Use& use) const;
    void replacePersonage(double seconds) const;
    void startSingleAnimation(const Use& use, DialogView* personage);
    void startBoosterFlyAnimation(const Use& use, std::optional<Point> start);
    void startBoosterAnim(const Use& use);
    Ref<DialogView> getView(const std::string& name, std::optional<double> lifetime) const;
    /// The view at the target, built as the others.
    Ref<DialogView> getBoosterView(const std::string& name, double lifetime) const { return getView(name, lifetime); }

    Ref<LayoutBlock> _container;
    Scope _listener;
};

} // namespace skyrowan
