#pragma once
// The stand-in server's record of one player's opening tutorial, once a test opens it: it answers
// "tutorial/continue" with the progress it holds and learns from each "tutorial/save" (the
// checkpoint sent, the name at the first save), answering with the drawn unit's "unit_id" at
// checkpoint 6 and "finish" when the save says "finished". Closed, the quest desk answers.
#include <mutex>
#include <string>
#include <vector>

#include "server/ScriptedAnswer.h"

namespace standin {

class TutorialDesk {
public:
    // A player at the checkpoint (0: new), drawing drawnUnit at the rare draw.
    void open(int checkpoint, const std::string& drawnUnit, const std::string& username = "");
    bool isOpen() const;
    int checkpoint() const;
    bool finished() const;
    std::string username() const;

    // True when the desk is open and func is one of its; then out holds the reply.
    bool answer(const std::string& func, const std::string& requestJson, ScriptedAnswer& out);

    // A request's "params" as "key=value" pairs in the order sent ("" when it has none).
    static std::string paramsText(const std::string& requestJson);

private:
    mutable std::mutex m_mutex;
    bool m_open = false;
    int m_checkpoint = 0;
    bool m_finished = false;
    std::string m_unit;
    std::string m_username;
};

}  // namespace standin
