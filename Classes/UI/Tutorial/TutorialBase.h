#pragma once
// The opening tutorial's screen. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutorialBase : public DataLayer {
public:
    static TutorialBase* create();

    // A refused player name: the loading animation ends and a dialog says so; its button opens
    // the name entry again.
    virtual void checkErrorDlg();
    virtual void reopenNameEntry(int tag);
    int nameEntryOpenings() const { return m_nameEntryOpenings; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    int m_nameEntryOpenings = 0;
};

class TutorialBaseLoader : public LayerLoaderOf<TutorialBaseLoader, TutorialBase> {};

}  // namespace N_UI
