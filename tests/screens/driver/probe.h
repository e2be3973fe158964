// The memory that the test driver shares with its probe inside the running program.
// It lets the driver wait until an event has been acted on, so no test has to guess at a delay.
#pragma once

#include <atomic>

struct PROBE {
    // The driver raises `asked`. Once the program has nothing left to do, `answered` follows.
    std::atomic<int> asked;
    std::atomic<int> answered;

    // As of the last answer.
    std::atomic<int> key_events;
    std::atomic<int> mouse_x;
    std::atomic<int> mouse_y;
    std::atomic<int> mouse_buttons;
    std::atomic<int> screen_depth;
    std::atomic<bool> windowed;
    std::atomic<unsigned long> window;

    // Bit n makes every mode of n bits fail, which no mode does under Xvfb.
    std::atomic<unsigned long> refused_depths;
};

constexpr const char *PROBE_FILE_VARIABLE = "KORVO_PROBE_FILE";
