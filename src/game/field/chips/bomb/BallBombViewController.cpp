/*
 * Draws a colour bomb's blast as pictures that fly from the bomb to its targets.
 * createSpallAnimation picks a texture for one target, has createSpall build the picture at the
 * bomb's centre, starts its flight through playSpallAnimation and puts it on the foreground layer.
 * The flight itself comes from fly, which runs on the field's animation clock and disposes the
 * picture when it lands. Derived controllers reuse createSpall and fly with pictures and curves of
 * their own.
 */
#include "game/field/chips/bomb/BallBombViewController.h"

#include "engine/display/Image.h"
#include "foundation/easing/BezierTween.h"
#include "game/board/Bombs.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/bomb/BallBombConfig.h"
#include "game/field/chips/view/ChipViewConfig.h"
#include "game/field/chips/view/DialogViewLocked.h"
#include "game/field/match/FieldMobile.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/shell/assets/ImageManagerMobile.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

/// Clockwise from the right, from 0 up to a full turn; no offset points up.
double getLineSegmentAngle(Point offset) {
    // atan2 gives angles from -PI to PI, so the negative half is moved up by a full turn; the
    // point straight up, -PI / 2, becomes 3 * PI / 2.
    const double angle = offset == Point{} ? -PI / 2 : std::atan2(offset.y, offset.x);
    return angle < 0 ? angle + 2 * PI : angle;
}

int getColorByAngle(double angle) {
    // Cuts the turn into BALLS_COUNT equal sectors numbered from 1. With a count of 6, the angle
    // PI would give 3 + 1 = 4.
    return toInt32(angle * GameConfig::BALLS_COUNT / (2 * PI)) + 1;
}

std::string spallTextureName(int color) {
    return color > 0 ? fmt::format("PieDrop_{}", color) : "colorBombParticle";
}

} // namespace

void BallBombViewController::showBlast(const BombBlast& /*blast*/, const BombStrikes::Plan& /*plan*/) {
    setBlowState();
}

void BallBombViewController::createSpallAnimation(GameChip* target, bool /*fromBomb*/, bool colored) {
    if (!chip()) {
        return;
    }
    const Point start = centerOf(*chip());
    const Point offset = centerOf(*target) - start;
    // Without a target colour the spark takes its colour from its direction, so sparks going the
    // same way match.
    const int color = colored ? target->colorId() : getColorByAngle(getLineSegmentAngle(offset));
    const auto spall =
        createSpall(ImageManagerMobile::getTexture(spallTextureName(color)), FieldConfig::ofGame()->halfCell(), start);
    playSpallAnimation(spall, start, start + offset);
    addToForeground(spall);
}

void BallBombViewController::playSpallAnimation(Image* spall, Point start, Point end) const {
    const BallBombConfig& config = *BallBombMobile::config();
    const Point offset = end - start;
    const double baseScale = spall->scale();
    // A vertical way divides by zero, which atan turns into a quarter turn; only a zero offset has
    // no slope and needs the check.
    const double slope = offset == Point{} ? 0 : std::atan(offset.y / offset.x);
    // A flight to the right spins from slope - 3 * PI / 2 to slope + 5 * PI / 4, while one to the
    // left makes only three quarters of PI.
    const double flip = offset.x > 0 ? PI : 0;
    spall->setScale(baseScale * config.particleScaleStart);
    spall->setRotation(slope - PI / 2 - flip);
    fly(spall, end, Bombs::rhythm().flight, Transitions::LINEAR, config.curve)
        .scaleTo(baseScale * config.particleScaleEnd)
        .animate("rotation", slope + PI / 4 + flip);
}

void BallBombViewController::addToForeground(Image* spall) const {
    Sprite& layer = *context().level().field->layerForeground;
    const int bombIndex = view() ? layer.getChildIndex(view()) : -1;
    // Next to a bomb at index 5 the spark goes in at 4, below it; when the bomb is not on this
    // layer the spark goes on top.
    layer.addChildAt(spall, bombIndex < 0 ? layer.numChildren() : std::max(0, bombIndex - 1));
}

Point BallBombViewController::centerOf(const GameChip& chip) {
    // Not from the chip's bounds, which swell with a bomb's own lightning.
    return Point{chip.x(), chip.y()} + FieldConfig::ofGame()->halfCell();
}

Ref<Image> BallBombViewController::createSpall(Ref<Texture> texture, Point size, Point center) {
    const auto spall = make<Image>(texture);
    spall->alignPivot();
    spall->setSize(size.x, size.y);
    spall->setTouchable(false);
    spall->moveTo(center.x, center.y);
    return spall;
}

Tween& BallBombViewController::fly(Image* spall, Point end, double seconds, const std::string& ease,
                                   std::vector<double> curve, bool isAbsolute) {
    Ref<Tween> tween;
    // One bend takes at least two numbers, x and y, so a shorter curve counts as none.
    if (curve.size() < 2) {
        tween = make<Tween>(spall, seconds, ease);
    } else {
        tween = &make<BezierTween>(spall, seconds, ease)
                     ->setBezierVector(std::move(curve))
                     .setUseAbsoluteCoords(isAbsolute);
    }
    context().level().field->animationClock().add(tween);
    return tween->moveTo(end.x, end.y).setOnComplete(callback(spall, [spall] { spall->removeFromParent(true); }));
}

} // namespace skyrowan
