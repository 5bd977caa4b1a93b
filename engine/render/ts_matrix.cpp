// Matrix products and the elementary transforms behind the object matrix.
#include "engine/render/ts_matrix.h"

#include <cmath>

namespace TAV {

// Row-by-column product through at(), so the column-major storage stays hidden; the right factor
// applies first.
TS_MATRIX4 operator*(const TS_MATRIX4& left, const TS_MATRIX4& right) {
    TS_MATRIX4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += left.at(row, k) * right.at(k, column);
            }
            product.at(row, column) = sum;
        }
    }
    return product;
}

// Starts from identity and writes the offset into the last column (m[12..14]).
TS_MATRIX4 translationMatrix(float x, float y, float z) {
    TS_MATRIX4 matrix;
    matrix.at(0, 3) = x;
    matrix.at(1, 3) = y;
    matrix.at(2, 3) = z;
    return matrix;
}

TS_MATRIX4 scaleMatrix(float x, float y, float z) {
    TS_MATRIX4 matrix;
    matrix.at(0, 0) = x;
    matrix.at(1, 1) = y;
    matrix.at(2, 2) = z;
    return matrix;
}

namespace {

// A rotation in the plane of axes `first` and `second`, turning first
// towards second.
TS_MATRIX4 planeRotation(int first, int second, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    TS_MATRIX4 matrix;
    // With axes 0 and 1 and a quarter turn, (1,0,0) maps to (0,1,0): the first axis turns toward
    // the second.
    matrix.at(first, first) = cosine;
    matrix.at(first, second) = -sine;
    matrix.at(second, first) = sine;
    matrix.at(second, second) = cosine;
    return matrix;
}

}  // namespace

TS_MATRIX4 rotationXMatrix(float radians) {
    return planeRotation(1, 2, radians);
}
TS_MATRIX4 rotationYMatrix(float radians) {
    // Axes (2,0) rather than (0,2), so y rotation turns z toward x, following the cyclic order of
    // the x (1,2) and z (0,1) rotations.
    return planeRotation(2, 0, radians);
}
TS_MATRIX4 rotationZMatrix(float radians) {
    return planeRotation(0, 1, radians);
}

TS_VECTOR3 transformPoint(const TS_MATRIX4& matrix, const TS_VECTOR3& point) {
    // For an affine matrix w comes out as 1, so dropping it loses nothing.
    const TS_VECTOR4 result = transformToClip(matrix, point);
    return {result.x, result.y, result.z};
}

TS_VECTOR4 transformToClip(const TS_MATRIX4& matrix, const TS_VECTOR3& point) {
    const float* m = matrix.m;
    // Each output component sums one entry per column times the point's coordinates, with
    // m[12..15] as the translation column for w = 1.
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14],
            m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15]};
}

TS_MATRIX4 objectMatrix(const TS_VECTOR3& pivot, const TS_VECTOR3& rotation, const TS_VECTOR3& scale,
                        const TS_VECTOR3& position) {
    TS_MATRIX4 rotate;
    // From identity, each non-zero angle is multiplied in on the left, so x applies first, then y,
    // then z; zero angles skip the trig.
    if (rotation.x != 0.0f) {
        rotate = rotationXMatrix(rotation.x);
    }
    if (rotation.y != 0.0f) {
        rotate = rotationYMatrix(rotation.y) * rotate;
    }
    if (rotation.z != 0.0f) {
        rotate = rotationZMatrix(rotation.z) * rotate;
    }
    // The pivot's z is not subtracted; e.g. pivot (10,10), scale 2, no rotation, position (100,50)
    // takes vertex (10,10) to (0,0), then (0,0), then (100,50).
    return translationMatrix(position.x, position.y, position.z) * rotate * scaleMatrix(scale.x, scale.y, scale.z) *
           translationMatrix(-pivot.x, -pivot.y, 0.0f);
}

}  // namespace TAV
