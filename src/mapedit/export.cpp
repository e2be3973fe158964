/*
 * Writes the ticked parts of the project to files that share one generic name, and saves pictures
 * of the screen's map area or of the rendered map. An export runs from the dialog to the file name
 * and then through one writer for each tick, and each writer reports success as a bool. The sheet
 * and the dumps are made as bitmaps and saved through save_picture.
 */
#include "mapedit/export.h"

#include "mapedit/map_view.h"
#include "project/side_files.h"
#include "ui/dialogs.h"
#include "ui/picture_files.h"

namespace {

enum ANSWER { EXPORT, CANCEL };

// Gives the blocks per row of the sheet, unless the user cancels or mistypes it. The ticks are kept either way.
std::optional<int> ask_what_to_export() {
    // Starts at 20 on each visit, whereas the ticks live in editor and keep their state.
    EDIT_TEXT per_row_text = edit_text("20");
    auto &ticks = editor.export_ticks;
    const std::vector export_dialog{
        box_item({0, 0, 319, 183}),
        text_item({12, 16, 192, 8}, "Pick items to export:"),
        text_item({28, 30, 192, 8}, "Colour map (?.CMA)"),
        text_item({28, 40, 192, 8}, "Anim+Block data (?.ABD)"),
        text_item({28, 50, 192, 8}, "Graphics Blocks (?.GFX)"),
        text_item({28, 60, 192, 8}, "Map Array (?.MAR)"),
        text_item({28, 70, 192, 8}, "Graphics Blocks (as TGA) (?.TGA)"),
        text_item({52, 80, 192, 8}, "Blocks per row (in ?.TGA)"),
        box_item({16, 79, 32, 10}),
        tick_item({16, 29, 8, 8}, ticks.colour_map),
        tick_item({16, 39, 8, 8}, ticks.anims_and_blocks),
        tick_item({16, 49, 8, 8}, ticks.graphics),
        tick_item({16, 59, 8, 8}, ticks.map_array),
        tick_item({16, 69, 8, 8}, ticks.sheet),
        edit_item({18, 80, 26, 8}, per_row_text, NUMBER_FIELD),
        button_item({16, 160, 64, 16}, "&Export", EXPORT),
        button_item({240, 160, 64, 16}, "&Cancel", CANCEL),
    };
    if (run_dialog(export_dialog) != EXPORT) return std::nullopt;
    // The 0 means that no sheet is wanted, so the field is not read and a mistyped number does no
    // harm. An empty result, by contrast, stops the whole export.
    if (!ticks.sheet) return 0;
    const auto per_row = read_numbers({per_row_text});
    return per_row ? std::optional(per_row->front()) : std::nullopt;
}

// Lays the graphics out row by row: at 20 per row, graphic 45 goes to column 5 of row 2.
void draw_gfx_sheet(BITMAP *sheet, int per_row) {
    clear_bitmap(sheet);
    for (int gfx = 0; gfx < block_gfx_count(project); ++gfx)
        draw_block_gfx(gfx, sheet, grid_to_pixel({gfx % per_row, gfx / per_row}));
}

bool export_gfx_sheet(const std::filesystem::path &name, int per_row) {
    // Turns down 0 and negative numbers before they reach the divisions by per_row.
    if (per_row < 1) return false;
    // The added row holds the remainder: 45 graphics at 20 per row need 45 / 20 + 1 = 3 rows. An
    // exact 40 also gives 3, with the last one left blank. The sizes are multiplied in 64 bits, so
    // that a very large typed number does not overflow an int before make_bitmap gets it.
    const std::int64_t rows = block_gfx_count(project) / per_row + 1;
    const BITMAP_PTR sheet = make_bitmap(std::int64_t{per_row} * project.block_width, rows * project.block_height);
    if (!sheet) return false;
    draw_gfx_sheet(sheet.get(), per_row);
    return save_picture(name, sheet.get());
}

// A picture that could not be made is reported in the same way as one that could not be saved.
void write_dump(const BITMAP_PTR &picture) {
    if (!picture || !save_picture("scrndump.tga", picture.get())) show_message("Couldn't write scrndump.tga");
}

} // namespace

void export_files() {
    const std::optional<int> per_row = ask_what_to_export();
    std::string generic;
    // The name is asked for only if the dialog gave a result, since the || stops at the first
    // failure.
    if (!per_row || !select_file("Type generic name for export:", generic, nullptr)) return;

    const auto &ticks = editor.export_ticks;
    bool complete = true;
    // The &= always calls the writer on its right, so one failure does not keep the later files
    // from being written, yet it still leads to the warning at the end.
    if (ticks.colour_map) complete &= export_colour_map(project, side_file_name(generic, ".CMA"));
    if (ticks.anims_and_blocks) complete &= export_anims_and_blocks(project, side_file_name(generic, ".ABD"));
    if (ticks.graphics) complete &= export_graphics(project, side_file_name(generic, ".GFX"));
    if (ticks.map_array) complete &= export_map_array(project, side_file_name(generic, ".MAR"));
    if (ticks.sheet) complete &= export_gfx_sheet(side_file_name(generic, ".TGA"), *per_row);
    if (!complete) show_message("WARNING: Not everything exported");
}

void dump_screen() { write_dump(copy_from_screen(map_area())); }

void dump_layer() {
    const HIDDEN_POINTER hidden;
    draw_text("This may take a long time...", {8, 8});
    // A missing bitmap is caught here to give its own message, in place of the one in write_dump.
    if (const BITMAP_PTR picture = render_map_bitmap()) write_dump(picture);
    else show_message("Map too huge");
    // Clears away the waiting text, which was drawn straight over the map editor.
    draw_map_editor();
}
