// Preloaded into the real program. It stands in front of the library calls with which Korvo and the
// library's dialogs wait, and passes each of them on.

#include "probe.h"

#include <allegro.h>
#include <xalleg.h>

#include <allegro/internal/aintern.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>

#define REAL(function) reinterpret_cast<decltype(&(function))>(dlsym(RTLD_NEXT, #function))

namespace {

// A pass that was under way when the question came may have missed the event, and a drag acts a pass late.
constexpr int QUIET_PASSES = 3;

int nested_waits = 0;
bool awaiting_double_click = false;
std::atomic<int> key_events = 0;

PROBE *map_probe() {
    const char *name = std::getenv(PROBE_FILE_VARIABLE);
    if (!name) std::abort();
    return static_cast<PROBE *>(
        mmap(nullptr, sizeof(PROBE), PROT_READ | PROT_WRITE, MAP_SHARED, open(name, O_RDWR), 0));
}

PROBE &probe() {
    static PROBE *const shared = map_probe();
    return *shared;
}

// For a moment after a change of mode the library moves the pointer by itself.
bool is_quiet() {
    const bool dialog_is_busy = active_dialog && (keypressed() || (awaiting_double_click && mouse_b == 0));
    return !dialog_is_busy && _xwin.mouse_warped == 0;
}

std::array<int, 5> input_state() { return {probe().asked, key_events, mouse_x, mouse_y, mouse_b}; }

void count_pass() {
    static std::array<int, 5> last_state;
    static int quiet_passes = 0;
    _xwin_keyboard_callback = [](int, int) { ++key_events; };
    const std::array<int, 5> state = input_state();
    quiet_passes = state == last_state && is_quiet() ? quiet_passes + 1 : 0;
    last_state = state;
    const auto [asked, keys, x, y, buttons] = state;
    if (asked == probe().answered || quiet_passes < QUIET_PASSES) return;

    show_mouse(_mouse_screen); // brings the pointer's picture up to date
    acquire_screen();
    XSync(_xwin.display, False);
    release_screen();
    probe().key_events = keys;
    probe().mouse_x = x;
    probe().mouse_y = y;
    probe().mouse_buttons = buttons;
    probe().screen_depth = bitmap_color_depth(screen);
    probe().windowed = is_windowed_mode();
    probe().window = _xwin.window;
    probe().answered = asked;
}

} // namespace

void rest(unsigned milliseconds) {
    if (milliseconds == 1 && nested_waits == 0) count_pass();
    REAL(rest)(milliseconds);
}

void vsync() {
    count_pass();
    ++nested_waits;
    REAL(vsync)();
    --nested_waits;
}

void set_palette(const PALETTE palette) {
    ++nested_waits;
    REAL(set_palette)(palette);
    --nested_waits;
}

int update_dialog(DIALOG_PLAYER *player) {
    awaiting_double_click = player->click_wait;
    return REAL(update_dialog)(player);
}

int set_gfx_mode(int driver, int width, int height, int virtual_width, int virtual_height) {
    if (driver != GFX_TEXT && (probe().refused_depths >> get_color_depth() & 1) != 0) return -1;
    ++nested_waits; // it rests until its window appears, and there is no screen meanwhile
    const int result = REAL(set_gfx_mode)(driver, width, height, virtual_width, virtual_height);
    --nested_waits;
    return result;
}
