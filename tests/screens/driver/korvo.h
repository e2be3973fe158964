// The real program under an X server of its own, driven by real key and mouse events.
// Every action returns once Korvo has dealt with it, or has ended. A hang throws.
#pragma once

#include "project/project.h"
#include "screens/driver/screenshot.h"
#include "support/scratch_directory.h"

#include <memory>
#include <sys/resource.h>

enum BUTTON { LEFT_BUTTON = 1, RIGHT_BUTTON = 3 };

struct START_OPTIONS {
    bool with_display = true;
    std::vector<int> refused_depths = {};
    const char *wayland_display = "";
};

struct KORVO {
    // Starts nothing, so that files can be put into `directory` first.
    KORVO();
    // Saves the map as MAP_NAME and opens it.
    explicit KORVO(PROJECT map, const START_OPTIONS &options = {});
    ~KORVO();

    void start(const std::vector<std::string> &arguments = {}, const START_OPTIONS &options = {});

    // Keys go by their X names: "a", "comma", "Escape", "Return", "F1", "Left", "Shift_L".
    void hold(const std::string &key);
    void release(const std::string &key);
    void press(const std::string &key, int times = 1);
    void press_shifted(const std::string &key);
    void type(const std::string &text);

    void move_to(POINT at);
    void hold(BUTTON button);
    void release(BUTTON button);
    void click(POINT at, BUTTON button = LEFT_BUTTON);
    void drag(POINT from, POINT to);
    // Clicks the middle of a text that is on the screen.
    void click_on(const std::string &text);

    // Replaces what the edit field at `at` holds.
    void fill_in(POINT at, const std::string &text);
    // In an open file selector that starts in `directory`, replaces the file name and accepts.
    void select_file(const std::string &name);
    // From the map editor: saves under MAP_NAME and reads that file.
    PROJECT save();

    SCREENSHOT look();
    bool shows(const std::string &text) { return look().has_text(text); }
    int screen_depth();
    bool is_windowed();

    // RLIMIT_FSIZE stands in for a full disk. RLIM_INFINITY lifts a limit.
    void set_limit(int resource, rlim_t limit);
    [[nodiscard]] int process_id() const;

    bool is_running();
    // Waits for the end. Death by a signal is that signal's number, negated.
    int exit_status();
    [[nodiscard]] std::string console() const;

    static constexpr const char *MAP_NAME = "MAP.FMP";

    // Korvo's current directory.
    SCRATCH_DIRECTORY directory;

    struct SESSION;
    std::unique_ptr<SESSION> session;
};
