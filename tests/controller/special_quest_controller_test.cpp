// The marks of the units a special quest admits.
#include <array>

#include "controller/SpecialQuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "support/ControllerWorld.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;

namespace {

class SpecialQuestTest : public testsupport::ControllerWorld {
protected:
    void stage(const std::string& id, const std::string& questType, const std::string& limitType,
               const std::string& limitValue) {
        put("u_quest_stage", {{{"stage_id", id}, {"stage_clear", "0"}}});
        put("m_quest_stage", {{{"stage_id", id}, {"quest_type", questType}, {"area_id", "1"}}});
        if (!limitType.empty())
            put("m_quest_stage_limit", {{{"stage_id", id}, {"limit_type", limitType}, {"limit_value", limitValue}}});
    }
    // Units given as (rarity, cost, race); returns the "usable" marks, "-" for none.
    std::string marks(const std::string& stageId, std::vector<std::array<const char*, 3>> units,
                      bool withStranger = false) {
        Array* list = Array::create();
        for (const auto& u : units) {
            Dictionary* d = Dictionary::create();
            d->setObject(engine::String::create(u[0]), "rarity");
            d->setObject(engine::String::create(u[1]), "cost");
            d->setObject(engine::String::create(u[2]), "race");
            list->addObject(d);
        }
        if (withStranger) list->addObject(engine::String::create("not a unit"));
        SpecialQuestController::checkLimitCondition(list, stageId);
        std::string out;
        for (engine::Object* o : *list)
            if (auto* d = dynamic_cast<Dictionary*>(o)) out += d->objectForKey("usable") ? testsupport::text(d, "usable") : "-";
        return out;
    }
};

TEST_F(SpecialQuestTest, EachLimitTypeMarksTheUnitsItAdmits) {
    const std::vector<std::array<const char*, 3>> units = {
        {"1", "10", "1"}, {"3", "11", "2"}, {"4", "5", "2"}, {"5", "12", "3"}, {"2", "", ""}};
    struct Case {
        const char* id;
        const char* questType;
        const char* limitType;
        const char* limitValue;
        const char* marks;
    };
    const Case cases[] = {
        {"11", "4", "1", "3", "11001"},  // rarity up to 3
        {"12", "4", "2", "10", "10101"},  // cost up to 10; a missing cost is 0
        {"13", "4", "3", "7", "00000"},   // nobody
        {"14", "4", "4", "2", "10011"},   // any race but 2
        {"15", "4", "5", "2", "01100"},   // race 2 only
        {"16", "4", "9", "2", "00000"},   // unknown kinds admit nobody
        {"17", "1", "1", "3", "-----"},   // not a special quest
        {"18", "4", "1", "0", "-----"},   // no bound: no marks at all
        {"19", "4", "", "", "-----"},     // no restriction row
        {"404", "4", "1", "3", "-----"},  // no such stage (no rows are made for it below)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (std::string(c.id) != "404") stage(c.id, c.questType, c.limitType, c.limitValue);
        EXPECT_EQ(c.marks, marks(c.id, units, true));
    }
    SpecialQuestController::checkLimitCondition(nullptr, "11");
    SpecialQuestController::checkLimitCondition(Array::create(), "11");
}

}  // namespace
