#include "project/ui_colours.h"

#include <cstdlib>

namespace {

constexpr int READABLE_CONTRAST = 64;

// How light a colour looks, from 0 to 255: yellow is nearly white to the eye, and blue nearly black.
int luma(COLOUR colour) { return (299 * colour.red + 587 * colour.green + 114 * colour.blue) / 1000; }

PIXEL darkest_entry(const COLOUR_MAP &colour_map) {
    return std::ranges::min_element(colour_map, {}, brightness) - colour_map.begin();
}

} // namespace

PIXEL brightest_entry(const COLOUR_MAP &colour_map) {
    return std::ranges::max_element(colour_map, {}, brightness) - colour_map.begin();
}

COLOUR_PAIR readable_pair(COLOUR_PAIR chosen, const COLOUR_MAP &colour_map) {
    const auto luma_of = [&](PIXEL entry) { return luma(pixel_to_colour(entry, INDEXED_DEPTH, colour_map)); };
    if (std::abs(luma_of(chosen.light) - luma_of(chosen.dark)) >= READABLE_CONTRAST) return chosen;
    const COLOUR_PAIR extremes{brightest_entry(colour_map), darkest_entry(colour_map)};
    // A palette of one colour has nothing better to offer.
    return extremes.light == extremes.dark ? chosen : extremes;
}

void set_ui_colours(PROJECT &project, COLOUR_PAIR chosen) {
    if (project.colour_depth == INDEXED_DEPTH) chosen = readable_pair(chosen, project.colour_map);
    project.ui_light_colour = chosen.light;
    project.ui_dark_colour = chosen.dark;
}
