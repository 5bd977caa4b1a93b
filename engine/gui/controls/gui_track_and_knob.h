// The start the sliding controls share (the iOS switch and the simple
// slider): a track and a knob, each a quad of its picture, the knob hung
// centred on the track's transform.
#pragma once

#include <memory>

#include "engine/gui/controls/gui_texture.h"

namespace TAV {

struct TrackAndKnob {
    GuiTexture& trackTexture;
    GuiTexture& knobTexture;
    std::unique_ptr<TC_MESH>& track;
    std::unique_ptr<TC_MESH>& knob;
};

// Takes both pictures. Built meshes are only rebound (false); otherwise both
// are built, the track one of `trackCells` equal cells of its picture wide,
// and the answer is true so the control places its knob.
bool acquireTrackAndKnob(const TrackAndKnob& parts, TS_TRANSFORM* parent, int trackCells);
void releaseTrackAndKnob(const TrackAndKnob& parts);

}  // namespace TAV
