/*
 * Paints a row of numbered pictures, each paired with an arrow, from a single integer. An accepted
 * init supplies the pictures and the particles, setLevel repaints the whole row however often it
 * is called, and dispose lets go of them. Until init is accepted the lists are empty, so setLevel
 * loops zero times and showLvlUp does nothing.
 */
#include "game/farm/dialogs/ProgressBarController.h"

#include "engine/display/Image.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/shell/DisplayManager.h"

#include <string>

namespace skyrowan {

namespace {

void showWith(Image& segment, const std::string& textureName) {
    // When the texture is missing, the segment is still shown, with the picture it had before.
    if (const Ref<Texture> texture = DisplayManager::getTexture(textureName)) {
        segment.setTexture(texture);
    }
    segment.setVisible(true);
}

} // namespace

void ProgressBarController::init(std::vector<Ref<Image>> segments, std::vector<Ref<Image>> arrows,
                                 IParticleAnimation* particles) {
    if (segments.empty() || arrows.empty() || !particles) {
        return;
    }
    _segments = std::move(segments);
    _arrows = std::move(arrows);
    _particles = particles;
}

void ProgressBarController::setLevel(int value) {
    for (std::size_t i = 0; i < _segments.size() && i < _arrows.size(); ++i) {
        Image& segment = *_segments[i];
        Image& arrow = *_arrows[i];
        segment.setVisible(false);
        arrow.setVisible(false);
        const int index = static_cast<int>(i);
        const std::string number = std::to_string(index + 1);
        // A value of 2 gives the first two segments the reached textures 1 and 2, the third the
        // current texture 3 with its arrow, and hides the rest. A value equal to the number of
        // segments or above leaves no arrow, a negative one hides the row.
        if (value > index) {
            showWith(segment, REACHED_TEXTURE + number);
        } else if (value == index) {
            showWith(segment, CURRENT_TEXTURE + number);
            arrow.setVisible(true);
        }
    }
}

void ProgressBarController::showLvlUp() {
    if (_particles) {
        _particles->play();
    }
}

void ProgressBarController::dispose() {
    _segments.clear();
    _arrows.clear();
    _particles = nullptr;
}

} // namespace skyrowan
