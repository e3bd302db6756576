/*
 * Asks the current item box, if there is one, to drop this icon's number from its row.
 */
#include "framework/icon_manager.h"

#include "framework/item_box.h"

void IconManager::OnUseThis() {
    if (ItemBox::instance) ItemBox::instance->ReMoveList(icon);
}
