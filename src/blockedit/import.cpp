/*
 * Takes the user from a file name to a report: the picture is loaded, the mode asked for, and
 * import_tiles does the work on the project. A cancelled file choice, an unreadable picture or a
 * refusal from import_tiles ends the import before the report.
 */
#include "blockedit/import.h"

#include "project/text.h"
#include "ui/dialogs.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/picture_files.h"

namespace {

IMPORT_MODE ask_import_mode() {
    // The second question comes only after a No to the first, and a No to both means APPEND.
    if (confirm("Make all imported graphics\ninto NEW block structures?", "&Yes", "&No"))
        return IMPORT_MODE::NEW_STRUCTURES;
    if (confirm("Replace existing graphics?\n(Make sure you've backed up)\nSee readme.txt for full info", "&Yes",
                "&No"))
        return IMPORT_MODE::REPLACE;
    return IMPORT_MODE::APPEND;
}

void draw_report(const IMPORT_RESULT &result) {
    const HIDDEN_POINTER hidden;
    const POINT centre = screen_centre();
    fill_rect(RECT{-100, -14, 99, 23} + centre, light());
    draw_text("Imported " + hex_digits(result.imported, 4) + " blocks", centre + POINT{-80, -8});
    draw_text("Skipped  " + hex_digits(result.skipped, 4) + " blocks", centre + POINT{-80, 0});
    draw_text("Press mouse button", centre + POINT{-72, 10});
}

} // namespace

void import_block_gfx() {
    if (!select_file("Import block graphics", editor.import_path, "BMP;PCX;TGA;LBM")) return;
    const std::optional<PICTURE> picture = load_picture(editor.import_path);
    if (!picture) {
        show_message("Can't import that file!\nSorry about that");
        return;
    }
    const IMPORT_RESULT result = import_tiles(project, *picture, ask_import_mode());
    if (!accepted(result.refusal)) return;
    // At this depth the palette and the interface colours are set anew before the report is drawn
    // with them.
    if (project.colour_depth == INDEXED_DEPTH) {
        set_editor_palette();
        set_gui_colours();
    }
    draw_report(result);
    // Waits for a press and then its release, so that the click that ends the report does not
    // carry over to the caller's screen.
    wait_until(any_button_down);
    wait_while(any_button_down);
}
