/*
 * Writes the running scene as a PNG and a JSON of the same stem. It first labels the nodes that
 * bound the header, footer and dialogs and collects the battle fields, then hands these options
 * and the drawn record to the picture writer, and saves the record last.
 */
#include "DrawnPicture.h"

#include <set>

#include "UI/BaseScene.h"
#include "UI/ModalLayer.h"
#include "battle/GameLayer.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "picture/DrawnNodes.h"
#include "picture/ScenePicture.h"

namespace {

// Shown: it and every node above it up to the scene are visible.
bool shownIn(engine::Node* node, engine::Node* scene) {
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == scene) return true;
    }
    // The parents ran out before scene was met: the node hangs outside this scene, or is null.
    return false;
}

// The battle's fields below node: each a world wider than the window that scrolls under it.
void findWorlds(engine::Node* node, std::set<const engine::Node*>* worlds) {
    if (dynamic_cast<voskbattle::GameLayer*>(node)) {
        worlds->insert(node);
        // The search ends at a field, so nothing beneath it is entered as a world of its own.
        return;
    }
    if (engine::Array* kids = node->getChildren())
        for (engine::Object* o : kids->objects()) findWorlds(static_cast<engine::Node*>(o), worlds);
}

}  // namespace

bool DrawnPicture::write(const std::string& dir, const std::string& stem, const std::string& kind,
                         std::string* error) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    picture::ScenePicture::Options options;
    picture::DrawnNodes drawn;
    drawn.name = stem;
    drawn.kind = kind;
    if (N_UI::BaseScene* host = N_UI::BaseScene::get(); host && scene && shownIn(host, scene)) {
        engine::Node* header = host->member("header");
        engine::Node* footer = host->member("footer");
        if (header) options.parts[header] = "header";
        if (footer) options.parts[footer] = "footer";
        if (host->getDialogHolder()) options.parts[host->getDialogHolder()] = "dialog";
        // A hidden header keeps its label in parts, but the record says it isn't shown.
        drawn.header = header && shownIn(header, scene);
        drawn.footer = footer && shownIn(footer, scene);
    }
    // A window laid over the whole scene is a dialog too.
    if (scene && scene->getChildren())
        for (engine::Object* o : scene->getChildren()->objects())
            if (auto* window = dynamic_cast<ModalLayer*>(o)) options.parts[window] = "dialog";
    if (scene) findWorlds(scene, &options.worlds);
    // The picture comes first: if it fails, no JSON is written, while a failing JSON leaves the
    // PNG in place.
    if (!picture::ScenePicture::write(scene, dir + "/" + stem + ".png", options, &drawn, error)) return false;
    return drawn.write(dir + "/" + stem + ".json", error);
}
