/*
 * Plays a list of textures, each with its own duration, by adding up the time it is given. The
 * position is a frame index plus the time spent in that frame. showFrame() changes index and
 * texture together and leaves the time alone, while setCurrentFrame() also restarts the frame.
 * After construct() the list keeps at least one frame, on which the index arithmetic relies.
 */
#include "engine/display/FrameClip.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Property.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// Steps of 1/60 s do not add up to a frame's length exactly.
constexpr double TIME_TOLERANCE = 1e-9;
// Setters raise shorter durations to this. A frame of no length would use up no time, and the loop
// in advanceTime() would not end.
constexpr double SHORTEST_FRAME = 1e-4;

void checkFps(double fps) {
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0)) {
        throw Error("Invalid fps: {}", fps);
    }
}

} // namespace

const Property* FrameClip::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&FrameClip::fps, &FrameClip::setFps>("fps"),
        {"currentFrame", [](Object& clip) -> double { return static_cast<FrameClip&>(clip).currentFrame(); },
         [](Object& clip, double frame) { static_cast<FrameClip&>(clip).setCurrentFrame(toInt32(frame)); }},
    };
    return Property::find(PROPERTIES, name, Image::findProperty(name));
}

void FrameClip::construct(const std::vector<Ref<Texture>>& textures, double fps) {
    if (textures.empty()) {
        throw Error("A frame clip needs a texture");
    }
    checkFps(fps);
    Image::construct(textures.front());
    // Must be set before the loop, as addFrame() takes 1 / _fps for the duration.
    _fps = fps;
    for (const Ref<Texture>& texture : textures) {
        addFrame(texture);
    }
}

void FrameClip::dispose() {
    pause();
    // The frames stay and only let go of their textures, so the count and the current index remain
    // valid.
    for (Frame& frame : _frames) {
        frame.texture.reset();
    }
    Image::dispose();
}

void FrameClip::addFrame(Ref<Texture> texture) {
    _frames.push_back({std::move(texture), 1 / _fps});
}

void FrameClip::removeFrameAt(int index) {
    if (index < 0 || index >= numFrames() || numFrames() == 1) {
        throw Error("Cannot remove frame {} of {}", index, numFrames());
    }
    _frames.erase(_frames.begin() + index);
    // Removing the last of five frames while it shows moves the index from 4 to 3. The call also
    // restarts the frame and sets its texture when the index stays the same.
    setCurrentFrame(std::min(_currentFrame, numFrames() - 1));
}

void FrameClip::setFrameTexture(int index, Ref<Texture> texture) {
    _frames.at(index).texture = std::move(texture);
    // Sets the current texture again, whichever frame was changed, and keeps the time spent in it.
    showFrame(_currentFrame);
}

void FrameClip::setFrameDuration(int index, double seconds) {
    _frames.at(index).duration = std::max(SHORTEST_FRAME, seconds);
}

void FrameClip::reverseFrames() {
    std::reverse(_frames.begin(), _frames.end());
    // The same picture stays: of five frames, the current 1 becomes 3. Its time starts over.
    setCurrentFrame(numFrames() - 1 - _currentFrame);
}

void FrameClip::setCurrentFrame(int index) {
    if (index < 0 || index >= numFrames()) {
        throw Error("Invalid frame {} of {}", index, numFrames());
    }
    _timeInFrame = 0;
    showFrame(index);
}

void FrameClip::showFrame(int index) {
    _currentFrame = index;
    setTexture(_frames[index].texture);
}

void FrameClip::setFps(double fps) {
    checkFps(fps);
    // Going from 12 to 24 fps gives 0.5. Durations set one by one keep their proportions, and the
    // current frame keeps the share that has passed.
    const double stretch = std::exchange(_fps, fps) / fps;
    _timeInFrame *= stretch;
    for (Frame& frame : _frames) {
        frame.duration = std::max(SHORTEST_FRAME, frame.duration * stretch);
    }
}

double FrameClip::durationOfFirst(int count) const {
    double seconds = 0;
    for (int i = 0; i < count; ++i) {
        seconds += _frames[i].duration;
    }
    return seconds;
}

double FrameClip::currentTime() const {
    return durationOfFirst(_currentFrame) + _timeInFrame;
}

double FrameClip::totalTime() const {
    return durationOfFirst(numFrames());
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

bool FrameClip::hasFrameRunOut() const {
    return _timeInFrame + TIME_TOLERANCE >= _frames[_currentFrame].duration;
}

bool FrameClip::isComplete() const {
    return !_loop && _currentFrame == numFrames() - 1 && hasFrameRunOut();
}

void FrameClip::advanceTime(double seconds) {
    if (!isPlaying()) {
        return;
    }
    _timeInFrame += seconds;
    // One step can pass several frames: with frames of 0.1 s, 0.25 s from the start leads to frame
    // 2 with 0.05 s spent. _isRunning is tested each time because a listener may pause the clip.
    while (_isRunning && hasFrameRunOut()) {
        if (isComplete()) {
            // Drops the excess so that currentTime() does not pass totalTime(). The clip stays
            // complete, so later calls return at the top and do not send the event again.
            _timeInFrame = _frames[_currentFrame].duration;
            dispatch(Event::COMPLETE);
            return;
        }
        // Subtracted before showFrame() changes the index. The tolerance can leave the rest a
        // billionth of a second below zero.
        _timeInFrame -= _frames[_currentFrame].duration;
        showFrame((_currentFrame + 1) % numFrames());
        // Reached only when looping, since a last frame without looping has returned above.
        if (_currentFrame == 0) {
            dispatch(Event::COMPLETE);
        }
    }
}

} // namespace skyrowan
