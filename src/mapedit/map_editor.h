// The map editor, Korvo's home screen: every other screen is entered from here and returns here.
// It returns when the user quits, or when there is no project to go on with.
#pragma once

void map_editor_screen();
