// The one shader pair that stands in for a fixed-function stage: colour and
// alpha are the texture times the vertex colour (the vertex colour alone when
// untextured); point sprites take their size from the point vertex and their
// texture coordinates from the sprite's square.
#pragma once

#include <cstdint>
#include <string>

namespace TAV {

// Attribute slots shared by the program and the vertex layouts.
inline constexpr uint32_t kAttributePosition = 0;
inline constexpr uint32_t kAttributeColor = 1;
inline constexpr uint32_t kAttributeTexCoord = 2;
inline constexpr uint32_t kAttributePointSize = 3;

struct GlBatchProgram {
    uint32_t program = 0;
    int cameraLocation = -1;
    int texturedLocation = -1;
    int pointSpriteLocation = -1;
    int textureLocation = -1;
};

// 1 with the program linked; -1 with the compiler's or linker's log in `error`.
int buildBatchProgram(GlBatchProgram& program, std::string& error);
void destroyBatchProgram(GlBatchProgram& program);

}  // namespace TAV
