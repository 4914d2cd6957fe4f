/*
 * Declares the recycled entry of the helpers' list together with the settings that its entries
 * share. The owner of the list passes the settings to updateConfig, the list hands each entry an
 * item through update, and the private draw methods then bring the parts in line with that item.
 * The references to the parts are taken once in construct and may be null.
 */
#pragma once

#include "engine/display/Sprite.h"
#include "foundation/records/Record.h"
#include "game/ui/widgets/scroll/ScrollItemView.h"

#include <map>
#include <string>

namespace skyrowan {

class ColorMatrixFilter;
class DisplayObjectContainer;
class HelperScrollItemData;
class IBoneAnimation;
class Image;
class TextField;

/// What every entry of the helpers' list shows, by helper id: the figure's skeleton and the skill icons.
class HelperScrollItemViewConfig : public Record<HelperScrollItemViewConfig> {
public:
    static void describe(Members<HelperScrollItemViewConfig>& members) {
        members.field("iconsActive", &HelperScrollItemViewConfig::iconsActive);
        members.field("iconsInactive", &HelperScrollItemViewConfig::iconsInactive);
        members.field("skeletons", &HelperScrollItemViewConfig::skeletons);
        members.field("animActive", &HelperScrollItemViewConfig::animActive);
        members.field("animInactive", &HelperScrollItemViewConfig::animInactive);
    }

    // The maps are keyed by the helper id in decimal. The icon maps hold texture names, and
    // whether the helper is unlocked decides which of the two is read.
    std::map<std::string, std::string> iconsActive;
    std::map<std::string, std::string> iconsInactive;
    std::map<std::string, std::string> skeletons;
    std::string animActive;
    std::string animInactive;
};

/// One recycled entry of the helpers' list: figure, picture, level marks, upgrade steps, skill and unlock hint.
class HelperScrollItemView : public ScrollItemViewOf<HelperScrollItemData, Sprite> {
public:
    // HelpersSidePanel hands this and MAX_LEVEL to the items as limits; a helper counts as fully
    // upgraded only when it reaches both.
    static constexpr int MAX_SKILL = 4;
    // Also the length of one round of upgrade steps, as drawProgress shows the level modulo this
    // number.
    static constexpr int MAX_LEVEL = 5;
    static constexpr int LEVEL_MARKS = 3;
    static constexpr int PROGRESS_MARKS = 6;

    static void updateConfig(const Value& settings);

    /// The entry must be a sprite.
    void construct(DisplayObject* display);

    void update(IScrollItem* item) override;

private:
    static const Ref<ColorMatrixFilter>& greyFilter();

    DisplayObject* at(std::string_view path) const;
    void drawFigure();
    void drawPicture();
    void drawLevels();
    void drawProgress();
    void drawSkill();
    void drawHint();
    void drawChoice();
    void onTouch(TouchEvent& event) override;

    // True while the bound item has a record; only then may the draw methods read it.
    bool _valid = false;
    // The picture made for the present helper, replaced on each valid draw and null when its
    // texture is not found.
    Ref<Image> _picture;
    Ref<DisplayObjectContainer> _pictureContainer;
    Ref<DisplayObject> _figureBlock;
    Ref<IBoneAnimation> _figure;
    Ref<DisplayObject> _progress;
    Ref<DisplayObject> _levels;
    Ref<DisplayObject> _skill;
    Ref<TextField> _skillText;
    std::string _skillTemplate;
    Ref<DisplayObject> _hint;
    Ref<TextField> _hintText;
    std::string _hintTemplate;
};

} // namespace skyrowan
