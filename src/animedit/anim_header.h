// What the headers of the animation editor and the frame editor have in common.
// All of it concerns the current animation.
#pragma once

#include "project/anims.h"
#include "project/cells.h"
#include "ui/block_drawing.h"

inline int current_frame_count() { return frame_count(project.anim_data, project.current_anim); }

inline void draw_frame(int frame, POINT at) {
    draw_block_structure(frame_picture(project, anim_frame(project.anim_data, project.current_anim, frame)), at);
}

// The band with the reference block, or with a dark box while there is no animation.
inline void draw_reference_band() {
    draw_header_band();
    if (anim_count(project) == 0) fill_rect(header_box(1, project.block_width - 1), dark());
    else draw_block_structure(anim_picture(project, project.current_anim), HEADER_BLOCK);
}

inline void draw_anim_number() {
    draw_text(four_digits(project.current_anim), {project.screen_width - 36, header_text_y()});
}
