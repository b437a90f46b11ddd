#pragma once
// The timeline manager of one layout document (and of each sub-layout in it): plays the
// document's sequences on the nodes built from it, stepped by update(dt).
//
// Running a sequence sets every animated property to its first keyframe (or tweens there),
// resets properties that only other sequences animate to their base values, then plays the
// keyframes with their easings, calls the callback points and sounds in time order and, at the
// end, starts the chained sequence, tells the delegate and makes the completion callback.
// A name or id that is not in the document runs nothing and changes nothing: no completion
// ever comes for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutKeyframe.h"
#include "engine/layout/LayoutNode.h"
#include "engine/layout/LayoutSequence.h"

namespace engine {

class LayoutAnimationBinding;
class LayoutAnimationManagerDelegate;

class LayoutAnimationManager : public Object {
public:
    LayoutAnimationManager() = default;
    ~LayoutAnimationManager() override;
    static LayoutAnimationManager* create();

    // ---- set up by the layout reader --------------------------------------------------------
    // Not owned; must outlive the manager.
    void setBinding(LayoutAnimationBinding* binding) { m_binding = binding; }
    // The same, but the manager keeps the binding and deletes it with itself.
    void adoptBinding(std::unique_ptr<LayoutAnimationBinding> binding);
    LayoutAnimationBinding* getBinding() const { return m_binding; }
    void setResolutionScale(float scale) { m_resolutionScale = scale; }
    void setSequences(const std::vector<LayoutSequence>& sequences, int autoPlaySequenceId);
    // The document's root; not retained (the root keeps its manager).
    void setRootNode(Object* root) { m_root = root; }
    Object* getRootNode() const { return m_root; }
    // A built node with its timelines and the base values of the properties they animate.
    // Retained, except the root.
    void addNode(Object* node, const LayoutNode& layoutNode);

    // ---- the document's timelines -----------------------------------------------------------
    // In file order.
    const std::vector<LayoutSequence>& getSequences() const { return m_sequences; }
    // -1 when no sequence has that name.
    int getSequenceId(const char* name) const;
    const LayoutSequence* getSequence(int id) const;
    // -1 when none plays by itself.
    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    // Null while none runs.
    const char* getRunningSequenceName() const;
    // Empty before any sequence completed.
    const std::string& getLastCompletedSequenceName() const { return m_lastCompleted; }

    // ---- playing ----------------------------------------------------------------------------
    void runAnimationsForSequenceNamed(const char* name) { runAnimationsForSequenceNamedTweenDuration(name, 0); }
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // Advances the running sequence by dt seconds.
    void update(float dt) override;

    // Retained when it is an engine object; null clears it.
    void setDelegate(LayoutAnimationManagerDelegate* delegate);
    LayoutAnimationManagerDelegate* getDelegate() const { return m_delegate; }
    // Called after the delegate at every completion; a null target clears it. The target is retained.
    void setAnimationCompletedCallback(Object* target, SEL_CallFunc callback);

private:
    struct Key {
        float time;
        int easing;
        float option;
        LayoutValue value;
    };
    struct Track {
        Object* node;
        std::string name;
        LayoutProperty::Type type;
        std::vector<Key> keys;
        LayoutValue last;
        bool hasLast = false;
        bool done = false;
    };
    struct Event {
        float time;
        bool sound;
        size_t index;
    };
    struct Entry {
        Object* node;
        std::vector<LayoutNodeSequence> sequences;
        // The regular property behind each animated one (file units).
        std::vector<LayoutProperty> bases;
    };

    LayoutValue toNodeUnits(const Entry& entry, const std::string& name, LayoutProperty::Type type,
                            const LayoutValue& fileValue) const;
    void addTrack(const Entry& entry, const std::string& name, LayoutProperty::Type type,
                  const std::vector<LayoutKeyframe>* keyframes, const LayoutProperty* base, float tween);
    void apply(Track& track, float t);
    void complete();
    void stop();

    LayoutAnimationBinding* m_binding = nullptr;
    std::unique_ptr<LayoutAnimationBinding> m_ownedBinding;
    float m_resolutionScale = 1;
    std::vector<LayoutSequence> m_sequences;
    int m_autoPlaySequenceId = -1;
    Object* m_root = nullptr;
    std::vector<Entry> m_entries;

    // The running sequence: its index in m_sequences, or -1.
    int m_running = -1;
    float m_elapsed = 0;
    float m_end = 0;
    float m_tween = 0;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
    size_t m_nextEvent = 0;
    // Changes with every run, so a run started from a callback ends the old sequence's step.
    uint64_t m_generation = 0;
    std::string m_lastCompleted;

    LayoutAnimationManagerDelegate* m_delegate = nullptr;
    Object* m_completionTarget = nullptr;
    SEL_CallFunc m_completionCallback = nullptr;
};

}  // namespace engine
