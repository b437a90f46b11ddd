#pragma once
// The stand-in server's side of quests, the arena and the opening tutorial: it answers their
// functions from the reply files in tests/server/fixtures/ (one per function, "/" written "_"),
// checks the battle report of "quest/set_battledata" (refused with kRefusedCode when malformed)
// and answers it by its outcome (won, lost or given up), and echoes a tutorial save's step.
// With a reply set (a folder of reply files below the fixtures, one player's story) the set's
// file answers first, for any function it holds a file of.
#include <string>

#include "server/ScriptedAnswer.h"

namespace standin {

class QuestDesk {
public:
    static constexpr const char* kRefusedCode = "109999";

    // The folder of the reply files (ends in "/").
    static std::string fixtureDir();
    // The reply file's text ("" when there is none).
    static std::string fixture(const std::string& name);

    // The folder below fixtureDir() whose files answer first ("" for none; "name/" form).
    void useReplySet(const std::string& folder) { m_set = folder; }
    const std::string& replySet() const { return m_set; }

    // True when func is one of the desk's, or the reply set holds its file; then answer holds the
    // reply.
    bool answer(const std::string& func, const std::string& requestJson, ScriptedAnswer& answer) const;
    // An empty text when the request's battle report is well formed, else why not.
    static std::string checkReport(const std::string& requestJson);
    // The number of opponents in a matching answer's "data" array, -1 when it holds none.
    static int matchCount(const std::string& answerBody);
    // An empty text when the fight request's "index" names a row of a list of `count` opponents
    // (any index while no list was sent, count -1), else why not.
    static std::string checkFightIndex(const std::string& requestJson, int count);

private:
    std::string m_set;
};

}  // namespace standin
