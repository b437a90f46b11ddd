#pragma once
// The base-unit picker. Least form: the screen the unit menu opens; its own issue completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class BaseSelect : public DataLayer {
public:
    static BaseSelect* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // Least form: the picker's kind (1 evolution, 2 reinforcement, 3 accessory; 0 until set).
    void setType(int type) override { m_type = type; }
    int getType() const { return m_type; }

private:
    int m_type = 0;
};

class BaseSelectLoader : public LayerLoaderOf<BaseSelectLoader, BaseSelect> {};

}  // namespace N_UI
