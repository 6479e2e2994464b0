// The saved game in the browser. The data folder is a copy in memory of the browser's
// storage (IndexedDB, through Emscripten's IDBFS): web/page.js reads it in before the game
// starts, so the first screen sees the saved game. Every replacement of the store (written
// complete to a temporary file and renamed, as on disk) then asks the page to write the
// folder back. That write is one storage transaction, so the browser keeps either the
// previous folder or the new one; the page runs one at a time, repeats a failed one, and
// answers a script's line only once the writes it caused have finished.
#pragma once

namespace engine::WebSaves {

// From now on each store replacement writes the folder to the browser's storage.
void watchStore();
// Writes the folder to the browser's storage (soon, without waiting for it).
void persist();

}  // namespace engine::WebSaves
