/*
 * Translates SDL mouse and key events into calls on the Display. Mouse positions are scaled from
 * the window area into screen coordinates; keys are looked up first in a table of named keys and
 * otherwise taken as ASCII characters. Events of other types have no effect, and the one thing
 * that outlives a call here is Keyboard::capsLock, refreshed by key events.
 */
#include "engine/host/sdl/SdlInput.h"

#include "engine/display/Display.h"
#include "engine/display/input/KeyboardEvent.h"

#include <SDL.h>

#include <algorithm>

namespace skyrowan {
namespace {

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_ESCAPE, Keyboard::BACK},    {SDLK_AC_BACK, Keyboard::BACK},        {SDLK_LSHIFT, Keyboard::SHIFT},
    {SDLK_RSHIFT, Keyboard::SHIFT},   {SDLK_LCTRL, Keyboard::CONTROL},       {SDLK_RCTRL, Keyboard::CONTROL},
    {SDLK_PAGEUP, Keyboard::PAGE_UP}, {SDLK_PAGEDOWN, Keyboard::PAGE_DOWN},  {SDLK_CAPSLOCK, Keyboard::CAPS_LOCK},
    {SDLK_LEFT, Keyboard::LEFT},      {SDLK_RIGHT, Keyboard::RIGHT},         {SDLK_UP, Keyboard::UP},
    {SDLK_DOWN, Keyboard::DOWN},      {SDLK_BACKQUOTE, Keyboard::BACKQUOTE}, {SDLK_HOME, Keyboard::HOME},
    {SDLK_END, Keyboard::END},
};

/// What the symbol keys type with Shift on a common keyboard; letters are taken care of apart.
constexpr std::pair<char, char> SHIFTED[] = {
    {'1', '!'}, {'2', '@'},  {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'},  {'7', '&'},
    {'8', '*'}, {'9', '('},  {'0', ')'}, {'-', '_'}, {'=', '+'}, {'[', '{'},  {']', '}'},
    {';', ':'}, {'\'', '"'}, {',', '<'}, {'.', '>'}, {'/', '?'}, {'\\', '|'},
};

char32_t typedCharacter(SDL_Keycode key, bool shift) {
    if (!shift) {
        return static_cast<char32_t>(key);
    }
    // The caller lets only codes below 128 through, so the cast to char loses nothing. With Shift,
    // '1' gives '!' from the table, while 'a' is not in it and becomes 'A'.
    const auto* shifted = std::ranges::find(SHIFTED, static_cast<char>(key), &std::pair<char, char>::first);
    return shifted != std::end(SHIFTED) ? static_cast<char32_t>(shifted->second)
                                        : static_cast<char32_t>(SDL_toupper(key));
}

void deliverKey(const SDL_KeyboardEvent& event, Display& display) {
    const SDL_Keycode key = event.keysym.sym;
    const bool isDown = event.type == SDL_KEYDOWN;
    Keyboard::capsLock = (event.keysym.mod & KMOD_CAPS) != 0;
    const auto* named = std::ranges::find(NAMED_KEYS, key, &std::pair<SDL_Keycode, int>::first);
    if (named != std::end(NAMED_KEYS)) {
        // A held key repeats its down event; for BACK the repeats are dropped, so holding Escape
        // delivers a single press.
        if (!event.repeat || named->second != Keyboard::BACK) {
            display.key(isDown, named->second);
        }
    } else if (key < 128) {
        // Keys such as F1 have SDL codes far above 127 and are dropped. An unshifted 'a' is
        // delivered as key 65, the capital, with 'a' as the typed character.
        const int capital = SDL_toupper(key);
        display.key(isDown, capital, typedCharacter(key, (event.keysym.mod & KMOD_SHIFT) != 0));
    }
}

} // namespace

void SdlInput::deliver(const SDL_Event& event, Display& display, const PixelRect& area, const PixelRect& screen) {
    const auto touch = [&](TouchPhase phase, double x, double y) {
        // With an area starting at x 100 and 400 wide, showing a screen 800 wide, window x 300
        // becomes (300 - 100) * 800 / 400 = 400. Points beside the area are not clamped, and the
        // area must not be empty.
        display.touch(phase, (x - area.x) * screen.width / area.width, (y - area.y) * screen.height / area.height);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        touch((event.motion.state & SDL_BUTTON_LMASK) ? TouchPhase::Moved : TouchPhase::Hover, event.motion.x,
              event.motion.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        deliverKey(event.key, display);
        break;
    default:
        break;
    }
}

} // namespace skyrowan
