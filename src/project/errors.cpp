/*
 * Turns error codes and refusals into text for the user. Errors index a table, while refusals go
 * through a switch; the console report prints the number of an error along with its text.
 */
#include "project/errors.h"

#include <array>
#include <cstdio>

namespace {

// The order must match ERROR_CODE, whose values are the indexes. A code outside the table makes
// `at` throw.
constexpr std::array error_messages{
    "No error",
    "Couldn't load map file (missing, corrupt or not a map file?)",
    "Usage: Korvo or Korvo [mapfile]",
    "Map file too new, get a newer version of this editor",
    "Out of memory!",
    "Can't open file, invalid filename?",
    "Couldn't save map file (out of disk space, or empty map?)",
};

} // namespace

std::string_view error_message(ERROR_CODE code) { return error_messages.at(code); }

std::string_view refusal_message(REFUSAL refusal) {
    // Without a default case, compilers can warn when a new refusal has no text. NONE leaves the
    // switch and gives an empty view. The limits are written out in the texts, so they must be
    // changed along with the constants that set them.
    switch (refusal) {
    case REFUSAL::NONE: break;
    case REFUSAL::NO_MEMORY: return "Not enough memory!";
    case REFUSAL::MAP_TOO_NARROW: return "Map width too small (min 16)";
    case REFUSAL::MAP_TOO_LOW: return "Map height too small (min 8)";
    case REFUSAL::RESIZE_TOO_LARGE: return "Not enough memory to do this";
    case REFUSAL::BLOCK_BEYOND_CELLS: return "Only blocks 0 to 1023 can be placed in the map";
    case REFUSAL::ANIM_BEYOND_CELLS: return "Only animations 0 to 2047 can be placed in the map";
    case REFUSAL::BLOCK_PUSHED_BEYOND_CELLS: return "Block 1023 is in use, and the map can't hold a higher number";
    case REFUSAL::TOO_MANY_BLOCKS: return "Too many block structures (max 2048)";
    case REFUSAL::TOO_MANY_GRAPHICS: return "Too many graphics (max 32767)";
    case REFUSAL::GFX_STORE_FULL: return "No room for more graphics (max 4 MB)";
    case REFUSAL::NOT_SQUARE: return "Only on square blocks!";
    case REFUSAL::TOO_MANY_ANIMS: return "Too many animations (max 2048)";
    case REFUSAL::ANIM_DATA_FULL: return "No room for more animation data (max 64 KB)";
    }
    return {};
}

void report_error(ERROR_CODE code) {
    // The table entry is passed directly because `%s` needs a terminated string, which a
    // string_view does not promise. ERROR_SAVE, for example, is reported as 6.
    if (code != ERROR_NONE) std::printf("Korvo returned error %d\n%s\n", code, error_messages.at(code));
}
