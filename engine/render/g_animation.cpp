// G_ANIMATION: frame grid arithmetic and the stepping rules at both ends.
#include "engine/render/g_animation.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/tc_render.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// Animates a sprite over a grid of frames. setGrid turns columns and rows into a cell size in
// texture coordinates and a frame size in pixels, and showFrame maps a frame number to its cell.
// play sets the start frame and direction. update advances at most one frame per call once the
// delay and the frame's time are spent. passEnd and passStart decide what happens past either end,
// from loop, ping-pong and "reverese". The grid attribute needs both columns and rows.
constexpr int kGridTokens = 2;

// Frame numbers wrap into 0..count-1, negative ones included.
int wrapFrame(int frame, int count) {
    // For -1 with 4 frames, -1 % 4 is -1, plus 4 gives 3. count is at least 1, since frames_
    // changes only through setFrameCount.
    return ((frame % count) + count) % count;
}

}  // namespace

G_ANIMATION::G_ANIMATION() {
    setRenderState(renderState() | RenderState::kWrapU | RenderState::kWrapV);
}

G_ANIMATION::G_ANIMATION(pugi::xml_node node) : G_ANIMATION() {
    G_ANIMATION::loadFromXml(node);
}

int G_ANIMATION::loadFromXml(pugi::xml_node node) {
    const int result = G_SPRITE::loadFromXml(node);
    if (result == 1) {
        readAnimation(childByName(node, "ANIMATION"));
        showFrame(currentFrame_);
    }
    return result;
}

void G_ANIMATION::readAnimation(pugi::xml_node element) {
    loop_ = readBool(element.attribute("loop"), loop_);
    flip_ = readBool(element.attribute("flip"), flip_);
    pingPong_ = readBool(element.attribute("ping_pong"), pingPong_);
    reverese_ = readBool(element.attribute("reverese"), reverese_);
    if (const pugi::xml_attribute grid = element.attribute("grid")) {
        TS_POINT cells = grid_;
        // A grid with fewer than two values read is ignored, and the previous grid stays.
        if (parsePoint(readText(grid), cells) >= kGridTokens) {
            setGrid(cells.x, cells.y);
        }
    }
    if (const pugi::xml_attribute frames = element.attribute("frames")) {
        setFrameCount(readInt(frames, frames_));
    }
    if (const pugi::xml_attribute fps = element.attribute("fps")) {
        fps_ = static_cast<float>(readInt(fps, static_cast<int>(fps_)));
    }
}

int G_ANIMATION::bindTexture() {
    const int result = G_SPRITE::bindTexture();
    // The frame size depends on the texture's pixel size, which is known only once the texture is
    // bound.
    setGrid(grid_.x, grid_.y);
    return result;
}

void G_ANIMATION::setGrid(int columns, int rows) {
    if (columns < 1 || rows < 1) {
        reportError("Animation: grid " + std::to_string(columns) + " x " + std::to_string(rows) + " refused");
        return;
    }
    grid_ = {columns, rows};
    cellWidth_ = 1.0f / static_cast<float>(columns);
    cellHeight_ = 1.0f / static_cast<float>(rows);
    const TS_POINT size = tcRENDER != nullptr ? tcRENDER->textureSize(texture()) : TS_POINT{};
    // Integer division: a 256x128 texture on a 4x2 grid gives cells of 0.25 by 0.5 in texture
    // space and frames of 64x64 pixels. Without a renderer the size is 0x0.
    setSize(static_cast<float>(size.x / columns), static_cast<float>(size.y / rows));
}

void G_ANIMATION::setFrameCount(int frames) {
    if (frames < 1) {
        reportError("Animation: frame count " + std::to_string(frames) + " refused");
        return;
    }
    frames_ = frames;
}

void G_ANIMATION::showFrame(int frame) {
    currentFrame_ = wrapFrame(frame, frames_);
    elapsed_ = 0.0f;
    TextureRegion cell;
    // Frames run row by row: with 4 columns, frame 6 is column 2, row 1.
    cell.u0 = static_cast<float>(currentFrame_ % grid_.x) * cellWidth_;
    cell.v0 = static_cast<float>(currentFrame_ / grid_.x) * cellHeight_;
    cell.u1 = cell.u0 + cellWidth_;
    cell.v1 = cell.v0 + cellHeight_;
    if (flip_) {
        std::swap(cell.u0, cell.u1);
    }
    setQuadCoordinates(cell);
}

void G_ANIMATION::play(float delaySeconds) {
    playing_ = true;
    delay_ = delaySeconds;
    currentFrame_ = reverese_ ? 0 : frames_ - 1;
    // Without "reverese" the frames run backwards from the last one; the end
    // rules below expect that direction, and a replay must not inherit the
    // direction a bounce left behind.
    step_ = reverese_ ? 1 : -1;
    showFrame(currentFrame_);
}

int G_ANIMATION::update() {
    const float dt = frameDelta;
    if (!playing_ || dt == 0.0f) {
        return 0;
    }
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) {
            return 0;
        }
    }
    // elapsed_ counts frames due. When the delay ends in this call, the whole dt still counts.
    elapsed_ += fps_ * dt;
    if (elapsed_ <= 1.0f) {
        return 0;
    }
    // Shows the frame currentFrame_ already holds, then steps. showFrame zeroes elapsed_, dropping
    // any excess. Starting from play with "reverese", the first step shows frame 0 again.
    showFrame(currentFrame_);
    currentFrame_ += step_;
    if (std::abs(currentFrame_) > frames_ - 1) {
        passEnd();
    }
    if (currentFrame_ < 0) {
        passStart();
    }
    return 1;
}

// The frame number ran past the last frame.
void G_ANIMATION::passEnd() {
    // Looping ping-pong bounces: with 4 frames, 4 becomes frame 2 with step -1, so the last frame
    // is not shown twice.
    if (loop_ && pingPong_) {
        step_ = -step_;
        currentFrame_ += 2 * step_;
    } else if (loop_) {
        if (reverese_) {
            currentFrame_ = 0;
        }
    } else if (pingPong_) {
        if (reverese_) {
            step_ = -step_;
            currentFrame_ += 2 * step_;
        } else {
            playing_ = false;
        }
    } else if (reverese_) {
        playing_ = false;
    }
}

// The frame number ran below the first frame.
void G_ANIMATION::passStart() {
    // Looping ping-pong at the start: -1 becomes frame 1 with the step reversed, giving the
    // sequence 2, 1, 0, 1, 2.
    if (loop_ && pingPong_) {
        currentFrame_ = 1;
        step_ = -step_;
    } else if (loop_) {
        if (!reverese_) {
            currentFrame_ = frames_ - 1;
        }
    } else if (pingPong_) {
        if (reverese_) {
            // Ping-pong without loop and with "reverese" stops here on the way back, after one
            // forward and one backward pass.
            if (step_ == -1) {
                playing_ = false;
            }
        } else {
            step_ = -step_;
            currentFrame_ += 2 * step_;
        }
    } else if (!reverese_) {
        playing_ = false;
    }
}

}  // namespace TAV
