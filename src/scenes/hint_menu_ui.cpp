/*
 * Builds the hint menu and ties it to a HintMenu: a dimming cover, a window with three entries,
 * and one window for each hint's text. Build stores the nodes and labels in the menu's fields and
 * binds the buttons to its methods, so the menu can then work the whole display through those
 * pointers. BuildHintMenu creates the root and a HintoManager itself and adds an opening button,
 * while the result scene calls Build with its own manager and opens the menu from its own button.
 */
#include "scenes/hint_menu_ui.h"

#include "framework/hint_menu.h"
#include "framework/hinto_manager.h"
#include "scenes/kit.h"
#include "shell/lang_manager.h"

namespace HintMenuUi {
namespace {
// The alpha d9 is 217 of 255, about 85%, so a locked entry still shows faintly through its cover.
const Color kDark = Color::Hex("#3b2f2fd9");

// Indexed("hinto", 1) gives "hinto[1]".
std::string Indexed(const char* field, int k) { return std::string(field) + "[" + std::to_string(k) + "]"; }

// The box is 1.4 times the font size high, so size 30 gets 42 units, and its 600 width fits the
// 640-unit buttons.
Text& Caption(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, int size, bool bold) {
    Text& t = Kit::Label(s, name, parent, pos, {600, size * 1.4f}, "", size, Color::White());
    t.bold = bold;
    return t;
}
}  // namespace

// The callbacks keep the menu's address, so the menu must outlive these buttons. The lift raises
// the menu window and the hint windows: with 320 the window's centre is at 360 and its bottom at
// 360 - 550 = -190, just above the result scene's banner.
void Build(Scene& s, GameObject& root, HintMenu& menu, float lift) {
    root.AddComponent<Canvas>()->sortOrder = 40;
    HintMenu* m = &menu;
    // The language is read once, while building; the tags do not follow a later change.
    const std::string open = IsJapanese() ? "ヒント" : "Hint";

    menu.panel = Kit::Cover(s, "panel", &root, Color::Black(0.55f)).gameObject;
    Image& window = Kit::Picture(s, "hintoMenu", &root, {0, 40 + lift}, "UI/kit/panel", {900, 1100});
    // The window catches taps between its entries, so they do not fall through to what lies below.
    window.raycastTarget = true;
    GameObject* w = window.gameObject;
    menu.hintoMenu = w;
    Kit::Picture(s, "hintoMenuCat", w, {0, 410}, "kit/cats/kitten_happy", {160, 184});
    Kit::PictureButton(s, "hintoMenuClose", w, {385, 485}, {100, 100}, "UI/kit/button_close", "OffHintoMenu",
                       [m] { m->OffHintoMenu(); });

    // These tables hold the addresses of the menu's separate pointer fields, so the loop can fill
    // the fields by index.
    Text** unlock[] = {&menu.hinto1, &menu.hinto2, &menu.hinto3};
    Text** reopen[] = {&menu.hinto1B, &menu.hinto2B, &menu.hinto3B};
    Text** reopenTag[] = {&menu.hinto1Open, &menu.hinto2Open, &menu.hinto3Opne};
    const char* unlockName[] = {"hinto1", "hinto2", "hinto3"};
    const char* reopenName[] = {"hinto1B", "hinto2B", "hinto3B"};
    const char* tagName[] = {"hinto1Open", "hinto2Open", "hinto3Opne"};
    // The lists need their size before the loop writes by index. hintoKuro has two places because
    // the first entry is never covered.
    menu.hintoButton.assign(3, nullptr);
    menu.noMovieHinto.assign(3, nullptr);
    menu.mokujiHinto.assign(3, nullptr);
    menu.hintoKuro.assign(2, nullptr);
    for (int k = 0; k < 3; ++k) {
        // The entries sit at y 190, -40 and -270. A step of 230 with a height of 170 leaves 60
        // units between them.
        Vec2 at{0, 190.0f - k * 230.0f};
        // The unlock button first, so that the reopen button draws over it when both show.
        Button& b = Kit::PictureButton(s, Indexed("hintoButton", k), w, at, {640, 170}, "UI/kit/button",
                                       "OnHinto(" + std::to_string(k) + ")", [m, k] { m->OnHinto(k); });
        menu.hintoButton[k] = b.gameObject;
        // Both lines on the orange face, the small one clear of the highlight stripe.
        menu.mokujiHinto[k] = &Caption(s, Indexed("mokujiHinto", k), b.gameObject, {0, 30}, 30, true);
        *unlock[k] = &Caption(s, unlockName[k], b.gameObject, {0, -20}, 52, true);

        // Has the same place, size and callback as the unlock button, so OnHinto(k) is not told
        // which of the two was pressed.
        Button& r = Kit::PictureButton(s, Indexed("noMovieHinto", k), w, at, {640, 170}, "UI/kit/button",
                                       "OnHinto(" + std::to_string(k) + ")", [m, k] { m->OnHinto(k); });
        r.gameObject->GetComponent<Image>()->color = Color::Hex("#ffe6a8");
        menu.noMovieHinto[k] = r.gameObject;
        Text& tag = Caption(s, tagName[k], r.gameObject, {0, 30}, 30, true);
        tag.text = open;
        tag.color = Color::Hex("#3b2f2f");
        *reopenTag[k] = &tag;
        Text& again = Caption(s, reopenName[k], r.gameObject, {0, -20}, 52, true);
        again.color = Color::Hex("#3b2f2f");
        *reopen[k] = &again;

        // Entry k uses cover k - 1: the second entry fills hintoKuro[0], the third hintoKuro[1].
        // The cover is created after both buttons, so it lies over whichever is showing.
        if (k > 0) {
            Image& kuro = Kit::Rect(s, Indexed("hintoKuro", k - 1), w, at, {640, 170}, kDark);
            kuro.raycastTarget = true;  // a covered entry takes no taps
            menu.hintoKuro[k - 1] = kuro.gameObject;
            Kit::Picture(s, Indexed("hintoLock", k - 1), kuro.gameObject, {-250, 0}, "UI/kit/lock", {90, 90});
            Text& locked = Caption(s, k == 1 ? "hinto2W" : "hinto3W", kuro.gameObject, {30, 0}, 52, true);
            (k == 1 ? menu.hinto2W : menu.hinto3W) = &locked;
        }
    }

    menu.hinto.assign(3, nullptr);
    menu.hintoText.assign(3, nullptr);
    for (int k = 0; k < 3; ++k) {
        // Children of the root and not of the menu window, so they can show while that window is
        // hidden. Being built later, they also draw over it.
        GameObject& h = Kit::Node(s, Indexed("hinto", k), &root, {0, lift});
        menu.hinto[k] = &h;
        Kit::Cover(s, Indexed("hintoCover", k), &h, Color::Black(0.35f));
        Kit::Picture(s, Indexed("hintoWindow", k), &h, {0, 0}, "UI/kit/panel_small", {800, 560});
        Kit::Picture(s, Indexed("hintoCat", k), &h, {-300, 210}, "kit/cats/kitten_normal", {120, 138});
        Text& t = Kit::Label(s, Indexed("hintoText", k), &h, {0, -20}, {680, 360}, "", 46, Color::Hex("#3b2f2f"));
        t.bold = true;
        menu.hintoText[k] = &t;
        Kit::PictureButton(s, Indexed("hintoClose", k), &h, {345, 225}, {100, 100}, "UI/kit/button_close",
                           "OffHinato(" + std::to_string(k) + ")", [m, k] { m->OffHinato(k); });
    }
}

// Kept apart from Build because the button belongs to the caller's layout, outside the menu's
// root.
GameObject& OpenButton(Scene& s, GameObject* parent, HintMenu& menu, const std::string& name, Vec2 pos) {
    HintMenu* m = &menu;
    return *Kit::PictureButton(s, name, parent, pos, {120, 120}, "UI/kit/button_hint", "OnHintoMenu",
                               [m] { m->OnHintoMenu(); })
                .gameObject;
}
}  // namespace HintMenuUi

GameObject& BuildHintMenu(Scene& scene, GameObject* parent) {
    GameObject& root = scene.Create("HintoManager", parent);
    root.sharedPart = true;
    auto* menu = root.AddComponent<HintoManager>();
    // HintoManager is passed as a HintMenu, so Build fills the same fields as for the result
    // scene, here with the default lift.
    HintMenuUi::Build(scene, root, *menu);
    HintMenuUi::OpenButton(scene, parent, *menu, "hintMenuButton", {-440, 820});
    return root;
}
