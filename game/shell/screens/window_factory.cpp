// The window factory's class table, in the order the keys are compared.
#include "game/shell/screens/window_factory.h"

#include <array>
#include <string>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_editbox.h"
#include "engine/gui/windows/g_window_simple.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/resources/localisation_table.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/finish_pause/gg_window_finish.h"
#include "game/shell/screens/finish_pause/gg_window_game_menu.h"
#include "game/shell/screens/menu_frame/gg_window_health.h"
#include "game/shell/screens/options_help/gg_window_help.h"
#include "game/shell/screens/pack_level/gg_window_level.h"
#include "game/shell/screens/options_help/gg_window_options.h"
#include "game/shell/screens/pack_level/gg_window_pack.h"
#include "game/shell/screens/menu_frame/gg_window_pack_menu.h"
#include "game/shell/screens/shop/gg_window_shop.h"
#include "game/shell/screens/menu_frame/gg_window_sunime.h"
#include "game/shell/screens/trophies/gg_window_trophy.h"
#include "game/shell/screens/trophies/gg_window_trophy_get.h"
#include "game/shell/screens/title/gg_window_confirm_ex.h"
#include "game/shell/screens/title/gg_window_players.h"
#include "game/shell/screens/title/gg_window_title.h"
#include "game/shell/screens/title/gg_window_title_top.h"

namespace game {

namespace {

using WindowMaker = std::unique_ptr<TAV::G_WINDOW> (*)(pugi::xml_node description);

// Each instantiation is a plain function that fits WindowMaker.
template <typename Window>
std::unique_ptr<TAV::G_WINDOW> makeWindow(pugi::xml_node description) {
    return std::make_unique<Window>(description);
}

// Pairs a "_type" string with the function that builds that class.
struct WindowClass {
    std::string_view type;
    WindowMaker make;
};

// Entries are compared by exact match, so GG_WINDOW_TITLE_TOP and GG_WINDOW_TITLE do not clash.
// The array size must grow with each added class, since more initialisers than the size will not
// compile.
constexpr std::array<WindowClass, 19> kWindowClasses{{
    {"GG_WINDOW_TITLE_TOP", &makeWindow<GG_WINDOW_TITLE_TOP>},
    {"GG_WINDOW_TITLE", &makeWindow<GG_WINDOW_TITLE>},
    {"GG_WINDOW_OPTIONS", &makeWindow<GG_WINDOW_OPTIONS>},
    {"GG_WINDOW_PACK", &makeWindow<GG_WINDOW_PACK>},
    {"GG_WINDOW_PACK_MENU", &makeWindow<GG_WINDOW_PACK_MENU>},
    {"GG_WINDOW_PLAYERS", &makeWindow<GG_WINDOW_PLAYERS>},
    {"G_WINDOW_CONFIRM", &makeWindow<TAV::G_WINDOW_CONFIRM>},
    {"G_WINDOW_EDITBOX", &makeWindow<TAV::G_WINDOW_EDITBOX>},
    {"GG_WINDOW_LEVEL", &makeWindow<GG_WINDOW_LEVEL>},
    {"GG_WINDOW_GAME_MENU", &makeWindow<GG_WINDOW_GAME_MENU>},
    {"GG_WINDOW_CONFIRM_EX", &makeWindow<GG_WINDOW_CONFIRM_EX>},
    {"GG_WINDOW_HELP", &makeWindow<GG_WINDOW_HELP>},
    {"GG_WINDOW_TROPHY", &makeWindow<GG_WINDOW_TROPHY>},
    {"G_WINDOW_SIMPLE", &makeWindow<TAV::G_WINDOW_SIMPLE>},
    {"GG_WINDOW_FINISH", &makeWindow<GG_WINDOW_FINISH>},
    {"GG_WINDOW_TROPHY_GET", &makeWindow<GG_WINDOW_TROPHY_GET>},
    {"GG_WINDOW_SUNIME", &makeWindow<GG_WINDOW_SUNIME>},
    {"GG_WINDOW_SHOP", &makeWindow<GG_WINDOW_SHOP>},
    {"GG_WINDOW_HEALTH", &makeWindow<GG_WINDOW_HEALTH>},
}};

// A wide label's text is treated as a key: it is converted to UTF-8, looked up, and replaced by
// the localised wide text. Other controls, and a missing string table, leave the text as it was.
void localiseLabel(TAV::TC_GUI_OBJECT& control) {
    auto* label = dynamic_cast<TAV::TC_GUI_WLABEL*>(&control);
    if (label != nullptr && gameObjects != nullptr && gameObjects->strings != nullptr) {
        label->text = gameObjects->strings->wideText(TAV::utf16ToUtf8(label->text));
    }
}

}  // namespace

// Linear search from the front that returns -1 for an unknown type.
int windowClassIndex(std::string_view type) {
    for (size_t index = 0; index < kWindowClasses.size(); ++index) {
        if (kWindowClasses[index].type == type) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Recurses depth first over every child. Each call replaces label texts, so a second call would
// look the already localised texts up as keys.
void localiseLabels(TAV::TC_GUI_OBJECT& root) {
    localiseLabel(root);
    for (const auto& child : root.children) {
        localiseLabels(*child);
    }
}

// Plays the sound from the "sounds" group. An empty name or a missing catalogue plays nothing.
void playWindowSound(std::string_view soundName) {
    if (!soundName.empty() && TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->play("sounds", soundName);
    }
}

// Both "_type" and "_name" are required. A missing one or an unknown type is reported and gives
// null. The window's labels are localised once after it is built, and then its sound hook is set.
std::unique_ptr<TAV::G_WINDOW> createWindow(pugi::xml_node description) {
    const std::string_view type = description.attribute("_type").as_string();
    if (type.empty() || description.attribute("_name").empty()) {
        TAV::reportError("Windows: a window description has no \"_type\" or \"_name\"");
        return nullptr;
    }
    const int index = windowClassIndex(type);
    if (index < 0) {
        TAV::reportError("Windows: no window class \"" + std::string(type) + "\"");
        return nullptr;
    }
    std::unique_ptr<TAV::G_WINDOW> window = kWindowClasses[static_cast<size_t>(index)].make(description);
    if (window->form.root != nullptr) {
        localiseLabels(*window->form.root);
    }
    window->playSound = &playWindowSound;
    return window;
}

}  // namespace game
