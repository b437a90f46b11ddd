// The timeline layers that pace a battle (cut-ins, skill effects, banners, the result): with the
// picture they are read from their layout; without it (rules only) they are layers that play the
// timelines the asset manifest gives them, so both end a battle on the same frame.
#include <string>
#include <vector>

#include "UI/CCBAnimationLayer.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleMain.h"
#include "engine/device/FileUtils.h"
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

CCBAnimationLayer* BattleMain::createPacedLayout(const char* file, bool modal,
                                                 std::initializer_list<const char*> timelines) {
    if (!file) return nullptr;
    if (!s_rules_only) return CCBAnimationLayer::createWithCCBI(file, modal);
    // A layout that is not packaged cannot be made on screen either: the same fallback.
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(fu->fullPathForFilename(file))) return nullptr;
    return CCBAnimationLayer::createWithTimelines(pacedTimelines(file, timelines), modal);
}

}  // namespace voskbattle
