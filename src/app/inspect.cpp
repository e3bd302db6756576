/*
 * Plays one scene for a single frame in a throwaway save folder and prints its objects. The folder
 * is set before Boot because Boot opens the store from it. Afterwards the game is killed and the
 * folder removed, whether or not the scene was found.
 */
#include "app/inspect.h"

#include <cstdint>

#include "app/numbers.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/boot.h"
#include "app/targets.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "platform/ui.h"

namespace {
void Describe(const GameObject& o, std::ostream& out) {
    // "parent-off" means the object itself is switched on but something above it is not.
    out << o.Path() << "  active=" << (o.activeInHierarchy() ? "yes" : o.activeSelf() ? "parent-off" : "no");
    if (!o.tag.empty()) out << " tag=" << Trace::Quote(o.tag);
    Vec3 p = o.localPosition;
    out << " pos=(" << p.x << ", " << p.y << ")";
    if (o.size.x != 0 || o.size.y != 0) out << " size=(" << o.size.x << ", " << o.size.y << ")";
    if (auto* img = o.GetComponent<Image>(); img && img->sprite) out << " sprite=" << img->SpritePath();
    if (auto* t = o.GetComponent<Text>()) out << " text=" << Trace::Quote(t->text);
    std::string op = TapOperation(o);
    if (!op.empty()) out << " tap=" << op;
    out << "\n";
}
}  // namespace

int InspectScene(const std::string& scene) {
    // "3" is a build index and "Stage3" a name. The empty string needs its own test, since it has
    // no non-digit to find.
    bool numeric = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
    std::string scratch = Paths::ScratchDir();
    if (scratch.empty()) {
        std::cerr << "mewdrift: no temporary folder to play in\n";
        return 2;
    }
    std::string tmpl = (std::filesystem::path(scratch) / "mewdrift-inspect-XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl holds the real folder name from here on.
    if (scratch.empty() || !mkdtemp(tmpl.data())) {
        std::cerr << "mewdrift: cannot make a temporary save folder\n";
        return 1;
    }
    Paths::SetDataDir(tmpl);
    Prefs::SetDurable(false);
    Trace::SetSink(nullptr);
    Game::Boot();
    int index = -1;
    // An index too large to parse and an unknown name both end as -1 before the builder lookup.
    if (numeric ? !ParseInt(scene, 0, INT32_MAX, index) : (index = BuildList::IndexOf(scene)) < 0) index = -1;
    int code = 0;
    if (!BuildList::BuilderOf(index)) {
        std::cerr << "mewdrift: no scene \"" << scene << "\" in the build list\n";
        code = 2;
    } else {
        Runtime::Get().LoadNow(index);
        Runtime::Get().Frame(1.0 / 60);
        Scene* s = Runtime::Get().Active();
        std::cout << "scene " << s->name << " " << s->buildIndex << "\n";
        for (GameObject* o : s->Objects()) Describe(*o, std::cout);
        for (GameObject* o : Runtime::Get().Kept().Objects()) {
            std::cout << "(kept) ";
            Describe(*o, std::cout);
        }
    }
    Game::Kill();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing away the result.
    std::filesystem::remove_all(tmpl, ec);
    return code;
}
