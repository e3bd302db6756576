#pragma once
// The only way a stage ends: records the outcome in class-wide flags, waits 1 s for the
// outcome animation, then goes to the result scene (or into the ending).
#include "platform/object.h"

class FinishManagr : public Component {
public:
    static bool gameClear;
    static bool gameAllClear;
    static bool gameFailed1, gameFailed2, gameFailed3, gameFailed4, gameFailed5, gameFailed6, gameFailed7,
        gameFailed8, gameFailed9, gameFailed10, gameFailed11, gameFailed12, gameFailed13, gameFailed14, gameFailed15;

    void Awake() override;

    void ClearGame();
    void failedGame1();
    void failedGame2();
    void failedGame3();
    void failedGame4();
    void failedGame5();
    void failedGame6();
    void failedGame7();
    void failedGame8();
    void failedGame9();
    void failedGame10();
    void failedGame11();
    void failedGame12();
    void failedGame13();
    void failedGame14();
    void failedGame15();
    void AllClearGame();

    // Failure flag of kind 1..15 (null for any other kind).
    static bool* FailedFlag(int kind);
    static void ClearAll();

private:
    Sequence Clear();
    Sequence Failed1();
    Sequence Failed2();
    Sequence Failed3();
    Sequence Failed4();
    Sequence Failed5();
    Sequence Failed6();
    Sequence Failed7();
    Sequence Failed8();
    Sequence Failed9();
    Sequence Failed10();
    Sequence Failed11();
    Sequence Failed12();
    Sequence Failed13();
    Sequence Failed14();
    Sequence Failed15();
    Sequence AllClear();
    // The steps every failure kind shares.
    Sequence Failed(int kind);
    int tegamiCount = 0;
};
