/*
 * Fills the top of the level-up confirmation and supplies the building picture helper. The layout
 * loader first hands over the three nodes by name, then setDisp writes the two texts and adds the
 * picture for the facility's type and id. A node that was not bound is skipped, so an incomplete
 * layout shows less instead of crashing.
 */
#include "UI/Village/VillageLvUpDlgTopParts.h"

#include <cstdio>
#include <cstring>

#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

const char* const VillageLvUpDlgTopParts::kClassName[] = {"VillageLvUpDlgTopParts"};
const LoadFunc VillageLvUpDlgTopParts::kLoadFunc[] = {&loaderFunc<VillageLvUpDlgTopPartsLoader>};
// The leading count must match the length of both arrays, in which a name and its loader share an
// index.
const LoaderInfo2 VillageLvUpDlgTopParts::kLoaderInfo = {1, VillageLvUpDlgTopParts::kClassName,
                                                         VillageLvUpDlgTopParts::kLoadFunc};

// Type 3 with id 2 gives "18_thumb_build_3_2.png". Even two ints of 11 characters need 43 bytes
// with the terminator, so the buffer cannot cut the name short.
engine::Node* addBuildingPicture(engine::Node* holder, int type, int id) {
    if (!holder) return nullptr;
    char frame[64];
    snprintf(frame, sizeof frame, "18_thumb_build_%d_%d.png", type, id);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    if (!picture) return nullptr;
    picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The position is relative to the holder's own corner: a holder of 100 by 80 puts the
    // picture's middle at (50, 40).
    const engine::Size size = holder->getContentSize();
    picture->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
    holder->addChild(picture);
    return picture;
}

VillageLvUpDlgTopParts::~VillageLvUpDlgTopParts() {
    // The members hold references of their own, given back here.
    engine::safeRelease(m_titleLabel);
    engine::safeRelease(m_iconImage);
    engine::safeRelease(m_comment);
}

VillageLvUpDlgTopParts* VillageLvUpDlgTopParts::create() { return createNode<VillageLvUpDlgTopParts>(); }

bool VillageLvUpDlgTopParts::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // A false result tells the loader that the name was not taken, so names meant for another
    // target are left alone.
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "titleLabel") == 0)
        return LayoutMemberBinding::bind(m_titleLabel, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "iconImage") == 0)
        return LayoutMemberBinding::bind(m_iconImage, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "comment") == 0)
        return LayoutMemberBinding::bind(m_comment, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void VillageLvUpDlgTopParts::setDisp(const std::string& title, const std::string& comment, int type, int id) {
    if (m_titleLabel) m_titleLabel->setString(title.c_str());
    addBuildingPicture(m_iconImage, type, id);
    if (m_comment) m_comment->setString(comment.c_str());
}

}  // namespace N_UI
