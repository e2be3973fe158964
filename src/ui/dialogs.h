// Message boxes, the file selector, and the one runner of Korvo's own dialogs.
// None of them takes input from before it opened, or leaves any for the screen behind it.
#pragma once

#include "project/errors.h"
#include "project/geometry.h"

#include <allegro.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every dialog runs through this. It starts with an empty keyboard buffer and no mouse button down,
// and returns once the keys that were down when it closed have been released.
int run_modal(const std::function<int()> &run);

// Messages have up to three lines. They break at each newline, and where a line would not fit 320 pixels.
void show_message(std::string_view message);

// True for the first button. The letter after an "&" is a button's key, and ESC counts as the second.
bool confirm(std::string_view message, const char *yes = "&OK", const char *no = "&Cancel");

// Tells the user of a refusal. True when there was none.
bool accepted(REFUSAL refusal);

// Starts at `path` and changes it, unless the user cancels.
bool select_file(const char *title, std::string &path, const char *extensions);
bool file_selector_holds(const std::string &path);

// The library limits an edit field in characters, not bytes, and its file selector takes this size for granted.
constexpr int EDIT_TEXT_SIZE = 1024;
using EDIT_TEXT = std::array<char, EDIT_TEXT_SIZE>;
EDIT_TEXT edit_text(std::string_view text);

constexpr int NUMBER_FIELD = 4; // characters

// The numbers in these fields. If one holds anything but digits, the user is told and there are none.
std::optional<std::vector<int>> read_numbers(std::initializer_list<EDIT_TEXT> fields);

// An item's place within its dialog.
struct PLACE {
    int x;
    int y;
    int width;
    int height;
};

// The items refer to their texts, ticks and bitmaps, which must outlive them.
DIALOG box_item(PLACE place);
DIALOG text_item(PLACE place, const char *text);
DIALOG button_item(PLACE place, const char *label, int answer);
DIALOG tick_item(PLACE place, bool &ticked);
DIALOG edit_item(PLACE place, EDIT_TEXT &text, int max_characters);
DIALOG bitmap_item(POINT at, BITMAP *bitmap);

constexpr int ESCAPED = -1;
constexpr int DIALOG_WIDTH = 320;
constexpr int DIALOG_HEIGHT = 200;

// Centres a design of DIALOG_WIDTH by `height` pixels. Gives the answer of the button that closed it, or ESCAPED.
int run_dialog(std::vector<DIALOG> items, int height = DIALOG_HEIGHT);
