#pragma once
// The unit book: one thumbnail for every unit of the unit master, collected units with their
// picture, the others as a question mark. A tap or long tap on a collected unit opens its detail in
// book mode; back replaces the book by the unit menu. The collection is asked for once per screen.
#include "UI/AnimDataLayer.h"
#include "UI/ItemDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class Collection;
class CollectionController;
class ModelContainer;

namespace engine {
class Dictionary;
}

namespace N_UI {

class ItemTableView;

class UnitBookLayer : public AnimDataLayer,
                      public ItemDelegate,
                      public engine::LayoutMemberVariableAssigner,
                      public engine::LayoutSelectorResolver {
public:
    static constexpr int kNodeTag = 35;
    static constexpr int kListKind = 3;

    static UnitBookLayer* create();
    ~UnitBookLayer() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void onEnter() override;
    void onControllerCompleted(engine::Object* result) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void initialize(int) override {}
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void onLongTapped(int index) override;

    void getCollectionList();
    void itemPressed(int index);

    ItemTableView* grid() const { return m_scrollView; }
    CollectionController* controller() const { return m_controller; }
    engine::Dictionary* selectedEntry() const { return m_selected; }
    const engine::Point& savedOffset() const { return m_savedOffset; }

public:
    UnitBookLayer() = default;

private:
    ItemTableView* m_scrollView = nullptr;
    CollectionController* m_controller = nullptr;
    ModelContainer* m_collectionList = nullptr;  // retained
    engine::Dictionary* m_selected = nullptr;    // retained
    engine::Point m_savedOffset;
    ::Collection* m_collection = nullptr;
    bool m_leaving = false;
};

class UnitBookLayerLoader : public LayerLoaderOf<UnitBookLayerLoader, UnitBookLayer> {};

}  // namespace N_UI
