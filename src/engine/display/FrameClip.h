#pragma once

#include "engine/display/Image.h"
#include "engine/time/Animatable.h"

#include <vector>

namespace skyrowan {

/// An image that shows textures in turn once it is on a clock, and sends `Event::COMPLETE` after each round.
class FrameClip : public Image, public Animatable {
public:
    const Property* findProperty(std::string_view name) const override;

    /// Needs at least one texture. The clip starts out playing and looping.
    void construct(const std::vector<Ref<Texture>>& textures, double fps = 12);
    void dispose() override;

    int numFrames() const { return static_cast<int>(_frames.size()); }
    void addFrame(Ref<Texture> texture);
    /// An index out of range throws, here and below.
    void removeFrameAt(int index);
    const Ref<Texture>& getFrameTexture(int index) const { return _frames.at(index).texture; }
    void setFrameTexture(int index, Ref<Texture> texture);
    double getFrameDuration(int index) const { return _frames.at(index).duration; }
    void setFrameDuration(int index, double seconds);
    void reverseFrames();

    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int index);
    double fps() const { return _fps; }
    void setFps(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    double currentTime() const;
    double totalTime() const;

    void play() { _isRunning = true; }
    void pause() { _isRunning = false; }
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return _isRunning && !isComplete(); }
    bool isComplete() const;

    void advanceTime(double seconds) override;
    Ref<Animatable> reference() final { return this; }
    bool isAtRest() const override { return !isPlaying(); }

private:
    struct Frame {
        Ref<Texture> texture;
        double duration;
    };

    double durationOfFirst(int count) const;
    bool hasFrameRunOut() const;
    void showFrame(int index);

    std::vector<Frame> _frames;
    int _currentFrame = 0;
    double _timeInFrame = 0;
    double _fps = 12;
    bool _loop = true;
    bool _isRunning = true;
};

} // namespace skyrowan
