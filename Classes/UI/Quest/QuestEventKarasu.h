#pragma once
// The small animated character that switches between the normal and the event quests: picture 0
// on the quest map, picture 1 on the event list. The screen holding it handles the press.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class QuestEventKarasu : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestEventKarasu* create();
    ~QuestEventKarasu() override;
    void onEnter() override;
    void initialize(int picture) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* icon(int i) const { return i == 0 ? m_icon0 : i == 1 ? m_icon1 : nullptr; }

private:
    engine::Node* m_icon0 = nullptr;
    engine::Node* m_icon1 = nullptr;
};

class QuestEventKarasuLoader : public LayerLoaderOf<QuestEventKarasuLoader, QuestEventKarasu> {};

}  // namespace N_UI
