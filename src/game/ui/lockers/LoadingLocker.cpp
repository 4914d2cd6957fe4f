/*
 * Covers the stage with a tinted mask, an animation and a text that only a splash shows. The mask
 * and text are built once in init(), while the animation waits for the first activation; it starts
 * at once when it is ready, or from onAnimationReady() during a splash. Layers follow the order of
 * adding: the base's splash picture, the mask, the text, then the animation. The text and
 * animation are left out when their configuration is absent.
 */
#include "game/ui/lockers/LoadingLocker.h"

#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/TextFieldHelper.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogManagerConfig.h"

namespace skyrowan {

void LoadingLocker::init() {
    LoadingLockerBasic::init();
    const DialogManagerMaskParams& look = *DialogManager::config().maskParams;
    _shade = make<Quad>(DisplayManager::stageWidth(), DisplayManager::stageHeight(), look.color);
    _shade->setAlpha(look.alpha);
    addChild(_shade);
    initText();
}

void LoadingLocker::initText() {
    const auto description = LayoutHelper::getBlockDescription(TEXT_FIELD_NAME);
    // With no layout there is no text and the block stays null, which is why activate() checks it.
    if (!description) {
        return;
    }
    _textFieldLayoutBlock = LayoutHelper::createScreenRelativeBlock(description);
    addChild(_textFieldLayoutBlock);
    const auto field =
        TextFieldHelper::createTF(_textFieldLayoutBlock->width(), _textFieldLayoutBlock->height(), TEXT_FIELD_NAME);
    field->setText(Language::hasText(TEXT_LOCALE_TAG) ? Language::getText(TEXT_LOCALE_TAG) : "");
    _textFieldLayoutBlock->addElement(field);
    _textFieldLayoutBlock->alignElement("center", "top", true);
}

void LoadingLocker::initAnimation() {
    const auto description = LayoutHelper::getBlockDescription(ANIMATION_NAME);
    const Value entry = Config::getAnimationConfig(ANIMATION_NAME);
    if (!description || !entry) {
        return;
    }
    // A second activation before loading ends finds the objects already built and only calls
    // init() again.
    if (!_animation) {
        _animationLayoutBlock = LayoutHelper::createScreenRelativeBlock(description);
        addChild(_animationLayoutBlock);
        _animation = AnimationCreateHelper::createAnimation(entry);
        _animation->setCurrentAnimationName(entry["animationName"].toString());
        _animationLayoutBlock->addElement(_animation->view(), true);
        _animationLayoutBlock->alignElement("center", "center", true);
    }
    _animation->init(callback(this, &LoadingLocker::onAnimationReady));
}

void LoadingLocker::onAnimationReady() {
    constexpr int SPLASH_PLAYS = 999;
    // The element was placed before loading ended, so the block is told to update it now.
    _animationLayoutBlock->updateElement();
    // The splash may have been hidden while the animation loaded, and then nothing should start
    // playing.
    if (isSplashShown()) {
        _animation->playAnimation(_animation->currentAnimationName(), SPLASH_PLAYS);
    }
}

void LoadingLocker::activate(bool isSplash, DisplayObjectContainer* background, DisplayObjectContainer* alternate) {
    // The base runs first so that isSplashShown() already answers for this activation when the
    // ready callback asks.
    LoadingLockerBasic::activate(isSplash, background, alternate);
    if (_animation && _animation->isReady()) {
        _animation->playAnimation(_animation->currentAnimationName());
    } else {
        if (_animation) {
            _animation->gotoAndStop(_animation->currentAnimationName());
        }
        initAnimation();
    }
    if (_textFieldLayoutBlock) {
        _textFieldLayoutBlock->setVisible(isSplash);
    }
}

void LoadingLocker::disable() {
    // This has to precede the base call, which hides the splash container and so makes
    // isSplashShown() false.
    if (isSplashShown() && _animation) {
        _animation->gotoAndStop(_animation->currentAnimationName());
    }
    LoadingLockerBasic::disable();
}

void LoadingLocker::updateView() {
    _shade->setSize(DisplayManager::stageWidth(), DisplayManager::stageHeight());
    LayoutHelper::updateBlockDescription(_textFieldLayoutBlock, LayoutHelper::getBlockDescription(TEXT_FIELD_NAME));
    LayoutHelper::updateBlockDescription(_animationLayoutBlock, LayoutHelper::getBlockDescription(ANIMATION_NAME));
    LoadingLockerBasic::updateView();
}

} // namespace skyrowan
