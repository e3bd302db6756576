// "EndScene": the result after every stage, with its hint menu, sharing and the advert counter.
#include "framework/end_hinto_manager.h"
#include "scenes/hint_menu_ui.h"
#include "results/back_to_title.h"
#include "results/end_scene_manager.h"
#include "scenes/camera_rig.h"
#include "scenes/kit.h"
#include "scenes/registry.h"
#include "services/ad_count.h"
#include "services/share_controller.h"
#include "shell/lang_manager.h"

namespace {
const Color kInk = Color::Hex("#3b2f2f");
constexpr float kHintMenuLift = 320;

// A one-shot pop-in for a button that appears with the layout.
void PopIn(Animator& a, const char* param, GameObject* o) {
    a.OnTrue(param)
        .At(0, [o] { o->localScale = {0.2f, 0.2f, 1}; })
        .ScaleTo(0, o, {1.1f, 1.1f, 1}, 0.25)
        .ScaleTo(0.25, o, {1, 1, 1}, 0.15);
}

Button& WideButton(Scene& s, const char* name, GameObject* parent, Vec2 pos, const char* op, std::function<void()> call,
                   const char* labelName, Text*& label) {
    Button& b = Kit::PictureButton(s, name, parent, pos, {440, 140}, "UI/kit/button", op, std::move(call));
    label = &Kit::Label(s, labelName, b.gameObject, {0, 4}, {420, 100}, "", 60, Color::White());
    label->bold = true;
    return b;
}

Button& SmallButton(Scene& s, const char* name, GameObject* parent, Vec2 pos, const char* op, std::function<void()> call,
                    const char* labelName, Text*& label) {
    Button& b = Kit::PictureButton(s, name, parent, pos, {280, 110}, "UI/kit/button_small", op, std::move(call));
    label = &Kit::Label(s, labelName, b.gameObject, {0, 4}, {260, 84}, "", 44, Color::White());
    label->bold = true;
    return b;
}

void BuildEndScene(Scene& s) {
    AddMainCamera(s);
    Kit::Node(s, "LangManager").AddComponent<LangManager>();

    // The hint menu starts before the result controller, so it reads "STAGE" before a
    // clear advances it and offers the hints of the stage just played.
    GameObject& hintRoot = Kit::Node(s, "EndHintoManager");
    auto* hints = hintRoot.AddComponent<EndHintoManager>();
    // The menu and its hint windows stand above the large banner (its top is at y = -210 on
    // every screen shape), so each entry, the third hint's too, can be pressed.
    HintMenuUi::Build(s, hintRoot, *hints, kHintMenuLift);

    auto* end = Kit::Node(s, "EndSceneManager").AddComponent<EndSceneManager>();
    auto* share = Kit::Node(s, "ShareController").AddComponent<ShareController>();
    Kit::Node(s, "AdCount").AddComponent<AdCount>();
    auto* title = Kit::Node(s, "BackToTitle").AddComponent<BackToTitle>();

    GameObject& ui = Kit::Layer(s, "Canvas", 0);
    end->imageback = Kit::Backdrop(s, "imageback", &ui, "image/Result/back").gameObject;
    // Everything sits above y = -210: the large banner, a medium rectangle at the bottom of the
    // screen, covers the lower 750 units of a 9:16 screen while the scene shows.
    // Above the success circle even at its largest (1.05 of 600 around y = 360, so up to
    // 675), between the two top buttons.
    Text& heading = Kit::Label(s, "resolteText", &ui, {0, 785}, {640, 160}, "", 120, kInk);
    heading.bold = true;
    end->resolteText = &heading;

    GameObject* circle = Kit::Picture(s, "circle", &ui, {0, 360}, "image/Result/circle", {600, 600}).gameObject;
    circle->AddComponent<Animator>()
        ->OnTrue("End")
        .At(0, [circle] { circle->localScale = {0.6f, 0.6f, 1}; })
        .ScaleTo(0, circle, {1.05f, 1.05f, 1}, 0.6)
        .ScaleTo(0.6, circle, {0.95f, 0.95f, 1}, 1.2)
        .ScaleTo(1.8, circle, {1.05f, 1.05f, 1}, 1.2)
        .Length(3.0);
    end->circle = circle;
    end->imageCharacter = Kit::Picture(s, "imageCharacter", &ui, {0, 360}, "image/End/clear", {460, 460}).gameObject;

    Button& next = WideButton(s, "nextButton", &ui, {150, 20}, "NextStage", [end] { end->NextStage(); },
                              "nextStageButton", end->nextStageButton);
    end->nextButton = next.gameObject;
    PopIn(*next.gameObject->AddComponent<Animator>(), "Button", next.gameObject);
    // Playing the cleared stage again belongs to the success layout: it comes and goes with next.
    SmallButton(s, "successOneMoreButton", next.gameObject, {-480, 0}, "SuccessOneMore",
                [end] { end->SuccessOneMore(); }, "retrySButton", end->retrySButton);

    Button& again = WideButton(s, "oneMoreButton", &ui, {0, 20}, "OneMore", [end] { end->OneMore(); },
                               "retryButton", end->retryButton);
    end->oneMoreButton = again.gameObject;
    again.gameObject->SetActive(false);

    Text* hintLabel = nullptr;
    SmallButton(s, "hintButton", &ui, {-340, -130}, "OnHintoMenu", [hints] { hints->OnHintoMenu(); },
                "hintoFButton", hintLabel);
    end->hintoFButton = hintLabel;
    end->sharaSuccess = SmallButton(s, "sharaSuccess", &ui, {0, -130}, "OnClickShare",
                                    [share] { share->OnClickShare(); }, "buttonShareTx", end->buttonShareTx)
                            .gameObject;
    end->sharaFailed = SmallButton(s, "sharaFailed", &ui, {0, -130}, "OnClickShareFail",
                                   [share] { share->OnClickShareFail(); }, "buttonShareFTx", end->buttonShareFTx)
                           .gameObject;
    end->sharaFailed->SetActive(false);
    SmallButton(s, "reviewButton", &ui, {340, -130}, "OnTapReview", [end] { end->OnTapReview(); }, "buttonReviewTx",
                end->buttonReviewTx);

    // The top buttons leave without the next/retry operations: they drop the large banner themselves.
    auto topButton = [&](const char* name) {
        Button& b = Kit::PictureButton(s, name, &ui, {-420, 830}, {130, 130}, "image/Result/top", "AdsDelete",
                                       [end] { end->AdsDelete(); });
        b.AddListener("OnTapBack", [title] { title->OnTapBack(); });
        return b.gameObject;
    };
    end->successTopButton = topButton("successTopButton");
    end->failTopButton = topButton("failTopButton");
    PopIn(*end->failTopButton->AddComponent<Animator>(), "Button", end->failTopButton);
    end->failTopButton->SetActive(false);
    end->line = Kit::PictureButton(s, "line", &ui, {420, 830}, {130, 130}, "image/Result/line", "Line",
                                   [end] { end->Line(); })
                    .gameObject;
}

SceneEntry entry(34, "EndScene", BuildEndScene);
}  // namespace
