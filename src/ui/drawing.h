// Boxes, frames and texts on the screen, and bitmaps that free themselves.
// The pointer must be hidden while anything is drawn on the screen.
#pragma once

#include "project/geometry.h"
#include "ui/colours.h"
#include "ui/state.h"

#include <allegro.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

constexpr int CHARACTER_SIZE = 8;

// Hides the pointer for as long as it lives. They may nest.
struct HIDDEN_POINTER {
    HIDDEN_POINTER();
    HIDDEN_POINTER(const HIDDEN_POINTER &) = delete;
    HIDDEN_POINTER &operator=(const HIDDEN_POINTER &) = delete;
    ~HIDDEN_POINTER();
};

struct BITMAP_DESTROYER {
    void operator()(BITMAP *bitmap) const { destroy_bitmap(bitmap); }
};
using BITMAP_PTR = std::unique_ptr<BITMAP, BITMAP_DESTROYER>;

// At the screen's depth. Null when memory runs out, or when a bitmap or a TGA file cannot be that large.
BITMAP_PTR make_bitmap(std::int64_t width, std::int64_t height);

// Null when memory runs out.
BITMAP_PTR copy_from_screen(RECT area);

// Draws nothing for a null bitmap.
void draw_bitmap(const BITMAP_PTR &bitmap, BITMAP *dest, POINT at);

// Shows what `draw` puts into `area` until the key is released, then puts back what was there.
void show_while_held(int key_code, RECT area, const std::function<void()> &draw);

// In layout tables a negative coordinate counts from the right or the bottom edge: -1 is the last pixel.
POINT on_screen(POINT at);
RECT on_screen(RECT area);

inline POINT screen_centre() { return {project.screen_width / 2, project.screen_height / 2}; }

// The first row of the lower half of the map editor's panel.
inline int panel_middle() { return project.screen_height - project.panel_height / 2; }

enum TEXT_STYLE { DARK_ON_LIGHT, LIGHT_ON_DARK };
void draw_text(const std::string &text, POINT at, TEXT_STYLE style = DARK_ON_LIGHT);

// A block, animation or cell number as every screen shows it.
std::string four_digits(int number);

void fill_rect(RECT area, int colour);
void frame_rect(RECT area, int colour);

// Light along the top and the left, dark along the bottom and the right.
void draw_bevel(RECT area);
