#include "UI/Tutorial/TutorialBase.h"


namespace N_UI {

const char* const TutorialBase::kClassName[] = {"TutorialBase"};
const LoadFunc TutorialBase::kLoadFunc[] = {
    &loaderFunc<TutorialBaseLoader>,
};
const LoaderInfo TutorialBase::kLoaderInfo = {1, TutorialBase::kClassName, TutorialBase::kLoadFunc, false, false};

TutorialBase* TutorialBase::create() { return createNode<TutorialBase>(); }

}  // namespace N_UI
