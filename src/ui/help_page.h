// The help page that every editor shows in the middle of the screen while F1 is held.
// Each editor supplies its own lines.
#pragma once

#include <span>

// Placed from the page's top-left corner.
struct HELP_LINE {
    int x = 16;
    int y = 0;
    const char *text = "";
};

void show_help_page(std::span<const HELP_LINE> lines);
