#pragma once
// An item's icon in the box. Its draggable item tells it when the item has been used.
#include "platform/object.h"

class IconManager : public Component {
public:
    // The same ten slots as ItemManager::Item, counted on the icon side.
    enum class Icon : int { Icon1, Icon2, Icon3, Icon4, Icon5, Icon6, Icon7, Icon8, Icon9, Icon10 };

    Icon icon = Icon::Icon1;

    void OnUseThis();
};
