#pragma once
// The base of every screen the host scene holds: data hooks between screens, the 0.2 s slide
// transitions the host scene starts, the back key routed to the dialog on top or the screen's
// back button, and the count of the sprite sheets its layout loaded (released with the screen).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/DataObject.h"
#include "UI/NetworkLayer.h"

class ControllerBase;

namespace engine {
class Dictionary;
}

namespace N_UI {

class DataLayer : public NetworkLayer, public DataObject {
public:
    DataLayer() = default;
    ~DataLayer() override;

    virtual ControllerBase* getController() const { return nullptr; }
    // The record the user picked here.
    virtual engine::Dictionary* getSelectedDictionary() const { return nullptr; }
    // What this screen hands to the screen it opens.
    virtual engine::Dictionary* getSendDictionary() const { return nullptr; }
    virtual void setType(int /*type*/) {}
    virtual void setData(std::map<std::string, std::string> /*data*/) {}
    virtual void resetCache() {}
    // Slides: in from the right edge, out to it, over the host scene's transition time.
    virtual void enterTransStarted();
    virtual void exitTransStarted();
    virtual void enterTransFinished();
    virtual void exitTransFinished();
    // The screen's back button.
    virtual void prevPressed(engine::Object* /*sender*/, unsigned int /*event*/) {}
    // The back key while no dialog is up.
    virtual void keyBackClickedView() { prevPressed(nullptr, 0); }
    // The back key while this layer is the dialog on top.
    virtual void keyBackClickedDlg() { pressed(0); }
    // A button of this layer used as a dialog; 0 is cancel.
    virtual void pressed(int /*tag*/) {}

    // Ignored while loading or during a transition; a dialog on top takes it first.
    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;

    // Counts each sheet (sorted order) in the texture-atlas manager until the layer goes.
    void setLoadedAtlas(const std::set<std::string>& sheets);
    const std::vector<std::string>& getLoadedAtlas() const { return m_loadedSheets; }
    // The back key is off while shielded.
    void shield(bool on);
    // Ignored once the layer has left the stage: the screen that shows now keeps its factor.
    void setScaleFactor(float factor) const;
    void pushLayer(DataLayer* layer, bool header, bool footer);
    void popLayer(bool header, bool footer);
    void replaceLayer(DataLayer* layer, bool header, bool footer);
    void replaceAllLayers(DataLayer* layer, bool header, bool footer);
    void setBgPict(EBG kind, int number);
    void setShowTrans(bool show) { m_showTrans = show; }
    bool isShowTrans() const { return m_showTrans; }
    bool isInTrans() const { return m_inTrans; }

    // The layout the least loader built the screen from, and its bar flags.
    const std::string& getLayoutFile() const { return m_layoutFile; }
    void setLayoutFile(const std::string& file) { m_layoutFile = file; }
    bool hasHeader() const { return m_header; }
    bool hasFooter() const { return m_footer; }
    void setBars(bool header, bool footer) {
        m_header = header;
        m_footer = footer;
    }

protected:
    bool m_inTrans = false;

private:
    bool m_showTrans = true;
    std::vector<std::string> m_loadedSheets;
    std::string m_layoutFile;
    bool m_header = false;
    bool m_footer = false;
    bool m_leftStage = false;
};

}  // namespace N_UI
