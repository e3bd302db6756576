#pragma once
// Sharing from the result scene: a short text with the stage and the outcome, the store
// page and the result card picture, through the share sheet.
#include <string>

#include "platform/object.h"

class ShareController : public Component {
public:
    void Start() override;  // after EndSceneManager has advanced "STAGE"
    void OnClickShare();      // after a clear
    void OnClickShareFail();  // after a failure

    // The share texts, as they go out.
    static std::string ClearText(int stage, bool japanese);
    static std::string FailText(int stage, bool japanese);

private:
    Sequence Share(std::string text1, std::string url, std::string Path);

    int stageNo = 0;
    int stageNoBefore = 0;
    std::string text1;
    std::string url;
    std::string image;
    std::string sharetext;
};
