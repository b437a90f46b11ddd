// The timeline layers that pace a battle (cut-ins, skill effects, banners, the result): with the
// picture they are read from their layout; without it (rules only) they are layers that play the
// timelines the asset manifest gives them, so both end a battle on the same frame. Whether a
// layout can be used at all both decide alike, by reading it.
#include <map>
#include <string>
#include <vector>

#include "UI/CCBAnimationLayer.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleMain.h"
#include "engine/device/FileUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutNode.h"
#include "engine/layout/LayoutSequence.h"

namespace voskbattle {

std::vector<engine::LayoutSequence> BattleMain::pacedTimelines(const std::string& file,
                                                                std::initializer_list<const char*> timelines) {
    const BattleAssetManifest& manifest = BattleAssetManifest::get();
    std::vector<engine::LayoutSequence> out;
    int id = 0;
    for (const char* name : timelines) {
        const std::string timeline = name ? name : "";
        const BattleAssetManifest::Layout line = manifest.layout(id == 0 ? file : file + ":" + timeline);
        engine::LayoutSequence seq;
        seq.id = id++;
        seq.name = timeline;
        seq.duration = line.length;
        if (line.point1 >= 0) seq.callbacks.push_back({line.point1, "callback_point_1", engine::LayoutNode::kDocumentRoot});
        if (line.point2 >= 0) seq.callbacks.push_back({line.point2, "callback_point_2", engine::LayoutNode::kDocumentRoot});
        out.push_back(seq);
    }
    return out;
}

namespace {

// The verdict on each paced layout of the battle: empty when usable, else why not.
std::map<std::string, std::string>& verdicts() {
    static std::map<std::string, std::string> v;
    return v;
}

std::vector<std::string>& unusable() {
    static std::vector<std::string> u;
    return u;
}

std::vector<BattleMain::UnusableLayout>& unusableOthers() {
    static std::vector<BattleMain::UnusableLayout> u;
    return u;
}

bool missing(const std::string& file) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    return !fu->isFileExist(fu->fullPathForFilename(file));
}

std::string judge(const char* file, CCBAnimationLayer* read, std::initializer_list<const char*> timelines) {
    if (missing(file)) return "missing";
    engine::LayoutAnimationManager* mgr = read ? read->getAnimMgr() : nullptr;
    if (!mgr) return "cannot be read as a layout";
    for (const char* name : timelines)
        if (name && mgr->getSequenceId(name) < 0) return std::string("has no timeline \"") + name + "\"";
    return "";
}

}  // namespace

const std::vector<std::string>& BattleMain::unusablePacedLayouts() { return unusable(); }

const std::vector<BattleMain::UnusableLayout>& BattleMain::unusableLayouts() { return unusableOthers(); }

void BattleMain::noteUnusableLayout(const std::string& file, bool required, const std::string& why) {
    const std::string head = file + ": ";
    for (const UnusableLayout& known : unusableOthers())
        if (known.text.compare(0, head.size(), head) == 0) return;
    const std::string reason = !why.empty() ? why : missing(file) ? "missing" : "cannot be read as a layout";
    unusableOthers().push_back({head + reason, required});
}

void BattleMain::judgeAnimationLayout(const char* file) {
    if (CCBAnimationLayer* read = CCBAnimationLayer::createWithCCBI(file, false))
        read->cleanup();
    else
        noteUnusableLayout(file, false);
}

void BattleMain::forgetPacedLayouts() {
    verdicts().clear();
    unusable().clear();
    unusableOthers().clear();
}

CCBAnimationLayer* BattleMain::createPacedLayout(const char* file, bool modal,
                                                 std::initializer_list<const char*> timelines) {
    if (!file) return nullptr;
    auto known = verdicts().find(file);
    if (known != verdicts().end() && !known->second.empty()) return nullptr;
    // The picture needs the file's nodes each time; the rules only its verdict, once.
    CCBAnimationLayer* read = nullptr;
    if (!s_rules_only || known == verdicts().end()) read = CCBAnimationLayer::createWithCCBI(file, modal);
    if (known == verdicts().end()) {
        const std::string why = judge(file, read, timelines);
        verdicts()[file] = why;
        if (!why.empty()) {
            unusable().push_back(std::string(file) + ": " + why);
            if (read) read->cleanup();
            return nullptr;
        }
    }
    if (!s_rules_only) return read;
    if (read) read->cleanup();
    return CCBAnimationLayer::createWithTimelines(pacedTimelines(file, timelines), modal);
}

}  // namespace voskbattle
