#include "UI/Quest/QuestMap.h"

#include "UI/ItemView.h"
#include "UI/Parts/PartsNavi.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const QuestMap::kClassName[] = {"QuestMap", "PartsNavi", "ItemView"};
const LoadFunc QuestMap::kLoadFunc[] = {
    &loaderFunc<QuestMapLoader>,
    &loaderFunc<PartsNaviLoader>,
    &loaderFunc<ItemViewLoader>,
};
const LoaderInfo QuestMap::kLoaderInfo = {3, QuestMap::kClassName, QuestMap::kLoadFunc, false, true};

QuestMap* QuestMap::create() { return createNode<QuestMap>(); }

QuestMap::~QuestMap() { engine::safeRelease(m_send); }

void QuestMap::load(engine::Dictionary* data, const LoaderInfo2*) { engine::assignRetained(m_send, data); }

}  // namespace N_UI
