#include "battle/BtNavi.h"

#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"

namespace voskbattle {

const char* const BtNavi::kSeparator = "--";

BtNavi* BtNavi::create() {
    auto* n = new BtNavi();
    return engine::autoreleaseIfInit(n, n->init());
}

void BtNavi::addNaviComment(const char* text, bool separator) {
    if (!text) return;
    if (separator) m_queue.push_back(kSeparator);
    for (const std::string& part : BattleFunc::splitString(text, "@")) m_queue.push_back(part);
}

void BtNavi::beginNavi(const char* text, int priority) {
    BattleDataManager* dm = BattleDataManager::getInstance();
    if (dm->getDisabledNavigation() || dm->getOptionDisplayHelp() == 0) return;
    (void)priority;
    if (text) m_queue.push_back(text);
    m_started = true;
    showQueued();
}

void BtNavi::showQueued() {
    for (const std::string& c : m_queue) m_shown.push_back(c);
    m_queue.clear();
}

}  // namespace voskbattle
