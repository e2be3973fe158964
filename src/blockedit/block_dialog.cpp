/*
 * Shows the properties of the current block structure in a dialog and writes the changes back to
 * `project`. Each round copies flags and user values from the record into FIELDS, lets the dialog
 * edit that copy, and acts on the button that closed it. Done, "<" and ">" parse the copy and
 * store it, whereas a graphics button opens a picker that writes to the record directly. The loop
 * then shows the dialog again until Done succeeds or the user escapes.
 */
#include "blockedit/block_dialog.h"

#include "project/blocks.h"
#include "project/graphics.h"
#include "project/text.h"
#include "ui/block_drawing.h"
#include "ui/dialogs.h"
#include "ui/picker.h"

namespace {

// The first four are in the order of GFX_FIELDS.
enum ANSWER { BG, FG1, FG2, FG3, DONE, PREVIOUS, NEXT };

enum USER_VALUE { USER1, USER2, USER3, USER4, USER5, USER6, USER7, USER_COUNT };

// `digits` sets both the width of the box and the number of hex digits it takes; 8 digits reach
// FFFFFFFF, the largest 32-bit value.
struct USER_FIELD {
    POINT frame;
    int digits;
};

constexpr std::array<USER_FIELD, USER_COUNT> USER_FIELDS{{
    {.frame = {150, 68}, .digits = 8},
    {.frame = {230, 68}, .digits = 8},
    {.frame = {150, 84}, .digits = 4},
    {.frame = {198, 84}, .digits = 4},
    {.frame = {150, 100}, .digits = 2},
    {.frame = {182, 100}, .digits = 2},
    {.frame = {214, 100}, .digits = 2},
}};

// The position in this list is the number of the flag's bit. The first four ticks stand left of "<
// Collision" and the last four right of "Other >".
constexpr std::array<POINT, FLAG_COUNT> FLAG_TICKS{
    {{150, 20}, {166, 20}, {150, 36}, {166, 36}, {278, 20}, {294, 20}, {278, 36}, {294, 36}}};

constexpr PLACE PREVIEW_FRAME{12, 20, 128, 128};

// What the user edits in one showing of the dialog.
struct FIELDS {
    // The dialog items are built on these members, so a FIELDS must stay alive and in place while
    // its dialog runs.
    std::array<bool, FLAG_COUNT> flags{};
    std::array<EDIT_TEXT, USER_COUNT> user_texts{};
};

FIELDS fields_of(const BLOCK_STRUCTURE &block) {
    const std::array<std::uint32_t, USER_COUNT> values{block.user1, block.user2, block.user3, block.user4,
                                                       block.user5, block.user6, block.user7};
    FIELDS fields;
    for (int flag = 0; flag < FLAG_COUNT; ++flag) fields.flags[flag] = has_flag(block, flag);
    for (int user = 0; user < USER_COUNT; ++user)
        fields.user_texts[user] = edit_text(hex_digits(values[user], USER_FIELDS[user].digits));
    return fields;
}

// Stores everything, or says what is wrong and stores nothing.
bool apply_block_dialog_fields(const FIELDS &fields, BLOCK_STRUCTURE &block) {
    // Values are collected here first, so a bad text in the last field cannot leave the earlier
    // ones already stored.
    std::array<std::uint32_t, USER_COUNT> values{};
    for (int user = 0; user < USER_COUNT; ++user) {
        const std::optional<std::uint32_t> value = parse_hex(fields.user_texts[user].data());
        if (!value) {
            show_message("Non-hex in text fields\nPlease correct then try again");
            return false;
        }
        values[user] = *value;
    }
    // tuple_cat turns the array into a tuple of seven values, which are assigned in order from
    // `user1` to `user7`. The order must match the one in fields_of.
    std::tie(block.user1, block.user2, block.user3, block.user4, block.user5, block.user6, block.user7) =
        std::tuple_cat(values);
    // Rebuilt from zero, so bits from FLAG_COUNT upwards are cleared as well. Ticks 0 and 3 give 1
    // | 8 = 9.
    block.flags = 0;
    for (int flag = 0; flag < FLAG_COUNT; ++flag) block.flags |= fields.flags[flag] << flag;
    return true;
}

void add_field_items(std::vector<DIALOG> &items, FIELDS &fields) {
    for (int flag = 0; flag < FLAG_COUNT; ++flag)
        items.push_back(tick_item({FLAG_TICKS[flag].x, FLAG_TICKS[flag].y, 16, 16}, fields.flags[flag]));
    items.push_back(text_item({150, 58, 192, 8}, "Other fields HEX only"));
    for (int user = 0; user < USER_COUNT; ++user) {
        const auto [frame, digits] = USER_FIELDS[user];
        // One character wider than the digits, so a field of 8 digits is 9 characters wide. The
        // box around it adds 2 pixels on each side.
        const int width = (digits + 1) * CHARACTER_SIZE;
        items.push_back(box_item({frame.x, frame.y, width + 4, 12}));
        items.push_back(edit_item({frame.x + 2, frame.y + 2, width, 8}, fields.user_texts[user], digits));
    }
}

int run_block_dialog(FIELDS &fields) {
    // Kept in a variable because the dialog gets only a pointer to its characters, which must stay
    // valid until run_dialog returns.
    const std::string block_dialog_title = "Please edit your block structure " + four_digits(project.current_block);
    std::vector block_dialog{
        box_item({0, 0, 319, 183}),
        box_item(PREVIEW_FRAME),
        button_item({256, 160, 48, 16}, "&Done", DONE),
        text_item({12, 6, 288, 8}, block_dialog_title.c_str()),
        button_item({16, 160, 48, 16}, "&BG", BG),
        button_item({66, 160, 48, 16}, "FG&1", FG1),
        button_item({116, 160, 48, 16}, "FG&2", FG2),
        button_item({166, 160, 48, 16}, "FG&3", FG3),
        text_item({185, 24, 96, 8}, "< Collision"),
        text_item({185, 40, 96, 8}, "    Other >"),
    };
    add_field_items(block_dialog, fields);
    const BITMAP_PTR preview = render_block_structure(project.current_block);
    // Without a picture the frame just stays empty. Otherwise the picture is centred in it: one of
    // 32 by 32 goes to x = 12 + (128 - 32) / 2 = 60 and y = 20 + 48 = 68. `preview` owns the
    // bitmap and must outlive the dialog.
    if (preview)
        block_dialog.push_back(bitmap_item({PREVIEW_FRAME.x + (PREVIEW_FRAME.width - preview->w) / 2,
                                            PREVIEW_FRAME.y + (PREVIEW_FRAME.height - preview->h) / 2},
                                           preview.get()));
    block_dialog.push_back(button_item({219, 160, 16, 16}, "<", PREVIOUS));
    block_dialog.push_back(button_item({235, 160, 16, 16}, ">", NEXT));
    return run_dialog(block_dialog);
}

// A right click leaves the field as it is.
void choose_gfx(std::int32_t &field) {
    const PICKER chooser{ITEMS::GRAPHICS};
    draw_chooser(chooser);
    const int gfx = wait_for_pick(chooser, [&] { draw_chooser(chooser); });
    // Goes straight into the record as an offset, so a later ESC does not take it back.
    if (gfx != NO_ITEM) field = gfx_to_offset(project, gfx);
}

void apply_and_step(const FIELDS &fields, int step) {
    // The range is tested before anything is stored. At the last of 10 blocks a step to 10 falls
    // outside 0 to 9, so ">" then neither saves nor moves. Bad hex also keeps the dialog on the
    // same block.
    if (contains({0, block_structure_count(project) - 1}, project.current_block + step) &&
        apply_block_dialog_fields(fields, current_block_structure(project)))
        project.current_block += step;
}

} // namespace

// Each showing starts from the stored record, so edits last only through Done, "<" and ">".
void edit_block_structure() {
    set_gui_colours();
    for (bool done = false; !done;) {
        // Fetched again each round, since "<" and ">" may have moved `current_block`.
        BLOCK_STRUCTURE &block = current_block_structure(project);
        FIELDS fields = fields_of(block);
        const int answer = run_block_dialog(fields);
        // Stays false when a text is not hex, which brings the dialog up again.
        if (answer == DONE) done = apply_block_dialog_fields(fields, block);
        if (answer == ESCAPED) done = true;
        // BG to FG3 are 0 to 3, so the answer itself is the index into GFX_FIELDS. DONE and the
        // steps lie above that range.
        if (contains({BG, FG3}, answer)) choose_gfx(block.*GFX_FIELDS[answer]);
        if (answer == PREVIOUS) apply_and_step(fields, -1);
        if (answer == NEXT) apply_and_step(fields, 1);
    }
}
