#pragma once
// The quest map. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class QuestMap : public DataLayer {
public:
    static QuestMap* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class QuestMapLoader : public LayerLoaderOf<QuestMapLoader, QuestMap> {};

}  // namespace N_UI
