/*
 * Swaps a dragged object for another: touching a counterpart in scene 10 sets onNewItem, and the
 * release then shows NewItem and hides Items instead of snapping back.
 */
#include "framework/create_add_item.h"

#include "platform/scene.h"

namespace {
// The scene whose vacuum cleaner and socket make a new object.
constexpr int combiningScene = 10;
}

void CreateAddItem::Start() {
    objectPositon = gameObject->WorldPosition();
    stageNo = SceneManager::ActiveBuildIndex();
    if (NewItem) NewItem->SetActive(false);
}

// Without keepHome, Grab would overwrite the home position Start recorded with the place of the
// press.
void CreateAddItem::OnPointerDown() { Grab(/*keepHome=*/true); }
void CreateAddItem::OnPointerDrag() { Follow(); }

void CreateAddItem::OnTriggerEnter2D(GameObject& other) {
    if (stageNo == combiningScene && (other.tag == "Soujiki" || other.tag == "Konsent")) onNewItem = true;
}

void CreateAddItem::OnPointerUp() {
    if (!onNewItem) {
        SnapBack();
        return;
    }
    if (NewItem) NewItem->SetActive(true);
    for (GameObject* o : Items)
        if (o) o->SetActive(false);
}
