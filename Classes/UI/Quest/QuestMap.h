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

    // Least form: the kind it was prepared for (-1 until then).
    void initialize(int kind) override { m_kind = kind; }
    int getKind() const { return m_kind; }
    // Least form: keeps the dictionary as the map's send dictionary.
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    engine::Dictionary* getSendDictionary() const override { return m_send; }
    ~QuestMap() override;

private:
    int m_kind = -1;
    engine::Dictionary* m_send = nullptr;
};

class QuestMapLoader : public LayerLoaderOf<QuestMapLoader, QuestMap> {};

}  // namespace N_UI
