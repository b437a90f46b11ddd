#include "UI/Quest/HelperItem.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {

void setText(LabelProtocol* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void green(RGBAProtocol* node) {
    if (node) node->setColor(Color3B(0, 255, 0));
}

}  // namespace

const char* const HelperItem::kClassName[] = {"HelperItem", "UnitItem", "BatchNode"};
const LoadFunc HelperItem::kLoadFunc[] = {&loaderFunc<HelperItemLoader>, &loaderFunc<UnitItemLoader>,
                                          &loaderFunc<BatchNodeLoader>};
const LoaderInfo2 HelperItem::kLoaderInfo = {3, HelperItem::kClassName, HelperItem::kLoadFunc};

HelperItem* HelperItem::create() { return createNode<HelperItem>(); }

HelperItem::~HelperItem() {
    safeRelease(m_unitItem);
    Object* members[] = {m_name, m_teamLevel, m_soul,    m_friendPt, m_pt,           m_friendLabel,
                         m_comment, m_plus,   m_lockItem, m_grayoutFilter, m_alert};
    for (Object* m : members) safeRelease(m);
}

bool HelperItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define HELPER_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    HELPER_BIND("unitItem", m_unitItem);
    HELPER_BIND("name", m_name);
    HELPER_BIND("teamLevel", m_teamLevel);
    HELPER_BIND("soul", m_soul);
    HELPER_BIND("friendPt", m_friendPt);
    HELPER_BIND("pt", m_pt);
    HELPER_BIND("friendLabel", m_friendLabel);
    HELPER_BIND("comment", m_comment);
    HELPER_BIND("plus", m_plus);
    HELPER_BIND("lockItem", m_lockItem);
    HELPER_BIND("grayoutFilter", m_grayoutFilter);
    HELPER_BIND("alert", m_alert);
#undef HELPER_BIND
    return false;
}

Node* HelperItem::member(const char* name) const {
    const std::pair<const char*, Node*> members[] = {
        {"unitItem", m_unitItem}, {"name", m_name},       {"teamLevel", m_teamLevel},     {"soul", m_soul},
        {"friendPt", m_friendPt}, {"pt", m_pt},           {"friendLabel", m_friendLabel}, {"comment", m_comment},
        {"plus", m_plus},         {"lockItem", m_lockItem}, {"grayoutFilter", m_grayoutFilter}, {"alert", m_alert}};
    for (const auto& m : members)
        if (name && strcmp(name, m.first) == 0) return m.second;
    return nullptr;
}

void HelperItem::setUnitItem(UnitItem* item) { assignRetained(m_unitItem, item); }

void HelperItem::startAnimation() {
    if (m_unitItem) m_unitItem->startAnimation();
}

void HelperItem::initialize(int kind) {
    m_kind = kind;
    if (!m_unitItem) return;
    m_unitItem->initialize(kind);
    if (kind == kNearby) m_unitItem->initialize(0);
}

void HelperItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    show(m_grayoutFilter, false);
    show(m_alert, false);
    if (m_kind == kTutorial) {
        setText(m_name, RowValue::text(row, "name"));
        setText(m_teamLevel, RowValue::text(row, "level"));
        setText(m_comment, RowValue::text(row, "comment"));
        setText(m_soul, RowValue::text(row, "cost"));
        for (Node* n : {static_cast<Node*>(m_friendLabel), static_cast<Node*>(m_friendPt), static_cast<Node*>(m_pt),
                        static_cast<Node*>(m_plus), m_lockItem})
            show(n, false);
        if (m_unitItem) {
            m_unitItem->setPict(RowValue::intOf(row, "id"));
            m_unitItem->setPropertyFrame(RowValue::intOf(row, "race_id"));
            m_unitItem->setTypeIcon(RowValue::intOf(row, "type_id"), RowValue::intOf(row, "race_id"));
        }
        return;
    }
    std::string unitLevel;
    if (m_kind == kNearby) {
        for (Node* n : {static_cast<Node*>(m_friendLabel), static_cast<Node*>(m_friendPt), static_cast<Node*>(m_pt),
                        static_cast<Node*>(m_plus), m_lockItem})
            show(n, false);
        m_userId = RowValue::intOf(row, "friend_user_id");
        setText(m_name, RowValue::text(row, "user_name"));
        setText(m_teamLevel, RowValue::text(row, "user_level"));
        m_helperUnitLv = RowValue::intOf(row, "level");
        unitLevel = RowValue::text(row, "level");
        const char* alert = RowValue::intOf(row, "is_matched") != 0 ? "本日すでにチャージ済みです"
                            : RowValue::intOf(row, "is_limit") != 0 ? "チャージ回数の上限を超えています"
                                                                    : "";
        if (*alert) {
            show(m_grayoutFilter, true);
            show(m_alert, true);
            setText(m_alert, alert);
        }
    } else {
        m_userId = RowValue::intOf(row, "user_id");
        setText(m_name, RowValue::text(row, "user_name"));
        setText(m_friendPt, RowValue::text(row, "point"));
        setText(m_teamLevel, RowValue::text(row, "level"));
        m_helperUnitLv = RowValue::intOf(row, "leader_unit_level");
        unitLevel = RowValue::text(row, "leader_unit_level");
        if (RowValue::intOf(row, "is_friend") == 1) {
            if (RowValue::intOf(row, "favorite_flg") == 1) show(m_lockItem, true);
        } else {
            setText(m_friendLabel, "冒険者");
            green(m_friendLabel);
            green(m_friendPt);
            green(m_pt);
            green(m_plus);
        }
    }
    m_helperUnitId = RowValue::intOf(row, "unit_id");
    setText(m_soul, RowValue::text(row, "cost"));
    setText(m_comment, RowValue::text(row, "profile_comment"));
    if (m_unitItem) {
        Dictionary* copy = Dictionary::create();
        for (const auto& e : *row) copy->setObject(e.second, e.first);
        copy->setObject(String::create(unitLevel), "level");
        m_unitItem->initialize(6);
        m_unitItem->load(copy, &UnitItem::kLoaderInfo);
    }
}

bool HelperItem::onLongTapped(const Point& world) {
    Dictionary* row = getItemData();
    if (!m_unitItem || !row) return false;
    if (!m_unitItem->boundingBox().containsPoint(convertToNodeSpace(world))) return false;
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!detail || !host) return false;
    Array* abilities = Array::create();
    for (const char* key : {"ability_1", "ability_2", "ability_3"})
        abilities->addObject(String::create(RowValue::text(row, key)));
    detail->load(String::create(RowValue::text(row, "unit_id")), UnitDetail::kOthers, nullptr,
                 String::create(RowValue::text(row, "leader_unit_level")), abilities,
                 String::create(RowValue::text(row, "unit_nickname")), RowValue::intOf(row, "friendship"),
                 RowValue::intOf(row, "unit_skill_level"), RowValue::text(row, "accessory_id"));
    host->pushLayer(detail, true, false);
    return true;
}

}  // namespace N_UI
