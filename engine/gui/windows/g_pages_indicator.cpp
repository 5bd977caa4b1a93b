// PageIndicator: reading, preparing and drawing the dots.
#include "engine/gui/windows/g_pages_indicator.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// The picture is a strip of this many equal frames side by side. prepare divides its width by this
// count to get one dot's width, which is also the step between dots.
constexpr int kDotFrames = 2;
constexpr int kCurrentDotFrame = 0;
constexpr int kOtherDotFrame = 1;
constexpr int kFewestDrawnDots = 2;

}  // namespace

PageIndicator::PageIndicator(pugi::xml_node element) : sprite_(std::string(readText(element.attribute("file")))) {
    if (const pugi::xml_node placement = childByName(element, "TRANSFORM")) {
        parseTransform(elementText(placement), transform);
    }
}

PageIndicator::PageIndicator(std::string spriteName) : sprite_(std::move(spriteName)) {}

void PageIndicator::prepare() {
    sprite_.bindTexture();
    // The width is read after the texture is bound. For a 40-pixel picture, each dot is 20 wide
    // and dots are placed 20 apart.
    spacing_ = sprite_.width() / static_cast<float>(kDotFrames);
    sprite_.setSize(spacing_, sprite_.height());
    sprite_.setSpriteHotSpot(kHotSpotMiddleLeft);
}

int PageIndicator::draw() {
    // With one page or none there is no row, and the 0 result tells the caller nothing was drawn.
    if (count < kFewestDrawnDots) {
        return 0;
    }
    const TS_VECTOR3 origin = transform.world().position;
    // Integer halving centres the row on the transform. Four dots, spacing 10, origin x 100 give
    // 80, 90, 100, 110; three dots give 90, 100, 110.
    const float firstX = origin.x - static_cast<float>(count / 2) * spacing_;
    for (int dot = 0; dot < count; ++dot) {
        sprite_.transform()->setPosition(firstX + static_cast<float>(dot) * spacing_, origin.y);
        sprite_.showStripFrame(kDotFrames, dot == current ? kCurrentDotFrame : kOtherDotFrame);
        sprite_.draw();
    }
    return count;
}

}  // namespace TAV
