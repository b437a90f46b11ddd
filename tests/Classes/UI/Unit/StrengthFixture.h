#pragma once
// The strengthening screens' stage: unit kinds with an evolution row, owned units, the stand-in
// server, and the pickers opened from the unit menu.
#include <string>

#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/Unit/BaseSelect.h"

namespace unittest {

class StrengthFixture : public UnitFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The picker of that flow, opened from the unit menu (button 2 reinforcement, 3 evolution).
    N_UI::BaseSelect* openPicker(int type);
    // The grid row showing that uid, or -1.
    int rowOf(long long uid);
    // An evolution of base kind into evo kind with up to five material kinds ("0" for none).
    void evolution(int base, int evo, const std::vector<int>& materials);
    void money(int gold);
    void favourite(int uid);
    // Steps until the top layer is a T and no transition runs.
    template <class T>
    T* waitTop() {
        waitFor([this] { return dynamic_cast<T*>(top()) && !host->getIsTransition(); });
        settleHost();
        return dynamic_cast<T*>(top());
    }

    N_UI::BaseScene* host = nullptr;
};

}  // namespace unittest
