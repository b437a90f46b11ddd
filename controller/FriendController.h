#pragma once
// The server side of the friend feature: the friend list, the sent and received requests,
// the search by user id, sending, cancelling, approving and rejecting requests, removing a
// friend and the favourite mark. Replies are mirrored into the three friend models (shared
// singletons) and told apart by the current request kind, so one request at a time. Results
// are flat dictionaries of the reply's own keys. Friend-specific server codes have their own
// dialogs, whose buttons hand control back by the exact class of the requesting screen.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "services/ControllerBase.h"

class Friend;
class FriendApproval;
class FriendRequest;
class HttpManagerResponse;

class FriendController : public ControllerBase {
public:
    enum Kind {
        kFriendList = 0,
        kSearch = 1,
        kSendRequest = 2,
        kRequestList = 3,
        kApprovalList = 4,
        kCancel = 5,
        kReject = 6,
        kApprove = 7,
        kRemove = 8,
        kFavorite = 9,
    };
    static constexpr const char* kNotificationName = "fcFriendNotification";
    static constexpr const char* kTagPrefix = "fcFriendCompleteTag";

    FriendController();
    ~FriendController() override;

    // The start-up load's part: empties the three models and delivers an empty dictionary at once.
    bool load(engine::Object* target, engine::SEL_CallFuncO callback) override;
    void reset() override;
    using ControllerBase::setSelectedItem;
    using ControllerBase::getSelectedItem;
    // "request" to the sent requests, "approval" to the received ones, any other key to the friends.
    void setSelectedItem(engine::Object* item, std::string key) override;
    engine::Object* getSelectedItem(std::string key) override;
    void errorProc(HttpManagerResponse* answer) override;
    void sendErrDlgScene(int tag) override;

    bool getFriendList(engine::Object* target, engine::SEL_CallFuncO callback);
    bool searchUser(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool setFriendRequest(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool getFriendRequestList(engine::Object* target, engine::SEL_CallFuncO callback);
    bool getFriendApprovalList(engine::Object* target, engine::SEL_CallFuncO callback);
    bool cancelFriendRequest(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool cancelFriendRequestAll(engine::Object* target, engine::SEL_CallFuncO callback);
    bool rejectFriendApproval(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool rejectFriendApprovalAll(engine::Object* target, engine::SEL_CallFuncO callback);
    bool setFriendApproval(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool removeFriend(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool setFavoriteState(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);
    bool unFavoriteState(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId);

    void removeAll();
    // Posts an empty dictionary to the target at once (kind 0); true.
    bool clearFriendList(engine::Object* target, engine::SEL_CallFuncO callback);
    // Orders later reads of the friend rows by a qualified column of the friend-row read.
    void setSortKey(std::string column, bool descending);

    void onCompleted(engine::Object* answer);

    // The same unit dictionaries, completed in place from the unit master, in a new array.
    static engine::Array* makeListForDetail(engine::Array* units);
    // Pieces between one-character delimiters, empty pieces dropped.
    static std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
    // The ability ids a friend row's buffed values are computed with: its accessory ids, then
    // each of its three collection abilities that is not 0.
    static std::vector<std::string> buffAbilityIds(engine::Dictionary* row);
    // Adds "buffed_atk", "buffed_hp" and "buffed_atk_spd" to a friend row.
    static void addBuffedValues(engine::Dictionary* row);

    // Dialog buttons after the search codes and after the request and approval codes.
    void warnDlgCallback(int button);
    void warnDlgRequestCallback(int button);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
              engine::Dictionary* params);
    bool sendForUser(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
                     engine::String* userId, const char* extraKey = nullptr, const char* extraValue = nullptr);
    void parseFriendList(HttpManagerResponse* response);
    void parseUserSearch(HttpManagerResponse* response);
    void parseRequestFriend(HttpManagerResponse* response);
    void parseRequestList(HttpManagerResponse* response);
    void parseApprovalList(HttpManagerResponse* response);
    void parseRequestCancel(HttpManagerResponse* response);
    void parseApprovalReject(HttpManagerResponse* response);
    void parseFriendAdd(HttpManagerResponse* response);
    void parseFriendRemove(HttpManagerResponse* response);
    void parseFriendFavorite(HttpManagerResponse* response);
    void post(engine::Dictionary* result);

    Friend* m_friend;
    FriendRequest* m_friendRequest;
    FriendApproval* m_friendApproval;
};
