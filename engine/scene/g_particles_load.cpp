// G_PARTICLES: reading a particle description. Values that would stop a
// system from emitting or its particles from ever dying keep their defaults.
#include "engine/scene/g_particles.h"

#include <cmath>
#include <string>

#include "engine/render/tc_mesh.h"
#include "engine/render/tc_render.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// Token count of an "x y" pair or a "w h" rectangle; area text with fewer tokens is a single
// radius.
constexpr size_t kPairTokens = 2;
// Pixels, far beyond any screen: birth positions are whole pixels, and an
// area beyond this (or not a number) cannot give them.
constexpr float kLargestArea = 1048576.0f;

bool withinArea(float size) {
    // A NaN fails this comparison, so text that parses to NaN is refused along with infinities.
    return std::fabs(size) <= kLargestArea;
}

TS_POINT screenSize() {
    // Without a running game, the area is centred on the default resolution.
    return tcGAME != nullptr ? tcGAME->resolution : TS_POINT{kDefaultResolutionWidth, kDefaultResolutionHeight};
}

void refuse(const std::string& texture, const char* key, std::string_view value) {
    reportError(std::string("Particles: ") + key + " \"" + std::string(value) + "\" of \"" + texture +
                "\" makes no sense; the default is kept");
}

// Two floats "x y" into (x, y, 0); fewer tokens leave the vector alone.
void readPair(std::string_view text, TS_VECTOR3& vector) {
    // Seeded with the current x and y; only a full two-value parse replaces the vector, and then z
    // is reset to 0.
    TS_VECTOR2 pair{vector.x, vector.y};
    if (parseVector2(text, pair) >= static_cast<int>(kPairTokens)) {
        vector = {pair.x, pair.y, 0.0f};
    }
}

// A text that is not a hexadecimal number gives 0 (transparent black).
void readKeyColor(pugi::xml_node element, TS_COLORF& color) {
    // An absent element leaves the colour as it was.
    if (!element) {
        return;
    }
    TS_COLOR packed{0u};
    parseColorHex(elementText(element), packed);
    color = toColorF(packed);
}

}  // namespace

int G_PARTICLES::load(pugi::xml_node element) {
    const pugi::xml_attribute texture = element.attribute("texture");
    // Returning before anything else keeps the held texture and the old name when the description
    // names none.
    if (!texture) {
        reportError(std::string("Particles: the description \"") + element.name() +
                    "\" names no \"texture\"; nothing is read");
        return -1;
    }
    // The old texture goes back to the repository first: acquireTexture only loads while the
    // default texture is held, so a new name would otherwise never be loaded.
    releaseTexture();
    textureName_ = std::string(readText(texture));
    // Both readers run even when the first fails, so every bad value is reported.
    const bool attributesSound = readAttributes(element);
    const bool elementsSound = readElements(element);
    return attributesSound && elementsSound ? 1 : -1;
}

bool G_PARTICLES::readAttributes(pugi::xml_node element) {
    bool sound = true;
    if (const pugi::xml_attribute multiply = element.attribute("multiply")) {
        const bool additive = readBool(multiply, false);
        // A false "multiply" clears the additive flag rather than leaving it as it was.
        system_.renderState =
            additive ? system_.renderState | RenderState::kAdditive : system_.renderState & ~RenderState::kAdditive;
    }
    if (const pugi::xml_attribute maxCount = element.attribute("maxCount")) {
        const int value = readInt(maxCount, system_.maxCount);
        // Zero is accepted; only negative counts are refused.
        if (value >= 0) {
            system_.maxCount = value;
        } else {
            refuse(textureName_, "maxCount", readText(maxCount));
            sound = false;
        }
    }
    system_.spreadAngle = readFloat(element.attribute("spreadAngle"), system_.spreadAngle);
    if (const pugi::xml_attribute frequency = element.attribute("frequency")) {
        const float value = readFloat(frequency, 0.0f);
        // Zero and negative rates are refused, and the current frequency stays.
        if (value > 0.0f) {
            system_.setFrequency(value);
        } else {
            refuse(textureName_, "frequency", readText(frequency));
            sound = false;
        }
    }
    if (const pugi::xml_attribute gravity = element.attribute("gravity")) {
        readPair(readText(gravity), system_.gravity);
    }
    if (const pugi::xml_attribute area = element.attribute("area")) {
        if (!readArea(readText(area))) {
            refuse(textureName_, "area", readText(area));
            sound = false;
        }
    }
    return sound;
}

bool G_PARTICLES::readArea(std::string_view text) {
    const std::vector<std::string> tokens = split(text, ' ');
    // Text with no tokens changes nothing and counts as sound.
    if (tokens.empty()) {
        return true;
    }
    const TS_POINT screen = screenSize();
    const float centreX = static_cast<float>(screen.x) / 2.0f;
    const float centreY = static_cast<float>(screen.y) / 2.0f;
    ParticleArea& area = system_.area;
    // One token is a radius around the screen centre: "50" on 800×600 gives centre (400, 300) and
    // radius 50.
    if (tokens.size() < kPairTokens) {
        const float radius = parseFloat(tokens[0]);
        if (!withinArea(radius)) {
            return false;
        }
        area = {centreX, centreY, 0.0f, 0.0f, radius};
        return true;
    }
    // Tokens past the second are ignored; "200 100" on 800×600 gives the rectangle from (300, 250)
    // to (500, 350).
    const float width = parseFloat(tokens[0]);
    const float height = parseFloat(tokens[1]);
    if (!withinArea(width) || !withinArea(height)) {
        return false;
    }
    area = {centreX - width / 2.0f, centreY - height / 2.0f, centreX + width / 2.0f, centreY + height / 2.0f, 0.0f};
    return true;
}

bool G_PARTICLES::readElements(pugi::xml_node element) {
    bool sound = true;
    if (const pugi::xml_node lifetime = childByName(element, "lifetime")) {
        const float value = readFloat(lifetime, 0.0f);
        // Only a positive lifetime is taken; anything else keeps the current one and is reported.
        if (value > 0.0f) {
            system_.particleTemplate.lifetime = value;
        } else {
            refuse(textureName_, "lifetime", elementText(lifetime));
            sound = false;
        }
    }
    if (const pugi::xml_node velocity = childByName(element, "velocity")) {
        readPair(elementText(velocity), system_.velocity);
    }
    // These four values are taken without any range check.
    system_.tangent = readFloat(childByName(element, "tangent"), system_.tangent);
    system_.radial = readFloat(childByName(element, "radial"), system_.radial);
    system_.startSize = readFloat(childByName(element, "startSize"), system_.startSize);
    system_.endSize = readFloat(childByName(element, "endSize"), system_.endSize);
    readKeyColor(childByName(element, "startColor"), system_.startColor);
    readKeyColor(childByName(element, "averColor"), system_.averColor);
    readKeyColor(childByName(element, "endColor"), system_.endColor);
    return sound;
}

}  // namespace TAV
