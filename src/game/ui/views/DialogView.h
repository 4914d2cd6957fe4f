#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/views/ILayoutEditor.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/ViewTweensHelper.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Button;
class FrameClip;
class Image;
class TextField;

/// A display tree built from a view configuration, whose elements are found by their dotted paths.
///
///     const auto view = make<DialogView>(DialogView::configOf("AlertMobile"));
///     view->updateElementText("background.title", levelId);
class DialogView : public Sprite {
public:
    using ConfigLookup = Value (*)(std::string_view name);

    static constexpr std::string_view CONFIG_NAME_PROPERTY = "name";
    static constexpr std::string_view ID_PROPERTY = "id";
    static constexpr std::string_view WIDTH_PROPERTY = "width";
    static constexpr std::string_view HEIGHT_PROPERTY = "height";
    static constexpr std::string_view SHARE_BOUNDS_KEY_PROPERTY = "shareBoundsKey";
    static constexpr std::string_view IGNORE_REAL_BOUNDS_PROPERTY = "ignoreRealBounds";
    static constexpr std::string_view SKIP_BACK_BUTTON_ACTION_PROPERTY = "skipBackButtonAction";
    static constexpr std::string_view FORCE_REINIT_PROPERTY = "forceReinit";
    static constexpr std::string_view SHOW_BOUNDS_PROPERTY = "showBounds";
    static constexpr std::string_view ELEMENTS_PROPERTY = "elements";
    static constexpr std::string_view DISABLE_ANIMATIONS_PROPERTY = "disableAnimations";
    static constexpr std::string_view TWEEN_PROPERTY = "tween";
    static constexpr std::string_view ELEMENTS_TWEENS_PROPERTY = "elementsTweens";
    static constexpr std::string_view PORTRAIT_ORIENTATION_PREFIX = "_portrait";

    /// The variant of the name for the orientation and the screen's aspect, or the name itself. The lookup is the
    /// popups family's by default.
    static std::string getCorrectConfigName(std::string_view name, bool isLandscape, ConfigLookup lookup = nullptr);
    static std::string getConfigNameBase(std::string_view name);
    /// The popups entry of the name's variant for the screen as it is now; absent when there is none.
    static Value configOf(std::string_view name);
    /// The popups entries whose elements a view has bound into records so far.
    static std::vector<std::string> namesWithRecords();
    /// Binds the elements of these popups entries now, as the first view of each would; a process that is copied for
    /// many short games does so once instead of in every copy. Names without such an entry are passed over.
    static void bindRecordsOf(const std::vector<std::string>& names);

    void construct(const Value& config = {}, const std::optional<std::string>& id = {});
    /// Builds the view anew; children that others have added stay. Without an id it takes the configuration's.
    virtual void initialize(const Value& config, const std::optional<std::string>& id = {});
    void dispose() override;
    /// None unless the configuration has a "name".
    Ref<DialogView> clone(const std::string& id = "") const;

    /// The key under which `DialogViewSharingController` finds it; empty for none.
    const std::string& id() const { return _id; }
    const std::string& configName() const { return _configName; }
    bool forceReinit() const { return _forceReinit; }
    bool ignoreRealBounds() const { return _ignoreRealBounds; }
    bool skipBackButtonAction() const { return _skipBackButtonAction; }
    void setSkipBackButtonAction(bool skip) { _skipBackButtonAction = skip; }

    /// The configured size times the scale; without one, the content's.
    double width() const override;
    double height() const override;
    double unscaledWidth() const;
    double unscaledHeight() const;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void alignPivot(std::string_view horizontal = Align::CENTER, std::string_view vertical = Align::CENTER) override;
    const std::string& hAlign() const { return _hAlign; }
    const std::string& vAlign() const { return _vAlign; }
    /// The middle of the rectangle that is published under the key, in this view's space.
    Point getTargetPoint(const std::string& boundsKey) const;

    // A lookup gives none for a path that is unknown or an element of another kind.
    const ElementMap& elements() const { return _elements; }
    Ref<UIElement> getElementByName(std::string_view path) const;
    Ref<DisplayObject> getDisplayByName(std::string_view path) const;
    Ref<Sprite> getSpriteByName(std::string_view path) const;
    /// The picture inside an image element.
    Ref<Image> getImageByName(std::string_view path) const;
    Ref<FrameClip> getFrameClipByName(std::string_view path) const;
    Ref<Button> getButtonByName(std::string_view path) const;
    Ref<TextField> getTextFieldByName(std::string_view path) const;
    Ref<IBoneAnimation> getAnimationByName(std::string_view path) const;
    Ref<IParticleAnimation> getParticleByName(std::string_view path) const;
    /// The path of the element that is, or holds, the object; empty for none.
    std::string getNameByElement(const DisplayObject* object) const;
    /// A developer's layout editor over the view, which the view's disposal takes off it; none in the game.
    const Ref<ILayoutEditor>& layoutEditor() const { return _layoutEditor; }
    void setLayoutEditor(Ref<ILayoutEditor> editor) { _layoutEditor = std::move(editor); }

    /// Both skip an element that the view lacks.
    void setElementVisible(std::string_view path, bool visible) const;
    void setElementText(std::string_view path, std::string text) const;
    /// Fills the "{0}", "{1}"… of the element's configured text.
    void updateElementText(std::string_view path, const auto&... values) { fillElementText(path, {Value(values)...}); }
    void fillElementText(std::string_view path, const ValueList& values);
    /// Applies the elements' "maskName".
    void updateMasks();
    /// Spreads the visible members of each "alignGroup".
    void updateAlignGroup();
    void updateFlatten() {}
    void drawDebugCanvas() {}

    /// Files the configured tweens afresh, from where the elements stand now.
    void initalizeTweens();
    /// Starts those that play with the view, and listens for the events of the others.
    void activateTweens();
    void removeTweens();
    /// See `ViewTweensHelper`. A view without tweens calls back at once.
    double startTweensGroup(std::string_view group, const GroupCallback& onComplete = {}, bool restart = false);
    void stopTweensGroup(std::string_view group = {}, bool reset = false);
    /// For the target, or else for the element of that path.
    void addTween(const UIElementTweens* list, DisplayObject* target, std::string_view path = {});

    /// Plays what the animation elements play when the view is shown.
    void checkAnimations();
    /// Those whose path begins with the prefix.
    void stopAnimations(std::string_view prefix = {});
    void playAnimations(std::string_view prefix = {});
    bool isSleeping() const { return _isSleeping; }
    /// Stops the animations that play, until `awake`.
    void sleep();
    void awake();

protected:
    /// What a configured width or height of 1 stands for.
    virtual int baseSize() const;
    void resetSleepingElements();

    std::string _id;
    std::vector<std::string> _sleepingElementsNames;

private:
    void readSizeAndFlags(const Value& config);
    void shareBounds(const std::string& key);
    void buildElements(const Value& config);
    void removeElements();
    void spread(const UIAlignGroupProperties& group);
    DisplayObject* firstChildOf(std::string_view path) const;

    double _width = 0;
    double _height = 0;
    ElementMap _elements;
    std::string _configName;
    std::string _shareBoundsKey;
    bool _ignoreRealBounds = false;
    bool _skipBackButtonAction = false;
    bool _forceReinit = false;
    bool _isSleeping = false;
    std::string _hAlign = Align::LEFT;
    std::string _vAlign = Align::TOP;
    Ref<ViewTweensHelper> _tweensHelper;
    Ref<UIElementTweens> _tween;
    Value _elementsTweens;
    Ref<ILayoutEditor> _layoutEditor;
};

} // namespace skyrowan
