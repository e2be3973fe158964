/*
 * Advances animations by rewriting their heads and current frames inside the packed buffer.
 * `reset_anims` must run first, to give each record a valid frame and counter; `tick_anims` then
 * counts down and steps, and `playing_block` reads the result. The ping-pong types and the
 * finished one-shot are stored as extra type values, which the reset turns back into the types
 * they started from.
 */
#include "project/anim_playback.h"

namespace {

struct PHASE {
    std::uint8_t type;
    int frame;
};

std::uint8_t resting_type(std::uint8_t type) {
    switch (type) {
    case ANIM_PPREV_FWD: return ANIM_PPREV;
    case ANIM_PPFWD_REV: return ANIM_PPFWD;
    case ANIM_ONCE_DONE: return ANIM_ONCE;
    default: return type;
    }
}

PHASE next_phase(PHASE now, int last) {
    // Both helpers step within the list and keep the type; the argument says where to go once the
    // edge is reached.
    const auto forwards = [=](PHASE at_end) { return now.frame < last ? PHASE{now.type, now.frame + 1} : at_end; };
    const auto backwards = [=](PHASE at_start) { return now.frame > 0 ? PHASE{now.type, now.frame - 1} : at_start; };
    // A turn skips the edge frame so that it isn't shown twice: with `last` 3 the frames run 0, 1,
    // 2, 3, 2, 1, 0, 1. With a single frame both values are 0.
    const int second = std::min(1, last);
    const int second_last = last - second;
    switch (now.type) {
    case ANIM_LOOPF: return forwards({ANIM_LOOPF, 0});
    case ANIM_LOOPR: return backwards({ANIM_LOOPR, last});
    case ANIM_ONCE: return forwards({ANIM_ONCE_DONE, 0});
    case ANIM_ONCEH: return forwards(now);
    case ANIM_PPFWD: return forwards({ANIM_PPFWD_REV, second_last});
    case ANIM_PPFWD_REV: return backwards({ANIM_PPFWD, second});
    case ANIM_PPREV: return backwards({ANIM_PPREV_FWD, second});
    case ANIM_PPREV_FWD: return forwards({ANIM_PPREV, second_last});
    default: return now;
    }
}

void tick_anim(ANIM_DATA &data, int anim) {
    ANIM_HEAD head = anim_head(data, anim);
    if (head.type == ANIM_NONE) return;
    // With a delay of 3 the counter goes 2, 1, 0, and the fourth tick changes the frame.
    if (--head.counter < 0) {
        head.counter = head.delay;
        if (const int frames = frame_count(data, anim); frames > 0) {
            const PHASE next = next_phase({head.type, current_frame(data, anim)}, frames - 1);
            head.type = next.type;
            set_current_frame(data, anim, next.frame);
        }
    }
    set_anim_head(data, anim, head);
}

} // namespace

void reset_anims(ANIM_DATA &data) {
    for (int anim = 0; anim < data.count; ++anim) {
        ANIM_HEAD head = anim_head(data, anim);
        head.type = resting_type(head.type);
        head.counter = head.delay;
        set_anim_head(data, anim, head);
        const bool starts_at_end = head.type == ANIM_LOOPR || head.type == ANIM_PPREV;
        // An animation without frames gets 0 rather than -1, which would point at its reference
        // block.
        set_current_frame(data, anim, starts_at_end ? std::max(frame_count(data, anim) - 1, 0) : 0);
    }
}

void tick_anims(ANIM_DATA &data) {
    for (int anim = 0; anim < data.count; ++anim) tick_anim(data, anim);
}

std::int32_t playing_block(const ANIM_DATA &data, int anim) {
    const std::uint8_t type = anim_head(data, anim).type;
    // Without frames `cur` equals `end`, which is outside the list, so it must not be read.
    if (type == ANIM_NONE || type == ANIM_ONCE_DONE || frame_count(data, anim) == 0) return reference_block(data, anim);
    return anim_frame(data, anim, current_frame(data, anim));
}
