/*
 * Fills the stage with 20,000 small images that share one texture and measures four seconds of
 * their motion. The swarm creates them all while it is constructed; from then on its frame
 * listener moves and turns each by its own velocity and spin, scaled by the seconds passed.
 */
#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "playtest/bench/Scenes.h"

namespace skyrowan {
namespace {

constexpr int SPRITE_COUNT = 20'000;
constexpr int SPRITE_SIDE = 4;
constexpr double TOP_SPEED = 120;
constexpr double TOP_SPIN = 6;
constexpr double WARM_UP_SECONDS = 0.25;
constexpr double MEASURED_SECONDS = 4;

/// Moves along one axis, turning back at its ends.
double bounce(double position, double& speed, double seconds, double limit) {
    // The speed's sign counts too, so a sprite still outside after turning back keeps heading
    // inward instead of flipping every frame. At position -1 with speed -60, the speed becomes 60
    // and a step of 0.1 seconds gives 5.
    if ((position < 0 && speed < 0) || (position > limit && speed > 0)) {
        speed = -speed;
    }
    return position + speed * seconds;
}

/// Sprites that bounce about the screen.
class Swarm : public Sprite {
public:
    void construct(Point area) {
        Sprite::construct();
        _area = area;
        const auto texture = Texture::fromBitmap(Bitmap::filled(SPRITE_SIDE, SPRITE_SIDE, 0xffc83c, 0.8));
        for (int count = 0; count < SPRITE_COUNT; ++count) {
            addSprite(texture);
        }
        addEventListener(ENTER_FRAME, callback(this, &Swarm::advance));
    }

private:
    struct Flight {
        Ref<Image> image;
        Point velocity;
        double spin = 0;
    };

    void addSprite(const Ref<Texture>& texture) {
        const auto image = make<Image>(texture);
        image->alignPivot();
        image->setX(ShowChance::between(0, _area.x));
        image->setY(ShowChance::between(0, _area.y));
        addChild(image);
        const Point velocity{ShowChance::between(-TOP_SPEED, TOP_SPEED), ShowChance::between(-TOP_SPEED, TOP_SPEED)};
        _flights.push_back({image, velocity, ShowChance::between(-TOP_SPIN, TOP_SPIN)});
    }

    void advance(double seconds) {
        for (auto& [image, velocity, spin] : _flights) {
            // The velocity is bound by reference, so a reversal made in `bounce` lasts into the
            // next frames.
            image->setX(bounce(image->x(), velocity.x, seconds, _area.x));
            image->setY(bounce(image->y(), velocity.y, seconds, _area.y));
            image->setRotation(image->rotation() + spin * seconds);
        }
    }

    Point _area;
    std::vector<Flight> _flights;
};

} // namespace

void playSpritesScene(FrameMeter& meter) {
    meter.startStage();
    meter.root().addChild(make<Swarm>(Point{meter.stage().stageWidth(), meter.stage().stageHeight()}));
    // Building the swarm and its first frames fall before the measured span.
    meter.wait(WARM_UP_SECONDS);
    meter.startMeasuring();
    meter.wait(MEASURED_SECONDS);
}

} // namespace skyrowan
