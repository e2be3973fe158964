/*
 * Treats one byte array as graphics of equal size laid end to end, and converts between their
 * numbers and byte offsets. Block structures name their pictures by offset, so deleting a graphic
 * must also correct the offsets that lie behind it. The functions that read and write pixels do
 * not check the graphic's number, which must name one that exists.
 */
#include "project/graphics.h"

namespace {

std::size_t pixel_offset(const PROJECT &project, int gfx, POINT at) {
    return gfx_to_offset(project, gfx) + (at.y * project.block_width + at.x) * bytes_per_pixel(project.colour_depth);
}

// With graphics of 256 bytes and 512 deleted, a field of 512 becomes 0, 768 becomes 512, and 256
// stays.
void forget_gfx(BLOCK_STRUCTURE &block, std::int32_t deleted, int size) {
    for (const auto field : GFX_FIELDS) {
        if (block.*field == deleted) block.*field = 0;
        else if (block.*field > deleted) block.*field -= size;
    }
}

} // namespace

std::int32_t gfx_to_offset(const PROJECT &project, int gfx) { return gfx * gfx_size(project); }

// An offset that is negative, past the last graphic or in the middle of one gives 0. At 256 bytes
// each, 512 gives 2 but 300 gives 0.
int offset_to_gfx(const PROJECT &project, std::int32_t offset) {
    const int size = gfx_size(project);
    return offset >= 0 && offset % size == 0 && offset / size < block_gfx_count(project) ? offset / size : 0;
}

PIXELS gfx_pixels(const PROJECT &project, int gfx) {
    const int size = bytes_per_pixel(project.colour_depth);
    const std::uint8_t *stored = &project.block_gfx[gfx_to_offset(project, gfx)];
    PIXELS pixels(pixels_per_gfx(project));
    for (PIXEL &pixel : pixels) {
        pixel = read_pixel(stored, size);
        stored += size;
    }
    return pixels;
}

// The length of `pixels` alone decides how much is written, so more than one graphic's worth would
// run on into the next.
void set_gfx_pixels(PROJECT &project, int gfx, const PIXELS &pixels) {
    const int size = bytes_per_pixel(project.colour_depth);
    std::uint8_t *stored = &project.block_gfx[gfx_to_offset(project, gfx)];
    for (const PIXEL pixel : pixels) {
        write_pixel(stored, size, pixel);
        stored += size;
    }
}

PIXEL gfx_pixel(const PROJECT &project, int gfx, POINT at) {
    return read_pixel(&project.block_gfx[pixel_offset(project, gfx, at)], bytes_per_pixel(project.colour_depth));
}

void set_gfx_pixel(PROJECT &project, int gfx, POINT at, PIXEL pixel) {
    write_pixel(&project.block_gfx[pixel_offset(project, gfx, at)], bytes_per_pixel(project.colour_depth), pixel);
}

REFUSAL check_gfx_count(const PROJECT &project, int count) {
    if (count > BLOCK_GFX_SIZE / gfx_size(project)) return REFUSAL::GFX_STORE_FULL;
    return count > MAX_GRAPHICS ? REFUSAL::TOO_MANY_GRAPHICS : REFUSAL::NONE;
}

REFUSAL new_gfx(PROJECT &project, int model) {
    const int gfx = block_gfx_count(project);
    if (const REFUSAL refusal = check_gfx_count(project, gfx + 1); refusal != REFUSAL::NONE) return refusal;
    // The copy is made before the store grows, so a failure to allocate it leaves the store as it
    // was.
    const PIXELS pixels = gfx_pixels(project, model);
    project.block_gfx.resize(gfx_to_offset(project, gfx + 1));
    set_gfx_pixels(project, gfx, pixels);
    return REFUSAL::NONE;
}

bool gfx_in_use(const PROJECT &project, int gfx) {
    const std::int32_t offset = gfx_to_offset(project, gfx);
    return std::ranges::any_of(project.block_structures, [offset](const BLOCK_STRUCTURE &block) {
        return std::ranges::any_of(GFX_FIELDS, [&](auto field) { return block.*field == offset; });
    });
}

void delete_gfx(PROJECT &project, int gfx) {
    const std::int32_t offset = gfx_to_offset(project, gfx);
    const int size = gfx_size(project);
    const auto first = project.block_gfx.begin() + offset;
    project.block_gfx.erase(first, first + size);
    for (BLOCK_STRUCTURE &block : project.block_structures) forget_gfx(block, offset, size);
    // The clipboard holds offsets too, and would otherwise show the wrong pictures once the bytes
    // have moved up.
    forget_gfx(project.block_clipboard, offset, size);
}
