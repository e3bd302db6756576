/*
 * Writes a trace line for each request to share, ask for a review or open an address. Sharing and
 * opening then go to a callback if one has been set; otherwise the trace is their only effect. The
 * review answer comes back through the runtime's Post.
 */
#include "platform/services/share.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/trace.h"

namespace ShareSheet {
namespace {
Presenter presenter;
}
void Share(const std::string& text, const std::string& address, const std::string& imagePath) {
    Trace::Emit("share", Trace::Quote(text) + " " + Trace::Quote(address) + " " + Trace::Quote(imagePath));
    if (presenter) presenter(text, address, imagePath);
}
void SetPresenter(Presenter p) { presenter = std::move(p); }
}  // namespace ShareSheet

namespace Review {
namespace {
bool failing = false;
}
void Request(std::function<void(bool)> done) {
    Trace::Emit("review", "request");
    bool ok = !failing;
    // The outcome is captured by value before posting, so a later SetFailing or Reset does not
    // change the answer to this request.
    Runtime::Get().Post([done, ok] {
        if (!ok) Trace::Emit("review", "error");
        if (done) done(ok);
    });
}
void Launch() { Trace::Emit("review", "launch"); }
void Reset() { failing = false; }
void SetFailing(bool f) { failing = f; }
}  // namespace Review

namespace Url {
namespace {
Opener opener;
}
void Open(const std::string& which) {
    std::string address = Settings::Address(which);
    if (address.empty()) {
        Log::Warning("no address is set for " + which);
        return;
    }
    Trace::Emit("url", which + " " + Trace::Quote(address));
    if (opener) opener(address);
}
void SetOpener(Opener o) { opener = std::move(o); }
}  // namespace Url
