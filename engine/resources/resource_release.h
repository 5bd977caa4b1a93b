// The engine-made function behind the onResourceRelease hook: an owner that
// drops a loaded resource object hands it back here. Start-up wraps it in the
// callback object (createCallback(&releaseResourceObject)).
#pragma once

namespace TAV {

// Drops one reference of the record that owns `object` when it is a texture
// (never the renderer's default texture) or an XML document; any other kind,
// or an object no record owns, changes nothing. Always returns 0.
int releaseResourceObject(void* object);

}  // namespace TAV
