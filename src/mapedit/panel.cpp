/*
 * Draws the button panel and finds the button or brush slot under a click. Both jobs read one of
 * two constant layouts, chosen afresh by the panel's current height, so that picture and hit areas
 * agree after a change of size. The panel's middle row parts the upper buttons and slots from the
 * lower ones, in the drawing and in the hit tests alike.
 */
#include "mapedit/panel.h"

#include "ui/drawing.h"

namespace {

// Two rows hold the eight slots: brushes 1 to 4 above, 5 to 8 below.
constexpr int SLOTS_PER_ROW = 4;

// The text starts at `x`. `clicks` are the columns that press the button, both ends included, and
// need not match the box: the small panel's BLOCKS has its box at 71 to 105 but takes clicks from
// 69 to 103.
struct LABEL {
    PANEL_BUTTON button;
    const char *text;
    int x;
    RANGE clicks;
};

// One box holds two buttons, one above the other.
struct BUTTON_PAIR {
    RANGE box;
    LABEL upper;
    LABEL lower;
};

// Negative coordinates count from the right and the bottom edge.
struct PANEL_LAYOUT {
    std::array<BUTTON_PAIR, 5> pairs;
    int upper_text_y;
    int lower_text_y;
    // The line between the two rows of buttons runs from column 0 to here, and so stops short of
    // the readout.
    int divider_right;
    POINT layer_digit;

    // The readout's box reaches from here to the right edge.
    int readout_left;
    int readout_letter_x;
    int readout_number_x;
    int readout_upper_y;
    int readout_lower_y;

    // These are the first slot's; each next one is `slot_pitch` further right.
    int slot_digit_x;
    RANGE slot_clicks;
    int slot_pitch;
};

using enum PANEL_BUTTON;

constexpr PANEL_LAYOUT SMALL_LAYOUT{
    .pairs = {{
        {.box = {0, 33}, .upper = {NEW, "NEW", 6, {0, 33}}, .lower = {EXIT, "EXIT", 2, {0, 33}}},
        {.box = {35, 69}, .upper = {LOAD, "LOAD", 37, {35, 67}}, .lower = {SAVE, "SAVE", 37, {35, 67}}},
        {.box = {71, 105}, .upper = {BLOCKS, "BLKS", 73, {69, 103}}, .lower = {ANIMS, "ANIM", 73, {69, 103}}},
        {.box = {107, 167},
         .upper = {BRUSHES, "BRUSHES", 109, {107, 165}},
         .lower = {RESIZE, "RESIZE", 113, {105, 165}}},
        {.box = {169, 219}, .upper = {SCREEN, "SCREEN", 171, {170, 218}}, .lower = {EXPORT, "EXPORT", 171, {170, 218}}},
    }},
    .upper_text_y = -15,
    .lower_text_y = -7,
    .divider_right = -50,
    .layer_digit = {-58, -11},
    .readout_left = -48,
    .readout_letter_x = -47,
    .readout_number_x = -31,
    .readout_upper_y = -15,
    .readout_lower_y = -7,
    .slot_digit_x = 226,
    .slot_clicks = {227, 233},
    .slot_pitch = 9,
};

// Has the same ten buttons as the small layout. A button added to one needs its place in the
// other, or it can't be pressed at that size.
constexpr PANEL_LAYOUT LARGE_LAYOUT{
    .pairs = {{
        {.box = {0, 65}, .upper = {NEW, "NEW", 22, {0, 65}}, .lower = {EXIT, "EXIT", 18, {0, 65}}},
        {.box = {68, 133}, .upper = {LOAD, "LOAD", 84, {67, 132}}, .lower = {SAVE, "SAVE", 84, {67, 132}}},
        {.box = {136, 201}, .upper = {BLOCKS, "BLOCKS", 144, {134, 199}}, .lower = {ANIMS, "ANIMS", 148, {134, 199}}},
        {.box = {204, 293},
         .upper = {BRUSHES, "BRUSHES", 220, {205, 291}},
         .lower = {RESIZE, "RESIZE", 224, {205, 291}}},
        {.box = {296, 377}, .upper = {SCREEN, "SCREEN", 312, {297, 376}}, .lower = {EXPORT, "EXPORT", 312, {297, 376}}},
    }},
    .upper_text_y = -27,
    .lower_text_y = -11,
    .divider_right = -100,
    .layer_digit = {-110, -11},
    .readout_left = -96,
    .readout_letter_x = -90,
    .readout_number_x = -40,
    .readout_upper_y = -26,
    .readout_lower_y = -12,
    .slot_digit_x = 394,
    .slot_clicks = {391, 404},
    .slot_pitch = 20,
};

// The large panel has a box around each slot's digit; the small one only has a line between the rows.
constexpr RECT SLOT_BOX_AROUND_DIGIT{-4, -4, 11, 10};
// Starts at the small layout's `slot_digit_x` and reaches past the start of the fourth digit, at
// 226 + 3 * 9 = 253. It has to move along with the slots.
constexpr RANGE SMALL_SLOT_DIVIDER{226, 261};

bool panel_is_large() { return project.panel_height == LARGE_PANEL; }
// A height other than LARGE_PANEL gets the small layout.
const PANEL_LAYOUT &layout() { return panel_is_large() ? LARGE_LAYOUT : SMALL_LAYOUT; }

void draw_box(RANGE columns) {
    // Starts one row below the panel's top: a panel 32 high, for example, would get a box from row
    // -31 to row -1.
    fill_rect(on_screen(RECT{columns.first, 1 - project.panel_height, columns.last, -1}), light());
}

void draw_label(const std::string &text, POINT at) { draw_text(text, on_screen(at)); }

// One pixel high, on the row by which the hit tests tell upper from lower.
void draw_divider(RANGE columns) {
    fill_rect(on_screen(RECT{columns.first, panel_middle(), columns.last, panel_middle()}), dark());
}

} // namespace

void draw_readout(std::optional<POINT> cell) {
    const PANEL_LAYOUT &panel = layout();
    // The box wipes the old numbers and the letters with them, so the letters are drawn each time.
    draw_box({panel.readout_left, -1});
    draw_label("X", {panel.readout_letter_x, panel.readout_upper_y});
    draw_label("Y", {panel.readout_letter_x, panel.readout_lower_y});
    if (!cell) return;
    draw_label(four_digits(cell->x), {panel.readout_number_x, panel.readout_upper_y});
    draw_label(four_digits(cell->y), {panel.readout_number_x, panel.readout_lower_y});
}

void draw_button_panel() {
    const PANEL_LAYOUT &panel = layout();
    draw_readout(POINT{});
    for (const BUTTON_PAIR &pair : panel.pairs) {
        draw_box(pair.box);
        draw_label(pair.upper.text, {pair.upper.x, panel.upper_text_y});
        draw_label(pair.lower.text, {pair.lower.x, panel.lower_text_y});
    }
    draw_brush_buttons();
    // Has to follow the boxes, which would paint over it, as it runs across all of them.
    draw_divider({0, panel.divider_right});
    draw_label(std::to_string(project.current_layer), panel.layer_digit);
}

void draw_brush_buttons() {
    // Needed here because a click on a slot calls this function by itself, outside
    // `draw_button_panel`.
    const HIDDEN_POINTER hidden;
    const PANEL_LAYOUT &panel = layout();
    for (int slot = 0; slot < MAX_BRUSHES; ++slot) {
        const int brush = slot + 1;
        // Brush 6 is slot 5, the second of the lower row: in the small layout its digit stands at
        // 226 + 1 * 9 = 235.
        const POINT digit = on_screen(POINT{panel.slot_digit_x + slot % SLOTS_PER_ROW * panel.slot_pitch,
                                            slot < SLOTS_PER_ROW ? panel.upper_text_y : panel.lower_text_y});
        if (panel_is_large()) fill_rect(SLOT_BOX_AROUND_DIGIT + digit, light());
        // The current brush is shown in reversed colours. With NO_BRUSH no slot is.
        draw_text(std::to_string(brush), digit, brush == project.current_brush ? LIGHT_ON_DARK : DARK_ON_LIGHT);
    }
    if (!panel_is_large()) draw_divider(SMALL_SLOT_DIVIDER);
}

std::optional<PANEL_BUTTON> panel_hit_test(POINT click) {
    // The click ranges of a layout don't overlap, so the order of the pairs doesn't matter. A
    // click in a gap, such as column 34 of the small panel, finds no button.
    for (const BUTTON_PAIR &pair : layout().pairs) {
        const LABEL &label = click.y < panel_middle() ? pair.upper : pair.lower;
        if (contains(label.clicks, click.x)) return label.button;
    }
    return std::nullopt;
}

int brush_slot_hit_test(POINT click) {
    const int first_in_row = click.y < panel_middle() ? 1 : 1 + SLOTS_PER_ROW;
    // The click is moved back to the first slot instead of the slot to the click. In the small
    // layout x = 246 fits column 2, as 246 - 18 = 228 lies in 227 to 233, which gives brush 3
    // above or 7 below.
    for (int column = 0; column < SLOTS_PER_ROW; ++column)
        if (contains(layout().slot_clicks, click.x - column * layout().slot_pitch)) return first_in_row + column;
    return NO_BRUSH;
}
