#pragma once

#include "engine/core/Scope.h"
#include "game/board/BombStrikes.h"
#include "game/board/Bombs.h"
#include "game/board/Pairings.h"
#include "game/field/model/BallMobile.h"

namespace skyrowan {

class BallBombConfig;
class BallBombViewController;
struct BombBlast;

/// The colour bomb: it clears a colour, converts it into special chips, or with another bomb hits the whole field.
class BallBombMobile : public BallMobile {
public:
    static constexpr auto CLASS = ClassName{"gameLogic.gameObjects.balls.mobile::BallBombMobile"};

    static const Ref<BallBombConfig>& config();

    /// The colour is ignored. The view's name defaults to the class's.
    void construct(int colorId = 0, std::string_view viewName = {});
    void destroy() override;

    Pairing checkCombination(BallMobile* partner) override;
    /// Its own blow, which the board does (`Bombs::blowOnBoard`): the first hit only arms it.
    void blow() override;
    /// What the board's own blow of the bomb asks of its view.
    std::shared_ptr<BombHands> ownHands();
    void remove() override;

    void replaceSprite(Ref<DisplayObject> view) override;
    Ref<Texture> texture() const override;
    void startMoveHandler() override;
    void playEndFalling() override;

    /// It is not one of the two chips that the player swapped, so it spends no move.
    bool fromBooster() const { return _bomb.fromBooster; }
    void setFromBooster(bool value) { _bomb.fromBooster = value; }
    /// The colour of the chip whose blast armed it, which it will spare if it can.
    void setBlowerColor(int color) { _bomb.blowerColor = color; }

private:
    /// What the board asks of the view as its blast sets off its strikes and they reach their targets.
    class BlastHands;
    /// What the board's own blow of the bomb, and its pairing with a partner, ask of the views.
    class Hands;

    void createViewController(std::string_view viewName);
    BallBombViewController* viewController() const;
    void playJump(const std::string& onceName, const std::string& loopName);

    void onGameInitialized();
    void retryBlow();

    Scope _scope;
    /// What the board holds of it beside its record.
    Bombs::Bomb _bomb;
    bool _isJumping = false;
};

} // namespace skyrowan
