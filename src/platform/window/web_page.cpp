/*
 * Connects the window code to the browser page through small JavaScript functions and exported C
 * functions that the page calls back. Requests go out with plain strings and numbers; taps,
 * visibility changes and share results come back through the exports, which find the registered
 * callbacks in one shared Page object. The save folder is synced by comparing the store file's
 * state with the one seen at the previous call.
 */
#include "platform/window/web_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>

#include <map>

// The page side. Module.mewdriftSync (web/pre.js) writes the save folder to IndexedDB,
// one write at a time.
EM_JS(void, mewdrift_js_sync, (), {
    if (Module.mewdriftSync) Module.mewdriftSync();
});

// navigator.share where there is one (phones), else the clipboard. The result comes back
// as 0 shared, 1 copied, 2 cancelled, 3 failed.
EM_JS(void, mewdrift_js_share, (const char* textPtr, const char* urlPtr, const char* imagePtr, int id), {
    var text = UTF8ToString(textPtr), url = UTF8ToString(urlPtr), image = UTF8ToString(imagePtr);
    var done = function(result) { Module._mewdrift_web_shared(id, result); };
    var copy = function() {
        // The newline appears only between two non-empty parts, so an address alone is copied
        // without a blank line before it.
        var clip = text + (url ? (text ? "\n" : "") + url : "");
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(clip).then(function() { done(1); }, function() { done(3); });
            return;
        }
        // Without the asynchronous clipboard, the copy command takes the current selection, so the
        // text needs an element in the document for a moment. It is invisible, and its fixed
        // position keeps it out of the page's layout.
        var area = document.createElement("textarea");
        area.value = clip;
        area.style.position = "fixed";
        area.style.opacity = "0";
        document.body.appendChild(area);
        area.select();
        var ok = false;
        try { ok = document.execCommand("copy"); } catch (e) { ok = false; }
        document.body.removeChild(area);
        done(ok ? 1 : 3);
    };
    if (!navigator.share) { copy(); return; }
    var data = { text: text };
    if (url) data.url = url;
    if (image && navigator.canShare) {
        // The picture is optional: if it cannot be read, or the browser does not share such files,
        // the text and address still go out.
        try {
            var file = new File([FS.readFile(image)], image.split("/").pop(), { type: "image/jpeg" });
            if (navigator.canShare({ files: [file] })) data.files = [file];
        } catch (e) {}
    }
    navigator.share(data).then(function() { done(0); }, function(e) {
        // AbortError means that the player closed the sheet, so nothing is copied behind their
        // back; other errors fall back to the clipboard.
        if (e && e.name == "AbortError") done(2); else copy();
    });
});

EM_JS(void, mewdrift_js_open, (const char* urlPtr), {
    var url = UTF8ToString(urlPtr);
    var tab = window.open(url, "_blank");
    if (tab) tab.opener = null;
    else console.warn("mewdrift: the browser did not open " + url);
});

// Leaving the page can report hidden twice, by visibilitychange and by pagehide, so the receiver
// must bear repeats.
EM_JS(void, mewdrift_js_listen, (), {
    var tapEnd = function() { Module._mewdrift_web_tap_end(); };
    window.addEventListener("touchend", tapEnd);
    window.addEventListener("mouseup", tapEnd);
    document.addEventListener("visibilitychange", function() {
        Module._mewdrift_web_visible(document.visibilityState == "visible" ? 1 : 0);
    });
    window.addEventListener("pagehide", function() { Module._mewdrift_web_visible(0); });
    window.addEventListener("pageshow", function() {
        if (document.visibilityState == "visible") Module._mewdrift_web_visible(1);
    });
});

// 0 none, 1 on the CPU, 2 on a GPU, as the page's probe (index.html) found while the
// module downloaded.
EM_JS(int, mewdrift_js_webgl, (char* name, int size), {
    var probe = Module.mewdriftWebGl || { kind: 2, renderer: "" };
    stringToUTF8(probe.renderer || "", name, size);
    return probe.kind;
});

// The flags arrive as numbers and are handed on as real booleans.
EM_JS(void, mewdrift_js_frame, (double ms, int scene, int drawn, int complete), {
    if (Module.onFrame) Module.onFrame(ms, scene, drawn != 0, complete != 0);
});

namespace WebPage {
namespace {
struct Page {
    std::function<void()> tapEnd;
    std::function<void(bool)> visible;
    std::map<int, std::function<void(ShareResult)>> shares;
    int nextShare = 1;
    bool listening = false;
    bool haveStore = false;
    struct stat store {};
};
Page& P() {
    static Page* p = new Page;  // the page outlives main
    return *p;
}

// Both registrations come through here; attaching the listeners twice would run the callbacks
// twice for each event.
void Listen() {
    if (P().listening) return;
    P().listening = true;
    mewdrift_js_listen();
}
}  // namespace

void SyncSavesIfChanged(const std::string& storeFile) {
    Page& p = P();
    struct stat st {};
    bool have = ::stat(storeFile.c_str(), &st) == 0;
    // The modification time counts whole seconds, so two saves of equal size within one second
    // differ only by inode. A file that appears or vanishes also counts as a change; one missing
    // both times does not.
    bool same = have == p.haveStore && (!have || (st.st_ino == p.store.st_ino && st.st_size == p.store.st_size &&
                                                  st.st_mtime == p.store.st_mtime));
    p.haveStore = have;
    p.store = st;
    if (!same) mewdrift_js_sync();
}

void Share(const std::string& text, const std::string& address, const std::string& imageFile,
           std::function<void(ShareResult)> done) {
    // JavaScript carries only this number while the callback waits in the map. The strings are
    // decoded before the call returns, so their pointers need not outlive it.
    int id = P().nextShare++;
    P().shares[id] = std::move(done);
    mewdrift_js_share(text.c_str(), address.c_str(), imageFile.c_str(), id);
}

void Open(const std::string& address) { mewdrift_js_open(address.c_str()); }

void OnTapEnd(std::function<void()> f) {
    P().tapEnd = std::move(f);
    Listen();
}

void OnVisible(std::function<void(bool)> f) {
    P().visible = std::move(f);
    Listen();
}

WebGl Drawing(std::string& renderer) {
    // A longer name is cut to fit with its terminating zero. With no probe result the page side
    // answers 2, which counts as a GPU.
    char name[256] = {};
    int kind = mewdrift_js_webgl(name, sizeof name);
    renderer = name;
    return kind == 0 ? WebGl::None : kind == 1 ? WebGl::Cpu : WebGl::Gpu;
}

void FrameDone(double stepSeconds, int scene, bool drawn, bool complete) {
    mewdrift_js_frame(stepSeconds * 1000, scene, drawn, complete);
}
}  // namespace WebPage

extern "C" {
EMSCRIPTEN_KEEPALIVE void mewdrift_web_tap_end() {
    if (auto& f = WebPage::P().tapEnd) f();
}

EMSCRIPTEN_KEEPALIVE void mewdrift_web_visible(int visible) {
    if (auto& f = WebPage::P().visible) f(visible != 0);
}

// The number is cast straight to ShareResult, so the enum's order must match the codes 0 to 3 used
// by the page side.
EMSCRIPTEN_KEEPALIVE void mewdrift_web_shared(int id, int result) {
    auto& shares = WebPage::P().shares;
    auto it = shares.find(id);
    if (it == shares.end()) return;
    // Taken out of the map before it runs, so the callback may start another share, and a second
    // result for the same id finds nothing.
    auto done = std::move(it->second);
    shares.erase(it);
    if (done) done(static_cast<WebPage::ShareResult>(result));
}
}
#endif
