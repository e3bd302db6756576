/*
 * Drags an item and decides its fate on release: Rows picks the active list, Released finds the
 * first row whose flag is set, and UseBy carries it out.
 */
#include "framework/draggable_item.h"

#include "framework/icon_manager.h"
#include "platform/scene.h"

DraggableItem& DraggableItem::Uses(ReleaseRules rows) {
    rows_ = std::move(rows);
    return *this;
}

DraggableItem& DraggableItem::UsesWhile(const bool& flag, ReleaseRules rows) {
    // Only the address is kept, so the flag must outlive this item; its value is read afresh at
    // each release.
    rowsWhileFlag_ = &flag;
    rowsWhile_ = std::move(rows);
    return *this;
}

DraggableItem& DraggableItem::FreezeWhile(const bool& flag) {
    dragGuard_ = {&flag, true};
    return *this;
}

const ReleaseRules& DraggableItem::Rows() const {
    return rowsWhileFlag_ && *rowsWhileFlag_ ? rowsWhile_ : rows_;
}

void DraggableItem::Start() { stageNo = SceneManager::ActiveBuildIndex(); }

void DraggableItem::OnPointerDown() { Grab(); }

void DraggableItem::OnPointerDrag() {
    if (dragGuard_.Refuses()) return;
    Follow();
    Dragged();
}

void DraggableItem::OnPointerUp() { Released(); }

void DraggableItem::Released() {
    const ReleaseRules& rows = Rows();
    // An item its stage gave no rows stays where the pointer let go.
    if (rows_.empty() && rowsWhile_.empty()) return;
    // The first raised flag settles the release: if its guard refuses, the item snaps back and
    // later rows are not tried, even if their flags are set too.
    for (const ReleaseRule& row : rows) {
        if (!*row.flag) continue;
        if (row.guard.Refuses())
            SnapBack();
        else
            UseBy(row);
        return;
    }
    SnapBack();
}

void DraggableItem::UseBy(const ReleaseRule& row) {
    gameObject->SetActive(false);
    if (iconManager) iconManager->OnUseThis();
    Tell(row.use);
    *row.flag = false;  // consumed, so a later release is not misread
    if (row.then == Then::PutBack) SnapBack();
}
