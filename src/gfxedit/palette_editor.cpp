#include "gfxedit/palette_editor.h"

#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// Everything is placed from the centre of the screen.
struct CONTROL {
    const char *label;
    POINT label_at;
    RECT frame;
};

// In the order of COMPONENTS. A value is a column of the track inside the frame, so it ends at 253.
constexpr std::array<CONTROL, COMPONENTS.size()> BARS{{
    {.label = "R", .label_at = {-144, -37}, .frame = {-130, -40, 125, -24}},
    {.label = "G", .label_at = {-144, -13}, .frame = {-130, -16, 125, 0}},
    {.label = "B", .label_at = {-144, 10}, .frame = {-130, 8, 125, 24}},
}};
constexpr CONTROL OK{.label = "OK", .label_at = {120, 31}, .frame = {112, 28, 144, 41}};
constexpr CONTROL CANCEL{.label = "Cancel", .label_at = {54, 31}, .frame = {46, 28, 110, 41}};
constexpr RECT CANCEL_CLICKS{55, 29, 109, 40};
constexpr RECT OUTER_FRAME{-150, -48, 149, 47};
constexpr RECT SWATCH{-145, 28, -117, 41};

RECT track_of(std::size_t bar) { return inside_of(BARS[bar].frame) + screen_centre(); }

void draw_control(const CONTROL &control) {
    frame_rect(control.frame + screen_centre(), light());
    draw_text(control.label, control.label_at + screen_centre(), LIGHT_ON_DARK);
}

// The swatch is drawn with them, because on a screen at a fall-back depth it does not follow the palette.
void draw_markers(PIXEL index) {
    for (std::size_t bar = 0; bar < BARS.size(); ++bar) {
        const RECT track = track_of(bar);
        vline(screen, track.left + project.colour_map[index].*COMPONENTS[bar], track.top, track.bottom, light());
    }
    fill_rect(SWATCH + screen_centre(), screen_colour(index));
}

void draw_rgb_sliders(PIXEL index) {
    const HIDDEN_POINTER hidden;
    for (std::size_t bar = 0; bar < BARS.size(); ++bar) fill_rect(track_of(bar), dark());
    draw_markers(index);
}

void draw_palette_editor(PIXEL index) {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    frame_rect(OUTER_FRAME + screen_centre(), light());
    draw_control(OK);
    draw_control(CANCEL);
    for (const CONTROL &bar : BARS) draw_control(bar);
    draw_markers(index);
    if (index != project.ui_light_colour && index != project.ui_dark_colour) return;
    draw_text("Caution: This colour is being used", {0, 0}, LIGHT_ON_DARK);
    draw_text("by Korvo for display!", {0, 10}, LIGHT_ON_DARK);
}

void drag_sliders(PIXEL index, POINT pointer) {
    for (std::size_t bar = 0; bar < BARS.size(); ++bar) {
        if (!contains(track_of(bar), pointer)) continue;
        project.colour_map[index].*COMPONENTS[bar] = static_cast<std::uint8_t>(pointer.x - track_of(bar).left);
        draw_rgb_sliders(index);
        set_editor_palette();
    }
}

} // namespace

void palette_editor_screen(PIXEL index) {
    const COLOUR old_colour = project.colour_map[index];
    draw_palette_editor(index);
    // Where a press begins decides, even if it is then dragged over the bars.
    for (bool done = false; !done;) {
        wait_until(left_button_down);
        const POINT press = mouse_position();
        const bool cancelled = contains(CANCEL_CLICKS + screen_centre(), press);
        done = cancelled || contains(inside_of(OK.frame) + screen_centre(), press);
        on_drag([index](POINT pointer) { drag_sliders(index, pointer); });
        if (cancelled) project.colour_map[index] = old_colour;
    }
    set_editor_palette();
}
