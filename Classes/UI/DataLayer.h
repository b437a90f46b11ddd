#pragma once
// A screen layer held by the host scene. Least form: the data hooks, the transition hooks the host
// scene drives and the sheets its layout loaded; the screen-layers work completes the class
// (slide movements, back-key routing, sheet counting).
#include <set>
#include <string>

#include "UI/NetworkLayer.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class ControllerBase;

namespace N_UI {

struct LoaderInfo2;

class DataLayer : public NetworkLayer {
public:
    DataLayer() = default;
    ~DataLayer() override = default;

    // Data-object hooks: nothing by default.
    virtual void initialize(int) {}
    virtual void load(engine::Dictionary*, const LoaderInfo2*) {}

    virtual ControllerBase* getController() const { return nullptr; }
    virtual engine::Dictionary* getSelectedDictionary() const { return nullptr; }
    virtual engine::Dictionary* getSendDictionary() const { return nullptr; }

    // The host scene's transition hooks. Least form: each finishes at once.
    virtual void enterTransStarted();
    virtual void exitTransStarted();
    virtual void enterTransFinished();
    virtual void exitTransFinished();
    void setShowTrans(bool on) { m_showTrans = on; }
    bool isShowTrans() const { return m_showTrans; }

    // The layout a start-up screen names for itself.
    const std::string& getLayoutFile() const { return m_layoutFile; }
    void setLayoutFile(const std::string& file) { m_layoutFile = file; }

    // The sprite sheets its layout loaded.
    void setLoadedAtlas(const std::set<std::string>& sheets) { m_loadedAtlas = sheets; }
    const std::set<std::string>& getLoadedAtlas() const { return m_loadedAtlas; }

private:
    std::set<std::string> m_loadedAtlas;
    std::string m_layoutFile;
    bool m_showTrans = true;
};

}  // namespace N_UI
