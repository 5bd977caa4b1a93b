// The raised button's drawing (see raised_button.h).
#include "tools/bake/raised_button.h"

namespace bake {

namespace {

constexpr int kTightShadowLayers = 3;
constexpr double kLightDepth = 2.0;
constexpr double kLightWidth = 1.0;
constexpr double kGlowWidth = 2.0;

void tightShadow(cairo_t* cr, Box under, double radius) {
    // The layers are drawn from 3 pixels out down to 1 pixel out, each at a third of kShadowAlpha.
    // They overlap, so the darkness builds towards the button: the band 3 pixels out gets one
    // layer, and inside 1 pixel all three stack.
    for (int layer = kTightShadowLayers; layer >= 1; --layer) {
        roundedRectangle(cr, under.x - layer, under.y - layer, under.width + 2 * layer, under.height + 2 * layer,
                         radius + layer);
        setColour(cr, palette::kNight, kShadowAlpha / kTightShadowLayers);
        cairo_fill(cr);
    }
}

void dropShadow(cairo_t* cr, Box body, double radius, Look look, const ButtonStyle& style) {
    // body is a copy, so shifting it down only moves the shadow and never the button drawn
    // afterwards.
    body.y += look == Look::Hovered ? style.hoverShadowDrop : kShadowDrop;
    if (style.shadow == Shadow::Tight) {
        tightShadow(cr, body, radius);
    } else {
        softShadow(cr, body.x, body.y, body.width, body.height, radius, kShadowAlpha);
    }
}

// Hovered and pressed shade the colour by the same amount in opposite directions. Disabled ignores
// the colour and uses the locked colour.
Colour lookFill(Colour colour, Look look) {
    switch (look) {
        case Look::Hovered:
            return shade(colour, kLookShade);
        case Look::Pressed:
            return shade(colour, -kLookShade);
        case Look::Disabled:
            return palette::kLocked;
        default:
            return colour;
    }
}

void outline(cairo_t* cr, Box body, double radius, Colour colour, double alpha, Outline placement) {
    // Inside delegates to strokeInside. Otherwise the stroke is centred on the rounded edge, half
    // inside and half outside the body.
    if (placement == Outline::Inside) {
        strokeInside(cr, body, radius, kOutlineWidth, colour, alpha);
        return;
    }
    roundedRectangle(cr, body.x, body.y, body.width, body.height, radius);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, kOutlineWidth);
    cairo_stroke(cr);
}

void stripBetweenCorners(cairo_t* cr, Box body, double radius, double lineWidth, Colour colour, double alpha) {
    // The strip starts at x + radius and spans the width minus both radii, so it lies on the
    // straight top edge, kLightDepth below the top.
    cairo_rectangle(cr, body.x + radius, body.y + kLightDepth, body.width - 2 * radius, lineWidth);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void fadedWhole(cairo_t* cr, Box body, double radius, const ButtonStyle& style) {
    // The fill and outline are drawn into one group and painted with a single alpha, so they fade
    // together. Where the outline overlaps the fill, the two are not blended twice.
    cairo_push_group(cr);
    fillRounded(cr, body, radius, palette::kLocked, 1.0);
    outline(cr, body, radius, palette::kInkSoft, 1.0, style.outline);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, kDisabledOpacity);
}

}  // namespace

void raisedButton(cairo_t* cr, Box body, double radius, Colour colour, Look look, const ButtonStyle& style) {
    // The whole-fade style handles the disabled look on its own and returns, so that look gets no
    // shadow, light or press offset.
    if (look == Look::Disabled && style.fade == Fade::Whole) {
        fadedWhole(cr, body, radius, style);
        return;
    }
    // A pressed button moves down by kPressDrop and gets no shadow; a disabled one also gets no
    // shadow.
    if (look == Look::Pressed) {
        body.y += kPressDrop;
    } else if (look != Look::Disabled) {
        dropShadow(cr, body, radius, look, style);
    }
    const Colour fill = lookFill(colour, look);
    const double alpha = look == Look::Disabled ? kDisabledOpacity : 1.0;
    // The edge is shaded either from the look's fill or from the base colour, as
    // outlineFollowsLook picks; disabled always uses soft ink.
    const Colour edge = look == Look::Disabled ? palette::kInkSoft
                                               : shade(style.outlineFollowsLook ? fill : colour, style.outlineShade);
    const bool hovered = look == Look::Hovered;
    fillRounded(cr, body, radius, fill, alpha);
    // In the ClippedBand style the top light goes on before the outline, so the outline lies over
    // it. The other style draws the outline first and the strip over it.
    if (style.light == TopLight::ClippedBand) {
        topLine(cr, body, radius, kLightDepth, kLightWidth, palette::kWhite, style.lightAlpha);
        if (hovered) {
            topLine(cr, body, radius, kLightDepth, kGlowWidth, palette::kGold, style.glowAlpha);
        }
        outline(cr, body, radius, edge, alpha, style.outline);
        return;
    }
    outline(cr, body, radius, edge, alpha, style.outline);
    // On hover the thin white strip gives way to a wider gold one at the glow opacity.
    stripBetweenCorners(cr, body, radius, hovered ? kGlowWidth : kLightWidth,
                        hovered ? palette::kGold : palette::kWhite, hovered ? style.glowAlpha : style.lightAlpha);
}

}  // namespace bake
