// onResourceRelease: handing a resource object back to the repository.
#include "engine/resources/resource_release.h"

#include "engine/resources/tc_repository.h"

namespace TAV {

int releaseResourceObject(void* object) {
    if (tcREPOSITORY == nullptr) {
        return 0;
    }
    // A null object or one that no record owns ends the call with no change.
    ResourceRecord* record = tcREPOSITORY->findRecordByObject(object);
    if (record == nullptr) {
        return 0;
    }
    // Sounds, raw bytes and the default texture fall through, so only counted textures and XML
    // documents lose a reference.
    const bool countedTexture = record->kind == ResourceKind::Texture && !tcREPOSITORY->isDefaultTexture(object);
    if (countedTexture || record->kind == ResourceKind::XmlDocument) {
        tcREPOSITORY->release(*record);
    }
    return 0;
}

}  // namespace TAV
