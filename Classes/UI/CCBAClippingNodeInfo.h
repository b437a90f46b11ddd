#pragma once
// One mask of a timeline layer and the nodes it clips, gathered before the clipping node is built.
#include "engine/base/Array.h"
#include "engine/scene/Node.h"

class CCBAClippingNodeInfo : public engine::Object {
public:
    static CCBAClippingNodeInfo* create() {
        auto* info = new CCBAClippingNodeInfo();
        info->autorelease();
        return info;
    }
    ~CCBAClippingNodeInfo() override {
        engine::safeRelease(m_mask);
        engine::safeRelease(m_contents);
    }
    engine::Node* getMask() const { return m_mask; }
    // Retained; the old mask is let go.
    void setMask(engine::Node* mask) {
        if (mask) mask->retain();
        engine::safeRelease(m_mask);
        m_mask = mask;
    }
    engine::Array* getContents() const { return m_contents; }

private:
    CCBAClippingNodeInfo() : m_contents(engine::Array::create()) { m_contents->retain(); }
    engine::Node* m_mask = nullptr;
    engine::Array* m_contents;
};
