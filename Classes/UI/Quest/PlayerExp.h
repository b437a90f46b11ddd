#pragma once
// The player-experience screen after a quest battle. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

#include <string>
#include <vector>

namespace N_UI {

class PlayerExp : public DataLayer {
public:
    static PlayerExp* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    ~PlayerExp() override;
    // Least form: keeps the battle result it is handed and what it was asked, in order.
    void initialize(int kind) override;
    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    engine::Dictionary* getResult() const { return m_result; }
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    engine::Dictionary* m_result = nullptr;
    std::vector<std::string> m_calls;
};

class PlayerExpLoader : public LayerLoaderOf<PlayerExpLoader, PlayerExp> {};

}  // namespace N_UI
