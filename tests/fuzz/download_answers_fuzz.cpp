// The download driver's answers: the login answer and the package-check answer, as the session
// hands them over (status and JSON). The first byte picks the answer and its status, and whether
// the chain is past the login (state 1); the rest is the JSON text.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/AnalyticsManager.h"
#include "engine/base/Selector.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/JsonReader.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/CacheManagerDelegateProtocol.h"
#include "services/HttpManagerResponse.h"

namespace {
class QuietView : public CacheManagerDelegateProtocol {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietView view;
    static AssetDownLoader* loader = [] {
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::tempDir());
        AssetDownLoader* l = AssetDownLoader::getInstance();
        l->setView(&view);
        return l;
    }();
    if (size == 0) return 0;
    const bool login = data[0] & 1;
    static const int kStatus[] = {200, 200, 503, 500};
    loader->setState(data[0] & 8 ? kDownloadChecking : kDownloadLogin);
    CacheManager::getInstance()->init();

    engine::JsonNode* node = engine::JsonReader::parse(reinterpret_cast<const char*>(data) + 1, size - 1);
    HttpManagerResponse* answer = HttpManagerResponse::create(
        login ? "POST Login check" : AssetDownLoader::kCheckTag, loader,
        login ? callfuncO_selector(AssetDownLoader::onHttpLoginRequestCompleted)
              : callfuncO_selector(AssetDownLoader::onHttpDownloadCheckCompleted));
    answer->setStatus(kStatus[(data[0] >> 1) & 3]);
    answer->setJson(node);
    answer->setJsonRoot(node);
    if (login)
        loader->onHttpLoginRequestCompleted(answer);
    else
        loader->onHttpDownloadCheckCompleted(answer);

    if (loader->state() < kDownloadLogin || loader->state() > kDownloadServerError) std::abort();
    // A queued package is a plain file name of the storage folder.
    CacheManager* cache = CacheManager::getInstance();
    for (int i = 0; i < cache->getDownloadFileCount(); ++i) {
        const std::string name = cache->getDownloadEntry(i)->valueForKey("name")->str();
        if (name.find('/') != std::string::npos || name == ".." || name.find(".zip") == std::string::npos)
            std::abort();
    }
    AnalyticsManager::getInstance()->clearEvents();
    fuzzsupport::endFrame();
    return 0;
}
