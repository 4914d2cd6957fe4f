#pragma once

#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class BaseGamePersonage;

/// Holds one of the level's characters, to which it lends the animation element of its view.
class PersonagePanel : public PanelController {
public:
    /// Makes the personage at once if the panel is allowed in the current level.
    void construct(std::string name = {});

    BaseGamePersonage* personage() const { return _personage; }
    bool isPanelAllowed() const override { return false; }

    void initViewElements() override { updateExternalPersonageView(); }
    void update() override;
    void activate() override;
    void deactivate() override;
    void destroy() override;

protected:
    void onViewTouch(TouchEvent&) override {}
    virtual void initPersonage() {}
    std::string getExternalPersonageViewName() const;
    void updateExternalPersonageView();

    Ref<BaseGamePersonage> _personage;
};

/// The heroine, in every level.
class MainPersonagePanel : public PersonagePanel {
public:
    bool isPanelAllowed() const override { return true; }

protected:
    void initPersonage() override;
};

/// Her companion, in levels without a boss in which a booster can be used.
class SecondaryPersonagePanel : public PersonagePanel {
public:
    bool isPanelAllowed() const override;
    void update() override {}

protected:
    void initPersonage() override;
};

/// The boss with its health bar.
class BossPersonagePanel : public PersonagePanel {
public:
    bool isPanelAllowed() const override;
    void initViewElements() override;
    /// Keeps the boss's health.
    void updateOrientation(bool isLandscape) override;
    /// Fills it up, as for a restart.
    void update() override;

protected:
    void initPersonage() override;
};

} // namespace skyrowan
