#pragma once
// The home screen.
#include "UI/DataLayer.h"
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

private:
    MyPage() = default;
};

}  // namespace N_UI
