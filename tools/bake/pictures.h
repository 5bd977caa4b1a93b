// The game's pictures, drawn with Cairo by the art direction (assets/ART.md)
// and added to the tree as PNG files. One function per group of pictures.
#pragma once

#include "tools/bake/resource_tree.h"

namespace bake {

// The folder archive of the GUI pictures and the plain folder of the splash
// pictures (the loading screen opens those by file path).
inline constexpr const char* kGuiPictures = "data/share/image/gui/";
inline constexpr const char* kSplashPictures = "data/share/image/splash/";
// The desktop's icons (one folder a size, as the icon theme lays them out);
// the install copies them into the hicolor theme.
inline constexpr const char* kDesktopIcons = "desktop/icons/";

void drawCursor(ResourceTree& tree);
void drawLoadingScreen(ResourceTree& tree);
void drawSplashes(ResourceTree& tree);
void drawShellPictures(ResourceTree& tree);
void drawGuiPictures(ResourceTree& tree);
void drawPackPictures(ResourceTree& tree);
void drawMenuPictures(ResourceTree& tree);
void drawRewardPictures(ResourceTree& tree);
void drawHelpPictures(ResourceTree& tree);
void drawGameplayPictures(ResourceTree& tree);
void drawDesktopIcons(ResourceTree& tree);

inline void drawPictures(ResourceTree& tree) {
    drawCursor(tree);
    drawLoadingScreen(tree);
    drawSplashes(tree);
    drawShellPictures(tree);
    drawGuiPictures(tree);
    drawPackPictures(tree);
    drawMenuPictures(tree);
    drawRewardPictures(tree);
    drawHelpPictures(tree);
    drawGameplayPictures(tree);
    drawDesktopIcons(tree);
}

}  // namespace bake
