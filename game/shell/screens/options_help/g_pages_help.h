// gPages_Help: the help pages, one gHelpItem per page.
#pragma once

#include "engine/gui/windows/g_pages.h"
#include "game/shell/screens/options_help/g_help_item.h"

namespace game {

class gPages_Help : public TAV::gPages {
public:
    TAV::G_PAGES_ITEM* createItem(pugi::xml_node element, int index) override { return new gHelpItem(element, index); }
    void onItemClicked(TAV::G_PAGES_ITEM*) override {}
};

}  // namespace game
