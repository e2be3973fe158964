/*
 * Edits one graphic in a loop that handles redraw requests, keys and a held left button until
 * ACCEPT or Escape sets done. A VISIT carries the graphic's number, the copy for REVERT and the
 * current colour through the drawing and press functions. The pixels stay in the project:
 * plotting, buttons and arrow keys change them there, and the view is then drawn from them. A
 * press is offered to the buttons, then the enlarged graphic, then the colour panel.
 */
#include "gfxedit/graphic_editor.h"

#include "gfxedit/colour_panel.h"
#include "gfxedit/palette_editor.h"
#include "project/gfx_operations.h"
#include "project/graphics.h"
#include "ui/block_drawing.h"
#include "ui/button_bar.h"
#include "ui/dialogs.h"
#include "ui/help_page.h"
#include "ui/input.h"

namespace {

constexpr HELP_LINE HELP[]{
    {.x = 30, .y = 10, .text = "Help for Graphic Editor screen"},
    {.y = 30, .text = "Accept = finish editing"},
    {.y = 40, .text = "? = Pick colour from graphic"},
    {.y = 50, .text = "Rot = Rotate 90 degrees ccw"},
    {.y = 60, .text = "FlH = Flip block horizontally"},
    {.y = 70, .text = "FlV = Flip block vertically"},
    {.y = 80, .text = "Clr = Clear graphic to colour"},
    {.y = 90, .text = "T = Use transparency (PINK)"},
    {.y = 100, .text = "Plt = Edit colour values"},
    {.y = 110, .text = "Revert = undo ALL changes"},
    {.y = 130, .text = "ESC key = same as 'Accept'"},
    {.y = 140, .text = "g key = toggle grid on/off"},
    {.y = 150, .text = "arrow keys = shift alignment"},
};

// BAR has to list its buttons in this order, because draw_pick_button takes its button as
// BAR[PICK].
enum ACTION { REVERT, TRANSPARENT, EDIT_PALETTE, FLIP_HORIZONTAL, FLIP_VERTICAL, ROTATE, PICK, CLEAR, ACCEPT };

// In the order in which a press is tested: the second press of "?" goes on to the buttons after it.
constexpr BAR_BUTTON<ACTION> BAR[]{
    {.action = REVERT, .label = "Revert", .label_x = 8, .box = {0, 63}, .clicks = {0, 63}},
    {.action = TRANSPARENT, .label = "T", .label_x = -220, .box = {-224, -210}, .clicks = {-223, -211}},
    {.action = EDIT_PALETTE, .label = "Plt", .label_x = -236, .box = {-240, -210}, .clicks = {-239, -211}},
    {.action = FLIP_HORIZONTAL, .label = "FlH", .label_x = -172, .box = {-176, -146}, .clicks = {-175, -147}},
    {.action = FLIP_VERTICAL, .label = "FlV", .label_x = -140, .box = {-144, -114}, .clicks = {-143, -115}},
    {.action = ROTATE, .label = "Rot", .label_x = -108, .box = {-112, -82}, .clicks = {-111, -83}},
    {.action = PICK, .label = "?", .label_x = -76, .box = {-80, -66}, .clicks = {-79, -67}},
    {.action = CLEAR, .label = "Clr", .label_x = -204, .box = {-208, -178}, .clicks = {-207, -179}},
    {.action = ACCEPT, .label = "Accept", .label_x = -56, .box = {-64, -1}, .clicks = {-63, -1}},
};

constexpr int MIN_GRID_ZOOM = 4;

// The state of one stay on the screen. revert_copy is filled on entry and not updated, so REVERT
// goes back past all edits of the visit. A function that takes a const VISIT can still change the
// graphic, which lives in the project.
struct VISIT {
    int gfx;
    PIXELS revert_copy;
    PIXEL current_colour = 0;
    bool done = false;
};

// TRANSPARENT and EDIT_PALETTE exclude each other: the palette is edited at INDEXED_DEPTH, and the
// transparent colour is offered at the other depths.
bool is_offered(ACTION action) {
    return action != (project.colour_depth == INDEXED_DEPTH ? TRANSPARENT : EDIT_PALETTE);
}

// The largest whole factor that keeps the graphic in the left half of the screen and above the
// bar. For blocks of 32 by 32 on a width of 640 with the bar at 464, it is the smaller of 320 / 32
// = 10 and 464 / 32 = 14, so 10.
int zoom() { return std::min(project.screen_width / 2 / project.block_width, bar_top() / project.block_height); }

// Gives nothing for a pointer beyond the enlarged graphic. At zoom 10 a block 32 wide ends at
// column 319, and a pointer at 325 gives pixel 32, which is outside.
std::optional<POINT> pixel_under(POINT pointer) {
    const POINT pixel{pointer.x / zoom(), pointer.y / zoom()};
    return contains(block_rect({}), pixel) ? std::optional(pixel) : std::nullopt;
}

void draw_zoomed_pixel(int gfx, POINT pixel) {
    const RECT square = rect_at({pixel.x * zoom(), pixel.y * zoom()}, zoom(), zoom());
    fill_rect(square, screen_colour(gfx_pixel(project, gfx, pixel)));
    if (!editor.grid_flag) return;
    draw_bevel(square);
    putpixel(screen, square.right, square.top, dark());
}

void draw_real_size(int gfx) {
    draw_block_gfx(gfx, screen, {project.screen_width - project.block_width, bar_top() - project.block_height});
}

void draw_zoomed_gfx(int gfx) {
    const HIDDEN_POINTER hidden;
    // A block too large for the screen gets no grid. The flag itself is cleared, so the grid stays
    // off for later graphics until something sets it again.
    if (project.screen_width < MIN_GRID_ZOOM * project.block_width || bar_top() < MIN_GRID_ZOOM * project.block_height)
        editor.grid_flag = false;
    for_each_point(block_rect({}), [gfx](POINT pixel) { draw_zoomed_pixel(gfx, pixel); });
    draw_real_size(gfx);
}

void draw_graphic_editor(const VISIT &visit) {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    draw_zoomed_gfx(visit.gfx);
    draw_colour_panel(visit.current_colour);
    for (const auto &button : BAR)
        if (is_offered(button.action)) draw_button(button);
}

void show_graphic_editor_help(const VISIT &visit) {
    show_help_page(HELP);
    draw_graphic_editor(visit);
}

void plot_zoomed_pixel(const VISIT &visit, POINT pixel) {
    // The store comes first, because both drawing calls below read the pixel back from the
    // project.
    set_gfx_pixel(project, visit.gfx, pixel, visit.current_colour);
    const HIDDEN_POINTER hidden;
    draw_zoomed_pixel(visit.gfx, pixel);
    draw_real_size(visit.gfx);
}

void plot_stroke(const VISIT &visit) {
    std::optional<POINT> last;
    on_drag([&](POINT pointer) {
        const std::optional<POINT> pixel = pixel_under(pointer);
        // A pointer that rests on one pixel plots it once. Leaving the graphic resets last to
        // empty, so coming back to the same pixel plots it again.
        if (pixel && pixel != last) plot_zoomed_pixel(visit, *pixel);
        last = pixel;
    });
}

void draw_pick_button(TEXT_STYLE style) {
    const HIDDEN_POINTER hidden;
    draw_button(BAR[PICK], style);
}

// Returns while the second press is still held, so that it can go on to plot.
void pick_gfx_colour(VISIT &visit) {
    draw_pick_button(LIGHT_ON_DARK);
    // The first wait ends the press on the button itself, and the second waits for the press that
    // picks. Without the first, the pointer would still be on the button when the colour is read.
    wait_while(left_button_down);
    wait_until(left_button_down);
    // A press outside the graphic leaves the current colour as it was.
    if (const std::optional<POINT> pixel = pixel_under(mouse_position()))
        visit.current_colour = gfx_pixel(project, visit.gfx, *pixel);
    draw_colour_panel(visit.current_colour);
    draw_pick_button(DARK_ON_LIGHT);
}

void use_transparency(VISIT &visit) {
    const PIXEL transparent = transparent_pixel(project.colour_depth);
    if (visit.current_colour != transparent) draw_colour_panel(transparent);
    visit.current_colour = transparent;
}

void edit_palette_entry(const VISIT &visit) {
    // The current colour can serve as a palette index here, since this button is offered at
    // INDEXED_DEPTH only. The palette editor clears the screen, so everything is drawn again
    // afterwards.
    palette_editor_screen(visit.current_colour);
    draw_graphic_editor(visit);
}

// The actions that return early leave the graphic as it is.
void press_button(VISIT &visit, ACTION action) {
    switch (action) {
    case TRANSPARENT: return use_transparency(visit);
    case EDIT_PALETTE: return edit_palette_entry(visit);
    case PICK: return pick_gfx_colour(visit);
    case ACCEPT: visit.done = true; return;
    // The copy stays in the visit, so REVERT can be used again after further edits.
    case REVERT: set_gfx_pixels(project, visit.gfx, visit.revert_copy); break;
    case FLIP_HORIZONTAL: flip_gfx_horizontal(project, visit.gfx); break;
    case FLIP_VERTICAL: flip_gfx_vertical(project, visit.gfx); break;
    case CLEAR: clear_gfx(project, visit.gfx, visit.current_colour); break;
    case ROTATE:
        // A refused rotation leaves by this return and skips the redraw.
        if (!accepted(rotate_gfx(project, visit.gfx))) return;
    }
    draw_zoomed_gfx(visit.gfx);
}

// Each test looks at the mouse anew, since an action may have taken a further press.
void follow_press(VISIT &visit) {
    for (const auto &button : BAR) {
        const POINT at = mouse_position();
        // The column alone does not decide: TRANSPARENT and EDIT_PALETTE both answer to columns
        // -223 to -211, and is_offered tells which of them is on the screen.
        if (left_button_down() && at.y > bar_top() + 1 && is_offered(button.action) && answers_column(button, at.x))
            press_button(visit, button.action);
    }
    // After "?" the second press may still be held over the graphic, and it then plots with the
    // colour it has just picked.
    if (pixel_under(mouse_position())) plot_stroke(visit);
    colour_panel_press(visit.current_colour);
}

// Ties one key to one of the shift functions, which share this signature. A shift changes the
// graphic alone, so the bar and the colour panel are not redrawn.
void on_shift_key(int key_code, void (&shift)(PROJECT &, int), int gfx) {
    on_key(key_code, [&] {
        shift(project, gfx);
        draw_zoomed_gfx(gfx);
    });
}

} // namespace

void graphic_editor_screen(int gfx) {
    // Without this wait, the press that opened the editor would count as a first stroke or button
    // press, since the loop looks at whether the button is down.
    wait_while(left_button_down);
    VISIT visit{.gfx = gfx, .revert_copy = gfx_pixels(project, gfx)};
    draw_graphic_editor(visit);

    for (; !visit.done; idle()) {
        if (take_redraw_request()) draw_graphic_editor(visit);
        on_key(KEY_G, [gfx] {
            toggle_grid();
            draw_zoomed_gfx(gfx);
        });
        on_key(KEY_F1, [&] { show_graphic_editor_help(visit); });
        // Edits are already in the project, so leaving needs no saving step.
        on_key(KEY_ESC, [&] { visit.done = true; });
        on_shift_key(KEY_LEFT, shift_gfx_left, gfx);
        on_shift_key(KEY_RIGHT, shift_gfx_right, gfx);
        on_shift_key(KEY_UP, shift_gfx_up, gfx);
        on_shift_key(KEY_DOWN, shift_gfx_down, gfx);
        if (left_button_down()) follow_press(visit);
    }
}
