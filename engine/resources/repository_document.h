// RepositoryDocument: one reference to an XML document of the resource
// repository, released when it goes out of scope, so that no reader's early
// return can leak the reference.
#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace TAV {

class RepositoryDocument {
public:
    explicit RepositoryDocument(std::string_view resourceName);
    ~RepositoryDocument();
    RepositoryDocument(const RepositoryDocument&) = delete;
    RepositoryDocument& operator=(const RepositoryDocument&) = delete;

    // False when the repository has no such document or it did not parse.
    bool loaded() const { return document_ != nullptr; }
    // The root element; empty when not loaded.
    pugi::xml_node root() const;
    // The document node above the root, for readers that look the root up by
    // name; empty when not loaded.
    pugi::xml_node document() const;

private:
    pugi::xml_document* document_ = nullptr;
};

}  // namespace TAV
