/*
 * Compares screenshots and finds text in them without reading letters: the text is drawn with the
 * library's font, and a place matches if all its ink points share one colour and all its paper
 * points another. lettering_of makes both lists of points, match_at tests them at one corner, and
 * the searches build on that. Points under the mouse pointer are left out, so they neither confirm
 * nor refute a match.
 */
#include "screens/driver/screenshot.h"

#include <allegro.h>

#include <cerrno>
#include <fstream>

namespace {

constexpr int TEXT_HEIGHT = 7; // the small panel has no room for the eighth row

// Compares at 15 bits, so colours that differ only in what such a mode drops count as the same.
bool alike(COLOUR a, COLOUR b) { return colour_to_pixel(a, 15) == colour_to_pixel(b, 15); }

// The pixels of a text, from its top-left corner.
struct LETTERING {
    int width = 0;
    std::vector<POINT> ink;
    std::vector<POINT> paper;
};

LETTERING lettering_of(const std::string &text) {
    // The font and bitmaps need the library, but no window. The static makes this happen once, at
    // the first text.
    [[maybe_unused]] static const int started = install_allegro(SYSTEM_NONE, &errno, std::atexit);
    LETTERING lettering{.width = text_length(font, text.c_str()), .ink = {}, .paper = {}};
    BITMAP *bitmap = create_bitmap_ex(8, lettering.width, TEXT_HEIGHT);
    // Ink is drawn as 1 on 0, so any pixel that isn't 0 is ink.
    textout_ex(bitmap, font, text.c_str(), 0, 0, 1, 0);
    for_each_point(rect_at({}, lettering.width, TEXT_HEIGHT), [&](POINT at) {
        (getpixel(bitmap, at.x, at.y) != 0 ? lettering.ink : lettering.paper).push_back(at);
    });
    destroy_bitmap(bitmap);
    return lettering;
}

// The one colour that all of these points have, the covered ones aside.
std::optional<COLOUR> common_colour(const SCREENSHOT &shot, const std::vector<POINT> &points, POINT corner) {
    // Stays empty if every point is covered, so a text wholly under the pointer isn't found.
    std::optional<COLOUR> common;
    for (const POINT point : points) {
        if (contains(shot.pointer, corner + point)) continue;
        if (common && shot.at(corner + point) != common) return std::nullopt;
        common = shot.at(corner + point);
    }
    return common;
}

std::optional<TEXT_MATCH> match_at(const SCREENSHOT &shot, const LETTERING &lettering, POINT corner) {
    // The whole text must fit into the picture from this corner.
    if (!contains({0, 0, shot.width - lettering.width, shot.height - TEXT_HEIGHT}, corner)) return std::nullopt;
    // Most of a screen is plain, and is ruled out by two pixels.
    const POINT some_ink = corner + lettering.ink.front();
    // Both lists need a point here, so the text must have at least one visible letter.
    const POINT some_paper = corner + lettering.paper.back();
    if (shot.at(some_ink) == shot.at(some_paper) && !contains(shot.pointer, some_ink) &&
        !contains(shot.pointer, some_paper))
        return std::nullopt;
    const std::optional<COLOUR> ink = common_colour(shot, lettering.ink, corner);
    const std::optional<COLOUR> paper = ink ? common_colour(shot, lettering.paper, corner) : std::nullopt;
    // Equal colours mean a plain area, where any text would seem to fit.
    if (!paper || ink == paper) return std::nullopt;
    return TEXT_MATCH{corner, *ink, *paper};
}

} // namespace

bool SCREENSHOT::is_all(RECT area, COLOUR colour) const {
    bool all = true;
    // A covered point counts as a match, so an area wholly under the pointer passes for any
    // colour.
    for_each_point(area, [&](POINT point) { all &= contains(pointer, point) || alike(at(point), colour); });
    return all;
}

bool SCREENSHOT::equals(const SCREENSHOT &other) const {
    if (width != other.width || height != other.height) return false;
    bool all = true;
    for_each_point(rect_at({}, width, height), [&](POINT point) {
        // Leaves out both pointers' areas, so pictures taken with the pointer in different places
        // can be equal. Other points must agree exactly, not just at 15 bits.
        all &= contains(pointer, point) || contains(other.pointer, point) || at(point) == other.at(point);
    });
    return all;
}

std::optional<TEXT_MATCH> SCREENSHOT::find_text(const std::string &text) const {
    const LETTERING lettering = lettering_of(text);
    std::optional<TEXT_MATCH> match;
    for_each_point(rect_at({}, width, height), [&](POINT corner) {
        // The walk over the points goes on after a match, so this keeps the first one.
        if (!match) match = match_at(*this, lettering, corner);
    });
    return match;
}

bool SCREENSHOT::has_text(const std::string &text, POINT corner, COLOUR ink, COLOUR paper) const {
    const std::optional<TEXT_MATCH> match = match_at(*this, lettering_of(text), corner);
    return match && alike(match->ink, ink) && alike(match->paper, paper);
}

void SCREENSHOT::save_as_ppm(const std::filesystem::path &name) const {
    std::ofstream file(name, std::ios::binary);
    file << "P6 " << width << ' ' << height << " 255\n";
    for (const COLOUR pixel : pixels) file << pixel.red << pixel.green << pixel.blue;
}
