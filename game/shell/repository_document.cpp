// Taking and giving back a repository document.
#include "game/shell/repository_document.h"

#include "engine/resources/tc_repository.h"

namespace game {

RepositoryDocument::RepositoryDocument(std::string_view resourceName) {
    // Without a repository no document is taken, and root gives an empty node.
    if (TAV::tcREPOSITORY != nullptr) {
        document_ = TAV::tcREPOSITORY->getXmlDocument(resourceName);
    }
}

RepositoryDocument::~RepositoryDocument() {
    // Only a document that was taken is given back to the repository.
    if (document_ != nullptr) {
        TAV::tcREPOSITORY->releaseObject(document_);
    }
}

pugi::xml_node RepositoryDocument::root() const {
    // An empty node when there is no document, so callers' child lookups find nothing.
    return document_ != nullptr ? document_->document_element() : pugi::xml_node();
}

}  // namespace game
