#pragma once
// The screen tutorials' checkpoints: loads the list from the server, saves one tutorial's new
// checkpoint, and answers the screens from the PartsTutorial model. Deliveries ({"data",
// "data-type", "result", "tag"}) are autoreleased. Main thread only.
#include <string>

#include "services/ControllerBase.h"

class PartsTutorial;

class PartsTutorialController : public ControllerBase {
public:
    enum Kind { kInfo = 0, kUpdate = 1 };

    PartsTutorialController();
    ~PartsTutorialController() override;

    virtual std::string getTargetPartsTutorialId() const { return m_targetPartsTutorialId; }
    virtual void setTargetPartsTutorialId(std::string id) { m_targetPartsTutorialId = std::move(id); }
    virtual std::string getTargetCheckPoint() const { return m_targetCheckPoint; }
    virtual void setTargetCheckPoint(std::string checkpoint) { m_targetCheckPoint = std::move(checkpoint); }

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // "partstutorial": the whole list.
    bool info(engine::Object* target, engine::SEL_CallFuncO selector);
    using engine::Object::update;
    // "partstutorial/update" with the two targets.
    bool update(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);

    // True when the stored row of that tutorial has exactly that checkpoint.
    bool checkTutorial(const std::string& id, int checkpoint);
    // The stored checkpoint, 0 without a row.
    int getCheckPoint(const std::string& id);
    int getCheckPointKeyInt(int id);

private:
    bool send(int kind, engine::Object* target, engine::SEL_CallFuncO selector, const char* func,
              engine::Dictionary* params);

    std::string m_targetPartsTutorialId;
    std::string m_targetCheckPoint;
    PartsTutorial* m_partsTutorial;
};
