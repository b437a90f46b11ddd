// The campaign deep link the Java side hands over: the input is the link text (up to its first
// NUL, as a C string). Either both stored values change to a plain id and serial read from this
// link, or neither changes.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/GameApp.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"

namespace {

const char* const kBefore = "before";

bool isSerialChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

bool allOf(const std::string& s, size_t most, bool (*ok)(char)) {
    if (s.empty() || s.size() > most) return false;
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::UserDefault* settings = [] {
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::tempDir());
        return engine::UserDefault::getInstance();
    }();
    const std::string link(reinterpret_cast<const char*>(data), size);
    settings->setStringForKey(GameApp::kCampaignIdKey, kBefore);
    settings->setStringForKey(GameApp::kCampaignSerialKey, kBefore);
    GameApp::applicationDidAnnotation(link.c_str());
    const std::string id = settings->getStringForKey(GameApp::kCampaignIdKey);
    const std::string serial = settings->getStringForKey(GameApp::kCampaignSerialKey);
    const bool idKept = id == kBefore, serialKept = serial == kBefore;
    if (idKept != serialKept) std::abort();  // one without the other
    if (!idKept) {
        const std::string text = link.substr(0, link.find('\0'));
        const size_t marker = text.find(".oxal://?");
        if (marker == std::string::npos) std::abort();
        const std::string query = text.substr(marker);
        if (!allOf(id, 20, [](char c) { return c >= '0' && c <= '9'; }) || !allOf(serial, 64, isSerialChar))
            std::abort();
        if (query.find("cid=" + id) == std::string::npos || query.find("&serial=" + serial) == std::string::npos)
            std::abort();
    }
    fuzzsupport::endFrame();
    return 0;
}
