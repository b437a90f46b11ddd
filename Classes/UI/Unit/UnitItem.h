#pragma once
// The unit thumbnail: one unit as a picture in its attribute frame, with a bottom label (level,
// "Lv.MAX", a book number or the sorted value), a rarity block, a type icon and small marks (new,
// in a deck, favourite, leader, rare coins, grey-out). What it shows depends on the list kind it
// was initialised with. The bottom label and the rarity block take turns in a 6 s cycle aligned
// on the wall clock, so all cells on screen run in step.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class LabelBMFont;
class Sprite;
class String;
}  // namespace engine

namespace N_UI {

class Reader;

class UnitItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    // The marks setVisible addresses; the numbers are used by other screens.
    enum EObj { kLevel = 0, kInUse, kNew, kLock, kRareCoin, kLeader, kNone, kStarNode, kObjCount };
    // List kinds the cell reacts to.
    enum EKind { kKindTeamOrg = 2, kKindBook = 3, kKindSale = 4, kKindHelper = 6, kKindTutorialDeck = 43 };
    static constexpr int kQuestionId = 99999;
    static constexpr float kCycleSeconds = 6.0f;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static const LoaderInfo3 kLoaderInfo3;
    static Reader* sReader;
    static Reader* getReader(const LoaderInfo3& info);
    static void deleteReader();

    static UnitItem* create();
    ~UnitItem() override;

    void startAnimation() override;
    void stopAnimation() override;
    void initialize(int kind) override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void clear();
    void setVisible(EObj obj, bool visible);
    using Item::setVisible;
    void setPict(int unitId);
    void setPropertyFrame(int raceId);
    void setTypeIcon(int unitType, int raceId);
    void setRarity(int rarity);
    void setGrayoutFilter(bool on);
    void updateBottomLabel();
    engine::Rect getPictBoundingBox();
    engine::String* getUnitUID() const { return m_unitUid; }
    int getKind() const { return m_kind; }
    void setAnim(float dt);

    // Members, for the screens that drive the parts and for tests.
    engine::Sprite* unitPict() const { return m_unitPict; }
    engine::Sprite* propertyFrame() const { return m_propertyFrame; }
    engine::LabelBMFont* levelLabel() const { return m_level; }
    engine::LabelBMFont* energyLabel() const { return m_energy; }
    engine::LabelBMFont* rarityLabel() const { return m_rarity; }
    engine::LabelBMFont* rareCoinLabel() const { return m_totalRareCoin; }
    engine::Sprite* typePict() const { return m_typePict; }
    engine::Sprite* materialType() const { return m_materialType; }
    engine::Sprite* star() const { return m_star; }
    engine::Node* grayoutPict() const { return m_grayoutPict; }
    engine::Node* mark(EObj obj) const { return obj >= 0 && obj < kObjCount ? m_marks[obj] : nullptr; }
    // The picture and frame names last asked for (a missing unit picture shows the question one).
    const std::string& pictName() const { return m_pictName; }
    const std::string& frameName() const { return m_frameName; }
    const std::string& typeFrameName() const { return m_typeFrameName; }
    const std::string& materialFrameName() const { return m_materialFrameName; }

public:
    UnitItem() = default;

private:
    void setFrame(engine::Sprite* sprite, const std::string& name);
    void stopAlternation();

    int m_kind = 0;
    engine::String* m_unitUid = nullptr;
    engine::Node* m_marks[kObjCount] = {};
    bool m_animPending = false;
    std::string m_pictName, m_frameName, m_typeFrameName, m_materialFrameName;

    engine::Sprite* m_unitPict = nullptr;
    engine::Sprite* m_propertyFrame = nullptr;
    engine::Sprite* m_star = nullptr;
    engine::LabelBMFont* m_level = nullptr;
    engine::LabelBMFont* m_energy = nullptr;
    engine::Sprite* m_inUse = nullptr;
    engine::Node* m_new = nullptr;
    engine::LabelBMFont* m_totalRareCoin = nullptr;
    engine::Node* m_lock = nullptr;
    engine::Sprite* m_rareCoin = nullptr;
    engine::Sprite* m_leader = nullptr;
    engine::Node* m_starNode = nullptr;
    engine::LabelBMFont* m_rarity = nullptr;
    engine::Sprite* m_materialType = nullptr;
    engine::Node* m_grayoutPict = nullptr;
    engine::Sprite* m_typePict = nullptr;
};

class UnitItemLoader : public LayerLoaderOf<UnitItemLoader, UnitItem> {};

}  // namespace N_UI
