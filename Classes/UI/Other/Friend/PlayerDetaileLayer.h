#pragma once
// The player's own card (kind 2 of the person card): the name (8 characters at most) and the
// profile comment (16 at most) can be changed through the player controller; the card is
// refilled from the stored profile afterwards.
#include <string>

#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Other/PersonDetailLayer.h"

class PlayerController;

namespace N_UI {

class PlayerDetaileLayer : public PersonDetailLayer {
public:
    static constexpr int kNodeTag = 34;
    static constexpr int kNameLimit = 8;
    static constexpr int kCommentLimit = 16;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static PlayerDetaileLayer* create();
    PlayerDetaileLayer();
    ~PlayerDetaileLayer() override;
    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    ControllerBase* getController() const override;

    void reloadProfile();
    void btnName(engine::Object* sender, unsigned int event);
    void btnComment(engine::Object* sender, unsigned int event);
    void showEditDlg(const char* prompt, void (PlayerDetaileLayer::*callback)(int, const std::string&), int maxLength,
                     const char* defaultText);
    void editNameCallback(int button, const std::string& text);
    void editCommentCallback(int button, const std::string& text);
    void updateProfile(const char* name, const char* comment);

    bool isLoaded() const { return m_loaded; }

private:
    void edited(int button, std::string text, const char* key, const char* refusal, int limit, bool isName);

    PlayerController* m_controller = nullptr;
    bool m_loaded = false;
};

class PlayerDetaileLayerLoader : public LayerLoaderOf<PlayerDetaileLayerLoader, PlayerDetaileLayer> {};

}  // namespace N_UI
