#pragma once
// The two kinds of touch receivers. A targeted delegate is asked about each touch on its own and
// claims it by answering true to ccTouchBegan; a standard delegate gets the remaining touches as sets.
namespace engine {

class Event;
class Set;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool ccTouchBegan(Touch*, Event*) { return false; }
    virtual void ccTouchMoved(Touch*, Event*) {}
    virtual void ccTouchEnded(Touch*, Event*) {}
    virtual void ccTouchCancelled(Touch*, Event*) {}
    virtual void ccTouchesBegan(Set*, Event*) {}
    virtual void ccTouchesMoved(Set*, Event*) {}
    virtual void ccTouchesEnded(Set*, Event*) {}
    virtual void ccTouchesCancelled(Set*, Event*) {}
};

}  // namespace engine
