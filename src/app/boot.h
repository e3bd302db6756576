#pragma once
// Starting and stopping the app the same way in the window, headless and in tests.

namespace Game {
// A fresh start: every scene, object and class-wide value forgotten, the store opened
// from the data folder, settings read, the build list registered, "FirstScene" loaded.
void Boot();
// The player closes the game: unsaved writes are flushed.
void Quit();
// The process dies at once: unsaved writes are lost.
void Kill();
bool Running();
}  // namespace Game
