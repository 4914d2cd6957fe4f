#pragma once

#include "engine/skeleton/KeyCurve.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The text of one track, split into keys of the form `[time:]value[/ease]`. Every mistake in it throws.
class TrackText {
public:
    struct Key {
        double time = 0;
        std::string value;
        std::optional<KeyCurve> curve;
    };

    /// How keys without a time share the length: from end to end, or each as a frame that is held for its share.
    enum class Spacing { Points, Frames };

    explicit TrackText(std::string_view text);

    /// The latest time that is given in seconds, or 0.
    double lastTime() const;

    /// The keys with all their times filled in.
    std::vector<Key> keys(double length, Spacing spacing) const;

    /// Amplitude, cycles and phase, as far as given, when the text is a wave; otherwise empty.
    const std::vector<double>& wave() const { return _wave; }

private:
    enum class Timing { None, Seconds, Share };

    void addKey(std::string_view word);

    std::vector<Key> _keys;
    std::vector<Timing> _timings;
    std::vector<double> _wave;
};

/// Each throws an error that quotes the text when it is not of that kind.
double requireKeyNumber(std::string_view text);
KeyCurve requireKeyCurve(std::string_view text);

/// The pieces of the text between the separators, without the empty ones.
std::vector<std::string_view> splitWords(std::string_view text, char separator);

} // namespace skyrowan
