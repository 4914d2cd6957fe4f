/*
 * Parses a track's text once, on construction, into keys or the numbers of a wave, and works out
 * the final key times later, when a length is known. The constructor splits the text at spaces and
 * hands each word to `addKey`, which records beside the key how its time was given. `keys` then
 * turns shares into seconds and fills the gaps on a copy, so one track can be asked for several
 * lengths.
 */
#include "engine/skeleton/TrackText.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr size_t WAVE_NUMBERS = 3;

void spaceEvenly(std::vector<TrackText::Key>& keys, size_t from, size_t to) {
    for (size_t i = from + 1; i < to; ++i) {
        keys[i].time = std::lerp(keys[from].time, keys[to].time, static_cast<double>(i - from) / (to - from));
    }
}

} // namespace

double requireKeyNumber(std::string_view text) {
    if (const auto number = parseKeyNumber(text)) {
        return *number;
    }
    throw Error("\"{}\" is not a number", text);
}

KeyCurve requireKeyCurve(std::string_view text) {
    if (const auto curve = KeyCurve::parse(text)) {
        return *curve;
    }
    throw Error("\"{}\" is not an ease", text);
}

std::vector<std::string_view> splitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            words.push_back(text.substr(0, end));
        }
        // The last word may have no separator after it, so the removal is capped at what is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

TrackText::TrackText(std::string_view text) {
    const bool isWave = text.starts_with('~');
    for (const std::string_view word : splitWords(text.substr(isWave), ' ')) {
        if (isWave) {
            _wave.push_back(requireKeyNumber(word));
        } else {
            addKey(word);
        }
    }
    if (_keys.empty() && _wave.empty()) {
        throw Error("the track is empty");
    }
    if (_wave.size() > WAVE_NUMBERS) {
        throw Error("a wave has an amplitude, cycles and a phase");
    }
}

// `_keys` and `_timings` grow together and share their index. "25%:3" is stored with time 25,
// timing `Share` and value "3"; the 25 is no time in seconds yet.
void TrackText::addKey(std::string_view word) {
    Key key;
    Timing timing = Timing::None;
    if (const size_t colon = word.find(':'); colon != word.npos) {
        const bool isShare = word.substr(0, colon).ends_with('%');
        timing = isShare ? Timing::Share : Timing::Seconds;
        key.time = requireKeyNumber(word.substr(0, colon - isShare));
        word.remove_prefix(colon + 1);
    }
    if (const size_t slash = word.find('/'); slash != word.npos) {
        key.curve = requireKeyCurve(word.substr(slash + 1));
        word = word.substr(0, slash);
    }
    key.value = word;
    _keys.push_back(std::move(key));
    _timings.push_back(timing);
}

double TrackText::lastTime() const {
    double last = 0;
    for (size_t i = 0; i < _keys.size(); ++i) {
        // A share has no seconds until `keys` is given a length.
        if (_timings[i] == Timing::Seconds) {
            last = std::max(last, _keys[i].time);
        }
    }
    return last;
}

std::vector<TrackText::Key> TrackText::keys(double length, Spacing spacing) const {
    std::vector<Key> keys = _keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (_timings[i] == Timing::Share) {
            keys[i].time *= length / 100;
        }
    }
    // The end of the last frame stands in as one more key.
    if (spacing == Spacing::Frames) {
        // Two untimed keys over a length of 2 thus start at 0 and 1, where points would lie at 0
        // and 2. The extra key has no entry in `_timings` and is dropped before returning.
        keys.emplace_back();
    }
    size_t lastTimed = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
        const bool isTimed = i < _timings.size() && _timings[i] != Timing::None;
        if (!isTimed && i + 1 < keys.size()) {
            continue;
        }
        // Timed keys may run past `length`; an untimed last key then takes the latest time rather
        // than going back.
        if (!isTimed) {
            keys[i].time = std::max(length, keys[lastTimed].time);
        }
        if (keys[i].time < keys[lastTimed].time) {
            throw Error("the keys are not in order of time");
        }
        spaceEvenly(keys, lastTimed, i);
        lastTimed = i;
    }
    keys.resize(_keys.size());
    return keys;
}

} // namespace skyrowan
