// Desktop services of the file system: the user's application-data folder and
// opening a document or web address with the desktop's handler (xdg-open).
// Declared for the runtime's folders; engine/platform implements it.
#pragma once

#include <optional>
#include <string>

namespace TAV::platform {

// $XDG_DATA_HOME when it is set to an absolute path, else $HOME/.local/share;
// nullopt when neither names a folder. No trailing "/".
std::optional<std::string> userDataFolder();

// Starts xdg-open with the target as its one argument (never through a shell)
// and waits for it: true when xdg-open exits with status 0, which it does once
// the desktop's handler accepted the target. An empty target, or one that
// xdg-open would take for an option ("-..."), is refused without starting it.
bool openWithShell(const std::string& target);

}  // namespace TAV::platform
