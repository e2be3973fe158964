// Checks that the tests of several screens share.
#pragma once

#include "screens/driver/korvo.h"
#include "support/sample_maps.h"

#include <gtest/gtest.h>

// With the pointer in the corner, where it hides nothing.
inline SCREENSHOT clear_view(KORVO &korvo) {
    const SCREENSHOT shot = korvo.look();
    korvo.move_to({shot.width - 1, shot.height - 1});
    return korvo.look();
}

inline void expect_no_effect(KORVO &korvo, const std::vector<POINT> &clicks) {
    const SCREENSHOT before = clear_view(korvo);
    for (const POINT click : clicks) {
        korvo.click(click);
        EXPECT_TRUE(clear_view(korvo).equals(before)) << testing::PrintToString(click);
    }
}

// The slot of the map editor's panel whose digit is light on dark, or NO_BRUSH.
inline int highlighted_slot(KORVO &korvo) {
    const SCREENSHOT shot = clear_view(korvo);
    for (int slot = 0; slot < MAX_BRUSHES; ++slot) {
        const POINT digit = shot.width < 640 ? POINT{226 + slot % 4 * 9, 185 + slot / 4 * 8}
                                             : POINT{394 + slot % 4 * 20, 453 + slot / 4 * 16};
        if (shot.has_text(std::to_string(slot + 1), digit, WHITE, BLACK)) return slot + 1;
    }
    return NO_BRUSH;
}

// As netpbm reads it.
inline SCREENSHOT read_tga(const std::filesystem::path &name) {
    const SCRATCH_DIRECTORY scratch;
    const std::string command =
        "tgatoppm '" + name.string() + "' | pamdepth -plain 255 > '" + (scratch / "plain.ppm").string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    std::ifstream file(scratch / "plain.ppm");
    SCREENSHOT picture{.pixels = {}, .pointer = {-1, -1, -1, -1}};
    std::string skipped;
    file >> skipped >> picture.width >> picture.height >> skipped;
    for (std::array<int, 3> rgb{}; file >> rgb[0] >> rgb[1] >> rgb[2];)
        picture.pixels.push_back(pixel_to_colour(rgb[0] << 16 | rgb[1] << 8 | rgb[2], 24, {}));
    return picture;
}
