#pragma once
// The home screen. Least form: the screen the host scene opens first and the visit flag the
// start-up reset clears; the home subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class MyPage : public DataLayer {
public:
    static MyPage* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // The next visit of the home screen starts like the first one.
    static void reset();
    static bool isFirstVisit();
    static void setVisited();
};

class MyPageLoader : public LayerLoaderOf<MyPageLoader, MyPage> {};

}  // namespace N_UI
