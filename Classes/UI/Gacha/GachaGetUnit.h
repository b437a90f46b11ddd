#pragma once
// The reveal of newly gained units. Least form: keeps the reveal data ("unit_ids",
// "unit_rarities", "unit_uids"); a touch moves on to the first unit's detail page in its place.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class GachaGetUnit : public DataLayer {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static GachaGetUnit* create();
    ~GachaGetUnit() override;
    void onEnter() override;
    void setType(int type) override { m_type = type; }
    int getType() const { return m_type; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void goNext();
    engine::Dictionary* getData() const { return m_data; }

private:
    int m_type = 0;
    bool m_done = false;
    engine::Dictionary* m_data = nullptr;
};

class GachaGetUnitLoader : public LayerLoaderOf<GachaGetUnitLoader, GachaGetUnit> {};

}  // namespace N_UI
