/*
 * Creates the home screen's page and tracks the first visit in one flag shared by all pages:
 * setVisited lowers it and reset raises it again.
 */
#include "UI/MyPage.h"

namespace N_UI {

namespace {
// Kept outside the page so that it outlasts any single one.
bool s_firstVisit = true;
engine::Object* makeMyPage() { return MyPage::create(); }
}  // namespace

const char* const MyPage::kClassName[] = {"MyPage"};
const LoadFunc MyPage::kLoadFunc[] = {makeMyPage};
const LoaderInfo MyPage::kLoaderInfo = {1, MyPage::kClassName, MyPage::kLoadFunc, true, true};

MyPage* MyPage::create() {
    auto* page = new MyPage();
    page->init();
    page->autorelease();
    return page;
}

void MyPage::reset() { s_firstVisit = true; }

bool MyPage::isFirstVisit() { return s_firstVisit; }

void MyPage::setVisited() { s_firstVisit = false; }

}  // namespace N_UI
