#pragma once
// The partial tutorials' controller; its requests come with the tutorials. Holds the partial-tutorial
// model.
#include <string>

#include "services/ControllerBase.h"

class PartsTutorialController : public ControllerBase {
public:
    static constexpr const char* kNotification = "PartsTutorialNotification";
    static constexpr const char* kTagPrefix = "PartsTutorialComplete";

    PartsTutorialController();
    ~PartsTutorialController() override;

    // The start-up load: info.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "partstutorial" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool info(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);

    // The stored row of that tutorial holds exactly this checkpoint.
    bool checkTutorial(std::string parts_tutorial_id, int checkpoint);
    // 0 without a row.
    int getCheckPoint(std::string parts_tutorial_id);
    void setTargetPartsTutorialId(std::string id) { m_targetId = std::move(id); }
    void setTargetCheckPoint(std::string checkpoint) { m_targetCheckPoint = std::move(checkpoint); }
    // "partstutorial/update" with the two targets; the reply's row is stored. Result tag "1".
    bool update(engine::Object* target, engine::SEL_CallFuncO selector);
    void onUpdateCompleted(engine::Object* answer);

private:
    std::string m_targetId;
    std::string m_targetCheckPoint;
};
