// Korvo's command line, start-up and exit status.

#include "mapedit/map_editor.h"
#include "project/map_reader.h"
#include "ui/dialogs.h"
#include "ui/screen_mode.h"
#include "ui/state.h"

#include <cstdio>

namespace {

// This comes before the library starts, so that a bad map is reported even without a display.
bool open_named_map(const char *name) {
    editor.map_file_name = name;
    editor.error_code = file_selector_holds(name) ? load_map(project, name) : ERROR_OPEN;
    if (editor.error_code != ERROR_NONE) std::printf("Can't open mapfile %s\n", name);
    return editor.error_code == ERROR_NONE;
}

void edit_without_map() {
    start_library();
    set_safe_mode();
    map_editor_screen();
    allegro_exit();
}

void edit_loaded_map() {
    std::puts("32-bit Protected mode\nKorvo V1.01");
    std::fflush(stdout);
    start_library();
    set_screen_mode();
    set_window_title("Korvo - DirectX version");
    watch_display_switches();
    map_editor_screen();
    allegro_exit();
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 2) editor.error_code = ERROR_USAGE;
    else if (argc < 2) edit_without_map();
    else if (open_named_map(argv[1])) edit_loaded_map();
    report_error(editor.error_code);
    return editor.error_code == ERROR_NONE ? 0 : FAILURE_STATUS;
}
