// How many times a frame covers the screen: the summed screen area of every
// triangle and point sprite it drew, each clipped to the screen, divided by
// the screen's area. 1.0 paints every pixel once; the fill a software
// renderer pays grows with it.
#pragma once

#include "engine/render/frame_record.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

double frameOverdraw(const FrameRecord& frame, TS_POINT screen);

}  // namespace TAV
