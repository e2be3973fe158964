#include "ui/screen_mode.h"

#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/state.h"

#include <cstdlib>

namespace {

[[noreturn]] void give_up() {
    allegro_message("Can't set screen");
    std::exit(FAILURE_STATUS);
}

// Under X an 8-bit mode relies on the pixel layouts that the library starts with, and a deeper mode
// leaves its own behind. The palette would then show with red and blue exchanged.
void restore_pixel_layouts() {
    _rgb_r_shift_15 = _rgb_r_shift_16 = _rgb_r_shift_24 = _rgb_r_shift_32 = 0;
    _rgb_b_shift_15 = 10;
    _rgb_b_shift_16 = 11;
    _rgb_b_shift_24 = _rgb_b_shift_32 = 16;
}

bool try_mode(int driver, int depth) {
    if (depth == INDEXED_DEPTH) restore_pixel_layouts();
    set_color_depth(depth);
    if (set_gfx_mode(driver, project.screen_width, project.screen_height, 0, 0) < 0) return false;
    set_editor_palette();
    set_gui_colours();
    show_mouse(screen);
    return true;
}

void on_display_switch_in() { editor.redraw_request = true; }

} // namespace

void start_library() {
    if (allegro_init() != 0) give_up();
    install_keyboard();
    install_mouse();
    install_timer();
    // In any other locale than UTF-8 the library would replace every character beyond ASCII in a file name.
    set_filename_encoding(U_UTF8);
}

void set_safe_mode() {
    if (!try_mode(GFX_SAFE, INDEXED_DEPTH)) give_up();
}

void set_screen_mode(int driver) {
    if (!try_mode(driver, project.colour_depth) && !try_mode(driver, 16) && !try_mode(driver, 15)) give_up();
}

void choose_screen_mode(DEPTH_CHOICE depth_choice) {
    int driver = GFX_AUTODETECT;
    int width = project.screen_width;
    int height = project.screen_height;
    int depth = project.colour_depth;
    do {
        if (!run_modal([&] { return gfx_mode_select_ex(&driver, &width, &height, &depth); })) return;
        for (const bool too_small : {width < MIN_SCREEN_WIDTH, height < MIN_SCREEN_HEIGHT})
            if (too_small) show_message("Minimum resolution 320*200");
    } while (width < MIN_SCREEN_WIDTH || height < MIN_SCREEN_HEIGHT);

    set_screen_size(project, width, height);
    if (depth_choice == DEPTH_CHOICE::TAKEN) project.colour_depth = depth;
    reset_ui_colours(project);
    set_screen_mode(driver);
}

void watch_display_switches() { set_display_switch_callback(SWITCH_IN, on_display_switch_in); }
