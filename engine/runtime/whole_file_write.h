// Replacing a file whole: the new bytes are written beside it, flushed to the
// disk and renamed over it, so a crash, a full disk or a link planted at the
// name leaves either the old file or the new one, never a half-written one,
// and never writes through the link into another file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace TAV {

enum class WholeFileWrite { Ok, CannotOpen, WriteFailed };

// Writes the bytes to a locked temporary in the same folder ("<name>.saving-"
// and six characters), flushes and closes it (both checked), renames it over
// `path` and flushes the folder; creates the folder when it is missing. A
// name held by something other than a regular file or a link (a folder, a
// pipe, a device) is refused before anything is written. Temporaries of
// `path` left by writers that were killed (no longer locked) are removed
// first. On failure the old file is untouched and `error` names the file and
// the reason.
WholeFileWrite writeWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace TAV
