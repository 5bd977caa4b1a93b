// How every description file becomes a document: pugixml's default parse
// options and the encoding detected from the bytes. Readers never parse
// files themselves; they ask the repository, which comes through here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include <pugixml.hpp>

namespace TAV {

// The deepest element nesting a description may have. Readers walk nested
// elements recursively, so an unbounded depth could overflow the stack; our
// deepest description nests about a dozen levels.
inline constexpr int kMaxElementNesting = 128;

// True when some element of `node` lies more than `limit` levels below it.
// Walks without recursion, so any depth is safe to measure.
bool nestsDeeperThan(pugi::xml_node node, int limit);

// Null when the bytes are not a well-formed document or nest elements deeper
// than kMaxElementNesting; the complaint (naming `source`) is then reported
// through lastError.
std::unique_ptr<pugi::xml_document> parseXmlDocument(std::span<const uint8_t> bytes, std::string_view source);

}  // namespace TAV
