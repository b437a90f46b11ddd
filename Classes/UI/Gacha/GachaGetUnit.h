#pragma once
// The lottery's unit-get presentation. Least form: it keeps what it was given, and a touch closes
// it back to the screen below; its own subsystem completes it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class GachaGetUnit : public AnimDataLayer {
public:
    static GachaGetUnit* create();
    ~GachaGetUnit() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void setType(int type) override { m_type = type; }
    int getType() const { return m_type; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    engine::Dictionary* getData() const { return m_data; }
    void onEnter() override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Dictionary* m_data = nullptr;
    int m_type = 0;
    bool m_closed = false;
};

class GachaGetUnitLoader : public LayerLoaderOf<GachaGetUnitLoader, GachaGetUnit> {};

}  // namespace N_UI
