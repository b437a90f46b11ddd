#pragma once
// The tutorial's team screen. Least form: the screen the tutorial unit menu pushes; its own issue completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutoTeamLayer : public DataLayer {
public:
    static TutoTeamLayer* create();

    void initialize(int mode) override { m_mode = mode; }
    int getMode() const { return m_mode; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    int m_mode = 0;
};

class TutoTeamLayerLoader : public LayerLoaderOf<TutoTeamLayerLoader, TutoTeamLayer> {};

}  // namespace N_UI
