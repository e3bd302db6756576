#pragma once
// A white fade over everything, then a scene load by build index.
#include "platform/object.h"

class Canvas;
class Image;

class FadeManager : public Component {
public:
    static Canvas* fadeCanvas;
    static Image* fadeImage;
    static float alpha;
    static bool isFadeOut;
    static float fadeTime;
    static int nextScene;

    // Covers the screen in white over 0.2 s and loads scene n 0.8 s after the call.
    static void FadeOut(int n);

    void Update() override;
    bool Idle() const override { return !isFadeOut; }
    ~FadeManager() override;

private:
    static void Build();
    // The fade runs from the frame after the call, so its timing does not depend on
    // whether the call came before or after this component's update.
    static long callFrame;
};
