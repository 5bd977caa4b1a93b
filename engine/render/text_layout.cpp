// The alignment tables of wide and narrow text layout.
#include "engine/render/text_layout.h"

#include "engine/runtime/hot_spot.h"

namespace TAV {

// Middle-column hot spots shift by half the width, right-column ones by the full width, the rest
// by 0; integer division truncates, so a 7-pixel line centres at -3.
int wideLineOffsetX(int alignment, int lineWidth) {
    switch (alignment) {
        case kHotSpotUpperMiddle:
        case kHotSpotCenter:
        case kHotSpotLowerMiddle:
            return -lineWidth / 2;
        case kHotSpotUpperRight:
        case kHotSpotMiddleRight:
        case kHotSpotLowerRight:
            return -lineWidth;
        default:
            return 0;
    }
}

// The text block's height is n*H; each row of hot spots picks its own start from it.
int wideStartOffsetY(int alignment, int lineCount, int lineHeight) {
    const int textHeight = lineCount * lineHeight;
    switch (alignment) {
        case kHotSpotUpperMiddle:
            // Upper middle moves the first line down by half the block, e.g. 3 lines of 20 give
            // 30, while upper left and upper right give 0.
            return textHeight / 2;
        case kHotSpotMiddleLeft:
        case kHotSpotCenter:
        case kHotSpotMiddleRight:
            // Computed in float and truncated toward zero, e.g. 3 lines of 15 give -22.
            return static_cast<int>(-0.5f * static_cast<float>(textHeight));
        case kHotSpotLowerLeft:
        case kHotSpotLowerMiddle:
        case kHotSpotLowerRight:
            // The bottom row gives half the height minus one, e.g. 3 lines of 20 give 29.
            return textHeight / 2 - 1;
        default:
            return 0;
    }
}

// Unlike the wide table, upper right is not right-aligned here and falls to 0.
int narrowLineOffsetX(int alignment, int lineWidth) {
    switch (alignment) {
        case kHotSpotUpperMiddle:
        case kHotSpotCenter:
        case kHotSpotLowerMiddle:
            return -lineWidth / 2;
        case kHotSpotMiddleRight:
        case kHotSpotLowerRight:
            return -lineWidth;
        default:
            return 0;
    }
}

// Lower right joins the middle row at -n*H while lower left and lower middle fall to 0; e.g. 2
// lines of 10 at lower right give -20.
int narrowStartOffsetY(int alignment, int lineCount, int lineHeight) {
    const int textHeight = lineCount * lineHeight;
    switch (alignment) {
        case kHotSpotUpperLeft:
        case kHotSpotUpperMiddle:
            return textHeight / 2;
        case kHotSpotMiddleLeft:
        case kHotSpotCenter:
        case kHotSpotMiddleRight:
        case kHotSpotLowerRight:
            return -textHeight;
        default:
            return 0;
    }
}

}  // namespace TAV
