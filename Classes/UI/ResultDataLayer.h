#pragma once
// Least base of the screens the host scene hands a battle result to: keeps the result and the
// order of the data calls, until their own subsystems fill the screens in.
#include <string>
#include <vector>

#include "UI/DataLayer.h"

namespace N_UI {

class ResultDataLayer : public DataLayer {
public:
    ~ResultDataLayer() override;
    void initialize(int kind) override;
    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataLayer::load;
    engine::Dictionary* getResult() const { return m_result; }
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    engine::Dictionary* m_result = nullptr;
    std::vector<std::string> m_calls;
};

}  // namespace N_UI
