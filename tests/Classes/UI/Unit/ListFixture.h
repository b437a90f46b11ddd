#pragma once
// The stage of the unit-list and accessory tests: the unit fixture with the stand-in server, the
// accessory masters, owned accessories, the started effect cues and the dialog on top.
#include <string>
#include <vector>

#include "Classes/UI/Unit/UnitFixture.h"

namespace engine {
class Dictionary;
}
namespace N_UI {
class NetworkModalDlg;
}

namespace unittest {

class ListFixture : public UnitFixture {
protected:
    void SetUp() override;

    // Steps until the top layer is a T and no transition runs.
    template <class T>
    T* waitTop() {
        waitFor([this] { return dynamic_cast<T*>(top()) && !host->getIsTransition(); });
        settleHost();
        return dynamic_cast<T*>(top());
    }
    // Steps until the newest dialog of the host scene is a T.
    template <class T>
    T* waitDialog() {
        waitFor([this] { return host && dynamic_cast<T*>(host->getTopModalDlg()); });
        return host ? dynamic_cast<T*>(host->getTopModalDlg()) : nullptr;
    }
    // The newest network dialog over the running scene, waited for; null when none came.
    N_UI::NetworkModalDlg* networkDialog();
    // The unit box columns the lists sort by, copied from the unit kinds.
    void syncBoxColumns();
    // An accessory kind (price by rarity) and an owned one, worn by unitUid when not empty.
    void accessoryKind(int id, const std::string& name, int rarity, int price = 0);
    void accessory(const std::string& uid, int id, const std::string& unitUid = "", const std::string& unitId = "");
    // Effect cues (n + 1000) started since the last call.
    std::vector<int> effects();
    // A text of a row.
    static std::string text(engine::Dictionary* d, const char* key);

    N_UI::BaseScene* host = nullptr;

private:
    size_t m_seenCues = 0;
};

}  // namespace unittest
