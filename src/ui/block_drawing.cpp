/*
 * Turns stored graphics into screen bitmaps. A block structure is composed as project pixels
 * first, background and then foregrounds, and converted to screen colours once at the end. Drawing
 * goes through draw_bitmap, which skips a null bitmap, so a block that finds no memory is simply
 * left out.
 */
#include "ui/block_drawing.h"

#include "project/graphics.h"

namespace {

BITMAP_PTR pixels_to_bitmap(const PIXELS &pixels) {
    BITMAP_PTR bitmap = make_bitmap(project.block_width, project.block_height);
    auto pixel = pixels.begin();
    if (bitmap)
        for_each_point(block_rect({}), [&](POINT at) { putpixel(bitmap.get(), at.x, at.y, screen_colour(*pixel++)); });
    return bitmap;
}

// Masking goes by the stored pixels, so it comes out the same on a screen of any depth.
void draw_block_gfx_masked(int gfx, PIXELS &canvas) {
    // A bit mask in place of a branch lets the compiler handle several pixels at a time.
    const auto over = [depth = project.colour_depth](PIXEL front, PIXEL back) {
        // Subtracting 1 from 0 sets every bit, so a transparent front pixel keeps all of `back`.
        // Subtracting 0 gives an empty mask, and `front` replaces it.
        const PIXEL see_through = PIXEL{0} - is_transparent(front, depth);
        return (back & see_through) | (front & ~see_through);
    };
    std::ranges::transform(gfx_pixels(project, gfx), canvas, canvas.begin(), over);
}

} // namespace

BITMAP_PTR render_block_structure(int block) {
    const BLOCK_STRUCTURE &structure = project.block_structures[block];
    PIXELS canvas = gfx_pixels(project, offset_to_gfx(project, structure.bg_gfx));
    // The order matters, as each graphic covers those before it. Graphic 0 in a foreground place
    // means there is none.
    for (const std::int32_t offset : {structure.fg1_gfx, structure.fg2_gfx, structure.fg3_gfx})
        if (const int gfx = offset_to_gfx(project, offset); gfx != 0) draw_block_gfx_masked(gfx, canvas);
    return pixels_to_bitmap(canvas);
}

void draw_block_gfx(int gfx, BITMAP *dest, POINT at) {
    draw_bitmap(pixels_to_bitmap(gfx_pixels(project, gfx)), dest, at);
}

void draw_block_structure(int block, POINT at) { draw_bitmap(render_block_structure(block), screen, at); }

void draw_block_structure(BLOCK_CACHE &cache, int block, BITMAP *dest, POINT at) {
    // Growing adds null entries and keeps the finished bitmaps. An entry that failed stays null
    // and is tried again at the next call.
    cache.resize(project.block_structures.size());
    if (!cache[block]) cache[block] = render_block_structure(block);
    draw_bitmap(cache[block], dest, at);
}

void draw_centred_letter(const char *letter, POINT at) {
    draw_text(letter,
              at + POINT{project.block_width / 2 - CHARACTER_SIZE / 2, project.block_height / 2 - CHARACTER_SIZE / 2});
}

void draw_header_band() { fill_rect(rect_at({}, project.screen_width, header_height()), light()); }
