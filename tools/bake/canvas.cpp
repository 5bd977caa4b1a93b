// Cairo surfaces, shared shapes, DejaVu text and PNG encoding.
#include "tools/bake/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "tools/bake/png_encode.h"

namespace bake {

namespace {

// softShadow stacks this many layers, each with 1/6 of the requested alpha.
constexpr int kShadowLayers = 6;

// The two DejaVu faces, opened once for every picture of the bake.
class CairoFaces {
public:
    // The FreeType library and both faces are opened on the first call to cairoFaces() and kept
    // for every later picture.
    CairoFaces() {
        FT_Init_FreeType(&library_);
        faces_[0] = open(fontFile(Face::Sans));
        faces_[1] = open(fontFile(Face::SansBold));
    }

    // Any face other than Sans takes the bold slot.
    cairo_font_face_t* face(Face face) const { return faces_[face == Face::Sans ? 0 : 1]; }

private:
    cairo_font_face_t* open(const std::string& path) {
        FT_Face face = nullptr;
        FT_New_Face(library_, path.c_str(), 0, &face);
        return cairo_ft_font_face_create_for_ft_face(face, 0);
    }

    FT_Library library_ = nullptr;
    std::array<cairo_font_face_t*, 2> faces_{};
};

// A function-local static, so the faces are constructed on the first call only, and C++ makes that
// first construction thread-safe.
const CairoFaces& cairoFaces() {
    static const CairoFaces faces;
    return faces;
}

// Cairo keeps premultiplied BGRA words; the engine wants straight RGBA.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface, int width, int height) {
    // Flushing makes all pending drawing reach the pixel data before it is read.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows are addressed by the surface's stride, which may be larger than width * 4. Read as
        // 32-bit words, alpha is the top byte and red, green and blue sit at shifts 16, 8 and 0.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            const uint32_t alpha = pixel >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t value = (pixel >> (16 - 8 * channel)) & 0xFF;
                // Each colour is divided by alpha with rounding, and clamped to 255. Example:
                // alpha 128 and premultiplied red 64 give (64 * 255 + 64) / 128 = 128. Fully
                // transparent pixels come out as 0, 0, 0, 0.
                out[channel] = alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
            }
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return rgba;
}

}  // namespace

// Members are initialised in declaration order, so surface_ exists before context_ is created to
// draw on it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    // The context is destroyed before the surface it draws on, the reverse of their creation.
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
}

std::vector<uint8_t> Canvas::png() const {
    return encodePng(width_, height_, straightRgba(surface_, width_, height_));
}

void setColour(cairo_t* cr, Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, alpha);
}

// Four quarter arcs go clockwise from the top-right corner, and Cairo joins them with straight
// edges. A new sub-path keeps the shape from being joined to an earlier current point. The radius
// should not exceed half the smaller side.
void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kQuarter, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kQuarter);
    cairo_arc(cr, x + radius, y + height - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, Box box, double radius, Colour colour, double alpha) {
    roundedRectangle(cr, box.x, box.y, box.width, box.height, radius);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void strokeInside(cairo_t* cr, Box box, double radius, double lineWidth, Colour colour, double alpha) {
    const double half = lineWidth / 2;
    // A stroke spreads half its width on each side of the path, so the path is pulled in by half
    // the width and the radius shrinks by the same amount. Example: a box 40 wide with a line of 2
    // gets a path 38 wide starting at x + 1, so the outer edge of the ink meets the box.
    roundedRectangle(cr, box.x + half, box.y + half, box.width - lineWidth, box.height - lineWidth, radius - half);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void topLine(cairo_t* cr, Box box, double radius, double depth, double lineWidth, Colour colour, double alpha) {
    // Clipping to the rounded box makes the band's ends follow the corners; save and restore drop
    // the clip again afterwards.
    cairo_save(cr);
    roundedRectangle(cr, box.x, box.y, box.width, box.height, radius);
    cairo_clip(cr);
    cairo_rectangle(cr, box.x, box.y + depth, box.width, lineWidth);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, double x, double y, double width, double height, double radius, double alpha) {
    // Layers run from the widest (spread 6) to the narrowest (spread 1), each at alpha / 6. Where
    // all six overlap, the full alpha is reached, and the shadow thins toward its edge. Example:
    // alpha 0.35 gives about 0.058 per layer.
    for (int layer = kShadowLayers; layer >= 1; --layer) {
        const double spread = layer;
        roundedRectangle(cr, x - spread, y - spread, width + 2 * spread, height + 2 * spread, radius + spread);
        setColour(cr, palette::kNight, alpha / kShadowLayers);
        cairo_fill(cr);
    }
}

void centredText(cairo_t* cr, Face face, double size, double x, double y, std::string_view text) {
    // The text is copied into a std::string because Cairo needs a NUL-terminated string.
    const std::string line(text);
    cairo_set_font_face(cr, cairoFaces().face(face));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    // Subtracting the bearings and half the extents puts the middle of the ink box, not the
    // baseline origin, on (x, y). Only a path is added, so the caller must fill it.
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    cairo_text_path(cr, line.c_str());
}

// Blends linearly toward white or black. Example with red 0.5: an amount of -0.3 gives 0.5 - 0.5 *
// 0.3 = 0.35, and +0.12 gives 0.56. An amount of 0 leaves the colour unchanged.
Colour shade(Colour colour, double amount) {
    const double target = amount > 0 ? 1.0 : 0.0;
    const double share = amount > 0 ? amount : -amount;
    return {colour.red + (target - colour.red) * share, colour.green + (target - colour.green) * share,
            colour.blue + (target - colour.blue) * share};
}

}  // namespace bake
