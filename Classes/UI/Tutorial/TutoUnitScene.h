#pragma once
// The tutorial's unit screen. Least form: the screen the lottery's reveal opens with its step; its
// own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutoUnitScene : public DataLayer {
public:
    static TutoUnitScene* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void initialize(int step) override { m_step = step; }
    int getStep() const { return m_step; }

private:
    int m_step = 0;
};

class TutoUnitSceneLoader : public LayerLoaderOf<TutoUnitSceneLoader, TutoUnitScene> {};

}  // namespace N_UI
