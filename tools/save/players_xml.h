// The XML form of a whole save file: a "players" element whose "current"
// attribute names the current profile, one "player" element per profile in
// file order, and the heart queue as "refill" children of "health", so that
// every value of the file is kept.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/player/save_codec.h"
#include "engine/player/save_format.h"

namespace save_tool {

void writePlayersXml(const TAV::SaveContents& contents, const TAV::SaveFormat& format, pugi::xml_document& document);

// 1 read; -1 when the document is not a "players" document (error says why).
int readPlayersXml(const pugi::xml_document& document, const TAV::SaveFormat& format, TAV::SaveContents& contents,
                   std::string& error);

}  // namespace save_tool
