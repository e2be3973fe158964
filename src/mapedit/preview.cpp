/*
 * Plays the animations in view over a still picture of the map. Each round waits for the tick,
 * advances the animations and draws only their cells again.
 */
#include "mapedit/preview.h"

#include "mapedit/map_view.h"
#include "project/anim_playback.h"
#include "project/cells.h"
#include "ui/input.h"

namespace {

// In retraces added to each tick. A slower speed is not kept from one preview to the next.
constexpr RANGE DELAYS{0, 12};
// A delay of 3 is still there in the next preview, while one of 7 starts again at 0.
constexpr RANGE KEPT_DELAYS{0, 4};

void draw_anim_cells() {
    BLOCK_CACHE cache;
    for_each_anim_in_view([&cache](int anim, POINT at) {
        draw_block_structure(cache, frame_picture(project, playing_block(project.anim_data, anim)), screen, at);
    });
}

void change_delay(int step) {
    project.anim_preview_delay = std::clamp(project.anim_preview_delay + step, DELAYS.first, DELAYS.last);
}

// False once ESC has been seen.
bool wait_for_tick() {
    bool escaped = false;
    // The delay is read once per tick, so an arrow key changes the speed from the next tick on.
    // Even a delay of 0 waits for one retrace.
    for (int retraces = project.anim_preview_delay + 1; retraces > 0 && !escaped; --retraces) {
        vsync();
        escaped = key_down(KEY_ESC);
        on_key(KEY_LEFT, [] { change_delay(-1); });
        on_key(KEY_RIGHT, [] { change_delay(1); });
    }
    return !escaped;
}

} // namespace

void anim_preview_screen() {
    if (anim_count(project) == 0) return;
    reset_anims(project.anim_data);
    if (!contains(KEPT_DELAYS, project.anim_preview_delay)) project.anim_preview_delay = 0;

    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    draw_map_view();
    draw_text("Left/Right Arrow = Alter Speed, ESC ends", {screen_centre().x - 160, project.screen_height - 15},
              LIGHT_ON_DARK);
    for (bool playing = true; playing;) {
        playing = wait_for_tick();
        tick_anims(project.anim_data);
        draw_anim_cells();
    }
    // Otherwise the same key press would go on to the map editor and ask whether to quit.
    wait_for_release(KEY_ESC);
    reset_anims(project.anim_data);
}
