#pragma once
// The accessory list. Least form: the screen the unit menu opens; its own issue completes it.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class AccessoryLayer : public DataLayer {
public:
    static AccessoryLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // Least form: the unit the list opens for, and where it was opened from.
    void setSelectedUnit(const std::string& unitId, const std::string& unitUid) {
        m_unitId = unitId;
        m_unitUid = unitUid;
    }
    void setFromType(int type) { m_fromType = type; }
    // 1 opens the sale view.
    void setShowType(int type) { m_showType = type; }
    int getShowType() const { return m_showType; }
    const std::string& getSelectedUnitId() const { return m_unitId; }
    const std::string& getSelectedUnitUid() const { return m_unitUid; }
    int getFromType() const { return m_fromType; }

private:
    std::string m_unitId, m_unitUid;
    int m_fromType = -1;
    int m_showType = 0;
};

class AccessoryLayerLoader : public LayerLoaderOf<AccessoryLayerLoader, AccessoryLayer> {};

}  // namespace N_UI
