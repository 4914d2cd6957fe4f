#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// Key codes; a letter's or a digit's is its capital's character.
struct Keyboard {
    /// Kept up to date by the host.
    static inline bool capsLock = false;
    /// Whether Ctrl and Shift are held, as the display last heard.
    static inline bool control = false;
    static inline bool shift = false;

    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int CAPS_LOCK = 20;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int PAGE_UP = 33;
    static constexpr int PAGE_DOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int DELETE = 127;
    static constexpr int BACKQUOTE = 192;
    /// The phone's back key.
    static constexpr int BACK = 0x100;
};

/// A key went down or up; it is sent to the stage.
class KeyboardEvent : public Event {
public:
    static constexpr auto KEY_DOWN = EventName{"keyDown"};
    static constexpr auto KEY_UP = EventName{"keyUp"};

    KeyboardEvent(EventName name, int keyCode, char32_t character)
        : Event(name, keyCode), _keyCode(keyCode), _character(character) {}

    int keyCode() const { return _keyCode; }
    /// What the key types, or 0.
    char32_t character() const { return _character; }
    /// Keeps the host from acting on the key itself.
    void preventDefault() { _isDefaultPrevented = true; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

private:
    int _keyCode;
    char32_t _character;
    bool _isDefaultPrevented = false;
};

} // namespace skyrowan
