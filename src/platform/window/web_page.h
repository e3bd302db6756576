#pragma once
// What the window needs from the page it runs in (the browser build only): the save
// folder kept in IndexedDB, sharing, outside links, and the page's own events. The page
// side lives in web/pre.js and web/page/index.html.
#ifdef __EMSCRIPTEN__
#include <functional>
#include <string>

namespace WebPage {
// Writes the save folder through to IndexedDB when the store file changed since the last
// call (every save renames a new file over it). Cheap: once a frame.
void SyncSavesIfChanged(const std::string& storeFile);

enum class ShareResult { Shared, Copied, Cancelled, Failed };
// The system's share sheet when the browser has one, else the clipboard; done runs on a
// later frame with what happened (never Copied when nothing was copied).
void Share(const std::string& text, const std::string& address, const std::string& imageFile,
           std::function<void(ShareResult)> done);
// Opens an outside address in a new tab: call it while the tap's own event is handled, or
// the popup blocker stops it.
void Open(const std::string& address);

// The page's events, handled while the browser's own event runs: the end of a tap (touchend,
// mouseup), and the page hidden or shown (visibilitychange, pagehide, pageshow).
void OnTapEnd(std::function<void()> f);
void OnVisible(std::function<void(bool visible)> f);

// How the page's WebGL draws: on a GPU, on the CPU (SwiftShader, llvmpipe: `renderer`
// names it), or not at all. The page finds out while the module downloads.
enum class WebGl { Gpu, Cpu, None };
WebGl Drawing(std::string& renderer);

// Tells the page that a frame ran: how long its step took, the build index of the active
// scene, whether it drew anything (an unchanged screen is not drawn again) and whether
// it showed every sprite. The first frame drawn takes the loading screen away; the
// browser test reads the times and follows the scenes.
void FrameDone(double stepSeconds, int scene, bool drawn, bool complete);
}  // namespace WebPage
#endif
