#pragma once
// The tutorial's clear reward. Least form: the screen the tutorial host opens at checkpoint 5; its own issue completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutoClearRewardLayer : public DataLayer {
public:
    static TutoClearRewardLayer* create();

    void initialize(int mode) override { m_mode = mode; }
    int getMode() const { return m_mode; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    int m_mode = 0;
};

class TutoClearRewardLayerLoader : public LayerLoaderOf<TutoClearRewardLayerLoader, TutoClearRewardLayer> {};

}  // namespace N_UI
