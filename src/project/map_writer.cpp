/*
 * Turns the open map into a chunked file and hands it to `write_file` along with a backup name.
 * `save_map` fills the two headers, `map_chunks` lists what goes out and in which order, and
 * `write_form` adds up the lengths before anything is written. Chunks hold views and own no bytes,
 * so the headers and the project must stay alive and unchanged until `write_form` returns.
 */
#include "project/map_writer.h"

#include "project/anim_playback.h"
#include "project/files.h"
#include "project/map_format.h"

namespace {

// Views of the data, so that saving copies nothing.
struct CHUNK {
    CHUNK_ID id;
    std::vector<BYTES> pieces;
};

std::size_t length_of(const CHUNK &chunk) {
    std::size_t length = 0;
    for (const BYTES piece : chunk.pieces) length += piece.size();
    return length;
}

// Four bytes at most, which is also the most that `athr_chunk` asks for. The zeros are static, so
// the view outlives the call.
BYTES padding(std::size_t size) {
    static constexpr std::array<std::byte, 4> ZEROES{};
    return BYTES(ZEROES).first(size);
}

// Braces refuse to narrow an int, hence the cast. It checks no range, so values must already fit
// 16 bits.
std::int16_t to_int16(std::ptrdiff_t value) { return static_cast<std::int16_t>(value); }

MAP_HEADER map_header(const PROJECT &project) {
    return {
        .map_width = to_int16(project.map_width),
        .map_height = to_int16(project.map_height),
        .block_width = to_int16(project.block_width),
        .block_height = to_int16(project.block_height),
        .block_depth = to_int16(project.colour_depth),
        .block_structure_count = to_int16(block_structure_count(project)),
        .block_gfx_count = to_int16(block_gfx_count(project)),
    };
}

EDITOR_HEADER editor_header(const PROJECT &project) {
    return {
        .map_scroll_x = to_int16(project.map_scroll_x),
        .map_scroll_y = to_int16(project.map_scroll_y),
        .ui_light_colour = project.ui_light_colour,
        .ui_dark_colour = project.ui_dark_colour,
        .screen_width = to_int16(project.screen_width),
        .screen_height = to_int16(project.screen_height),
        .block_picker_scroll = to_int16(project.block_picker_scroll),
        .gfx_picker_scroll = to_int16(project.gfx_picker_scroll),
        .current_block = to_int16(project.current_block),
        .current_anim = to_int16(project.current_anim),
        .anim_preview_delay = to_int16(project.anim_preview_delay),
        .panel_height = to_int16(project.panel_height),
        .brush_count = to_int16(std::ranges::count_if(project.brushes, is_filled)),
    };
}

CHUNK athr_chunk(const PROJECT &project) {
    CHUNK chunk{chunk_id("ATHR"), {}};
    // The extra byte is the closing zero of `c_str`, so an empty text still holds its place among
    // the others.
    for (const std::string &text : project.author_texts)
        chunk.pieces.push_back(std::as_bytes(std::span(text.c_str(), text.size() + 1)));
    // A length that is already a multiple of four gets four more zeros: 7 becomes 8, but 8 becomes
    // 12.
    chunk.pieces.push_back(padding(4 - length_of(chunk) % 4));
    return chunk;
}

// Empty slots are left out, so brushes in slots 2 and 5 are written first and second. The test
// must match the one behind `brush_count` in `editor_header`, or the count would not fit the data.
CHUNK edhd_chunk(const PROJECT &project, const EDITOR_HEADER &header) {
    CHUNK chunk{chunk_id("EDHD"), {bytes_of(header)}};
    for (const BRUSH &brush : project.brushes)
        if (is_filled(brush))
            chunk.pieces.insert(chunk.pieces.end(),
                                {bytes_of(brush.width), bytes_of(brush.height), bytes_in(brush.cells)});
    return chunk;
}

std::vector<CHUNK> map_chunks(const PROJECT &project, const MAP_HEADER &map, const EDITOR_HEADER &editor) {
    std::vector<CHUNK> chunks;
    if (!std::ranges::all_of(project.author_texts, std::ranges::empty)) chunks.push_back(athr_chunk(project));
    chunks.push_back({chunk_id("MPHD"), {bytes_of(map)}});
    chunks.push_back(edhd_chunk(project, editor));
    chunks.push_back({chunk_id("CMAP"), {bytes_in(project.colour_map)}});
    chunks.push_back({chunk_id("BKDT"), {bytes_in(project.block_structures)}});
    if (anim_count(project) > 0) chunks.push_back({chunk_id("ANDT"), {used_anim_data(project.anim_data)}});
    // The padding is a piece of the chunk and counts in its length: a single 9 by 9 graphic at 8
    // bits takes 81 bytes and is written as 82.
    chunks.push_back({chunk_id("BGFX"), {bytes_in(project.block_gfx), padding(project.block_gfx.size() % 2)}});
    for (const int layer : {1, 2, 3, 4, 5, 6, 7, 0})
        if (!project.map_layers[layer].empty())
            chunks.push_back({layer_chunk_id(layer), {bytes_in(project.map_layers[layer])}});
    return chunks;
}

// The cast loses nothing, since `write_form` has checked that the total, and so each chunk, fits
// 32 bits.
void put_header(std::FILE *file, CHUNK_ID id, std::size_t length) {
    put_bytes(file, bytes_of(CHUNK_HEADER{id, swap32(static_cast<std::uint32_t>(length))}));
}

ERROR_CODE write_form(const std::filesystem::path &name, const std::vector<CHUNK> &chunks) {
    // The FORM length covers the FMAP identifier and the chunks with their headers, but not the
    // FORM header itself.
    std::size_t length = sizeof(CHUNK_ID);
    for (const CHUNK &chunk : chunks) length += sizeof(CHUNK_HEADER) + length_of(chunk);
    if (length > UINT32_MAX) return ERROR_SAVE;

    const auto write_contents = [&](std::FILE *file) {
        put_header(file, chunk_id("FORM"), length);
        put_bytes(file, bytes_of(chunk_id("FMAP")));
        for (const CHUNK &chunk : chunks) {
            put_header(file, chunk.id, length_of(chunk));
            for (const BYTES piece : chunk.pieces) put_bytes(file, piece);
        }
    };
    return write_file(name, write_contents, backup_name(name));
}

} // namespace

// Replaces the last extension only: `a.b.fmp` gives `a.b.BAK`.
std::filesystem::path backup_name(std::filesystem::path name) { return name.replace_extension(".BAK"); }

ERROR_CODE save_map(PROJECT &project, const std::filesystem::path &name) {
    if (!has_map(project)) return ERROR_NONE;
    // The chunks view the live animation buffer, so the reset has to come before the writing.
    reset_anims(project.anim_data);
    const MAP_HEADER map = map_header(project);
    const EDITOR_HEADER editor = editor_header(project);
    return write_form(name, map_chunks(project, map, editor));
}
