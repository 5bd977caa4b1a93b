// The reset-selection drop zone: its three colours and what a release does.
#include "game/puzzle/controls/gg_reset_selection.h"

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"

namespace game {

using namespace TAV;

namespace {

// The three colour attributes all use this: the attribute's text goes through parseColor straight
// into the member passed in.
void readColorAttribute(pugi::xml_node element, const char* name, TS_COLOR& color) {
    parseColor(readText(element.attribute(name)), color);
}

}  // namespace

// On a missing file this returns false before any field is touched. Otherwise time defaults to 0
// when the attribute is absent.
bool GG_RESET_SELECTION::Load(const char* resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError(std::string("Gameplay: the reset tray's file \"") + resourceName + "\" cannot be read");
        return false;
    }
    const pugi::xml_node root = document.root();
    ReadCommon(root);
    time = readFloat(root.attribute("time"), 0.0f);
    readColorAttribute(root, "begin_color", beginColor);
    readColorAttribute(root, "mid_color", midColor);
    readColorAttribute(root, "end_color", endColor);
    // The sprite is dropped first, so a reload from a document with no "sprite" child keeps no
    // picture from the earlier load.
    sprite.reset();
    if (const pugi::xml_node picture = childByName(root, "sprite")) {
        sprite = std::make_unique<G_ANIMATION>(picture);
        attachToControl(*sprite);
    }
    return true;
}

// Every colour change goes through this one fade, over the loaded time. Without a sprite it does
// nothing.
void GG_RESET_SELECTION::fadeSprite(TS_COLOR goal) {
    if (sprite) {
        fadeTo(*sprite, goal, time);
    }
}

// Arming leaves hot as it was; OnMouseMove sets it once the pointer is over the sprite.
void GG_RESET_SELECTION::Arm() {
    fadeSprite(midColor);
    armed = true;
}

// Hot is cleared as well, so the next Arm starts from "not over" and the first move over the
// sprite fades to endColor again.
void GG_RESET_SELECTION::Disarm() {
    fadeSprite(beginColor);
    armed = false;
    hot = false;
}

// Only entering or leaving the sprite changes anything, so moving within it neither restarts the
// fade nor replays the animation. It always returns 0, so the move is never claimed.
int GG_RESET_SELECTION::OnMouseMove() {
    if (!armed || !sprite) {
        return 0;
    }
    const bool over = sprite->hitTest();
    if (over && !hot) {
        fadeSprite(endColor);
        sprite->play();
        hot = true;
    } else if (!over && hot) {
        fadeSprite(midColor);
        hot = false;
    }
    return 0;
}

int GG_RESET_SELECTION::OnKeyUp(int) {
    if (disabled != 0 || !sprite) {
        return 0;
    }
    // When not armed, a release over the zone opens the explanation window but returns 0, so the
    // release is not claimed.
    if (!armed && sprite->hitTest()) {
        if (host != nullptr) {
            host->OpenWindow(kResetExplanationWindow);
        }
        return 0;
    }
    // A drop counts only while armed and hot. It cancels the host's selection and claims the
    // release. Disarming is left to the caller.
    if (armed && hot) {
        if (host != nullptr) {
            host->CancelSelection();
        }
        return kControlTaken;
    }
    return 0;
}

int GG_RESET_SELECTION::Update() {
    // The base control updates first, then the sprite's animation advances.
    GG_BASE_CONTROL::Update();
    if (sprite) {
        sprite->update();
    }
    return 0;
}

void GG_RESET_SELECTION::Draw() {
    // A disabled zone draws neither the base control nor its sprite.
    if (disabled != 0) {
        return;
    }
    GG_BASE_CONTROL::Draw();
    if (sprite) {
        sprite->draw();
    }
}

void GG_RESET_SELECTION::LoadResources() {
    // The resourcesLoaded guard stops a second bind. After binding, the sprite starts in
    // beginColor, the resting colour.
    if (resourcesLoaded) {
        return;
    }
    GG_BASE_CONTROL::LoadResources();
    if (sprite) {
        sprite->bindTexture();
        sprite->setColor(beginColor);
    }
}

void GG_RESET_SELECTION::ReleaseResources() {
    // This mirrors LoadResources: it does nothing unless resources were loaded, then unbinds the
    // sprite's texture after the base release.
    if (!resourcesLoaded) {
        return;
    }
    GG_BASE_CONTROL::ReleaseResources();
    if (sprite) {
        sprite->unbindTexture();
    }
}

}  // namespace game
