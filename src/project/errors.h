// The two ways in which an operation fails: an error, which has a code that the console report
// shows, and a refusal, which leaves the project untouched and only needs a word to the user.
#pragma once

#include <string_view>

enum [[nodiscard]] ERROR_CODE{
    ERROR_NONE, ERROR_LOAD, ERROR_USAGE, ERROR_TOO_NEW, ERROR_NO_MEMORY, ERROR_OPEN, ERROR_SAVE,
};

enum class [[nodiscard]] REFUSAL{
    NONE,
    NO_MEMORY,
    MAP_TOO_NARROW,
    MAP_TOO_LOW,
    RESIZE_TOO_LARGE,
    BLOCK_BEYOND_CELLS,
    ANIM_BEYOND_CELLS,
    BLOCK_PUSHED_BEYOND_CELLS,
    TOO_MANY_BLOCKS,
    TOO_MANY_GRAPHICS,
    GFX_STORE_FULL,
    NOT_SQUARE,
    TOO_MANY_ANIMS,
    ANIM_DATA_FULL,
};

std::string_view error_message(ERROR_CODE code);
std::string_view refusal_message(REFUSAL refusal);

// Prints the code and its message to standard output, unless it is ERROR_NONE.
void report_error(ERROR_CODE code);
