// The row of buttons along the bottom of every screen but the map editor's.
// A bar is a table of buttons, and a negative column in it counts from the right edge.
#pragma once

#include "ui/drawing.h"

#include <optional>

constexpr int BAR_HEIGHT = 16;

// The row that separates a bar from the screen above it. Its boxes begin one row lower.
inline int bar_top() { return project.screen_height - BAR_HEIGHT; }
inline int bar_text_y() { return bar_top() + 5; }

inline RECT bar_box(RANGE columns) { return on_screen(RECT{columns.first, bar_top() + 1, columns.last, -1}); }

// `clicks` are the columns that answer, which are not always those of the box.
template <typename ACTION> struct BAR_BUTTON {
    ACTION action;
    const char *label;
    int label_x;
    RANGE box;
    RANGE clicks;
};

template <typename ACTION> void draw_button(const BAR_BUTTON<ACTION> &button, TEXT_STYLE style = DARK_ON_LIGHT) {
    fill_rect(bar_box(button.box), style == DARK_ON_LIGHT ? light() : dark());
    draw_text(button.label, on_screen(POINT{button.label_x, bar_text_y()}), style);
}

template <typename ACTION> bool answers_column(const BAR_BUTTON<ACTION> &button, int x) {
    const RECT clicks = bar_box(button.clicks);
    return contains({clicks.left, clicks.right}, x);
}

template <typename ACTION, std::size_t COUNT>
std::optional<ACTION> bar_hit_test(const BAR_BUTTON<ACTION> (&bar)[COUNT], int x) {
    for (const BAR_BUTTON<ACTION> &button : bar)
        if (answers_column(button, x)) return button.action;
    return std::nullopt;
}
