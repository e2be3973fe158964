// Starting the library and setting graphics modes, which under Wayland are all windows.
// When no mode at all can be had, these say so and end the program.
#pragma once

constexpr int FAILURE_STATUS = -1;

void start_library();

// 320x200 at 8 bits, for a start without a map.
void set_safe_mode();

// The project's size and depth, falling back to 16 and then 15 bits. A fall-back changes the depth of
// the screen only. A size that the display can't show gives way to the usual one, and that to the smallest.
void set_screen_mode();

// Lets the user pick a mode and sets it. Only a map that is yet to be made can take the chosen depth.
// A mode that can't be set changes nothing, and for such a map the user is then asked again.
enum class DEPTH_CHOICE { TAKEN, IGNORED };
void choose_screen_mode(DEPTH_CHOICE depth_choice);

// From here on, coming back to Korvo from another program makes the current screen redraw itself.
void watch_display_switches();
