#pragma once

#include "game/field/chips/BallIngradientMobile.h"

namespace skyrowan {

class IBoneAnimation;

/// A puzzle drop: a drop that carries one piece of the level's puzzle picture and counts for "tpd".
class BallPuzzleDrop : public BallIngradientMobile {
public:
    static constexpr std::string_view GOAL_KEY = "tpd";
    static constexpr std::string_view GLOW_NAME = "BallPuzzleDropGlow";
    static constexpr std::string_view CLIP_PREFIX = "ballPuzzleDrop";

    /// Pieces of the level's picture; -1 while not known. A positive count tells the waiting pieces.
    static int componentsCount();
    static void setComponentsCount(int count);

    void construct(int id, bool fromChild = false);
    void destroy() override;

    std::string blower() const override { return type(); }
    Ref<Texture> texture() const override;
    Ref<DisplayObject> compositeView() override { return nullptr; }

protected:
    void init() override;
    void onCompleteRemove(DisplayObject* copy) override;

private:
    void createGlowAnimation();
    void onGlowReady(IBoneAnimation* glow);
    void createPieceImage();
    void onGlowDecoration(DisplayObject* decoration);

    Ref<IBoneAnimation> _glowAnimation;
    Ref<Sprite> _decorationLayer;
    Ref<DisplayObject> _piece;
};

} // namespace skyrowan
