#include "ui/screen_mode.h"

#include "project/ui_colours.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/state.h"

#include <cstdlib>

namespace {

constexpr const char *NO_SCREEN = "Can't set screen";

struct MODE {
    int driver;
    int width;
    int height;
    int depth;
};

MODE project_mode(int driver) { return {driver, project.screen_width, project.screen_height, project.colour_depth}; }

[[noreturn]] void give_up() {
    allegro_message("%s", NO_SCREEN);
    std::exit(FAILURE_STATUS);
}

// There a full-screen mode is set without an error, but never gets the keyboard.
bool under_wayland() {
    const char *display = std::getenv("WAYLAND_DISPLAY");
    return display && *display != '\0';
}

// The library would crop a larger mode. A window needs room for its title bar too.
bool fits_display(MODE mode, bool windowed) {
    POINT display;
    if (get_desktop_resolution(&display.x, &display.y) != 0) return true;
    return mode.width <= display.x && (windowed ? mode.height < display.y : mode.height <= display.y);
}

// Under X an 8-bit mode relies on the pixel layouts that the library starts with, and a deeper mode
// leaves its own behind. The palette would then show with red and blue exchanged.
void restore_pixel_layouts() {
    _rgb_r_shift_15 = _rgb_r_shift_16 = _rgb_r_shift_24 = _rgb_r_shift_32 = 0;
    _rgb_b_shift_15 = 10;
    _rgb_b_shift_16 = 11;
    _rgb_b_shift_24 = _rgb_b_shift_32 = 16;
}

bool try_depth(MODE mode, int depth) {
    if (depth == INDEXED_DEPTH) restore_pixel_layouts();
    set_color_depth(depth);
    return set_gfx_mode(under_wayland() ? GFX_AUTODETECT_WINDOWED : mode.driver, mode.width, mode.height, 0, 0) == 0;
}

bool try_mode(MODE mode) { return try_depth(mode, mode.depth) || try_depth(mode, 16) || try_depth(mode, 15); }

// Under X11 it shows only afterwards whether the mode is a window, since the user's settings have a say.
bool try_fitting_mode(MODE mode) {
    return fits_display(mode, under_wayland()) && try_mode(mode) && fits_display(mode, is_windowed_mode());
}

void prepare_screen() {
    set_editor_palette();
    set_gui_colours();
    show_mouse(screen);
}

// False when the user cancels.
bool ask_for_mode(MODE &mode) {
    do {
        if (!run_modal([&] { return gfx_mode_select_ex(&mode.driver, &mode.width, &mode.height, &mode.depth); }))
            return false;
        for (const bool too_small : {mode.width < MIN_SCREEN_WIDTH, mode.height < MIN_SCREEN_HEIGHT})
            if (too_small) show_message("Minimum resolution 320*200");
    } while (mode.width < MIN_SCREEN_WIDTH || mode.height < MIN_SCREEN_HEIGHT);
    return true;
}

// The project changes only once the mode stands. Otherwise the previous one comes back, with a message.
bool change_mode(MODE mode) {
    const MODE previous = project_mode(gfx_driver->id);
    const bool changed = try_fitting_mode(mode);
    if (changed) {
        set_screen_size(project, mode.width, mode.height);
        project.colour_depth = mode.depth;
        reset_ui_colours(project);
    } else if (!try_mode(previous)) give_up();
    prepare_screen();
    if (!changed) show_message(NO_SCREEN);
    return changed;
}

void on_display_switch_in() { editor.redraw_request = true; }

} // namespace

void start_library() {
    if (allegro_init() != 0) give_up();
    install_keyboard();
    three_finger_flag = FALSE; // or Ctrl+Alt+End would end Korvo without asking
    install_mouse();
    install_timer();
    // In any other locale than UTF-8 the library would replace every character beyond ASCII in a file name.
    set_filename_encoding(U_UTF8);
}

void set_safe_mode() {
    if (!try_depth(project_mode(GFX_SAFE), INDEXED_DEPTH)) give_up();
    prepare_screen();
}

void set_screen_mode() {
    const auto try_size = [](POINT size) {
        fit_screen(project, size, panel_height_for(size.x));
        return try_fitting_mode(project_mode(GFX_AUTODETECT));
    };
    if (!try_fitting_mode(project_mode(GFX_AUTODETECT)) && !try_size(USUAL_SCREEN) &&
        !try_size({MIN_SCREEN_WIDTH, MIN_SCREEN_HEIGHT}))
        give_up();
    prepare_screen();
}

void choose_screen_mode(DEPTH_CHOICE depth_choice) {
    const bool for_new_map = depth_choice == DEPTH_CHOICE::TAKEN;
    for (MODE mode = project_mode(GFX_AUTODETECT); ask_for_mode(mode);) {
        if (!for_new_map) mode.depth = project.colour_depth;
        if (change_mode(mode) || !for_new_map) return;
    }
}

void watch_display_switches() { set_display_switch_callback(SWITCH_IN, on_display_switch_in); }
