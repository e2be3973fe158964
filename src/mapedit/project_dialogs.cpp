/*
 * Holds the dialogs that start, load and save a project and edit its author texts. `start_project`
 * asks for a new map or a file until there is a map, and gives false when the user cancels or an
 * operation fails. `load_project` serves the running editor and falls back on `start_project` if
 * the file held no map. A failed creation or load leaves its cause in `editor.error_code`.
 */
#include "mapedit/project_dialogs.h"

#include "mapedit/map_view.h"
#include "project/map_reader.h"
#include "project/map_writer.h"
#include "project/text.h"
#include "ui/dialogs.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/screen_mode.h"

namespace {

constexpr const char *MAP_EXTENSION = "FMP";

enum ANSWER { OK, CANCEL };

void clear_screen(int colour) {
    const HIDDEN_POINTER hidden;
    clear_to_color(screen, colour);
}

// ESC counts as OK here.
std::optional<MAP_SIZES> ask_map_sizes() {
    // The texts outlive each run of the dialog, so after an unreadable number it comes back with
    // what was typed.
    EDIT_TEXT block_width_text = edit_text("16");
    EDIT_TEXT block_height_text = edit_text("16");
    EDIT_TEXT map_width_text = edit_text("100");
    EDIT_TEXT map_height_text = edit_text("100");
    const std::vector new_map_dialog{
        box_item({0, 0, 319, 199}),
        box_item({252, 30, 54, 11}),
        box_item({252, 42, 54, 11}),
        box_item({252, 54, 54, 11}),
        box_item({252, 66, 54, 11}),
        button_item({16, 176, 64, 16}, "&OK", OK),
        button_item({240, 176, 64, 16}, "&Cancel", CANCEL),
        text_item({12, 12, 288, 8}, "Please define parameters for your map"),
        text_item({16, 32, 96, 8}, "Block Width (in pixels)"),
        text_item({16, 44, 96, 8}, "Block Height (in pixels)"),
        text_item({16, 56, 96, 8}, "Map Width (in blocks)"),
        text_item({16, 68, 96, 8}, "Map Height (in blocks)"),
        text_item({16, 80, 60, 8}, "Colour depth = screen depth"),
        edit_item({256, 32, 49, 8}, block_width_text, NUMBER_FIELD),
        edit_item({256, 44, 49, 8}, block_height_text, NUMBER_FIELD),
        edit_item({256, 56, 49, 8}, map_width_text, NUMBER_FIELD),
        edit_item({256, 68, 49, 8}, map_height_text, NUMBER_FIELD),
        text_item({16, 96, 60, 8}, "V1.01 Please read the 'readme.txt'"),
    };
    // The map's size is read before the block's, although the dialog asks the other way round,
    // because `MAP_SIZES` is filled in this order.
    while (run_dialog(new_map_dialog) != CANCEL)
        if (const auto sizes = read_numbers({map_width_text, map_height_text, block_width_text, block_height_text}))
            return MAP_SIZES{sizes->at(0), sizes->at(1), sizes->at(2), sizes->at(3)};
    return std::nullopt;
}

// Sizes that are out of range are no failure, but they leave no map.
bool new_project() {
    // Comes before the sizes, since the new map takes the screen's colour depth, as the dialog
    // tells the user.
    choose_screen_mode(DEPTH_CHOICE::TAKEN);
    const std::optional<MAP_SIZES> sizes = ask_map_sizes();
    // The old project is still whole here, but the false result ends the editor all the same.
    if (!sizes) return false;
    free_map(project);
    clear_screen(0);
    set_editor_palette();
    set_gui_colours();
    const std::vector<std::string_view> faults = new_map_faults(*sizes);
    for (const std::string_view fault : faults) show_message(fault);
    // With faults nothing is created and the code stays as it was. If that is ERROR_NONE the
    // result is true without a map, and `start_project` asks again.
    if (faults.empty()) editor.error_code = create_map(project, *sizes);
    return editor.error_code == ERROR_NONE;
}

bool select_map_to_load() { return select_file("Load a korvo file:", editor.map_file_name, MAP_EXTENSION); }

// A file that holds no map is no failure either.
bool load_selected_map() {
    editor.error_code = load_map(project, editor.map_file_name);
    if (editor.error_code != ERROR_NONE) return false;
    set_screen_mode();
    return true;
}

} // namespace

bool start_project() {
    set_gui_colours();
    clear_screen(dialog_white());
    do {
        const bool start_new = confirm("Do you want to start a new\nproject, or load an old one?", "&NEW", "&LOAD");
        // A cancelled file selection skips the load and gives false, just like a cancelled new
        // map.
        if (!(start_new ? new_project() : select_map_to_load() && load_selected_map())) return false;
    } while (!has_map(project));
    return true;
}

bool load_project() {
    // Cancelling keeps the current project, so the editor goes on.
    if (!select_map_to_load()) return true;
    // A load that fails ends the editor. One that succeeds without a map leads to the start
    // question, and only giving up there ends it.
    if (!load_selected_map() || !(has_map(project) || start_project())) return false;
    draw_map_editor();
    return true;
}

void save_project() {
    if (!select_file("Save a korvo file:", editor.map_file_name, MAP_EXTENSION)) return;
    // The result of `save_map` is tested as a truth value, which relies on ERROR_NONE being zero.
    if (!has_map(project)) show_message("Not enough to save!\nTry making some blocks");
    else if (const ERROR_CODE error = save_map(project, editor.map_file_name)) show_message(error_message(error));
}

void edit_author_info() {
    constexpr int HEIGHT = 124;
    // The dialog edits these copies; the project's own texts change only after it has closed.
    std::array<EDIT_TEXT, AUTHOR_TEXT_COUNT> texts{};
    std::ranges::transform(project.author_texts, texts.begin(), edit_text);
    const std::vector author_dialog{
        box_item({0, 0, 319, HEIGHT}),
        box_item({78, 13, 228, 12}),
        box_item({12, 43, 294, 12}),
        box_item({12, 57, 294, 12}),
        box_item({12, 71, 294, 12}),
        text_item({12, 16, 64, 8}, "Made by:"),
        text_item({12, 30, 64, 8}, "Project details:"),
        edit_item({80, 16, 224, 8}, texts[AUTHOR_NAME], MAX_AUTHOR_TEXT),
        edit_item({14, 46, 290, 8}, texts[AUTHOR_INFO1], MAX_AUTHOR_TEXT),
        edit_item({14, 60, 290, 8}, texts[AUTHOR_INFO2], MAX_AUTHOR_TEXT),
        edit_item({14, 74, 290, 8}, texts[AUTHOR_INFO3], MAX_AUTHOR_TEXT),
        button_item({260, 98, 48, 16}, "&Done", OK),
    };
    // The dialog is opened with this key, which could otherwise be typed into a field while still
    // held.
    wait_for_release(KEY_I);
    // The answer is not looked at, so leaving with ESC keeps the changes just as Done does.
    run_dialog(author_dialog, HEIGHT);
    std::ranges::transform(texts, project.author_texts.begin(),
                           [](const EDIT_TEXT &text) { return cut_text(text.data(), MAX_AUTHOR_TEXT); });
}
