// How a project comes into the editor and leaves it: new, load and save, and the author texts.
// A false result means that there is no project to go on with; `editor.error_code` may say why.
#pragma once

// Asks whether to start a new map or load one, and does so.
bool start_project();

// The LOAD button. Cancelling the file selector keeps the open project.
bool load_project();

// A failure is shown, and the work goes on.
void save_project();

void edit_author_info();
