#include "UI/Reader.h"

#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/device/FileUtils.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"

namespace N_UI {

Reader::Reader(const LoaderInfo& info) : m_size(new engine::Size(fitSize(info.header, info.footer))) {
    setUp(info.count, info.className, info.loadFunc);
}

Reader::Reader(const LoaderInfo2& info) : m_size(new engine::Size(engine::Director::getInstance()->getWinSize())) {
    setUp(info.count, info.className, info.loadFunc);
}

Reader::Reader(const LoaderInfo3& info)
    : m_size(new engine::Size(info.fitSize ? fitSize(info.header, info.footer)
                                           : engine::Director::getInstance()->getWinSize())) {
    setUp(info.count, info.className, info.loadFunc);
}

Reader::~Reader() {
    engine::safeRelease(m_data);
    engine::safeRelease(m_library);
}

void Reader::setUp(int32_t count, const char* const* names, const LoadFunc* loaders) {
    m_library = newDefaultCCNodeLoaderLibrary();
    m_library->retain();
    for (int32_t i = 0; i < count && names && loaders; ++i) {
        if (names[i] && loaders[i]) m_library->registerCCNodeLoader(names[i], loaders[i]());
    }
    const char* name = count > 0 && names ? names[0] : nullptr;
    if (!name || !*name) return;
    std::string file = name;
    static const std::string kExt = ".ccbi";
    if (file.size() < kExt.size() || file.compare(file.size() - kExt.size(), kExt.size(), kExt) != 0) file += kExt;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (!files->getFileData(files->fullPathForFilename(file), bytes)) return;
    m_data = engine::Data::create(std::move(bytes));
    m_data->retain();
}

engine::Node* Reader::read() const {
    if (!m_data) return nullptr;
    auto* reader = new engine::LayoutReader(m_library);
    engine::Node* root = reader->readNodeGraphFromData(m_data, nullptr, *m_size);
    reader->release();
    return root;
}

}  // namespace N_UI
