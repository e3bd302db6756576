#pragma once
// The result scene after every stage: reads the outcome the stage left, records progress
// after a clear, and lays the scene out for success or failure.
#include "platform/object.h"

class Animator;
class Text;

class EndSceneManager : public Component {
public:
    Text* resolteText = nullptr;
    GameObject* nextButton = nullptr;        // animator bool "Button"
    GameObject* successTopButton = nullptr;
    GameObject* failTopButton = nullptr;     // animator bool "Button"
    GameObject* oneMoreButton = nullptr;
    GameObject* imageCharacter = nullptr;
    GameObject* imageback = nullptr;
    GameObject* circle = nullptr;            // animator bool "End"
    GameObject* line = nullptr;              // messaging-app button; Japanese only
    GameObject* sharaSuccess = nullptr;
    GameObject* sharaFailed = nullptr;
    Text* retryButton = nullptr;
    Text* retrySButton = nullptr;
    Text* hintoFButton = nullptr;
    Text* nextStageButton = nullptr;
    Text* buttonReviewTx = nullptr;
    Text* buttonShareTx = nullptr;
    Text* buttonShareFTx = nullptr;

    void Start() override;

    void NextStage();
    void OneMore();         // retry after a failure
    void SuccessOneMore();  // play the cleared stage again
    void AdsDelete();
    void Line();
    void OnTapReview();
    void ShowReview();

    // The picture of failure kind 1..15 (empty for any other kind).
    static const char* FailurePicture(int kind);

private:
    void SetLabels();
    void ShowClear();
    void ShowFailure();
    void Leave(int stage, bool saveStage);

    Animator* anim1 = nullptr;
    Animator* anim2 = nullptr;
    int stageNo = 0;
    int stageNoBefore = 0;  // the stage just cleared; 0 after a failure
    int stageSum = 0;
    int review = 0;
};
