/*
 * Builds the result message for a clear or a failure and opens the share sheet with it, the store
 * address and a picture chosen by language. Start reads the stage counter once; each click handler
 * then picks its stage number, sends an event and starts the Share sequence. Share first copies
 * the picture to the writable folder and, if that fails, still shares the text.
 */
#include "services/share_controller.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/prefs.h"
#include "platform/services/share.h"
#include "platform/settings.h"
#include "services/attribution_events.h"
#include "services/saved_count.h"
#include "shell/lang_manager.h"

namespace {
bool ReadFile(const std::string& path, std::string& bytes, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file opens without an error, so it needs its own test; otherwise a zero-byte copy
    // would go out as the picture.
    if (in.bad() || bytes.empty()) {
        why = bytes.empty() ? "the file is empty" : "read error";
        return false;
    }
    return true;
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string& why) {
    std::error_code ec;
    // A failure here goes into ec instead of being thrown; a folder that could not be made then
    // shows up as a failed open below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before reporting success brings out errors the stream's buffer would still hide,
    // such as a full disk.
    if (!out || !out.flush()) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}
}  // namespace

std::string ShareController::ClearText(int stage, bool japanese) {
    const std::string n = std::to_string(stage);
    return japanese ? "ゲーム「ミュードリフト！」\nステージ" + n + "クリア！\n#ミュードリフト\n"
                    : "「MEWDRIFT!」\nSTAGE" + n + "CLEAR！\n#Mewdrift\n";
}

std::string ShareController::FailText(int stage, bool japanese) {
    const std::string n = std::to_string(stage);
    return japanese ? "ゲーム「ミュードリフト！」\nステージ" + n + "失敗...\n#ミュードリフト\n"
                    : "「MEWDRIFT!」\nSTAGE" + n + "Failed...\n#Mewdrift\n";
}

void ShareController::Start() {
    stageNo = Prefs::GetInt("STAGE", 0);
    // With "STAGE" at 5 after a clear, the stage to share is 4.
    stageNoBefore = WrapAdd(stageNo, -1);
}

void ShareController::OnClickShare() {
    const int n = stageNoBefore;  // "STAGE" already names the next stage
    SendLangEvent("EndScene_TwitterStage" + std::to_string(n));
    image = IsJapanese() ? "Photo.jpg" : "Photo_Eng.jpg";
    text1 = ClearText(n, IsJapanese());
    StartSequence(Share(text1, url, image));
}

void ShareController::OnClickShareFail() {
    const int n = stageNo;  // a failure leaves "STAGE" on the failed stage
    SendLangEvent("EndScene_TwitterStage" + std::to_string(n) + "Failed");
    image = IsJapanese() ? "Photo.jpg" : "Photo_Eng.jpg";
    text1 = FailText(n, IsJapanese());
    StartSequence(Share(text1, url, image));
}

Sequence ShareController::Share(std::string text, std::string, std::string Path) {
    sharetext = text;
    // The picture ships read-only; the share sheet gets a copy in the writable folder.
    const std::string from = Paths::AssetsDir() + "/" + Path;
    const std::string to = Paths::DataDir() + "/" + Path;
    std::string bytes, why;
    // Keeps the copy's path only if both the read and the write succeed; an empty path means no
    // picture.
    std::string shared = to;
    if (!ReadFile(from, bytes, why)) {
        Log::Warning("sharing without a picture: cannot read " + from + ": " + why);
        shared.clear();
    } else if (!WriteFile(to, bytes, why)) {
        Log::Warning("sharing without a picture: cannot write " + to + ": " + why);
        shared.clear();
    }
    ShareSheet::Share(sharetext, Settings::Address("store"), shared);
    co_return;
}
