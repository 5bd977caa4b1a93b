// TC_REPOSITORY: loading repositories, the naming rule, getting objects by
// kind, reference counting and the collection pass.
#include "engine/resources/tc_repository.h"

#include <algorithm>
#include <string>

#include "engine/resources/xml_document.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"

namespace TAV {

// Null until an instance is assigned; RepositoryDocument and releaseResourceObject check it before
// use.
TC_REPOSITORY* tcREPOSITORY = nullptr;

namespace {

constexpr char kNameSeparator = ' ';
constexpr const char* kEveryExtension = "*";
constexpr const char* kMainRepositoryEmpty = "Main repository is empty";

size_t handlerSlot(ResourceKind kind) {
    return static_cast<size_t>(kind);
}

void freeBytes(ResourceRecord& record) {
    // Swapping with an empty vector gives the capacity back as well, which clear() alone would
    // keep.
    std::vector<uint8_t>().swap(record.data);
}

// Name, path, password and release mark stay, so the record can be loaded again later.
void resetRecord(ResourceRecord& record) {
    freeBytes(record);
    record.object = nullptr;
    record.kind = ResourceKind::None;
    record.size = 0;
    record.references = 0;
    record.loaded = false;
}

// A regular file counts only when it is a zip archive; a folder lists its
// regular files, not its subfolders.
void listRepositoryFiles(const std::string& path, std::vector<std::string>& names) {
    const TC_FILE_SYSTEM* fileSystem = TC_FILE_SYSTEM::instance();
    const std::string full = fileSystem->resourcesDir() + path;
    switch (fileSystem->pathKind(full)) {
        case PathKind::File:
            // Only a file with the zip signature is listed; any other file leaves the list empty,
            // so loadNamedRepository answers -1.
            if (fileSystem->archiveSignature(full) == kZipSignature) {
                fileSystem->listArchive(full, names);
            }
            break;
        case PathKind::Directory:
            fileSystem->listFolder(full, names, ListMode::Files, kEveryExtension);
            break;
        case PathKind::Missing:
            break;
    }
}

void markForRelease(RecordMap& records) {
    for (auto& entry : records) {
        entry.second.releaseMark = true;
    }
}

}  // namespace

TC_REPOSITORY::~TC_REPOSITORY() {
    clear();
}

int TC_REPOSITORY::loadRepository(const char* path, const char* password) {
    if (path == nullptr) {
        return -1;
    }
    if (*path == '\0') {
        // An empty path means the main repository, which takes no password.
        return loadMainRepository();
    }
    return loadNamedRepository(path, password != nullptr ? password : "");
}

int TC_REPOSITORY::loadMainRepository() {
    const TC_FILE_SYSTEM* fileSystem = TC_FILE_SYSTEM::instance();
    std::vector<std::string> names;
    fileSystem->listFolder(fileSystem->resourcesDir(), names, ListMode::Files, kEveryExtension);
    // An empty resources directory is 0, which is distinct from the -1 of a failed named load.
    if (names.empty()) {
        return 0;
    }
    for (const std::string& name : names) {
        // A name that already resolves to a record, in main_ or in a named repository, gets no
        // second record.
        if (findRecord(name) == nullptr) {
            ResourceRecord record;
            record.name = name;
            main_.emplace(name, std::move(record));
        }
    }
    // Reached only when every listed name already resolved to a record outside main_, since the
    // list itself was not empty.
    if (main_.empty()) {
        reportError(kMainRepositoryEmpty);
    }
    return 1;
}

int TC_REPOSITORY::loadNamedRepository(const std::string& path, const std::string& password) {
    // The check runs before anything is listed, so a refused path is never read.
    if (!TC_FILE_SYSTEM::instance()->isInsideResources(TC_FILE_SYSTEM::instance()->resourcesDir() + path)) {
        reportError("Repository: \"" + path + "\" lies outside the resources folder and is refused");
        return -1;
    }
    std::vector<std::string> names;
    listRepositoryFiles(path, names);
    if (names.empty()) {
        // A missing path, a non-zip file or an empty folder all end here.
        return -1;
    }
    NamedRepository* repository = findNamed(path);
    if (repository == nullptr) {
        named_.push_back(NamedRepository{path, password, {}, false});
        repository = &named_.back();
    } else {
        // Loading again takes back an unload that is still waiting for users.
        repository->releaseMark = false;
        // Every mark is cleared, so the next collection deletes none of these records.
        for (auto& entry : repository->records) {
            entry.second.releaseMark = false;
        }
        // Only the counts are compared: an archive that still lists 12 files against 12 records
        // gives -110, even if the names differ.
        if (repository->records.size() == names.size()) {
            return kRepositoryAlreadyLoaded;
        }
    }
    for (const std::string& name : names) {
        // A new name gets a default record; an existing one is returned unchanged.
        auto [found, inserted] = repository->records.try_emplace(name);
        ResourceRecord& record = found->second;
        // An existing record keeps its object: replacing it would orphan an
        // object that users still hold.
        if (inserted) {
            record.name = name;
            record.path = path;
        }
        // A non-empty password replaces the one stored for every listed record, old records
        // included; an empty password keeps theirs.
        if (!password.empty()) {
            record.password = password;
        }
    }
    return 1;
}

bool TC_REPOSITORY::unloadRepository(const char* path) {
    if (path == nullptr) {
        // Nothing is named, so there is nothing to wait for.
        return true;
    }
    if (*path == '\0') {
        markForRelease(main_);
        // Main records are only marked and go at the next collect(), so this answers true only
        // when there were no main records to begin with.
        return main_.empty();
    }
    auto repository =
        std::find_if(named_.begin(), named_.end(), [path](const NamedRepository& named) { return named.name == path; });
    if (repository == named_.end()) {
        return true;
    }
    markForRelease(repository->records);
    repository->releaseMark = true;
    // Records nobody references are freed and erased at once because they are marked; referenced
    // ones stay until a later collect().
    collectRecords(repository->records);
    if (repository->records.empty()) {
        // A repository that still holds referenced records stays, marked, and collect() erases it
        // once those are gone.
        named_.erase(repository);
    }
    return true;
}

NamedRepository* TC_REPOSITORY::findNamed(std::string_view name) {
    for (NamedRepository& repository : named_) {
        if (repository.name == name) {
            return &repository;
        }
    }
    return nullptr;
}

ResourceRecord* TC_REPOSITORY::findAnywhere(std::string_view name) {
    // The main repository is searched first, then the named ones in the order they were loaded.
    if (auto found = main_.find(name); found != main_.end()) {
        return &found->second;
    }
    for (NamedRepository& repository : named_) {
        if (auto found = repository.records.find(name); found != repository.records.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

ResourceRecord* TC_REPOSITORY::findRecord(std::string_view name) {
    // For example, "sounds intro.wav" splits at index 6 into repository "sounds" and file
    // "intro.wav".
    const size_t blank = name.find(kNameSeparator);
    if (blank == std::string_view::npos) {
        return findAnywhere(name);
    }
    if (name.find(kNameSeparator, blank + 1) != std::string_view::npos) {
        return nullptr;
    }
    NamedRepository* repository = findNamed(name.substr(0, blank));
    if (repository == nullptr) {
        // When no repository has that name, the whole name, blank included, is searched as an
        // ordinary file name.
        return findAnywhere(name);
    }
    auto found = repository->records.find(name.substr(blank + 1));
    // With the repository loaded, only that repository is searched; there is no fallback to the
    // others.
    return found != repository->records.end() ? &found->second : nullptr;
}

ResourceRecord* TC_REPOSITORY::findRecordByObject(const void* object) {
    if (object == nullptr) {
        return nullptr;  // every unloaded record holds null
    }
    for (auto& entry : main_) {
        if (entry.second.object == object) {
            return &entry.second;
        }
    }
    for (NamedRepository& repository : named_) {
        for (auto& entry : repository.records) {
            if (entry.second.object == object) {
                return &entry.second;
            }
        }
    }
    return nullptr;
}

bool TC_REPOSITORY::readBytes(ResourceRecord& record) {
    // Any result other than kReadOk is reported with its numeric code and yields no object.
    const int result = TC_FILE_SYSTEM::instance()->readResource(record);
    if (result == kReadOk) {
        return true;
    }
    reportError("Repository: cannot read \"" + resourceName(record) + "\" (" + std::to_string(result) + ")");
    return false;
}

// A record holds one object; asking for it as another kind must not orphan it.
bool TC_REPOSITORY::holdsOtherKind(const ResourceRecord& record, ResourceKind wanted) const {
    // Only these kinds own an object; an empty record or one holding raw bytes may be read again
    // as something else.
    const bool holdsObject = record.kind == ResourceKind::Texture || record.kind == ResourceKind::Sound ||
                             record.kind == ResourceKind::XmlDocument;
    if (holdsObject && record.kind != wanted) {
        reportError("Repository: \"" + resourceName(record) + "\" is already loaded as another kind");
        return true;
    }
    return false;
}

pugi::xml_document* TC_REPOSITORY::getXmlDocument(std::string_view name) {
    ResourceRecord* record = findRecord(name);
    if (record == nullptr) {
        return nullptr;
    }
    if (record->kind != ResourceKind::XmlDocument) {
        if (holdsOtherKind(*record, ResourceKind::XmlDocument) || !readBytes(*record)) {
            return nullptr;
        }
        // The parse reads no further than both the buffer and the recorded size: 512 bytes read
        // with a size of 500 parse 500, and a negative size parses nothing.
        const size_t length = std::min(record->data.size(), static_cast<size_t>(std::max(record->size, 0)));
        std::unique_ptr<pugi::xml_document> document =
            parseXmlDocument(std::span(record->data.data(), length), resourceName(*record));
        // The bytes are dropped whatever the outcome, so a failed parse leaves the record unloaded
        // and the next request reads the file again.
        resetRecord(*record);
        if (document == nullptr) {
            return nullptr;
        }
        record->object = document.release();
        record->kind = ResourceKind::XmlDocument;
        record->loaded = true;
    }
    // Every successful call, first or later, takes one reference that the caller must release.
    record->references += 1;
    return static_cast<pugi::xml_document*>(record->object);
}

// Runs the kind's handler over freshly read bytes; the record is left loaded
// with the object, or reset when the handler made nothing.
void* TC_REPOSITORY::createWithHandler(ResourceRecord& record, ResourceKind kind, bool preloaded) {
    // Callers check that the kind has a handler before calling; this slot is not checked again.
    void* object = handlers_[handlerSlot(kind)]->create(record, preloaded);
    // Whatever the handler left in data is freed here, after it had the chance to move the bytes
    // out.
    resetRecord(record);
    if (object != nullptr) {
        record.object = object;
        record.kind = kind;
        record.loaded = true;
    }
    return object;
}

TC_TEXTURE* TC_REPOSITORY::getTexture(std::string_view name) {
    ResourceKindHandler* handler = kindHandler(ResourceKind::Texture);
    if (handler == nullptr) {
        return nullptr;
    }
    ResourceRecord* record = findRecord(name);
    if (record == nullptr) {
        warnMissingPictureOnce(name);
        // No reference is taken for the default texture handed out for a missing name.
        return defaultTexture();
    }
    if (record->kind != ResourceKind::Texture) {
        if (holdsOtherKind(*record, ResourceKind::Texture) || !readBytes(*record)) {
            // A kind conflict or a read error also gives the default texture without a reference.
            return defaultTexture();
        }
        if (createWithHandler(*record, ResourceKind::Texture, false) == nullptr) {
            // The handler promised its default object for undecodable images.
            record->object = handler->defaultObject();
            record->kind = ResourceKind::Texture;
            record->loaded = true;
        }
    }
    // The reference is counted even when the record holds the default object.
    record->references += 1;
    return static_cast<TC_TEXTURE*>(record->object);
}

// A missing picture draws as the default texture, which is easy to overlook;
// one warning per name says which, without flooding the log every frame.
void TC_REPOSITORY::warnMissingPictureOnce(std::string_view name) {
    // emplace reports a new element only for the first request of each name; the set is never
    // emptied, not even by clear().
    if (warnedMissingPictures_.emplace(name).second) {
        reportError("Repository: no picture \"" + std::string(name) +
                    "\" in the loaded repositories; the default texture stands in");
    }
}

TC_SOUND* TC_REPOSITORY::getSound(ResourceRecord& record, bool preloaded) {
    if (kindHandler(ResourceKind::Sound) == nullptr) {
        return nullptr;
    }
    // Unlike the other getters, no reference is taken here, not even on the first load.
    if (record.kind != ResourceKind::Sound) {
        if (holdsOtherKind(record, ResourceKind::Sound) || !readBytes(record) ||
            createWithHandler(record, ResourceKind::Sound, preloaded) == nullptr) {
            // When the handler makes nothing, the record has already been reset to unloaded.
            return nullptr;
        }
    }
    return static_cast<TC_SOUND*>(record.object);
}

bool TC_REPOSITORY::release(ResourceRecord& record) {
    record.references -= 1;
    // For example, references going from 2 to 1 leave the record in use; going from 1 to 0 counts
    // it as releasable.
    if (record.references > 0) {
        return false;
    }
    releasable_ += 1;
    return true;
}

bool TC_REPOSITORY::releaseObject(const void* object) {
    ResourceRecord* record = findRecordByObject(object);
    // The default texture is never counted down, even when a record holds it.
    if (record == nullptr || isDefaultTexture(object)) {
        return false;
    }
    return release(*record);
}

void TC_REPOSITORY::freeObject(ResourceRecord& record) {
    // XML documents are deleted directly; the default texture belongs to its handler and is only
    // dropped from the record.
    const bool madeByHandler = record.kind == ResourceKind::Sound ||
                               (record.kind == ResourceKind::Texture && !isDefaultTexture(record.object));
    if (record.kind == ResourceKind::XmlDocument) {
        delete static_cast<pugi::xml_document*>(record.object);
    } else if (madeByHandler) {
        ResourceKindHandler* handler = kindHandler(record.kind);
        if (handler == nullptr) {
            reportError("Repository: no handler left to free \"" + resourceName(record) + "\"");
        } else {
            handler->destroy(record.object);
        }
    }
    // Resetting keeps the record itself, so a later request loads the object again.
    resetRecord(record);
}

int TC_REPOSITORY::collectRecords(RecordMap& records) {
    int freed = 0;
    for (auto entry = records.begin(); entry != records.end();) {
        ResourceRecord& record = entry->second;
        // A referenced record survives even when it is marked, so an unload waits for its users.
        if (record.references > 0) {
            ++entry;
            continue;
        }
        // An empty record has nothing to free but is still erased when marked.
        if (record.kind != ResourceKind::None) {
            freeObject(record);
            ++freed;
        }
        // erase returns the iterator after the erased element, which keeps the walk valid.
        entry = record.releaseMark ? records.erase(entry) : std::next(entry);
    }
    return freed;
}

int TC_REPOSITORY::collect() {
    int freed = 0;
    for (auto repository = named_.begin(); repository != named_.end();) {
        freed += collectRecords(repository->records);
        // A repository goes only once it is both marked and emptied of records.
        const bool gone = repository->releaseMark && repository->records.empty();
        repository = gone ? named_.erase(repository) : std::next(repository);
    }
    freed += collectRecords(main_);
    // After the pass no unreferenced object remains, so the count starts again from zero.
    releasable_ = 0;
    return freed;
}

void TC_REPOSITORY::clear() {
    for (NamedRepository& repository : named_) {
        for (auto& entry : repository.records) {
            // Objects are freed whatever their reference count, before the maps that hold them are
            // emptied.
            freeObject(entry.second);
        }
    }
    for (auto& entry : main_) {
        freeObject(entry.second);
    }
    named_.clear();
    main_.clear();
    releasable_ = 0;
}

bool TC_REPOSITORY::setKindHandler(ResourceKind kind, ResourceKindHandler* handler) {
    if (kind != ResourceKind::Texture && kind != ResourceKind::Sound) {
        // Every other kind is rejected and its slot left unchanged.
        return false;  // the repository makes raw bytes and documents itself
    }
    handlers_[handlerSlot(kind)] = handler;
    return true;
}

ResourceKindHandler* TC_REPOSITORY::kindHandler(ResourceKind kind) const {
    const size_t slot = handlerSlot(kind);
    // A kind whose value is past the last slot has no handler.
    return slot < handlers_.size() ? handlers_[slot] : nullptr;
}

TC_TEXTURE* TC_REPOSITORY::defaultTexture() const {
    const ResourceKindHandler* handler = kindHandler(ResourceKind::Texture);
    return handler != nullptr ? static_cast<TC_TEXTURE*>(handler->defaultObject()) : nullptr;
}

bool TC_REPOSITORY::isDefaultTexture(const void* object) const {
    const ResourceKindHandler* handler = kindHandler(ResourceKind::Texture);
    return handler != nullptr && handler->isDefault(object);
}

}  // namespace TAV
