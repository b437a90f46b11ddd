/*
 * Ties the selected and enabled flags of MenuItem to which image child is visible: the state
 * overrides and a changed image slot both lead to updateImagesVisibility, which decides again from
 * the current flags.
 */
#pragma once
// A menu item shown by one of three images: normal, selected and disabled.
#include "engine/widgets/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    // Null without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Object* target = nullptr, SEL_MenuHandler selector = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Object* target, SEL_MenuHandler selector);
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target, SEL_MenuHandler selector);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return m_disabled; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    // The slot is passed by reference so that one routine can swap any of the three image
    // pointers. The pointers rely on the child list to keep the images alive.
    void replace(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();
    Node* m_normal = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace engine
