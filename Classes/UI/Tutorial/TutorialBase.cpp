#include "UI/Tutorial/TutorialBase.h"

#include "UI/NetworkModalDlg.h"
#include "engine/scene/Director.h"

namespace N_UI {

const char* const TutorialBase::kClassName[] = {"TutorialBase"};
const LoadFunc TutorialBase::kLoadFunc[] = {
    &loaderFunc<TutorialBaseLoader>,
};
const LoaderInfo TutorialBase::kLoaderInfo = {1, TutorialBase::kClassName, TutorialBase::kLoadFunc, false, false};

TutorialBase* TutorialBase::create() { return createNode<TutorialBase>(); }

void TutorialBase::checkErrorDlg() {
    if (getLoading()) endLoadingAnime();
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    NetworkModalDlg::show("使用できない文字が含まれています。", callfuncI_selector(TutorialBase::reopenNameEntry), this, "OK",
                          nullptr, false);
    director->setContentScaleFactor(previous);
}

// The name entry itself comes with the tutorial's screens; the opening is counted meanwhile.
void TutorialBase::reopenNameEntry(int /*tag*/) { ++m_nameEntryOpenings; }

}  // namespace N_UI
