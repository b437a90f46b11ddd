#include "UI/ResultDataLayer.h"

#include "engine/base/Dictionary.h"

namespace N_UI {

ResultDataLayer::~ResultDataLayer() { engine::safeRelease(m_result); }

void ResultDataLayer::initialize(int kind) { m_calls.push_back("initialize " + std::to_string(kind)); }

void ResultDataLayer::load(engine::Dictionary* result, const LoaderInfo2*) {
    m_calls.push_back("load");
    engine::assignRetained(m_result, result);
}

}  // namespace N_UI
