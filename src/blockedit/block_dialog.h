// The properties dialog of the current block structure: its graphics, flags and user values.
// Its "<" and ">" buttons move `current_block`. The caller redraws.
#pragma once

void edit_block_structure();
