// TS_VECTOR2 and TS_VECTOR3: float vectors in pixels (angles in radians), with
// their arithmetic. Plain values: nothing here allocates.
#pragma once

namespace TAV {

// Angles are radians everywhere; single precision like every vector.
constexpr float kPi = 3.14159265358979f;
constexpr float kQuarterPi = kPi / 4.0f;
constexpr float kTwoPi = kPi * 2.0f;

struct TS_VECTOR2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr void set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    constexpr void clear() { set(0.0f, 0.0f); }

    constexpr TS_VECTOR2& operator+=(TS_VECTOR2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr TS_VECTOR2& operator-=(TS_VECTOR2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr TS_VECTOR2& operator*=(float factor) {
        x *= factor;
        y *= factor;
        return *this;
    }
    constexpr TS_VECTOR2& operator/=(float divisor) {
        x /= divisor;
        y /= divisor;
        return *this;
    }

    float length() const;
    // Scales to unit length and returns the old length; a zero vector stays
    // as it is and gives 0.
    float normalise();

    friend constexpr bool operator==(const TS_VECTOR2&, const TS_VECTOR2&) = default;
};

struct TS_VECTOR3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr void set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr void clear() { set(0.0f, 0.0f, 0.0f); }

    constexpr TS_VECTOR3& operator+=(const TS_VECTOR3& other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr TS_VECTOR3& operator-=(const TS_VECTOR3& other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr TS_VECTOR3& operator*=(float factor) {
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }
    constexpr TS_VECTOR3& operator/=(float divisor) {
        x /= divisor;
        y /= divisor;
        z /= divisor;
        return *this;
    }

    float length() const;
    // As TS_VECTOR2::normalise.
    float normalise();

    friend constexpr bool operator==(const TS_VECTOR3&, const TS_VECTOR3&) = default;
};

constexpr TS_VECTOR2 operator+(TS_VECTOR2 a, TS_VECTOR2 b) {
    return a += b;
}
constexpr TS_VECTOR2 operator-(TS_VECTOR2 a, TS_VECTOR2 b) {
    return a -= b;
}
constexpr TS_VECTOR2 operator*(TS_VECTOR2 v, float factor) {
    return v *= factor;
}
constexpr TS_VECTOR2 operator/(TS_VECTOR2 v, float divisor) {
    return v /= divisor;
}

constexpr TS_VECTOR3 operator+(TS_VECTOR3 a, const TS_VECTOR3& b) {
    return a += b;
}
constexpr TS_VECTOR3 operator-(TS_VECTOR3 a, const TS_VECTOR3& b) {
    return a -= b;
}
constexpr TS_VECTOR3 operator*(TS_VECTOR3 v, float factor) {
    return v *= factor;
}
constexpr TS_VECTOR3 operator/(TS_VECTOR3 v, float divisor) {
    return v /= divisor;
}

float distance(TS_VECTOR2 a, TS_VECTOR2 b);
float distance(const TS_VECTOR3& a, const TS_VECTOR3& b);

TS_VECTOR2 absolute(TS_VECTOR2 v);
TS_VECTOR3 absolute(const TS_VECTOR3& v);

constexpr float dot(const TS_VECTOR3& a, const TS_VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr TS_VECTOR3 cross(const TS_VECTOR3& a, const TS_VECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A quarter turn in the xy plane: (-y, x, z).
constexpr TS_VECTOR3 perpendicular(const TS_VECTOR3& v) {
    return {-v.y, v.x, v.z};
}

// The angle turning a into b, in (0, 2π]: counter-clockwise turns (positive
// cross product) give θ, others 2π − θ, so equal directions give 2π. A zero
// vector gives 2π.
float angleFromTo(TS_VECTOR2 a, TS_VECTOR2 b);

}  // namespace TAV
