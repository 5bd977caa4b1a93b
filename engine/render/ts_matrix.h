// TS_MATRIX4: the renderer's 4x4 float matrix and the few constructions it
// needs (object placement, the pixel camera, aspect correction). Column-vector
// convention: a product A * B applies B first. Stored column-major, so the
// sixteen floats go to OpenGL as they are.
#pragma once

#include "engine/runtime/ts_vector.h"

namespace TAV {

struct TS_MATRIX4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
};

struct TS_VECTOR4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

TS_MATRIX4 operator*(const TS_MATRIX4& left, const TS_MATRIX4& right);

TS_MATRIX4 translationMatrix(float x, float y, float z);
TS_MATRIX4 scaleMatrix(float x, float y, float z);
TS_MATRIX4 rotationXMatrix(float radians);
TS_MATRIX4 rotationYMatrix(float radians);
// Positive angles turn +x towards +y: clockwise on a y-down screen.
TS_MATRIX4 rotationZMatrix(float radians);

// Transforms a point (w = 1) and drops w: the object matrix is affine.
TS_VECTOR3 transformPoint(const TS_MATRIX4& matrix, const TS_VECTOR3& point);
// Transforms a point to homogeneous clip coordinates.
TS_VECTOR4 transformToClip(const TS_MATRIX4& matrix, const TS_VECTOR3& point);

// Translate(position) * Rotate(z * y * x, zero angles skipped) * Scale *
// Translate(-pivot.x, -pivot.y, 0): a vertex is moved by -pivot, scaled,
// rotated, then moved to the position.
TS_MATRIX4 objectMatrix(const TS_VECTOR3& pivot, const TS_VECTOR3& rotation, const TS_VECTOR3& scale,
                        const TS_VECTOR3& position);

}  // namespace TAV
