// gHelpItem: one help page, a picture and its localised explanation as
// controls; clicking it does nothing.
#pragma once

#include "game/shell/screens/common/form_page_item.h"

namespace game {

class gHelpItem : public FormPageItem {
public:
    using FormPageItem::FormPageItem;

    int onRelease(int) override { return 0; }
};

}  // namespace game
