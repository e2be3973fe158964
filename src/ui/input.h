// The keyboard and the mouse, which every screen polls.
// Every wait here rests between two looks, and so must every loop that uses them.
#pragma once

#include "project/geometry.h"

#include <allegro.h>

#include <optional>

inline void idle() { rest(1); }

inline bool key_down(int code) { return key[code] != 0; }
inline bool shift_down() { return (key_shifts & KB_SHIFT_FLAG) != 0; }

inline bool left_button_down() { return (mouse_b & 1) != 0; }
inline bool right_button_down() { return (mouse_b & 2) != 0; }
inline bool any_button_down() { return mouse_b != 0; }
inline POINT mouse_position() { return {mouse_x, mouse_y}; }

template <typename CONDITION> void wait_while(CONDITION condition) {
    while (condition()) idle();
}

template <typename CONDITION> void wait_until(CONDITION condition) {
    while (!condition()) idle();
}

inline void wait_for_release(int code) {
    while (key_down(code)) idle();
}

// The modifiers do nothing by themselves, and the library keeps Pause down until it is pressed again.
inline void wait_for_release_of_all_keys() {
    for (int code = 0; code < KEY_MODIFIERS; ++code)
        if (code != KEY_PAUSE) wait_for_release(code);
}

// Acts once if the key is down, then waits for its release.
template <typename ACTION> void on_key(int code, ACTION action) {
    if (!key_down(code)) return;
    action();
    wait_for_release(code);
}

// Acts once on the pointer's position if the left button is down, then waits for its release.
template <typename ACTION> void on_click(ACTION action) {
    if (!left_button_down()) return;
    action(mouse_position());
    wait_while(left_button_down);
}

// Acts on every new position of the pointer for as long as the left button is down.
template <typename ACTION> void on_drag(ACTION action) {
    for (std::optional<POINT> last; left_button_down(); idle()) {
        const POINT at = mouse_position();
        if (at != last) action(at);
        last = at;
    }
}
