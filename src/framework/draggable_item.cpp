#include "framework/draggable_item.h"

#include "framework/icon_manager.h"
#include "platform/scene.h"

void DraggableItem::Start() { stageNo = SceneManager::ActiveBuildIndex(); }

void DraggableItem::OnPointerDown() { Grab(); }

void DraggableItem::OnPointerDrag() {
    if (DragGuard().Refuses()) return;
    Follow();
    Dragged();
}

void DraggableItem::OnPointerUp() { Released(); }

void DraggableItem::Released() {
    bool listed = false;
    for (const ReleaseRule& row : Rules()) {
        if (!row.AppliesIn(stageNo)) continue;
        listed = true;
        if (!*row.flag) continue;
        if (row.guard.Refuses())
            SnapBack();
        else
            UseBy(row);
        return;
    }
    // A scene the item has no rows for leaves it where the pointer let go.
    if (listed) SnapBack();
}

void DraggableItem::UseBy(const ReleaseRule& row) {
    gameObject->SetActive(false);
    if (iconManager) iconManager->OnUseThis();
    Tell(row.use);
    *row.flag = false;  // consumed, so a later release is not misread
    if (row.then == Then::PutBack) SnapBack();
}
