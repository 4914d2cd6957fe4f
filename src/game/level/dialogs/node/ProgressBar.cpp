/*
 * Drives a progress bar whose parts are looked up by name in a dialog's view. construct measures
 * the mask first, since the positions of ticks, labels and marker all derive from its extent, and
 * then places everything without animation. Later calls of setProgress store the target at once
 * and let the clock move the mask towards it through the "maskProgress" property. When the fill
 * arrives, onFilled renews the labels and tells the owner.
 */
#include "game/level/dialogs/node/ProgressBar.h"

#include "engine/core/Property.h"
#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "foundation/utils/StringUtils.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/records/TextUIProperties.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>

namespace skyrowan {

void ProgressBarParams::describe(Members<ProgressBarParams>& members) {
    members.field("cropMask", &ProgressBarParams::cropMask);
    members.field("tween1Duration", &ProgressBarParams::tween1Duration);
    members.field("tween1Delay", &ProgressBarParams::tween1Delay);
    members.field("tween1Transition", &ProgressBarParams::tween1Transition);
    members.field("tween2TargetName", &ProgressBarParams::tween2TargetName);
    members.field("tween2Duration", &ProgressBarParams::tween2Duration);
    members.field("tween2Delay", &ProgressBarParams::tween2Delay);
    members.field("tween2Transition", &ProgressBarParams::tween2Transition);
    members.field("tween3TargetName", &ProgressBarParams::tween3TargetName);
}

void ProgressBar::construct(DialogView* view, std::string rootName, std::vector<double> checkpoints, double progress,
                            int maxLevelId) {
    _view = view;
    _rootName = std::move(rootName);
    _checkpoints = std::move(checkpoints);
    _config = make<ProgressBarParams>(Config::getDisplayConfig(CONFIG_NAME));
    // Stored before the labels are made, because their look depends on it.
    _progress = progress;
    _maxLevelId = maxLevelId;
    initMask();
    initCheckpoints();
    initLabels();
    // A value from 0 to 1 equals the stored one, so this call only places the mask and the marker
    // and starts no animation.
    setProgress(progress);
}

void ProgressBar::destroy() {
    // Ends the fill's tween, which would otherwise go on setting the mask and finally call
    // onFilled.
    Clock::main().removeTweens(this);
    _view.reset();
    _rootName.clear();
    _onCompleteUpdateProgress = nullptr;
}

// The clock's tween finds the mask's progress by this name, so it must match the one given to
// animate in setProgress.
const Property* ProgressBar::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&ProgressBar::maskProgress, &ProgressBar::setMaskProgress>("maskProgress")};
    return Property::find(PROPERTIES, name);
}

void ProgressBar::setVisible(bool visible) {
    if (DisplayObject* root = find("")) {
        root->setVisible(visible);
    }
}

DisplayObject* ProgressBar::find(std::string_view name) const {
    // An empty name gives the root itself. After destroy there is no view and the result is null.
    return _view ? _view->getDisplayByName(_rootName + std::string(name)).get() : nullptr;
}

// The fill

void ProgressBar::initMask() {
    _mask = find(MASK_NAME);
    if (_mask) {
        // Taken before the mask is first moved, so it keeps describing the full bar.
        _extent = _mask->bounds();
        // Moves the origin to the top left corner without shifting the picture: x 50 with pivot 20
        // and scale 2 becomes x 10 with pivot 0. moveMask relies on this when it sets x and y as
        // edges.
        _mask->moveTo(_mask->x() - _mask->pivotX() * _mask->scaleX(), _mask->y() - _mask->pivotY() * _mask->scaleY());
        _mask->setPivotX(0);
        _mask->setPivotY(0);
    }
    if (DisplayObject* fill = find(FILL_NAME)) {
        fill->setMask(_mask);
    }
}

void ProgressBar::setProgress(double progress) {
    // NaN has to go first, as clamping would let it through.
    const double target = std::clamp(zeroIfNaN(progress), 0.0, 1.0);
    // Puts the fill at the former target, so a change from 0.4 to 0.7 slides from 0.4.
    setMaskProgress(_progress);
    // An unchanged value ends here: nothing is animated and the completion callback is not called.
    if (std::exchange(_progress, target) == target) {
        return;
    }
    if (_view) {
        _view->stopTweensGroup(TWEENS_GROUP_NAME, true);
        _view->startTweensGroup(TWEENS_GROUP_NAME, {}, true);
    }
    slideShine(target);
    Clock::main()
        .tween(this, _config->tween1Duration, _config->tween1Transition)
        .setDelay(_config->tween1Delay)
        .animate("maskProgress", target)
        .setOnComplete(callback(this, &ProgressBar::onFilled));
}

void ProgressBar::slideShine(double progress) {
    const auto shine = _view && !_config->tween2TargetName.empty()
                           ? _view->getElementByName(_rootName + _config->tween2TargetName)
                           : nullptr;
    if (!shine) {
        return;
    }
    // Starts from the configured place, a share of the view's width, and not from the current x,
    // so repeated calls do not add up. A share of 0.1 in a view of 1000, with a bar of 400 at
    // progress 0.5, gives 100 + 200 = 300.
    const double start = shine->properties()->bounds.value_or(Rectangle{}).x * _view->unscaledWidth();
    Clock::main()
        .tween(shine->display(), _config->tween2Duration, _config->tween2Transition)
        .setDelay(_config->tween2Delay)
        .animate("x", start + (_extent ? _extent->width * progress : 0));
}

void ProgressBar::setMaskProgress(double progress) {
    _maskProgress = progress;
    if (!_extent) {
        return;
    }
    moveMask(progress);
    if (DisplayObject* marker = _config->tween3TargetName.empty() ? nullptr : find(_config->tween3TargetName)) {
        marker->setX(xAt(progress));
    }
}

void ProgressBar::moveMask(double progress) {
    const auto* holder = _config->cropMask ? as<DisplayObjectContainer>(_mask) : nullptr;
    if (auto* picture = holder && holder->numChildren() > 0 ? as<Quad>(holder->getChildAt(0)) : nullptr) {
        // Corners 1 and 3 are the right-hand ones. Their texture coordinate shrinks along with the
        // width, so the picture is cut off and not squeezed.
        picture->setTexCoords(1, progress, 0);
        picture->setTexCoords(3, progress, 1);
        picture->setWidth(_extent->width * progress);
    } else if (_extent->width > _extent->height) {
        // Slides the mask in from the left: with x 100, width 400 and progress 0.25 it stands at
        // -200 and its right edge at 200, a quarter into the bar.
        _mask->setX(xAt(progress - 1));
    } else {
        // A tall or square bar fills from below: with y 50, height 200 and progress 0.25 the
        // mask's top is at 200, which leaves the lowest 50 showing.
        _mask->setY(_extent->y + _extent->height * (1 - progress));
    }
}

void ProgressBar::onFilled() {
    // Labels change their look only now, when the fill has reached its target. Without a last
    // level's number they stay as they were.
    if (_maxLevelId != -1) {
        initLabels();
    }
    _onCompleteUpdateProgress();
}

// Ticks and labels

DisplayObject* ProgressBar::copyAt(std::string_view name, double progress) const {
    // Without an extent xAt has nothing to read, so no copy is made either.
    const DisplayObject* example = _extent ? find(name) : nullptr;
    if (!example) {
        return nullptr;
    }
    const Ref<DisplayObject> copy = DialogUIBuilder::createElementByName(_view, _rootName + std::string(name));
    // The template may be hidden, as addLabel does with the ones it has used.
    copy->setVisible(true);
    copy->setX(xAt(progress));
    example->parent()->addChildAt(copy, example->parent()->getChildIndex(example));
    return copy;
}

void ProgressBar::initCheckpoints() {
    for (const double checkpoint : _checkpoints) {
        for (const char* name : {CHECKPOINT_1_NAME, CHECKPOINT_2_NAME}) {
            DisplayObject* tick = copyAt(name, checkpoint);
            // A tick whose template names a mask is cut by the bar's moving mask, so it shows only
            // where the fill has come.
            if (tick && !_view->getElementByName(_rootName + name)->properties()->maskName.empty()) {
                tick->setMask(_mask);
            }
        }
    }
}

void ProgressBar::initLabels() {
    for (DisplayObject* label : std::exchange(_labels, {})) {
        label->removeFromParent(true);
    }
    if (!addLabel(1, true, _maxLevelId)) {
        return;
    }
    // Walks back from the end, alternating sides. With checkpoints 0.33 and 0.66 and last level
    // 12, the labels are 12 below at 1, 11 above at 0.66 and 10 below at 0.33.
    for (int back = 1; back <= std::ssize(_checkpoints); ++back) {
        addLabel(_checkpoints[_checkpoints.size() - back], back % 2 == 0, _maxLevelId - back);
    }
}

bool ProgressBar::addLabel(double position, bool isLower, int levelId) {
    const std::string name = getExampleName(position, isLower);
    DisplayObject* label = copyAt(name, position);
    if (!label) {
        return false;
    }
    find(name)->setVisible(false);
    _labels.emplace_back(label);
    const auto* parts = as<DisplayObjectContainer>(label);
    if (auto* number = parts ? as<TextField>(parts->getChildByName(LEVEL_LABEL_NAME)) : nullptr) {
        const auto example = _view->getElementByName(fmt::format("{}{}.{}", _rootName, name, LEVEL_LABEL_NAME));
        number->setText(Language::getText(example->properties()->textRecord()->text, Language::levelNumber(levelId)));
        // Numbers of 0 or less are hidden, which covers the default of -1.
        number->setVisible(levelId > 0);
    }
    return true;
}

std::string ProgressBar::getExampleName(double position, bool isLower) const {
    const char* look = CHECKPOINT_BLOB_CURRENT;
    // At progress 0.5 a label at 0.33 is complete, one at 0.5 current and one at 0.66 next. A full
    // bar makes its end label complete too. The current look needs exact equality, so progress and
    // checkpoints must be computed alike.
    if (_progress > position || _progress >= 1) {
        look = CHECKPOINT_BLOB_COMPLETE;
    } else if (_progress < position) {
        look = CHECKPOINT_BLOB_NEXT;
    }
    return StringUtils::replaceFirst(isLower ? CHECKPOINT_BLOB_2_NAME : CHECKPOINT_BLOB_1_NAME, "{0}", look);
}

} // namespace skyrowan
