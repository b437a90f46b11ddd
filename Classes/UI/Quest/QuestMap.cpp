#include "UI/Quest/QuestMap.h"

#include "UI/ItemView.h"
#include "UI/Parts/PartsNavi.h"

namespace N_UI {

const char* const QuestMap::kClassName[] = {"QuestMap", "PartsNavi", "ItemView"};
const LoadFunc QuestMap::kLoadFunc[] = {
    &loaderFunc<QuestMapLoader>,
    &loaderFunc<PartsNaviLoader>,
    &loaderFunc<ItemViewLoader>,
};
const LoaderInfo QuestMap::kLoaderInfo = {3, QuestMap::kClassName, QuestMap::kLoadFunc, false, true};

QuestMap* QuestMap::create() { return createNode<QuestMap>(); }

}  // namespace N_UI
