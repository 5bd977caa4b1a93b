// The camera and projection arithmetic of the renderer.
#include "engine/render/render_camera.h"

#include <cmath>

namespace TAV {

// For height 600: tan(pi / 8) is about 0.4142, so the distance is 300 / 0.4142, about 724.3.
float cameraDistance(int height) {
    return (static_cast<float>(height) * 0.5f) / std::tan(kCameraFieldOfView * 0.5f);
}

// For height 600 this gives about 1448.5.
float derivedFarPlane(int height) {
    return cameraDistance(height) * 2.0f;
}

namespace {

// Right-handed perspective looking down -z, depth mapped to [-1, 1].
TS_MATRIX4 perspectiveMatrix(float aspect, float nearPlane, float farPlane) {
    // About 2.414 for the 45 degree field of view.
    const float focal = 1.0f / std::tan(kCameraFieldOfView * 0.5f);
    TS_MATRIX4 matrix;
    matrix.at(0, 0) = focal / aspect;
    matrix.at(1, 1) = focal;
    matrix.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    matrix.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    matrix.at(3, 2) = -1.0f;
    matrix.at(3, 3) = 0.0f;
    return matrix;
}

// The eye at (width / 2, height / 2, distance) looking at the screen plane;
// y is turned over because pixel rows grow downwards.
TS_MATRIX4 pixelViewMatrix(int width, int height) {
    TS_MATRIX4 matrix;
    // Moves the screen centre to the origin, flips y and pushes the plane the eye distance away,
    // so pixel (width / 2, height / 2, 0) lands at (0, 0, -distance).
    matrix.at(0, 3) = -static_cast<float>(width) * 0.5f;
    matrix.at(1, 1) = -1.0f;
    matrix.at(1, 3) = static_cast<float>(height) * 0.5f;
    matrix.at(2, 3) = -cameraDistance(height);
    return matrix;
}

}  // namespace

TS_MATRIX4 pixelCameraMatrix(int width, int height, float nearPlane, float farPlane) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float far = farPlane == 0.0f ? derivedFarPlane(height) : farPlane;
    return perspectiveMatrix(aspect, nearPlane, far) * pixelViewMatrix(width, height);
}

TS_VECTOR2 aspectCorrectionScale(TS_POINT display, int width, int height) {
    const float ratioX = static_cast<float>(display.x) / static_cast<float>(width);
    const float ratioY = static_cast<float>(display.y) / static_cast<float>(height);
    // A 1920x1080 display showing 800x600 gives ratios of 2.4 and 1.8, so x shrinks to 0.75 and y
    // stays 1.
    if (ratioX > ratioY) {
        return {ratioY / ratioX, 1.0f};
    }
    if (ratioX < ratioY) {
        return {1.0f, ratioX / ratioY};
    }
    return {1.0f, 1.0f};
}

TS_VECTOR2 clipToViewportPixel(const TS_VECTOR4& clip, TS_POINT viewport) {
    // Perspective divide, then NDC [-1, 1] to pixels with y flipped: (0, 0) lands in the viewport
    // centre and (-1, 1) at its top left.
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(viewport.x),
            (1.0f - ndcY) * 0.5f * static_cast<float>(viewport.y)};
}

}  // namespace TAV
