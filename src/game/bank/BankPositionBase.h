#pragma once

#include "engine/core/Scope.h"
#include "engine/display/input/TouchEvent.h"
#include "game/bank/BankConfig.h"

#include <optional>
#include <string>

namespace skyrowan {

class Button;
class CurrencyItem;
class DisplayObject;
class DisplayObjectContainer;
class IBoneAnimation;
class ParticleSystem;
class Sprite;

/// One pack in a bank dialog: fills its row's labels from the pack, shows its markers, plays the row's idle and touch
/// animations and particles, and reports touches to the dialog.
class BankPositionBase : public Object {
public:
    static constexpr auto STATE_UP = "up";
    static constexpr auto STATE_OVER = "over";
    static constexpr auto STATE_DOWN = "down";
    static constexpr auto STATE_DISABLED = "disabled";
    static constexpr auto ICON_IDLE_ANIMATION = "AnimBlick";
    static constexpr auto ICON_TOUCH_ANIMATION = "AnimOver";
    static constexpr std::uint32_t DISABLED_TINT = 0x808080;

    /// Called with the pack (or the exchange) and the row index.
    using TouchHandler = Callback<Object*, int>;
    /// Called with whether the row's state is other than "up".
    using StateHandler = Callback<bool>;

    /// The row view may be none; so may the special configuration.
    void construct(CurrencyItem* product, DisplayObjectContainer* view, int index, TouchHandler onTouch,
                   StateHandler onState, BankPositionConfig* config);
    virtual void dispose();

    virtual void activate();
    virtual void deactivate();
    /// Takes the row out of the dialog.
    void remove();
    /// In any state but "over", blinks the icon once and then calls back; without an icon it never calls back.
    void doIconIdleAction(Callback<> onComplete);
    void doButtonIdleAction(bool isOn);
    /// A free row whose video the ads no longer allow turns grey.
    void checkPosition();

    DisplayObjectContainer* view() const { return _view.get(); }
    CurrencyItem* product() const { return _product.get(); }
    std::optional<std::string> currencyKey() const;
    const std::string& state() const { return _state; }
    int index() const { return _index; }

    /// A child by a dotted path from the row view, stopping at the first element without children.
    static DisplayObject* findByPath(DisplayObjectContainer* root, std::string_view path);
    /// The template with the value: a text key, a text with "{0}", or anything else, which shows the bare value.
    static std::string fillTemplate(const std::string& pattern, const Value& value);

protected:
    /// The variant's own refresh, which construction ends with.
    virtual void update();
    virtual void onTriggered();
    virtual void setState(const std::string& state);
    virtual void updateButtons();
    virtual void updateCountLabel();
    /// Gives the price text, which the base shows nowhere.
    virtual void updatePriceString(const std::string& price) { (void)price; }
    virtual void updateBestValueLabel();
    virtual void updateMostPopularLabel();
    virtual void updateBonusLabel();
    virtual void updateFreeSpinsLabel();
    /// The object that the touch handler receives.
    virtual Object* touchedObject() const;
    /// What listens for touches.
    virtual DisplayObject* touchTarget() const;

    DisplayObject* child(std::string_view name) const;
    /// Fills a label from its authored text, remembered in the slot the first time.
    void fillLabel(DisplayObject* label, std::optional<std::string>& pattern, const Value& value) const;
    void setBadge(std::string_view badgeName, std::string_view labelName, std::optional<std::string>& pattern,
                  double value) const;
    void triggerFromTouch();

    Ref<CurrencyItem> _product;
    Ref<DisplayObjectContainer> _view;
    Ref<Button> _buyButton;
    Ref<Button> _freeButton;
    Ref<IBoneAnimation> _icon;
    Ref<BankPositionConfig> _config;
    TouchHandler _onTouch;
    StateHandler _onState;
    Scope _whileActive;
    std::optional<std::string> _countPattern;
    std::optional<std::string> _bonusPattern;
    std::optional<std::string> _pricePattern;
    int _index = 0;
    bool _isFree = false;

private:
    static Ref<Button> inertButton(DisplayObject* element);
    void applySpecialConfig();
    void prepareSpecialElements();
    void startParticles();
    void stopParticles();
    void onTouch(TouchEvent& event);

    Ref<ParticleSystem> _particles;
    Scope _idle;
    std::string _state;
};

} // namespace skyrowan
