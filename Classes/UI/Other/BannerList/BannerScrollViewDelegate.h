#pragma once
// What the banner carousel hands to its owner: five of the banner actions. Each does nothing
// unless the owner replaces it.
#include <string>

namespace N_UI {

class BannerScrollViewDelegate {
public:
    virtual ~BannerScrollViewDelegate() = default;
    virtual void pressedBannerInfomation(std::string /*option*/) {}
    virtual void pressedBannerWebView(std::string /*option*/) {}
    virtual void pressedSpecialQuest() {}
    virtual void pressedLimitShop() {}
    virtual void pressedGacha() {}
};

}  // namespace N_UI
