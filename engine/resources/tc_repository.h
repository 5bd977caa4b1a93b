// TC_REPOSITORY: the catalogue of every data file the game may use and the
// owner of what is loaded from them. Records live in the main repository
// (files directly in the resources directory) and in named repositories
// (folders or zip archives); their objects are created on first request,
// reference-counted, and freed by an explicit collection pass.
//
// Resource names: no blank -> the main repository, then each named repository
// in load order; exactly one blank -> "repository file", or the whole name as
// above when that repository is not loaded; two or more blanks find nothing.
//
// Textures and sounds are made by the ResourceKindHandler the renderer and
// the sound manager register; without one, getTexture and getSound return
// null. The repository has no lock: the loading worker and the main thread
// never use it at the same time.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/named_repository.h"
#include "engine/resources/resource_kind_handler.h"

namespace pugi {
class xml_document;
}

namespace TAV {

class TC_TEXTURE;
class TC_SOUND;

// loadRepository: this repository is already loaded with the same files.
inline constexpr int kRepositoryAlreadyLoaded = -110;

class TC_REPOSITORY {
public:
    TC_REPOSITORY() = default;
    ~TC_REPOSITORY();
    TC_REPOSITORY(const TC_REPOSITORY&) = delete;
    TC_REPOSITORY& operator=(const TC_REPOSITORY&) = delete;

    // "" loads the main repository (0 when the resources directory lists
    // nothing, else 1). Any other path loads a folder or zip archive: -1 when
    // it is missing or lists nothing, -110 when already loaded with as many
    // files, else 1. A null path is -1.
    int loadRepository(const char* path, const char* password = nullptr);

    // "" marks every main record for deletion at the next collection and
    // answers whether the main repository is empty. A named repository frees
    // the records nobody references now and leaves the rest to collect.
    bool unloadRepository(const char* path);

    ResourceRecord* findRecord(std::string_view name);
    ResourceRecord* findRecordByObject(const void* object);

    // Each successful get takes one reference, which the caller releases.
    pugi::xml_document* getXmlDocument(std::string_view name);
    TC_TEXTURE* getTexture(std::string_view name);
    // Loads the record as a sound; the caller takes the reference itself.
    TC_SOUND* getSound(ResourceRecord& record, bool preloaded);

    // Drops one reference; true when nobody references the record any more.
    bool release(ResourceRecord& record);
    // Finds the record by its object first; never touches the default texture.
    bool releaseObject(const void* object);

    // Frees every loaded object nobody references and deletes records and
    // repositories marked for release. Returns how many objects were freed.
    int collect();

    // Frees every object whatever its references and forgets every record
    // (shutdown).
    void clear();

    // Records whose references dropped to zero since the last collection.
    int releasableCount() const { return releasable_; }

    // The handler is not owned; unregister (null) only after the objects it
    // made are gone (clear or collect first).
    // Only textures and sounds take a handler (false for other kinds).
    bool setKindHandler(ResourceKind kind, ResourceKindHandler* handler);
    ResourceKindHandler* kindHandler(ResourceKind kind) const;

    TC_TEXTURE* defaultTexture() const;
    bool isDefaultTexture(const void* object) const;

    const RecordMap& mainRecords() const { return main_; }
    const std::vector<NamedRepository>& namedRepositories() const { return named_; }

private:
    int loadMainRepository();
    int loadNamedRepository(const std::string& path, const std::string& password);
    NamedRepository* findNamed(std::string_view name);
    ResourceRecord* findAnywhere(std::string_view name);

    bool readBytes(ResourceRecord& record);
    void* createWithHandler(ResourceRecord& record, ResourceKind kind, bool preloaded);
    bool holdsOtherKind(const ResourceRecord& record, ResourceKind wanted) const;
    void warnMissingPictureOnce(std::string_view name);
    void freeObject(ResourceRecord& record);
    int collectRecords(RecordMap& records);

    RecordMap main_;
    std::vector<NamedRepository> named_;
    int releasable_ = 0;
    std::array<ResourceKindHandler*, 5> handlers_{};
    std::set<std::string, std::less<>> warnedMissingPictures_;
};

extern TC_REPOSITORY* tcREPOSITORY;

}  // namespace TAV
