#pragma once
// The one sample player the stand-in server holds for the pictures of the screens: the header's
// user base (its stones split into paid and free ones as the shop's ledger holds them, its arena
// stamina and stamp), and the answers of the functions the start's loads and the screens ask
// (given by the caller: the units, teams, village, quests and the like), so that the app learns
// all of it through its own requests.
#include <string>
#include <utility>
#include <vector>

namespace standin {

class StandinServer;

class SamplePlayer {
public:
    static constexpr int kPaidStones = 10;
    static constexpr int kFreeStones = 15;
    // The arena stamina stored at its stamp.
    static constexpr const char* kArenaStamina = "0";

    // The header's "data": the user base. arenaStamp is the epoch second of the arena stamina's stamp.
    static std::string userBase(long long arenaStamp);
    // The header, the shop's ledger and each function's standing answer ({"result":"OK","data": data}).
    static void serve(StandinServer& server, long long arenaStamp,
                      const std::vector<std::pair<std::string, std::string>>& answers);
};

}  // namespace standin
