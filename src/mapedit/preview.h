// The animation preview, the only place where animations move.
// It paces itself by the vertical retrace, and leaves every animation in its start state.
#pragma once

void anim_preview_screen();
