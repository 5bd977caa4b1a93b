// Building and binding a track with its knob.
#include "engine/gui/controls/gui_track_and_knob.h"

#include "engine/runtime/hot_spot.h"

namespace TAV {

bool acquireTrackAndKnob(const TrackAndKnob& parts, TS_TRANSFORM* parent, int trackCells) {
    // Both rebinds run before the check, so both references are held. The answer depends only on
    // the track: a built track gives false even if the knob is not built.
    const bool built = rebindQuad(parts.trackTexture, parts.track.get());
    rebindQuad(parts.knobTexture, parts.knob.get());
    if (built) {
        return false;
    }
    const TS_POINT trackSize = parts.trackTexture.size();
    const TS_POINT knobSize = parts.knobTexture.size();
    // The track is one cell wide: a picture 300 wide with 3 cells gives 100. trackCells must not
    // be zero.
    parts.track = makeQuadMesh(parts.trackTexture, static_cast<float>(trackSize.x / trackCells),
                               static_cast<float>(trackSize.y), parent, kHotSpotCenter);
    // The knob is made after the track because it hangs on the track's transform and moves with
    // it.
    parts.knob = makeQuadMesh(parts.knobTexture, static_cast<float>(knobSize.x), static_cast<float>(knobSize.y),
                              parts.track->transform(), kHotSpotCenter);
    return true;
}

void releaseTrackAndKnob(const TrackAndKnob& parts) {
    releaseQuad(parts.trackTexture, parts.track.get());
    releaseQuad(parts.knobTexture, parts.knob.get());
}

}  // namespace TAV
