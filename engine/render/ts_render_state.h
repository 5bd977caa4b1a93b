// TS_RENDER_STATE: the 32-bit flag word every drawable hands the renderer
// with its vertices. Bits 0-17 decide batching: a draw whose word differs from
// the current one in any of them starts a new batch. Bit 18 (antialiasing) is
// carried along without breaking a batch.
#pragma once

#include <cstdint>

namespace TAV {

using TS_RENDER_STATE = uint32_t;

namespace RenderState {

inline constexpr TS_RENDER_STATE kOpaque = 1u << 0;      // blending off, overrides kAlphaBlend
inline constexpr TS_RENDER_STATE kAlphaBlend = 1u << 1;  // src alpha, 1 - src alpha
inline constexpr TS_RENDER_STATE kAdditive = 1u << 2;    // destination factor one instead
inline constexpr TS_RENDER_STATE kReserved3 = 1u << 3;   // compared for batching only
inline constexpr int kFilterShift = 4;                   // bits 4-7, see TextureFilter
inline constexpr TS_RENDER_STATE kFilterMask = 0xFu << kFilterShift;
inline constexpr TS_RENDER_STATE kReserved8 = 1u << 8;  // compared for batching only
inline constexpr TS_RENDER_STATE kDepthTest = 1u << 9;
inline constexpr TS_RENDER_STATE kTextured = 1u << 10;  // without it the batch is untextured
inline constexpr TS_RENDER_STATE kLighting = 1u << 11;  // compared for batching; no content uses it
inline constexpr int kPrimitiveShift = 12;              // bits 12-14, see Primitive
inline constexpr TS_RENDER_STATE kPrimitiveMask = 0x7u << kPrimitiveShift;
inline constexpr TS_RENDER_STATE kWrapU = 1u << 15;      // else clamp
inline constexpr TS_RENDER_STATE kWrapV = 1u << 16;      // else clamp
inline constexpr TS_RENDER_STATE kCameraA = 1u << 17;    // else camera B
inline constexpr TS_RENDER_STATE kAntialias = 1u << 18;  // multisample and smooth lines

// The bits whose change flushes the batch and re-applies the state.
inline constexpr TS_RENDER_STATE kBatchBreakingMask = (1u << 18) - 1u;

// The state a device starts with: alpha blending through camera A.
inline constexpr TS_RENDER_STATE kInitial = kAlphaBlend | kCameraA;

enum class Primitive : int { PointList = 0, LineList = 1, TriangleList = 2, PointSprites = 3 };
// Values 4-7 of bits 12-14 draw nothing.
inline constexpr int kFirstEmptyPrimitive = 4;

enum class TextureFilter : int { Point, Linear, Anisotropic };

constexpr TS_RENDER_STATE primitiveBits(Primitive primitive) {
    return static_cast<TS_RENDER_STATE>(primitive) << kPrimitiveShift;
}

constexpr int primitiveOf(TS_RENDER_STATE state) {
    return static_cast<int>((state & kPrimitiveMask) >> kPrimitiveShift);
}

constexpr TS_RENDER_STATE filterBits(int filterMode) {
    return (static_cast<TS_RENDER_STATE>(filterMode) << kFilterShift) & kFilterMask;
}

// Modes 0 and 1 sample the nearest texel, 2 is linear, 3 anisotropic (linear
// where the device lacks it); the device has no other modes, so higher values
// fall back to linear.
constexpr TextureFilter filterOf(TS_RENDER_STATE state) {
    const int mode = static_cast<int>((state & kFilterMask) >> kFilterShift);
    if (mode <= 1) {
        return TextureFilter::Point;
    }
    return mode == 3 ? TextureFilter::Anisotropic : TextureFilter::Linear;
}

constexpr bool blendingOn(TS_RENDER_STATE state) {
    return (state & kOpaque) == 0 && (state & kAlphaBlend) != 0;
}

constexpr bool breaksBatch(TS_RENDER_STATE current, TS_RENDER_STATE next) {
    return ((current ^ next) & kBatchBreakingMask) != 0;
}

}  // namespace RenderState

}  // namespace TAV
