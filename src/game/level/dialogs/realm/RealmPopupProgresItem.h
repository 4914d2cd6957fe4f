#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObject;
class TweenPackage;

/// One level of an episode's progress in a dialog: a check when won, its number highlighted when reached, grey else.
class RealmPopupProgresItem : public Object {
public:
    static constexpr auto PROGRESS_STATUS_INACTIVE = "NOT_ACTIVE_STATUS";
    static constexpr auto PROGRESS_STATUS_COMPLETE = "CHECKED_STATUS";
    /// The look of the level reached, not of a level won.
    static constexpr auto PROGRESS_STATUS_CURRENT = "COMPLETED_STATUS";
    static constexpr auto BLUE_BG = "blueBg";
    static constexpr auto GREEN_BG = "greenBg";
    static constexpr auto GREY_BG = "greyBg";
    static constexpr auto CHECK_SIGN = "okGreen";
    static constexpr auto TEXT_FIELD = "levelNumber";
    /// Keys of the configuration.
    static constexpr auto TWEEN_NAME = "tween";
    static constexpr auto STATUS = "status";
    static constexpr auto LEVEL = "lvlNum";

    /// With a configuration, applies it.
    void construct(DisplayObject* view, const Value& config = {});

    /// "tween" names the package that the check plays; "status" and "lvlNum" together set the look.
    void init(const Value& config);
    /// An unknown status takes the inactive look with "0".
    void setStatus(const std::string& status, const std::string& text);

    DisplayObject* view() const { return _view.get(); }

protected:
    /// Does nothing; the check's tween ends here.
    virtual void onTweenComplete() {}

private:
    DisplayObject* setChildVisible(const char* name, bool visible) const;
    /// Hidden without a text.
    void updateTextField(const std::optional<std::string>& text) const;
    void setComplete();
    void setCurrent(const std::string& text);
    void setInactive(const std::string& text);
    void startTween(DisplayObject* target);

    Ref<DisplayObject> _view;
    std::string _tweenName;
    /// Not stopped by the item: the package ends by itself.
    Ref<TweenPackage> _tween;
};

/// Fills the container's placeholders with the first levels of the current server episode.
class RealmProgressItems {
public:
    static constexpr int MAX_ITEMS_COUNT = 5;
    static constexpr auto ITEM_CONTAINER_NAME = "background.itemConteiner";
    static constexpr auto ITEM_CONT_PREFIX = "background.itemConteiner.itemConteiner_";

    RealmProgressItems() = delete;

    /// Nothing without realm data or container.
    static std::vector<Ref<RealmPopupProgresItem>> build(DialogView* view);
};

} // namespace skyrowan
