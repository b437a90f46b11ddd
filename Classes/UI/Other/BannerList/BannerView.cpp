/*
 * Fills three sprites, bound by the names pict0 to pict2, with the pictures of one banner and its
 * two neighbours. initialize() has to hand over the list before setPict() has any effect, and each
 * later setPict() redraws all three pages from that list.
 */
#include "UI/Other/BannerList/BannerView.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"

namespace N_UI {

BannerView* BannerView::create() { return createNode<BannerView>(); }

BannerView::~BannerView() {
    for (engine::Sprite*& s : m_pict) engine::safeRelease(s);
    engine::safeRelease(m_banners);
}

bool BannerView::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    static const char* const kNames[] = {"pict0", "pict1", "pict2"};
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, kNames[i]) == 0)
            return engine::LayoutMemberBinding::bind(m_pict[i], node, kSourcePath, __func__, __LINE__), true;
    return false;
}

void BannerView::initialize(engine::Array* banners) { engine::assignRetained(m_banners, banners); }

void BannerView::setPict(int index) {
    const int n = m_banners ? static_cast<int>(m_banners->count()) : 0;
    if (n == 0 || index < 0 || index >= n) return;
    // The neighbours wrap round the ends: with five rows, index 0 gives 4, 0, 1 and index 4 gives
    // 3, 4, 0. With a single row all three pages show row 0.
    const int rows[3] = {index == 0 ? n - 1 : index - 1, index, index == n - 1 ? 0 : index + 1};
    for (int page = 0; page < 3; ++page) {
        auto* row = dynamic_cast<engine::Dictionary*>(m_banners->objectAtIndex(static_cast<unsigned int>(rows[page])));
        m_shown[page] = rows[page];
        if (!row || !m_pict[page]) continue;
        char file[64];
        std::snprintf(file, sizeof file, "banner_information_%d.png", RowValue::intOf(row, "banner_id"));
        // When no texture comes back, the sprite keeps the picture it had.
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
            m_pict[page]->setTexture(texture);
    }
}

}  // namespace N_UI
