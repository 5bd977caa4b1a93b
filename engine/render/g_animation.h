// G_ANIMATION: a sprite whose texture is a grid of equally sized frames,
// stepped by the frame delta at a frame rate. It loops, bounces (ping-pong),
// stops at an end, waits out a start delay and can mirror its frames. At
// most one frame advances per update, whatever the frame rate.
#pragma once

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

class G_ANIMATION : public G_SPRITE {
public:
    G_ANIMATION();
    // Reads the node at once (G_ANIMATION's reader).
    explicit G_ANIMATION(pugi::xml_node node);

    // The sprite part, then the "ANIMATION" child's attributes "loop",
    // "flip", "ping_pong", "reverese", "grid", "frames", "fps", each only
    // when present; then the current frame is shown.
    int loadFromXml(pugi::xml_node node) override;
    // As the sprite, then the grid again so the frame size follows the texture.
    int bindTexture() override;

    // Frame size from the texture; columns and rows below 1 are refused.
    void setGrid(int columns, int rows);
    // Shows frame f mod frames and restarts the frame's time.
    void showFrame(int frame);
    // Starts from the first frame forwards (from the last one backwards
    // without "reverese") after `delaySeconds`, showing it at once.
    void play(float delaySeconds = 0.0f);
    void stop() { playing_ = false; }
    // One step of frameDelta: 1 when a frame was shown, else 0.
    int update();

    // The frame count is at least 1; smaller values are refused.
    void setFrameCount(int frames);
    void setFramesPerSecond(float fps) { fps_ = fps; }
    void setLoop(bool loop) { loop_ = loop; }
    void setPingPong(bool pingPong) { pingPong_ = pingPong; }
    void setReverese(bool reverese) { reverese_ = reverese; }
    void setFlip(bool flip) { flip_ = flip; }

    bool playing() const { return playing_; }
    int currentFrame() const { return currentFrame_; }
    int frameCount() const { return frames_; }
    int step() const { return step_; }
    float framesPerSecond() const { return fps_; }
    TS_POINT grid() const { return grid_; }
    bool loop() const { return loop_; }
    bool pingPong() const { return pingPong_; }
    bool reverese() const { return reverese_; }
    bool flip() const { return flip_; }

private:
    void readAnimation(pugi::xml_node element);
    void passEnd();
    void passStart();

    bool reverese_ = true;
    bool pingPong_ = false;
    bool loop_ = true;
    bool flip_ = false;
    bool playing_ = false;
    TS_POINT grid_{1, 1};
    int currentFrame_ = 0;
    int frames_ = 1;
    int step_ = 1;
    float fps_ = 1.0f;
    float elapsed_ = 0.0f;
    float delay_ = 0.0f;
    float cellWidth_ = 1.0f;
    float cellHeight_ = 1.0f;
};

}  // namespace TAV
