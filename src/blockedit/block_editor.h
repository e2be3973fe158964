// The block editor: lists the block structures, and makes, cuts, copies and pastes them.
// The properties dialog, the import and the graphics picker are reached from here.
#pragma once

void block_editor_screen();
