// What the map editor writes besides the map: the side files for a game,
// and pictures of the view and of the whole layer. Every failure is shown.
#pragma once

void export_files();

// Both write scrndump.tga in the current directory.
void dump_screen();
void dump_layer();
