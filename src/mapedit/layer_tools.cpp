/*
 * Steps between the map layers, deletes the current one and asks for a new map size, all on the
 * shared `project`. Both layer steps go through one helper, which checks the range and asks before
 * it makes a missing layer. The resize dialog is built anew for each run, so that it can show the
 * anchor just chosen, while the typed sizes live on in its caller.
 */
#include "mapedit/layer_tools.h"

#include "project/layers.h"
#include "ui/dialogs.h"
#include "ui/drawing.h"

namespace {

// The anchor buttons answer with their ANCHOR.
enum ANSWER { RESIZE = ANCHOR_COUNT, CANCEL };

void step_to_layer(int layer) {
    // The step below layer 0 asks for -1 and the step above the last one for MAX_LAYERS; both do
    // nothing.
    if (!contains({0, MAX_LAYERS - 1}, layer)) return;
    const std::string question = "This layer doesn't exist,\nMake layer #" + std::to_string(layer) + "?";
    // An empty entry in `map_layers` is a layer not made yet. One that exists is entered without a
    // question.
    if (!project.map_layers[layer].empty() || confirm(question)) accepted(enter_layer(project, layer));
}

// A size beyond four digits is shown whole, since accepting a shortened one would crop the map.
EDIT_TEXT size_text(int size) {
    const std::string whole = std::to_string(size);
    return edit_text(whole.size() > NUMBER_FIELD ? whole : four_digits(size));
}

DIALOG anchor_item(int anchor, bool selected) {
    constexpr int SIZE = 32;
    // Row by row: anchor 0 stands at (20, 30), each next one 32 pixels further right, until
    // ANCHORS_PER_ROW starts a new row.
    const PLACE place{20 + anchor % ANCHORS_PER_ROW * SIZE, 30 + anchor / ANCHORS_PER_ROW * SIZE, SIZE, SIZE};
    DIALOG item = button_item(place, "", anchor);
    if (selected) item.flags |= D_SELECTED;
    return item;
}

std::vector<DIALOG> resize_dialog(ANCHOR selected, EDIT_TEXT &map_width_text, EDIT_TEXT &map_height_text) {
    std::vector items{box_item({0, 0, 319, 183}), text_item({18, 20, 192, 8}, "Map Centering")};
    for (int anchor = 0; anchor < ANCHOR_COUNT; ++anchor) items.push_back(anchor_item(anchor, anchor == selected));
    const std::array rest{
        button_item({16, 160, 64, 16}, "&Resize", RESIZE),
        button_item({240, 160, 64, 16}, "&Cancel", CANCEL),
        text_item({134, 41, 64, 8}, "Width:"),
        text_item({134, 73, 64, 8}, "Height:"),
        box_item({200, 38, 100, 12}),
        box_item({200, 70, 100, 12}),
        edit_item({202, 41, 60, 8}, map_width_text, NUMBER_FIELD),
        edit_item({202, 73, 60, 8}, map_height_text, NUMBER_FIELD),
    };
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

} // namespace

void confirm_delete_layer() {
    if (project.current_layer == 0) show_message("Can't delete Layer 0!");
    else if (confirm("Sure you want to delete\nthis layer?")) delete_layer(project);
}

void step_layer_down() { step_to_layer(project.current_layer - 1); }
void step_layer_up() { step_to_layer(project.current_layer + 1); }

void resize_map_dialog() {
    EDIT_TEXT map_width_text = size_text(project.map_width);
    EDIT_TEXT map_height_text = size_text(project.map_height);
    ANCHOR anchor = CENTRE;
    // An anchor button ends the dialog too, so it is run again with that anchor selected. Pressing
    // the selected anchor goes back to CENTRE, and ESC only brings the dialog back.
    for (;;) {
        const int answer = run_dialog(resize_dialog(anchor, map_width_text, map_height_text));
        if (answer == CANCEL) return;
        if (answer == RESIZE) break;
        if (answer != ESCAPED) anchor = answer == anchor ? CENTRE : static_cast<ANCHOR>(answer);
    }
    // Without readable numbers the map keeps its size.
    if (const auto size = read_numbers({map_width_text, map_height_text}))
        accepted(resize_map(project, size->at(0), size->at(1), anchor));
}
