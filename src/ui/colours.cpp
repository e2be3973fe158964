/*
 * Translates between the project's pixels, the library's colours and the screen's. An indexed
 * screen shows pixel values directly as palette entries, while other screens look up the
 * components and pack them anew. At 8 bits makecol searches the current palette, so
 * set_editor_palette has to run before the dialog colours are asked for.
 */
#include "ui/colours.h"

#include "project/ui_colours.h"
#include "ui/state.h"

#include <allegro.h>

namespace {

void colour_map_to_palette(const COLOUR_MAP &colour_map, PALETTE palette) {
    // Eight bits become six: 255 turns into 63.
    for (int entry = 0; entry < COLOUR_COUNT; ++entry) {
        palette[entry].r = colour_map[entry].red >> PALETTE_SHIFT;
        palette[entry].g = colour_map[entry].green >> PALETTE_SHIFT;
        palette[entry].b = colour_map[entry].blue >> PALETTE_SHIFT;
    }
}

COLOUR components_of(int colour, int depth) {
    return {static_cast<std::uint8_t>(getr_depth(depth, colour)), static_cast<std::uint8_t>(getg_depth(depth, colour)),
            static_cast<std::uint8_t>(getb_depth(depth, colour))};
}

bool screen_is_indexed() { return screen->vtable->color_depth == INDEXED_DEPTH; }

// `makecol` never gives entry 0, so it finds nothing but black in a palette whose only light entry is that one.
COLOUR_PAIR dialog_colours() {
    const COLOUR_PAIR nearest{static_cast<PIXEL>(makecol(255, 255, 255)), static_cast<PIXEL>(makecol(0, 0, 0))};
    return screen_is_indexed() ? readable_pair(nearest, project.colour_map) : nearest;
}

} // namespace

int screen_colour(PIXEL pixel) {
    // The remainder keeps the result within the palette, whatever the pixel holds.
    if (screen_is_indexed()) return static_cast<int>(pixel % COLOUR_COUNT);
    const COLOUR colour = pixel_to_colour(pixel, project.colour_depth, project.colour_map);
    return makecol(colour.red, colour.green, colour.blue);
}

int light() { return screen_colour(project.ui_light_colour); }
int dark() { return screen_colour(project.ui_dark_colour); }

PIXEL library_colour_to_pixel(int colour, int depth) {
    if (depth == INDEXED_DEPTH) return colour;
    // Only a 32-bit colour has alpha, and the library gives 0 for the other depths. The cast comes
    // before the shift, because an alpha above 127 would not fit a signed int.
    const auto alpha = static_cast<PIXEL>(geta_depth(depth, colour));
    return alpha << 24 | colour_to_pixel(components_of(colour, depth), depth);
}

COLOUR full_range_colour(PIXEL pixel) {
    const int depth = project.colour_depth;
    const COLOUR colour = pixel_to_colour(pixel, depth, project.colour_map);
    // Packing and unpacking lets the library stretch short components. At 16 bits a red of 248
    // packs to 31 and comes back as 255, so full white is really white.
    return components_of(makecol_depth(depth, colour.red, colour.green, colour.blue), depth);
}

void set_editor_palette() {
    PALETTE editor_palette{};
    colour_map_to_palette(project.colour_map, editor_palette);
    set_palette(editor_palette);
    // The pointer is drawn in palette entries too, and would turn black on a new map's palette.
    if (screen_is_indexed()) set_mouse_sprite(nullptr);
}

int dialog_black() { return static_cast<int>(dialog_colours().dark); }
int dialog_white() { return static_cast<int>(dialog_colours().light); }

void set_gui_colours() {
    // The library keeps these in globals, so they have to be set again after a change of palette
    // or depth.
    gui_fg_color = dialog_black();
    gui_mg_color = makecol(127, 127, 127);
    gui_bg_color = dialog_white();
}
