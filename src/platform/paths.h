#pragma once
// Where the game's folders are. Overrides come from the command line and tests.
#include <string>

namespace Paths {
// The writable data folder (save file, copies, events log):
// $XDG_DATA_HOME/mewdrift, else ~/.local/share/mewdrift.
std::string DataDir();
void SetDataDir(std::string dir);
// The read-only data folder: $MEWDRIFT_ASSETS, else the installed share/mewdrift beside
// the binary (../share/mewdrift), else the source tree's assets/.
std::string AssetsDir();
void SetAssetsDir(std::string dir);
// The settings folder: $XDG_CONFIG_HOME/mewdrift, else ~/.config/mewdrift.
std::string ConfigDir();
// Where folders that live only for one run go (a script's store, screenshots' stores):
// $TMPDIR when set, else $XDG_RUNTIME_DIR or /dev/shm (memory: a save there is not held
// up by a busy disk), else the system's temporary folder. Empty when there is none.
std::string ScratchDir();
}  // namespace Paths
