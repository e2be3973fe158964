// The animation editor: lists the animations, and makes, cuts, copies and pastes them.
// The current animation stays selected for painting when the screen is left.
#pragma once

void anim_editor_screen();
