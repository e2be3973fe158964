/*
 * Runs the editor as a loop of passes: each answers a redraw request, polls the keys and then the
 * mouse, and ends with the cell readout. Keys and panel buttons lead to the tools or, through
 * `visit`, to other screens, after which the whole editor is drawn again. A false result travels
 * from the start and load dialogs up through the panel click and the pass, and ends the loop. What
 * the tools work on is kept in the shared `project` and `editor`.
 */
#include "mapedit/map_editor.h"

#include "animedit/anim_editor.h"
#include "blockedit/block_editor.h"
#include "mapedit/brush_grab.h"
#include "mapedit/export.h"
#include "mapedit/layer_tools.h"
#include "mapedit/map_view.h"
#include "mapedit/paint_tools.h"
#include "mapedit/panel.h"
#include "mapedit/preview.h"
#include "mapedit/project_dialogs.h"
#include "mapedit/selection_tools.h"
#include "project/painting.h"
#include "ui/dialogs.h"
#include "ui/help_page.h"
#include "ui/input.h"
#include "ui/screen_mode.h"

#include <new>

namespace {

constexpr HELP_LINE HELP[]{
    {.x = 34, .y = 10, .text = "Hotkeys for Map Editor screen"},
    {.y = 20, .text = "i = Edit author information"},
    {.y = 30, .text = "g = Toggle grid on/off"},
    {.y = 40, .text = "p = Pick block under cursor"},
    {.y = 50, .text = "r = Reveal animated blocks"},
    {.y = 60, .text = "d = Dump screen to SCRNDUMP.TGA"},
    {.y = 70, .text = "a = Animation preview"},
    {.y = 80, .text = "f = Fill         : Shift+Z = Undo"},
    {.y = 90, .text = "2 = Block editor : 3 = Anim editor"},
    {.y = 100, .text = ", = (comma) Previous anim/still blk"},
    {.y = 110, .text = ". = (fullstop) Next anim/still blk"},
    {.y = 120, .text = "/ = (fwd slash) Show current block"},
    {.y = 130, .text = "F1 = Show this help page"},
    {.y = 140, .text = "ESC = Quit Korvo"},
    {.y = 150, .text = "Arrow keys = Move 1 block"},
    {.y = 160, .text = "SHIFT + Arrow keys = Move 1 screen"},
};

// The direction is one step in cells, with y growing downwards. The single step and the page step
// share this table.
struct ARROW {
    int key_code;
    POINT direction;
};
constexpr ARROW ARROWS[]{{KEY_LEFT, {-1, 0}}, {KEY_RIGHT, {1, 0}}, {KEY_UP, {0, -1}}, {KEY_DOWN, {0, 1}}};

void show_map_editor_help() { show_help_page(HELP); }

// Puts the warning under the caller's text. True means that the user goes ahead.
bool confirm_discard(const std::string &action) { return confirm(action + "\nUnsaved data will be lost!"); }
bool confirm_erase() { return confirm_discard("This will erase the current project!"); }

// For the screens and dialogs that draw over this one.
void visit(void (&other_screen)()) {
    other_screen();
    draw_map_editor();
}

// For what may change the blocks or the layer: a later undo must not bring back cells from before
// such a change. The snapshot goes first, so it is lost even if the user then answers no.
void visit_without_undo(void (&other_screen)()) {
    drop_undo_snapshot(project);
    visit(other_screen);
}

void toggle_cell_cursor() {
    toggle_grid();
    // Makes the next readout update see a new cell. Without it, a pointer at rest would get no X
    // when the grid is switched on, since `update_cell_readout` returns early on an unchanged
    // cell.
    editor.status_cell = NO_CELL;
    draw_map_view();
}

// `draw_map_view` reads the flag, so it takes one drawing to show the marks and another to remove
// them.
void reveal_anims_while_held() {
    editor.reveal_anims = true;
    draw_map_view();
    wait_for_release(KEY_R);
    editor.reveal_anims = false;
    draw_map_view();
}

void change_screen_mode() {
    if (confirm("WARNING: Best to save your map\nbefore doing this. Only\nclick OK after saving!"))
        choose_screen_mode(DEPTH_CHOICE::IGNORED);
}

// These keys work with or without Shift. Those that differ are in the next two functions.
void handle_keys() {
    if (key_down(KEY_COMMA)) select_previous_block_or_anim();
    if (key_down(KEY_STOP)) select_next_block_or_anim();
    if (key_down(KEY_SLASH)) show_current_block(KEY_SLASH);
    on_key(KEY_F1, show_map_editor_help);
    if (key_down(KEY_2)) visit_without_undo(block_editor_screen);
    if (key_down(KEY_I)) visit(edit_author_info);
    if (key_down(KEY_3)) visit(anim_editor_screen);
    on_key(KEY_8, [] { visit_without_undo(confirm_delete_layer); });
    on_key(KEY_9, [] { visit_without_undo(step_layer_down); });
    on_key(KEY_0, [] { visit_without_undo(step_layer_up); });
    on_key(KEY_G, toggle_cell_cursor);
    on_key(KEY_R, reveal_anims_while_held);
    on_key(KEY_P, [] { pick_block_under_cursor(mouse_position()); });
    on_key(KEY_A, [] { visit(anim_preview_screen); });
}

void handle_unshifted_keys() {
    for (const ARROW arrow : ARROWS) {
        // When `step_view` reports no step, the key costs neither a redraw nor a wait.
        if (!key_down(arrow.key_code) || !step_view(project, arrow.direction)) continue;
        draw_map_view();
        wait_for_release(arrow.key_code);
    }
    on_key(KEY_D, dump_screen);
    on_key(KEY_F, [] { fill_at_mouse(FILL_MODE::TILED); });
}

void handle_shifted_keys() {
    for (const ARROW arrow : ARROWS) {
        on_key(arrow.key_code, [arrow] {
            page_view(project, arrow.direction);
            draw_map_view();
        });
    }
    on_key(KEY_D, dump_layer);
    on_key(KEY_F, [] { fill_at_mouse(FILL_MODE::RANDOM); });
    on_key(KEY_Z, undo_or_redo);
}

// From here on a false result means that the editor ends.
bool replace_project() {
    // The start dialogs clear the screen, so the editor has to be drawn again before the loop goes
    // on.
    if (!start_project()) return false;
    draw_map_editor();
    return true;
}

// For NEW and LOAD a refused warning gives true, and the editor goes on with the old project;
// otherwise the replacement decides. EXIT turns the answer round, so that consent gives false. The
// other buttons leave the switch and give true.
bool press_button(PANEL_BUTTON button) {
    switch (button) {
    case PANEL_BUTTON::NEW: return !confirm_erase() || replace_project();
    case PANEL_BUTTON::LOAD: return !confirm_erase() || load_project();
    case PANEL_BUTTON::EXIT: return !confirm_discard("This will exit Korvo");
    case PANEL_BUTTON::SAVE: visit(save_project); break;
    case PANEL_BUTTON::BLOCKS: visit_without_undo(block_editor_screen); break;
    case PANEL_BUTTON::ANIMS: visit(anim_editor_screen); break;
    case PANEL_BUTTON::BRUSHES: visit(brush_grab_screen); break;
    case PANEL_BUTTON::RESIZE: visit(resize_map_dialog); break;
    case PANEL_BUTTON::SCREEN: visit(change_screen_mode); break;
    case PANEL_BUTTON::EXPORT: visit(export_files); break;
    }
    return true;
}

bool panel_click(POINT click) {
    // Slots count from 1 and the array from 0, so slot 3 is `brushes[2]`. A click on the slot of
    // an unfilled brush leaves the current brush selected.
    if (const int brush = brush_slot_hit_test(click); brush != NO_BRUSH) {
        if (is_filled(project.brushes[brush - 1])) project.current_brush = brush;
        draw_brush_buttons();
    }
    const std::optional<PANEL_BUTTON> button = panel_hit_test(click);
    // A click on a brush slot ends here as well, since no button covers those columns.
    if (!button) return true;
    // Noted before the press, because the button may change the panel's size.
    const bool was_small = project.panel_height == SMALL_PANEL;
    if (!press_button(*button)) return false;
    // A press that outlasts a change to the large panel counts there too, unless it loaded a map.
    const bool again = was_small && project.panel_height == LARGE_PANEL && button != PANEL_BUTTON::LOAD;
    // The same point is tested once more, now against the large layout. That call finds the panel
    // large from the start, so its own `again` is false and there is no third one.
    return !(again && left_button_down()) || panel_click(click);
}

bool handle_mouse() {
    if (right_button_down()) visit(choose_block_or_anim);
    if (!left_button_down()) return true;
    const POINT press = mouse_position();
    // Where the press begins decides. A stroke that is dragged down onto the panel presses no
    // button there.
    if (press.y < map_area_height(project)) paint_stroke(press);
    else if (!panel_click(press)) return false;
    // Without this wait, a button held down would be pressed again on the next pass.
    wait_while(left_button_down);
    return true;
}

bool run_one_pass() {
    if (take_redraw_request()) draw_map_editor();
    handle_keys();
    // A refusal lets the rest of the pass run as usual.
    if (key_down(KEY_ESC) && confirm_discard("Sure you want to quit?")) return false;
    if (shift_down()) handle_shifted_keys();
    else handle_unshifted_keys();
    if (!handle_mouse()) return false;
    // Comes last, so that the readout takes in a scroll made earlier in the same pass.
    update_cell_readout();
    return true;
}

} // namespace

void map_editor_screen() {
    // `start_project` gives true only once there is a map, so the loop always begins with one.
    if (!has_map(project) && !start_project()) return;
    draw_map_editor();
    for (bool running = true; running; idle()) {
        try {
            running = run_one_pass();
        } catch (const std::bad_alloc &) {
            // Every operation allocates before it changes anything, so the map is whole and can still be saved.
            show_message(error_message(ERROR_NO_MEMORY));
            // `new_project` frees the old map before it makes the new one, so memory can run out
            // with no map left. The editor then ends.
            running = has_map(project);
            // The message was drawn over the editor, and the operation cut short may not have
            // reached its own redraw.
            editor.redraw_request = true;
        }
    }
}
