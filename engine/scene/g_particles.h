// G_PARTICLES: a described particle effect: an extended particle system with
// its texture's resource name, read from a description element. The loaded
// one is the template; copies of it are the running instances.
//
// Description: attributes "texture" (required: without it nothing is read),
// "multiply", "maxCount", "spreadAngle", "frequency", "gravity" ("x y"),
// "area" ("r" for a circle or "w h" for a rectangle around the screen's
// centre); child elements "lifetime", "velocity" ("x y"), "tangent",
// "radial", "startSize", "endSize", "startColor", "averColor", "endColor"
// (hexadecimal ARGB).
#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/scene/tc_particle_system_ex.h"

namespace TAV {

inline constexpr float kDefaultParticleStartSize = 4.0f;
inline constexpr float kDefaultParticleEndSize = 20.0f;

class G_PARTICLES {
public:
    G_PARTICLES();
    // Every setting and the texture name, no particles. A copy of a system
    // holding its texture takes its own reference to it.
    G_PARTICLES(const G_PARTICLES& source);
    G_PARTICLES& operator=(const G_PARTICLES&) = delete;
    virtual ~G_PARTICLES();

    // 1 read; -1 when "texture" is missing (nothing read) or a value made no
    // sense (that value keeps its default). Every refusal is reported.
    int load(pugi::xml_node element);
    // Takes the texture from the repository while the system still has the
    // default one. 1 taken; 0 nothing to take; -1 the repository has no such
    // picture (the default texture stays, the error is reported).
    int acquireTexture();
    // Hands a taken texture back and puts the default one in its place.
    void releaseTexture();

    TC_PARTICLE_SYSTEM_EX& system() { return system_; }
    const TC_PARTICLE_SYSTEM_EX& system() const { return system_; }
    const std::string& textureName() const { return textureName_; }

private:
    bool readAttributes(pugi::xml_node element);
    bool readElements(pugi::xml_node element);
    // False (the area unchanged) for sizes beyond any screen.
    bool readArea(std::string_view text);

    std::string textureName_;
    TC_PARTICLE_SYSTEM_EX system_;
};

}  // namespace TAV
