/*
 * Loads a map file into a project by reading the chunks of one outer form in turn. Each chunk
 * carries a count of its unread bytes, and a read beyond it or a failed check throws a failure
 * that `load_map` turns into an error code. The map header may come after the layers it describes,
 * so sizes and counts are compared only once the last chunk is read. Scroll positions and the
 * current block are then repaired rather than refused.
 */
#include "project/map_reader.h"

#include "project/anim_playback.h"
#include "project/files.h"
#include "project/map_format.h"
#include "project/scrolling.h"
#include "project/text.h"
#include "project/ui_colours.h"

#include <new>

namespace {

struct LOAD_FAILURE {
    ERROR_CODE code;
};

// The unread rest of a chunk, or of the file.
struct CHUNK {
    // The file's position is shared by the form and its chunks, so `left` must go down with every
    // read, which `read_bytes` sees to.
    std::FILE *file;
    std::size_t left;
};

// What the checks after the last chunk need to know.
struct HEADERS_SEEN {
    std::optional<MAP_HEADER> map;
    bool editor = false;
};

void require(bool sound, ERROR_CODE code = ERROR_LOAD) {
    if (!sound) throw LOAD_FAILURE{code};
}

void read_bytes(CHUNK &chunk, void *into, std::size_t size) {
    // The count is checked first, so a short chunk fails here instead of taking bytes from the
    // next one.
    require(size <= chunk.left && std::fread(into, 1, size, chunk.file) == size);
    chunk.left -= size;
}

template <typename VALUE> VALUE read_value(CHUNK &chunk) {
    VALUE value;
    read_bytes(chunk, &value, sizeof value);
    return value;
}

// Grows a piece at a time, so that the zeroes of `resize` are overwritten while they are in the cache.
template <typename VALUE> std::vector<VALUE> read_values(CHUNK &chunk, std::size_t count) {
    constexpr std::size_t PIECE = (256 << 10) / sizeof(VALUE);
    // This comes before `reserve`, so a damaged count cannot ask for more memory than the chunk
    // has bytes. Dividing avoids the overflow that multiplying `count` could bring.
    require(count <= chunk.left / sizeof(VALUE));
    std::vector<VALUE> values;
    values.reserve(count);
    // `done` follows the size just reached, and the last piece is cut short at `count`.
    for (std::size_t done = 0; done < count; done = values.size()) {
        values.resize(std::min(done + PIECE, count));
        read_bytes(chunk, &values[done], (values.size() - done) * sizeof(VALUE));
    }
    return values;
}

template <typename VALUE> std::vector<VALUE> read_rest(CHUNK &chunk, std::size_t max_count) {
    require(chunk.left <= max_count * sizeof(VALUE));
    // An incomplete value at the end is left unread. With values of 32 bytes, 70 bytes give two,
    // and `skip_chunk` passes over the other 6.
    return read_values<VALUE>(chunk, chunk.left / sizeof(VALUE));
}

void skip_chunk(CHUNK &chunk) {
    require(chunk.left == 0 || std::fseek(chunk.file, static_cast<long>(chunk.left), SEEK_CUR) == 0);
    chunk.left = 0;
}

// The texts stand one after another, each ended by a zero. If the chunk ends early, the remaining
// texts become empty.
void read_athr(PROJECT &project, CHUNK &chunk) {
    for (std::string &author_text : project.author_texts) {
        std::string text;
        while (chunk.left > 0) {
            const char character = read_value<char>(chunk);
            if (character == '\0') break;
            // One character beyond the maximum is kept, so `cut_text` still receives a text that
            // is over the limit. The others are read and dropped, which puts the next text in its
            // right place.
            if (text.size() <= MAX_AUTHOR_TEXT) text += character;
        }
        author_text = cut_text(text, MAX_AUTHOR_TEXT);
    }
}

MAP_HEADER read_mphd(PROJECT &project, CHUNK &chunk) {
    const auto header = read_value<MAP_HEADER>(chunk);
    // Zero and negative major versions are accepted; 1 and above are too new.
    require(header.version_major <= 0, ERROR_TOO_NEW);
    require(header.map_width >= 1 && header.map_height >= 1);
    require(contains(BLOCK_SIDES, header.block_width) && contains(BLOCK_SIDES, header.block_height));
    require(std::ranges::count(COLOUR_DEPTHS, header.block_depth) == 1);
    // These are stored before the last check, because `gfx_size` works from the project and not
    // from the header.
    project.map_width = header.map_width;
    project.map_height = header.map_height;
    project.block_width = header.block_width;
    project.block_height = header.block_height;
    project.colour_depth = header.block_depth;
    require(contains({1, MAX_BLOCK_STRUCTURES}, header.block_structure_count));
    require(contains({1, BLOCK_GFX_SIZE / gfx_size(project)}, header.block_gfx_count));
    return header;
}

BRUSH read_brush(CHUNK &chunk) {
    const auto width = read_value<std::int16_t>(chunk);
    const auto height = read_value<std::int16_t>(chunk);
    require(width >= 1 && height >= 1);
    return {width, height, read_values<CELL>(chunk, static_cast<std::size_t>(width) * height)};
}

void read_edhd(PROJECT &project, CHUNK &chunk) {
    const auto header = read_value<EDITOR_HEADER>(chunk);
    project.map_scroll_x = header.map_scroll_x;
    project.map_scroll_y = header.map_scroll_y;
    project.ui_light_colour = header.ui_light_colour;
    project.ui_dark_colour = header.ui_dark_colour;
    project.block_picker_scroll = header.block_picker_scroll;
    project.gfx_picker_scroll = header.gfx_picker_scroll;
    project.current_block = header.current_block;
    project.anim_preview_delay = header.anim_preview_delay;
    fit_screen(project, {header.screen_width, header.screen_height}, header.panel_height);
    // Slots beyond the count are emptied. A count above MAX_BRUSHES leaves the surplus brushes to
    // `skip_chunk`.
    for (int slot = 0; slot < MAX_BRUSHES; ++slot)
        project.brushes[slot] = slot < header.brush_count ? read_brush(chunk) : BRUSH{};
}

void read_cmap(PROJECT &project, CHUNK &chunk) {
    require(chunk.left == COLOUR_MAP_SIZE);
    project.colour_map = read_value<COLOUR_MAP>(chunk);
}

void read_bkdt(PROJECT &project, CHUNK &chunk) {
    project.block_structures = read_rest<BLOCK_STRUCTURE>(chunk, MAX_BLOCK_STRUCTURES);
}

void read_andt(PROJECT &project, CHUNK &chunk) {
    const std::optional<ANIM_DATA> data = unpack_anim_data(read_rest<std::byte>(chunk, ANIM_DATA_SIZE));
    require(data.has_value());
    project.anim_data = *data;
    reset_anims(project.anim_data);
}

void read_bgfx(PROJECT &project, CHUNK &chunk) { project.block_gfx = read_rest<std::uint8_t>(chunk, BLOCK_GFX_SIZE); }

void read_layer(LAYER &layer, CHUNK &chunk) {
    // An empty vector means a missing layer, so a chunk without cells is refused. Whether the size
    // fits the map is checked after the last chunk.
    require(chunk.left > 0 && chunk.left % sizeof(CELL) == 0);
    layer = read_values<CELL>(chunk, chunk.left / sizeof(CELL));
}

void read_chunk(PROJECT &project, CHUNK_ID id, CHUNK chunk, HEADERS_SEEN &seen) {
    if (id == chunk_id("ATHR")) read_athr(project, chunk);
    if (id == chunk_id("MPHD")) seen.map = read_mphd(project, chunk);
    if (id == chunk_id("CMAP")) read_cmap(project, chunk);
    if (id == chunk_id("BKDT")) read_bkdt(project, chunk);
    if (id == chunk_id("ANDT")) read_andt(project, chunk);
    if (id == chunk_id("BGFX")) read_bgfx(project, chunk);
    if (id == chunk_id("EDHD")) {
        read_edhd(project, chunk);
        seen.editor = true;
    }
    for (int layer = 0; layer < MAX_LAYERS; ++layer)
        if (id == layer_chunk_id(layer)) read_layer(project.map_layers[layer], chunk);
    // Whatever a reader left over is passed by, and so is the whole of a chunk with an unknown id.
    // This puts the file at the next chunk header.
    skip_chunk(chunk);
}

// Gives what follows the form type.
CHUNK open_form(std::FILE *file) {
    require(std::fseek(file, 0, SEEK_END) == 0);
    const long size = std::ftell(file);
    require(size >= 0 && std::fseek(file, 0, SEEK_SET) == 0);
    CHUNK form{file, static_cast<std::size_t>(size)};
    const auto header = read_value<CHUNK_HEADER>(form);
    // The stated length must match the file exactly: a file of 1000 bytes has to say 992, which
    // leaves 988 after the form type.
    require(header.id == chunk_id("FORM") && swap32(header.length) == form.left);
    require(read_value<CHUNK_ID>(form) == chunk_id("FMAP"));
    return form;
}

// Only a file without a map may leave these records out.
template <typename VALUE> void trim_to_count(std::vector<VALUE> &values, int count, bool needed) {
    // For a count of 5, seven values are cut to five and three are refused. None at all are
    // accepted only without a map, and `resize` then supplies five fresh ones.
    require(std::ssize(values) >= count || (values.empty() && !needed));
    values.resize(count);
}

void check_against_header(PROJECT &project, const MAP_HEADER &header) {
    for (const LAYER &layer : project.map_layers) require(layer.empty() || layer.size() == layer_size(project));
    trim_to_count(project.block_structures, header.block_structure_count, has_map(project));
    trim_to_count(project.block_gfx, header.block_gfx_count * gfx_size(project), has_map(project));
}

void repair_positions(PROJECT &project) {
    bring_view_into_map(project);
    project.block_picker_scroll = picker_scroll_within(project.block_picker_scroll, block_structure_count(project));
    project.gfx_picker_scroll = picker_scroll_within(project.gfx_picker_scroll, block_gfx_count(project));
    // The upper limit is at least 0, because a map needs its header, and `read_mphd` demands at
    // least one block structure.
    project.current_block = std::clamp(project.current_block, 0, block_structure_count(project) - 1);
}

void read_map(PROJECT &project, std::FILE *file) {
    HEADERS_SEEN seen;
    for (CHUNK form = open_form(file); form.left > 0;) {
        const auto header = read_value<CHUNK_HEADER>(form);
        const std::size_t length = swap32(header.length);
        require(length <= form.left);
        // The whole chunk is taken off at once, because `read_chunk` gets its own count and ends
        // exactly behind the chunk. A remainder too small for a chunk header fails the load on the
        // next turn.
        form.left -= length;
        read_chunk(project, header.id, {file, length}, seen);
    }
    // Layers without a header are refused, as there would be no size to check them against.
    require(seen.map || !has_map(project));
    if (seen.map) check_against_header(project, *seen.map);
    if (!seen.editor) {
        fit_screen(project, USUAL_SCREEN, LARGE_PANEL);
        reset_ui_colours(project);
    }
    if (has_map(project)) repair_positions(project);
}

} // namespace

ERROR_CODE load_map(PROJECT &project, const std::filesystem::path &name) {
    // This happens before the file is opened, so the old map is given up even when opening fails.
    free_map(project);
    const FILE_PTR file(std::fopen(name.c_str(), "rb"));
    if (!file) return ERROR_OPEN;
    ERROR_CODE result = ERROR_NONE;
    try {
        read_map(project, file.get());
    } catch (const LOAD_FAILURE &failure) {
        result = failure.code;
    } catch (const std::bad_alloc &) {
        result = ERROR_NO_MEMORY;
    }
    // A file without a map still gives ERROR_NONE, but what was read from it is freed just as
    // after a failure.
    if (result != ERROR_NONE || !has_map(project)) free_map(project);
    return result;
}
