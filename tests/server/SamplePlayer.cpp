#include "server/SamplePlayer.h"

#include "server/ScriptedAnswer.h"
#include "server/ShopLedger.h"
#include "server/StandinServer.h"

namespace standin {

std::string SamplePlayer::userBase(long long arenaStamp) {
    // The total is derived from the paid and free counts so that the three figures agree; 30 paid
    // and 20 free would read "50".
    const std::string stones = std::to_string(kPaidStones + kFreeStones);
    return R"({"user_id":"1000001","name":"ヴォスク","comment":"よろしくお願いします","level":"3","exp":"1060",)"
           R"("money":"8800","village_point":"310","magic_stone_num":")" + stones +
           R"(","pay_magic_stone_num":")" + std::to_string(kPaidStones) + R"(","free_magic_stone_num":")" +
           std::to_string(kFreeStones) +
           R"(","stamina":"24","max_stamina":"24","stamina_plus_time":"5","stamina_all_recovery_time":"1767000000",)"
           R"("friend_point":"240","unit_num":"100","invite_code":"VSK4821","invited":"0",)"
           R"("colosseum_point":"450","colosseum_win":"12","colosseum_lose":"5","colosseum_stamina":")" +
           kArenaStamina + R"(","colosseum_stamina_updated_at":")" + std::to_string(arenaStamp) +
           R"(","leader_unit_uid":"1","leader_unit_id":"1","leader_unit_level":"1"})";
}

void SamplePlayer::serve(StandinServer& server, long long arenaStamp,
                         const std::vector<std::pair<std::string, std::string>>& answers) {
    server.setStandingAnswer("mypage/get_header", ScriptedAnswer::ok(userBase(arenaStamp)));
    server.shop().setStones(kPaidStones, kFreeStones);
    // data is pasted in as it stands, so it must already be valid JSON: [] gives
    // {"result":"OK","data":[]}.
    for (const auto& [func, data] : answers)
        server.setStandingAnswer(func, ScriptedAnswer::raw("{\"result\":\"OK\",\"data\":" + data + "}"));
}

}  // namespace standin
