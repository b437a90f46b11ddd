#pragma once
// The event quests open now, as banners sorted by their order, each with its time left and a
// campaign badge; a banner opens that event's stages, the event character goes back to the map.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
}

namespace N_UI {

class Item;
class ItemScrollView;
class ItemView;

// The local weekday of now (engine clock), 0 Sunday to 6 Saturday; -1 when it cannot be had.
int getDayOfWeek();

class QuestSpecial : public AnimDataLayer,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 6;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static QuestSpecial* create();
    ~QuestSpecial() override;
    void onEnter() override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;

    void itemPressed(int index, Item* row);
    void nomalBtnPressed(int index);
    void expandOrSell(int answer);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Array* events() const { return m_events; }
    ItemScrollView* list() const { return m_list; }
    ItemView* characterView() const { return m_itemView; }

private:
    ItemScrollView* m_list = nullptr;
    ItemView* m_itemView = nullptr;
    engine::Array* m_events = nullptr;
    bool m_setUp = false;
    unsigned int m_shownCount = 0;
};

class QuestSpecialLoader : public LayerLoaderOf<QuestSpecialLoader, QuestSpecial> {};

}  // namespace N_UI
