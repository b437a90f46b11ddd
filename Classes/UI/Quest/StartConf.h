#pragma once
// The departure screen. Least form: the screen the helper choice pushes, keeping the helper row
// it is handed; its own issue completes it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace engine {
class Dictionary;
}

namespace N_UI {

class StartConf : public AnimDataLayer {
public:
    static constexpr int kNodeTag = 5;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static StartConf* create();
    ~StartConf() override;
    bool init() override;
    // Keeps the helper row (null when departing without a helper).
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    engine::Dictionary* getHelperRow() const { return m_helperRow; }

private:
    engine::Dictionary* m_helperRow = nullptr;
};

class StartConfLoader : public LayerLoaderOf<StartConfLoader, StartConf> {};

}  // namespace N_UI
