/*
 * Centres a page on the screen and writes the caller's lines on it, while show_while_held saves
 * what it covers and restores that when F1 is released.
 */
#include "ui/help_page.h"

#include "ui/drawing.h"

namespace {

constexpr int PAGE_WIDTH = 300;
constexpr int PAGE_HEIGHT = 180;

} // namespace

void show_help_page(std::span<const HELP_LINE> lines) {
    const POINT corner{(project.screen_width - PAGE_WIDTH) / 2, (project.screen_height - PAGE_HEIGHT) / 2};
    const RECT page = rect_at(corner, PAGE_WIDTH, PAGE_HEIGHT);
    show_while_held(KEY_F1, page, [&] {
        fill_rect(page, light());
        for (const HELP_LINE &line : lines) draw_text(line.text, corner + POINT{line.x, line.y});
    });
}
