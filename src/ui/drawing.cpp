/*
 * Draws texts, boxes and bitmaps on the screen, and saves and restores parts of it. Pointer hiding
 * is counted in the shared editor state, so functions that hide the pointer can call each other
 * freely. Negative layout coordinates must go through on_screen first, because the drawing
 * functions take theirs as they are.
 */
#include "ui/drawing.h"

#include "project/text.h"
#include "ui/input.h"

#include <climits>

namespace {

constexpr int MAX_TGA_SIDE = UINT16_MAX;

} // namespace

HIDDEN_POINTER::HIDDEN_POINTER() {
    // Only the outermost object hides the pointer, and only the last to go shows it again. An
    // inner one that showed it would let the outer one's drawing run over it.
    if (editor.pointer_hidings++ == 0) show_mouse(nullptr);
}

HIDDEN_POINTER::~HIDDEN_POINTER() {
    if (--editor.pointer_hidings == 0) show_mouse(screen);
}

BITMAP_PTR make_bitmap(std::int64_t width, std::int64_t height) {
    // These limits come first, and they also keep the product below well within 64 bits.
    if (width < 1 || height < 1 || width > MAX_TGA_SIDE || height > MAX_TGA_SIDE) return nullptr;
    // The library works out the size in an int and does not notice an overflow.
    if (width * height * bytes_per_pixel(get_color_depth()) >= INT_MAX) return nullptr;
    return BITMAP_PTR(create_bitmap(static_cast<int>(width), static_cast<int>(height)));
}

BITMAP_PTR copy_from_screen(RECT area) {
    // A visible pointer would be copied along with the picture.
    const HIDDEN_POINTER hidden;
    BITMAP_PTR copy = make_bitmap(width_of(area), height_of(area));
    if (copy) blit(screen, copy.get(), area.left, area.top, 0, 0, copy->w, copy->h);
    return copy;
}

void draw_bitmap(const BITMAP_PTR &bitmap, BITMAP *dest, POINT at) {
    if (bitmap) blit(bitmap.get(), dest, 0, 0, at.x, at.y, bitmap->w, bitmap->h);
}

void show_while_held(int key_code, RECT area, const std::function<void()> &draw) {
    const HIDDEN_POINTER hidden;
    const BITMAP_PTR covered = copy_from_screen(area);
    // Without a copy the area could not be put back, so nothing is drawn at all.
    if (!covered) return;
    draw();
    wait_for_release(key_code);
    draw_bitmap(covered, screen, {area.left, area.top});
}

POINT on_screen(POINT at) {
    return {at.x < 0 ? project.screen_width + at.x : at.x, at.y < 0 ? project.screen_height + at.y : at.y};
}

RECT on_screen(RECT area) {
    const POINT first = on_screen(POINT{area.left, area.top});
    const POINT last = on_screen(POINT{area.right, area.bottom});
    // On a 640 by 480 screen, {-20, -16, -1, -1} becomes {620, 464, 639, 479}.
    return {first.x, first.y, last.x, last.y};
}

void draw_text(const std::string &text, POINT at, TEXT_STYLE style) {
    const bool inverse = style == LIGHT_ON_DARK;
    textout_ex(screen, font, text.c_str(), at.x, at.y, inverse ? light() : dark(), inverse ? dark() : light());
}

std::string four_digits(int number) { return decimal_digits(number, 4); }

void fill_rect(RECT area, int colour) { rectfill(screen, area.left, area.top, area.right, area.bottom, colour); }

void frame_rect(RECT area, int colour) { rect(screen, area.left, area.top, area.right, area.bottom, colour); }

void draw_bevel(RECT area) {
    vline(screen, area.left, area.top, area.bottom, light());
    hline(screen, area.left, area.top, area.right, light());
    // The dark lines start one pixel in, which leaves the bottom-left and top-right corners light.
    hline(screen, area.left + 1, area.bottom, area.right, dark());
    vline(screen, area.right, area.top + 1, area.bottom, dark());
}
