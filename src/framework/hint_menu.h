#pragma once
// What the two hint menus share: the in-stage HintoManager and the result scene's
// EndHintoManager differ only in how they learn the stage and in the advert game id.
// A hint stays locked until a rewarded advert has been watched to its end; hints unlock
// in order, and the unlock is remembered under "Stage" + build index + "Hinto" + k.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/services/ads.h"

class Text;

class HintMenu : public Component {
public:
    GameObject* hintoMenu = nullptr;  // the menu window
    GameObject* panel = nullptr;      // covers the scene behind the menu
    std::vector<GameObject*> hintoButton;   // unlocks hint k through the advert
    std::vector<GameObject*> noMovieHinto;  // reopens an unlocked hint k
    std::vector<GameObject*> hinto;         // the window of hint k
    std::vector<Text*> hintoText;
    std::vector<Text*> mokujiHinto;
    std::vector<GameObject*> hintoKuro;  // [0] covers hint 2, [1] covers hint 3
    std::vector<int> hintoNO = std::vector<int>(3, 0);
    static inline const std::string VIDEO_PLACEMENT_ID = "rewardedVideo";
    Text* hinto1 = nullptr;
    Text* hinto2 = nullptr;
    Text* hinto3 = nullptr;
    Text* hinto1B = nullptr;
    Text* hinto2B = nullptr;
    Text* hinto3B = nullptr;
    Text* hinto2W = nullptr;
    Text* hinto3W = nullptr;
    Text* hinto1Open = nullptr;
    Text* hinto2Open = nullptr;
    Text* hinto3Opne = nullptr;

    void OnHintoMenu();
    void OffHintoMenu();
    void OnHinto(int no);
    void OffHinato(int no);
    void OpenHinto(int no);

    // The saved key of hint k of the stage at this build index.
    static std::string HintKey(int buildIndex, int k);
    int StageIndex() const { return stageNo; }

protected:
    virtual bool& MenuOpen() = 0;                   // the class's own onHinto
    virtual std::string GameIdSetting() const = 0;  // which advert game id it initializes with

    void Hintotext();
    // Every entry hidden, then the entries for the saved unlock state shown.
    void ShowEntries();
    void ShowMovieAd();
    void HandleShowResult(Ads::Result result);

    int stageNo = 0;  // the stage's build index
    int openNO = 0;   // the hint waiting for the advert's result

private:
    void SetOpenCaptions();
    static void SetActive(const std::vector<GameObject*>& list, int i, bool on);
};
