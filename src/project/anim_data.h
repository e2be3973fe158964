// The packed animation buffer. Only anim_data.cpp knows its offsets;
// everything else deals in animation and frame numbers, which must exist.
#pragma once

#include "project/bytes.h"
#include "project/errors.h"
#include "project/records.h"

#include <functional>
#include <optional>

// From the end downwards: one record for each animation, the end marker, then the reference block and
// frames of each animation, those of the newest first.
struct ANIM_DATA {
    std::array<std::byte, ANIM_DATA_SIZE> bytes{};
    int count = 0;
};

ANIM_DATA empty_anim_data();

// The tail of the buffer that files hold; empty when there are no animations.
BYTES used_anim_data(const ANIM_DATA &data);

// The buffer that ends in `used`, unless that is damaged. It needs `reset_anims` before it plays.
std::optional<ANIM_DATA> unpack_anim_data(BYTES used);

ANIM_HEAD anim_head(const ANIM_DATA &data, int anim);
void set_anim_head(ANIM_DATA &data, int anim, ANIM_HEAD head);

// Reference blocks and frames name block structures in the way that cells do.
std::int32_t reference_block(const ANIM_DATA &data, int anim);
void set_reference_block(ANIM_DATA &data, int anim, std::int32_t block);

int frame_count(const ANIM_DATA &data, int anim);
std::int32_t anim_frame(const ANIM_DATA &data, int anim, int frame);

// The number of the frame shown now. It means something only between `reset_anims` and the next edit.
int current_frame(const ANIM_DATA &data, int anim);
void set_current_frame(ANIM_DATA &data, int anim, int frame);

// Inserts in front of `frame`, or at the end when that is the frame count.
REFUSAL insert_anim_frame(ANIM_DATA &data, int anim, int frame, std::int32_t block);
void delete_anim_frame(ANIM_DATA &data, int anim, int frame);

ANIM_CLIPBOARD extract_anim(const ANIM_DATA &data, int anim);
REFUSAL insert_anim(ANIM_DATA &data, int anim, const ANIM_CLIPBOARD &content);
void remove_anim(ANIM_DATA &data, int anim);

// Passes every reference block and frame through `renumber`.
void renumber_anim_blocks(ANIM_DATA &data, const std::function<std::int32_t(std::int32_t)> &renumber);
