/*
 * Keeps all animations packed against the end of one fixed buffer and edits them by sliding bytes.
 * Records grow downwards from the end, the end marker follows, and below it lie the lists, each a
 * reference block with its frames just above. Because records store offsets into the same buffer,
 * each slide must be paired with a correction of `cur`, `start` and `end`. Insertions check for
 * room before they touch anything, so a refusal leaves the buffer as it was.
 */
#include "project/anim_data.h"

#include <cstring>

namespace {

constexpr int FRAME_SIZE = sizeof(std::int32_t);

// Every offset counts from the end of the buffer, so all are negative.
template <typename VALUE> VALUE read_at(const ANIM_DATA &data, int offset) {
    VALUE value;
    // Copying bytes lets a value be read from the byte array whatever its alignment.
    std::memcpy(&value, &data.bytes.at(ANIM_DATA_SIZE + offset), sizeof value);
    return value;
}

template <typename VALUE> void write_at(ANIM_DATA &data, int offset, const VALUE &value) {
    std::memcpy(&data.bytes.at(ANIM_DATA_SIZE + offset), &value, sizeof value);
}

// A record takes 16 bytes, so animation 0 is at -16 and animation 1 at -32; with these two, the
// end marker is at -48.
int record_offset(int anim) { return -ANIM_STRUCTURE_SIZE * (anim + 1); }
int end_marker_offset(const ANIM_DATA &data) { return record_offset(data.count); }
int reference_offset(const ANIM_STRUCTURE &record) { return record.start - FRAME_SIZE; }
int frame_offset(const ANIM_STRUCTURE &record, int frame) { return record.start + frame * FRAME_SIZE; }

ANIM_STRUCTURE record_of(const ANIM_DATA &data, int anim) { return read_at<ANIM_STRUCTURE>(data, record_offset(anim)); }

int lowest_offset(const ANIM_DATA &data) {
    // Starting from the end marker gives a sensible answer with no animations: the buffer is then
    // used down to -16.
    int lowest = end_marker_offset(data);
    for (int anim = 0; anim < data.count; ++anim) lowest = std::min(lowest, reference_offset(record_of(data, anim)));
    return lowest;
}

// The lowest offset is negative, so subtracting it adds the bytes in use. In a buffer of 65536
// bytes used down to -65532, a frame of 4 bytes just fits.
bool has_room(const ANIM_DATA &data, int size) { return size - lowest_offset(data) <= ANIM_DATA_SIZE; }

// Both move everything below `offset`, and the gap lies just under it.
void open_gap(ANIM_DATA &data, int offset, int size) {
    // As many bytes drop off the low end of the buffer, which is why `has_room` has to be asked
    // beforehand.
    shift_bytes_down_zeroed(std::span(data.bytes).first(ANIM_DATA_SIZE + offset), size);
}

void close_gap(ANIM_DATA &data, int offset, int size) {
    shift_bytes_up(std::span(data.bytes).first(ANIM_DATA_SIZE + offset), size);
}

template <typename CHANGE> void change_records(ANIM_DATA &data, CHANGE change) {
    for (int anim = 0; anim < data.count; ++anim) {
        ANIM_STRUCTURE record = record_of(data, anim);
        change(anim, record);
        write_at(data, record_offset(anim), record);
    }
}

void move_offsets(ANIM_STRUCTURE &record, int distance) {
    record.cur += distance;
    record.start += distance;
    record.end += distance;
}

// After the bytes below `boundary` have moved, the reference block of `owner` among them.
void follow_frame_move(ANIM_DATA &data, int owner, int boundary, int distance) {
    change_records(data, [=](int anim, ANIM_STRUCTURE &record) {
        // The owner's `start` can equal the boundary, when its first frame is inserted or deleted,
        // yet its reference block has moved, so it is named separately. An `end` at the boundary
        // stays, which is what makes the owner's list longer or shorter.
        if (record.start < boundary || anim == owner) record.start += distance;
        if (record.cur < boundary) record.cur += distance;
        if (record.end < boundary) record.end += distance;
    });
}

// Each list must be aligned, lie between `lowest` and the end marker, and keep clear of the others.
bool frame_lists_are_sound(const ANIM_DATA &data, int lowest) {
    std::vector<ANIM_STRUCTURE> records(data.count);
    for (int anim = 0; anim < data.count; ++anim) records[anim] = record_of(data, anim);
    // In order of `start`, comparing each list with the end of the one before is enough to find
    // overlaps. `cur` is not checked here, as `reset_anims` overwrites it.
    std::ranges::sort(records, {}, &ANIM_STRUCTURE::start);
    int free_from = lowest;
    for (const ANIM_STRUCTURE &record : records) {
        if (record.start % FRAME_SIZE != 0 || record.end % FRAME_SIZE != 0) return false;
        // The extra frame size leaves space for the reference block: if the last list ended at
        // -40, this `start` may be -36 at the lowest.
        if (record.start < free_from + FRAME_SIZE || record.end < record.start) return false;
        if (record.end > end_marker_offset(data)) return false;
        free_from = record.end;
    }
    return true;
}

} // namespace

ANIM_DATA empty_anim_data() {
    ANIM_DATA data;
    write_at(data, end_marker_offset(data), ANIM_END);
    return data;
}

BYTES used_anim_data(const ANIM_DATA &data) {
    return data.count == 0 ? BYTES{} : BYTES(data.bytes).last(-lowest_offset(data));
}

std::optional<ANIM_DATA> unpack_anim_data(BYTES used) {
    if (used.size() > ANIM_DATA_SIZE) return std::nullopt;
    ANIM_DATA data;
    std::ranges::copy_backward(used, data.bytes.end());
    // The count is not stored but found by walking the records to the end marker, without going
    // below the bytes supplied. An empty `used` gives no buffer, since even the marker's place at
    // -16 is outside it.
    const int lowest = -static_cast<int>(used.size());
    while (end_marker_offset(data) >= lowest && anim_head(data, data.count).type != ANIM_END) ++data.count;
    if (end_marker_offset(data) < lowest || !frame_lists_are_sound(data, lowest)) return std::nullopt;
    return data;
}

ANIM_HEAD anim_head(const ANIM_DATA &data, int anim) { return record_of(data, anim).head; }

// The head is the first member of a record, so writing it at the record's offset leaves the three
// frame offsets alone.
void set_anim_head(ANIM_DATA &data, int anim, ANIM_HEAD head) { write_at(data, record_offset(anim), head); }

std::int32_t reference_block(const ANIM_DATA &data, int anim) {
    return read_at<std::int32_t>(data, reference_offset(record_of(data, anim)));
}

void set_reference_block(ANIM_DATA &data, int anim, std::int32_t block) {
    write_at(data, reference_offset(record_of(data, anim)), block);
}

int frame_count(const ANIM_DATA &data, int anim) {
    const ANIM_STRUCTURE record = record_of(data, anim);
    return (record.end - record.start) / FRAME_SIZE;
}

std::int32_t anim_frame(const ANIM_DATA &data, int anim, int frame) {
    return read_at<std::int32_t>(data, frame_offset(record_of(data, anim), frame));
}

int current_frame(const ANIM_DATA &data, int anim) {
    const ANIM_STRUCTURE record = record_of(data, anim);
    return (record.cur - record.start) / FRAME_SIZE;
}

void set_current_frame(ANIM_DATA &data, int anim, int frame) {
    ANIM_STRUCTURE record = record_of(data, anim);
    record.cur = frame_offset(record, frame);
    write_at(data, record_offset(anim), record);
}

REFUSAL insert_anim_frame(ANIM_DATA &data, int anim, int frame, std::int32_t block) {
    if (!has_room(data, FRAME_SIZE)) return REFUSAL::ANIM_DATA_FULL;
    // For an animation without frames whose `start` and `end` are -32, frame 0 gives offset -32.
    // The reference block slides from -36 to -40, the new frame goes to -36, and `start` becomes
    // -36 while `end` stays.
    const int offset = frame_offset(record_of(data, anim), frame);
    open_gap(data, offset, FRAME_SIZE);
    write_at(data, offset - FRAME_SIZE, block);
    follow_frame_move(data, anim, offset, -FRAME_SIZE);
    return REFUSAL::NONE;
}

void delete_anim_frame(ANIM_DATA &data, int anim, int frame) {
    const int offset = frame_offset(record_of(data, anim), frame);
    // The bytes below slide up over the deleted frame, so it needs no clearing.
    close_gap(data, offset + FRAME_SIZE, FRAME_SIZE);
    follow_frame_move(data, anim, offset, FRAME_SIZE);
}

ANIM_CLIPBOARD extract_anim(const ANIM_DATA &data, int anim) {
    const ANIM_STRUCTURE record = record_of(data, anim);
    // The reference block comes first in the clipboard data and the frames follow, the order in
    // which `insert_anim` copies them back.
    ANIM_CLIPBOARD content{record.head, {}};
    for (int offset = reference_offset(record); offset < record.end; offset += FRAME_SIZE)
        content.data.push_back(read_at<std::int32_t>(data, offset));
    return content;
}

REFUSAL insert_anim(ANIM_DATA &data, int anim, const ANIM_CLIPBOARD &content) {
    // The data must hold at least the reference block, so a size of 4 means an animation without
    // frames.
    const int size = static_cast<int>(content.data.size()) * FRAME_SIZE;
    if (data.count >= MAX_ANIMS) return REFUSAL::TOO_MANY_ANIMS;
    if (!has_room(data, ANIM_STRUCTURE_SIZE + size)) return REFUSAL::ANIM_DATA_FULL;

    // Every existing list ends up lower by one record plus the new list, because the new list goes
    // directly under the end marker whatever the animation's number. The old count and record
    // positions still hold at this point.
    change_records(data, [size](int, ANIM_STRUCTURE &record) { move_offsets(record, -ANIM_STRUCTURE_SIZE - size); });
    open_gap(data, record_offset(anim) + ANIM_STRUCTURE_SIZE, ANIM_STRUCTURE_SIZE);
    ++data.count;

    // This must follow the new count, as the marker has moved down by a record. For a first
    // animation with one frame, `size` is 8, `end` is -32, `start` is -36 and the reference block
    // is at -40.
    const int end = end_marker_offset(data);
    const int start = end - size + FRAME_SIZE;
    open_gap(data, end, size);
    std::memcpy(&data.bytes.at(ANIM_DATA_SIZE + end - size), content.data.data(), size);
    write_at(data, record_offset(anim), ANIM_STRUCTURE{content.head, start, start, end});
    return REFUSAL::NONE;
}

void remove_anim(ANIM_DATA &data, int anim) {
    const ANIM_STRUCTURE removed = record_of(data, anim);
    const int size = removed.end - reference_offset(removed);
    // The list goes first: it lies below the records, so closing its gap leaves the record offsets
    // used next valid.
    close_gap(data, removed.end, size);
    close_gap(data, record_offset(anim) + ANIM_STRUCTURE_SIZE, ANIM_STRUCTURE_SIZE);
    --data.count;
    change_records(data, [&](int, ANIM_STRUCTURE &record) {
        // Lists below the removed one rose by its size and by one record; those above it rose by
        // the record alone.
        move_offsets(record, ANIM_STRUCTURE_SIZE + (record.start <= removed.start ? size : 0));
    });
}

void renumber_anim_blocks(ANIM_DATA &data, const std::function<std::int32_t(std::int32_t)> &renumber) {
    // Reference blocks and frames have the same width and fill this stretch, so no record is
    // needed to tell them apart.
    for (int offset = lowest_offset(data); offset < end_marker_offset(data); offset += FRAME_SIZE)
        write_at(data, offset, renumber(read_at<std::int32_t>(data, offset)));
}
