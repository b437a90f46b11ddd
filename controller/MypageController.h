#pragma once
// The home screen's controller: the header's user base ("mypage/get_header"), the daily login
// post ("login", whose answer carries the login bonus) and the badge counts with the mission
// states ("badges"), and the banner list from the local master table. Replies are told apart by
// the current request kind, so one request at a time.
#include "services/ControllerBase.h"

class Banner;
class HttpManagerResponse;
class User;

namespace engine {
class Array;
}

class MypageController : public ControllerBase {
public:
    enum Kind { kHeader = 0, kLogin = 1, kBadges = 2 };
    static constexpr const char* kNotificationPrefix = "mcMypageNotification";
    static constexpr const char* kTagPrefix = "mcMypageCompleteTag";
    // Unix seconds of the last login post the server answered with OK.
    static constexpr const char* kLastPostLoginTimeKey = "lastPostLoginTime";

    MypageController();
    ~MypageController() override;

    // Empties the user model, then asks for the header.
    bool load(engine::Object* target, engine::SEL_CallFuncO callback) override;
    void reset() override;
    using ControllerBase::setSelectedItem;
    using ControllerBase::getSelectedItem;
    void setSelectedItem(engine::Object* item) override;
    engine::Object* getSelectedItem() override;
    // The completion of every request (an HttpManagerResponse).
    virtual void onCompleted(engine::Object* answer);

    // {"request": "user-base", "data-type": "dictionary", "data": the user base}.
    bool getHeaderParam(engine::Object* target, engine::SEL_CallFuncO callback);
    // The reply's named data with "request" "login"; sent to the multi-request address.
    bool login(engine::Object* target, engine::SEL_CallFuncO callback);
    // The reply's named data with "request" "badge"; sent to the multi-request address.
    bool getBadges(engine::Object* target, engine::SEL_CallFuncO callback);
    // The banners to show now (at most seven); no request.
    engine::Array* getBannerInfo();

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
              engine::Dictionary* params, bool multi);
    void parsHeaderParam(HttpManagerResponse* response);
    void parseLogin(HttpManagerResponse* response);
    void parseBadge(HttpManagerResponse* response);

    User* m_user;
    Banner* m_banner;
};
