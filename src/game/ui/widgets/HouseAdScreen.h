#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class DialogView;
class TouchEvent;

/// The game's own full-screen advertisement, above everything else on the screen: it shows for its length, offers a
/// skip after its delay, and tells whether it was watched to its end.
class HouseAdScreen : public Sprite {
public:
    static constexpr auto VIEW = "HouseAd";
    static constexpr auto BUTTON_SKIP = "interactiveLayer.buttonSkip";
    static constexpr auto COUNTDOWN = "interactiveLayer.countdown";

    /// Shows an ad of the kind ("interstitial" or "video"); one at a time, so that a second ends at once, unwatched.
    static void show(const std::string& kind, double seconds, double skipDelay, Callback<bool> onEnd);
    /// The ad on the screen, if any: it stands in the root's locker container.
    static HouseAdScreen* onScreen();

    void construct(const std::string& kind, double seconds, double skipDelay, Callback<bool> onEnd);
    void dispose() override;

    /// Ends the ad now, as the skip button does once it shows.
    void skip();
    double secondsLeft() const { return _seconds - _elapsed; }
    bool isSkipShown() const;
    const Ref<DialogView>& view() const { return _view; }

private:
    void buildView();
    void tick();
    void refresh();
    void finish(bool watched);
    void onSkipTouch(TouchEvent& event);

    std::string _kind;
    double _seconds = 0;
    double _skipDelay = 0;
    double _elapsed = 0;
    double _progressWidth = 0;
    double _progressLeft = 0;
    Callback<bool> _onEnd;
    Ref<DialogView> _view;
    Scope _scope;
};

} // namespace skyrowan
