// Taking and giving back a repository document.
#include "engine/resources/repository_document.h"

#include "engine/resources/tc_repository.h"

namespace TAV {

RepositoryDocument::RepositoryDocument(std::string_view resourceName) {
    // Without a repository the pointer stays null, so loaded() is false and both node getters
    // return empty nodes.
    if (tcREPOSITORY != nullptr) {
        document_ = tcREPOSITORY->getXmlDocument(resourceName);
    }
}

RepositoryDocument::~RepositoryDocument() {
    // Only a reference that was actually taken is given back.
    if (document_ != nullptr) {
        tcREPOSITORY->releaseObject(document_);
    }
}

pugi::xml_node RepositoryDocument::root() const {
    return document_ != nullptr ? document_->document_element() : pugi::xml_node();
}

pugi::xml_node RepositoryDocument::document() const {
    // The document node is the parent of root(), so callers can look the root element up by name.
    return document_ != nullptr ? pugi::xml_node(*document_) : pugi::xml_node();
}

}  // namespace TAV
