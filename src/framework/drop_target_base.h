#pragma once
// A place in the street an item can be used on. It only records, in class-wide flags,
// which kind of item (by tag) overlaps its trigger area now; any object leaving clears
// them all. The draggable items read the flags on release and clear the one they used.
#include <span>

#include "platform/object.h"

struct TagFlag {
    const char* tag;
    bool* flag;
};

class DropTargetBase : public Component {
public:
    void OnTriggerStay2D(GameObject& other) override;
    void OnTriggerExit2D(GameObject& other) override;

    static void ClearFlags(std::span<const TagFlag> flags);

protected:
    virtual std::span<const TagFlag> Flags() const = 0;
};
