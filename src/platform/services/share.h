#pragma once
// The share sheet, in-app review and outside addresses.
#include <functional>
#include <string>

namespace ShareSheet {
// The window puts the text on the clipboard and shows a toast; headless only traces.
void Share(const std::string& text, const std::string& address, const std::string& imagePath);
using Presenter = std::function<void(const std::string& text, const std::string& address, const std::string& image)>;
void SetPresenter(Presenter p);
}  // namespace ShareSheet

namespace Review {
// Asks for the review flow; done(true) when it may be launched. The local service has no dialog.
void Request(std::function<void(bool ok)> done);
void Launch();
void Reset();
// Tests: make the request fail.
void SetFailing(bool failing);
}  // namespace Review

namespace Url {
// Opens the outside address the settings give for a name: privacy social messaging web
// previous-game store. Nothing else can be opened.
void Open(const std::string& which);
using Opener = std::function<void(const std::string& address)>;
void SetOpener(Opener o);
}  // namespace Url
