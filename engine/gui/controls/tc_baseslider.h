// TC_BASESLIDER: a value between a minimum and a maximum on a track from A
// to B, with a minus button at A, a plus button at B and a knob; each part
// is a circle the pointer hovers and presses. Step buttons move the value
// by one step, the knob is dragged along the track.
#pragma once

#include <array>
#include <memory>

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/gui/controls/tc_hit_area.h"
#include "engine/render/tc_mesh.h"

namespace TAV {

inline constexpr float kDefaultSliderRadius = 20.0f;
inline constexpr float kDefaultSliderButtonDistance = 1.5f;
inline constexpr float kDefaultSliderStep = 5.0f;

enum SliderPartState : int { kPartIdle = 0, kPartHovered = 1, kPartPressed = 2 };

class TC_BASESLIDER : public TC_GUI_OBJECT {
public:
    enum Part : int { kMinus, kPlus, kKnob, kPartCount };

    // Takes over one repository reference of the texture.
    TC_BASESLIDER(int controlId, TC_TEXTURE* texture, TS_VECTOR2 start, TS_VECTOR2 end);
    ~TC_BASESLIDER() override;

    // Limits the value, places the knob and fires onValueChanged.
    virtual void setValue(float newValue);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;
    void draw() override;
    TC_TEXTURE* getTexture() const override { return texture_; }
    // Circle radius of every part.
    void setRadius(float radius);

    TS_VECTOR2 start;
    TS_VECTOR2 end;
    float minimum = 0.0f;
    float maximum = 100.0f;
    float step = kDefaultSliderStep;
    float value = 0.0f;
    float buttonDistance = kDefaultSliderButtonDistance;
    std::array<TS_TRANSFORM, kPartCount> partFrames;
    std::array<TC_HIT_AREA, kPartCount> partAreas;
    std::array<int, kPartCount> partStates{};
    std::unique_ptr<TC_CALLBACK> onValueChanged;

protected:
    // Texture columns, and the column each part and the track show.
    virtual int textureColumns() const = 0;
    virtual int partColumn(int part) const = 0;
    virtual int trackColumn() const = 0;

private:
    bool nearTrack(float x, float y) const;
    TS_GUI_EVENT* leaveAll();
    TS_GUI_EVENT* hoverParts();
    void dragKnob();
    float knobValue() const;
    void buildMeshes();

    TC_TEXTURE* texture_;
    TC_MESH trackMesh_;
    TC_MESH partMesh_;
    bool meshesBuilt_ = false;
};

}  // namespace TAV
