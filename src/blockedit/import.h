// The import of block graphics from a picture file: the questions before it and the report after it.
// The caller redraws.
#pragma once

void import_block_gfx();
