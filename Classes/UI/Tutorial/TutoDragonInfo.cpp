/*
 * Binds the sprite named unitPict from the layout, then turns a unit id into a texture file name
 * and puts that texture on the sprite. The layout has to be bound before initialize runs;
 * otherwise the id is stored but no picture is set.
 */
#include "UI/Tutorial/TutoDragonInfo.h"

#include <cstdio>
#include <cstring>

#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"

namespace N_UI {

const char* const TutoDragonInfo::kClassName[] = {"TutoDragonInfo"};
const LoadFunc TutoDragonInfo::kLoadFunc[] = {&loaderFunc<TutoDragonInfoLoader>};
const LoaderInfo3 TutoDragonInfo::kLoaderInfo = {1, TutoDragonInfo::kClassName, TutoDragonInfo::kLoadFunc, nullptr,
                                                 false, false, false};

TutoDragonInfo* TutoDragonInfo::create() { return createNode<TutoDragonInfo>(); }

TutoDragonInfo::~TutoDragonInfo() { engine::safeRelease(m_unitPict); }

bool TutoDragonInfo::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::strcmp(name, "unitPict") == 0)
        return engine::LayoutMemberBinding::bind(m_unitPict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void TutoDragonInfo::initialize(int unitId) {
    m_unitId = unitId;
    char name[40];
    // The id is padded to four digits: unit 37 gives tuto_dragon_0037.png. Even the longest int
    // fits into the 40 bytes.
    std::snprintf(name, sizeof name, "tuto_dragon_%04d.png", unitId);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture || !m_unitPict) return;
    m_unitPict->setTexture(texture);
    // The rectangle follows the new texture's own size, so the picture is shown whole whatever
    // size the layout's sprite had.
    m_unitPict->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
}

}  // namespace N_UI
