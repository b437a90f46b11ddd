#pragma once
// Animations by name, from code or from property-list files (formats 1 and 2).
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Animation;
class Dictionary;

class AnimationCache : public Object {
public:
    static AnimationCache* getInstance();
    static AnimationCache* sharedAnimationCache() { return getInstance(); }
    static void purgeSharedAnimationCache();

    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimationByName(const std::string& name);
    // Null when absent, and the name noted as missing.
    Animation* animationByName(const std::string& name) const;
    // Frames are looked up in the sprite-frame cache (format 2 first adds the sheets it names);
    // an animation none of whose frames exists is left out. A missing or malformed file adds nothing.
    void addAnimationsWithFile(const std::string& plist);
    int addAnimationsWithDictionary(Dictionary* dictionary, const std::string& fileName = "");
    // Removes the animations that a file added.
    void removeAnimationsWithFile(const std::string& plist);
    size_t count() const { return m_animations.size(); }

private:
    AnimationCache() = default;
    ~AnimationCache() override;
    std::map<std::string, Animation*> m_animations;
    std::map<std::string, std::vector<std::string>> m_files;
};

}  // namespace engine
