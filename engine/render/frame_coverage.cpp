// Screen coverage of a recorded frame: triangles clipped to the screen
// rectangle (Sutherland-Hodgman), point sprites as squares.
#include "engine/render/frame_coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace TAV {

namespace {

// Measures how much screen area a recorded frame draws, as a multiple of the screen's area.
// frameOverdraw walks the commands. Batch draws go to batchArea, which reads triangle lists
// through the record's vertex and index ranges and clips each triangle against the four screen
// edges in turn before taking its area. Point draws go to pointArea, which treats each point as a
// square clamped to the screen. State and texture commands add nothing, and overlapping triangles
// each count in full, so the result grows with overdraw.
struct Point2 {
    double x = 0.0;
    double y = 0.0;
};

// Keeps the part of the polygon on the inner side of one screen edge.
template <typename Inside, typename Cross>
std::vector<Point2> clipEdge(const std::vector<Point2>& polygon, Inside inside, Cross cross) {
    std::vector<Point2> kept;
    // For each edge from one corner to the next, the start is kept when inside, and the crossing
    // point is added when the edge changes sides. An empty polygon gives an empty result.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2& from = polygon[i];
        const Point2& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) {
            kept.push_back(from);
        }
        if (inside(from) != inside(to)) {
            kept.push_back(cross(from, to));
        }
    }
    return kept;
}

Point2 crossAtX(const Point2& a, const Point2& b, double x) {
    // Only called for an edge whose ends lie on opposite sides of x, so b.x differs from a.x. For
    // a=(-2,0), b=(2,4) and x=0, t is 0.5 and the crossing is (0,2).
    const double t = (x - a.x) / (b.x - a.x);
    return {x, a.y + t * (b.y - a.y)};
}

Point2 crossAtY(const Point2& a, const Point2& b, double y) {
    const double t = (y - a.y) / (b.y - a.y);
    return {a.x + t * (b.x - a.x), y};
}

double polygonArea(const std::vector<Point2>& polygon) {
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[(i + 1) % polygon.size()];
        // Shoelace sum gives twice the signed area, made positive below so either winding works.
        // For (0,0),(4,0),(0,3) it sums to 12, giving an area of 6.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0;
}

double clippedTriangleArea(const std::array<Point2, 3>& triangle, TS_POINT screen) {
    std::vector<Point2> polygon(triangle.begin(), triangle.end());
    const double w = screen.x;
    const double h = screen.y;
    polygon = clipEdge(
        polygon, [](const Point2& p) { return p.x >= 0.0; },
        [](const Point2& a, const Point2& b) { return crossAtX(a, b, 0.0); });
    polygon = clipEdge(
        polygon, [w](const Point2& p) { return p.x <= w; },
        [w](const Point2& a, const Point2& b) { return crossAtX(a, b, w); });
    polygon = clipEdge(
        polygon, [](const Point2& p) { return p.y >= 0.0; },
        [](const Point2& a, const Point2& b) { return crossAtY(a, b, 0.0); });
    polygon = clipEdge(
        polygon, [h](const Point2& p) { return p.y <= h; },
        [h](const Point2& a, const Point2& b) { return crossAtY(a, b, h); });
    // Fewer than three corners left means no part of the triangle with any area stays on screen.
    return polygon.size() < 3 ? 0.0 : polygonArea(polygon);
}

Point2 screenPoint(const TS_VERTEX& vertex) {
    return {vertex.position.x, vertex.position.y};
}

double batchArea(const FrameRecord& frame, const FrameCommand& command, TS_POINT screen) {
    if (command.primitive != static_cast<int>(RenderState::Primitive::TriangleList)) {
        return 0.0;
    }
    const TS_VERTEX* vertices = frame.vertices(command);
    const uint16_t* indices = frame.indices(command);
    // Indexed batches count their indices, unindexed ones their vertices. Corners past the last
    // full triple are ignored: 7 corners give two triangles.
    const int corners = indices != nullptr ? command.indexCount : command.count;
    double area = 0.0;
    for (int first = 0; first + 2 < corners; first += 3) {
        std::array<Point2, 3> triangle;
        for (int corner = 0; corner < 3; ++corner) {
            // Indices are relative to this batch's own vertex range, since vertices(command)
            // starts at command.first.
            const int index = indices != nullptr ? indices[first + corner] : first + corner;
            triangle[corner] = screenPoint(vertices[index]);
        }
        area += clippedTriangleArea(triangle, screen);
    }
    return area;
}

double pointArea(const FrameRecord& frame, const FrameCommand& command, TS_POINT screen) {
    const TS_POINT_VERTEX* points = frame.points(command);
    double area = 0.0;
    for (int i = 0; i < command.count; ++i) {
        // Sprites are squares of their size; plain points count as a one-pixel square. A size-4
        // sprite at (1,1) is clipped to 0..3 on each axis, adding 9.
        const double half = command.sprites ? points[i].size / 2.0 : 0.5;
        const double left = std::max(0.0, points[i].position.x - half);
        const double right = std::min<double>(screen.x, points[i].position.x + half);
        const double top = std::max(0.0, points[i].position.y - half);
        const double bottom = std::min<double>(screen.y, points[i].position.y + half);
        area += std::max(0.0, right - left) * std::max(0.0, bottom - top);
    }
    return area;
}

}  // namespace

double frameOverdraw(const FrameRecord& frame, TS_POINT screen) {
    // An empty or negative screen gives 0 rather than dividing by zero. On an 800x600 screen, two
    // triangles covering it once give 1.0.
    if (screen.x <= 0 || screen.y <= 0) {
        return 0.0;
    }
    double area = 0.0;
    for (const FrameCommand& command : frame.commands()) {
        if (command.kind == FrameCommand::Kind::DrawBatch) {
            area += batchArea(frame, command, screen);
        } else if (command.kind == FrameCommand::Kind::DrawPoints) {
            area += pointArea(frame, command, screen);
        }
    }
    return area / (static_cast<double>(screen.x) * screen.y);
}

}  // namespace TAV
