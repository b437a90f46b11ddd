// The battle scene's highlight: picked nodes (and what they draw) keep their colours while the
// other sprites of the battlefield and the HUD turn grey, until the highlight ends; labels, text
// labels among them, keep theirs.
#include <algorithm>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/GameLayer.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"

using namespace voskbattle;

namespace {

using Pickup = battletest::BattleSceneTest;

void rgbaUnder(engine::Node* node, std::vector<engine::Node*>& out) {
    if (dynamic_cast<engine::RGBAProtocol*>(node)) out.push_back(node);
    for (engine::Object* o : node->getChildren()->objects()) rgbaUnder(static_cast<engine::Node*>(o), out);
}

engine::Color3B colour(engine::Node* n) { return dynamic_cast<engine::RGBAProtocol*>(n)->getColor(); }
bool darkens(engine::Node* n) { return dynamic_cast<engine::Sprite*>(n) && !dynamic_cast<engine::LabelProtocol*>(n); }

}  // namespace

TEST_F(Pickup, OnlyThePickedNodesKeepTheirColoursUntilRestored) {
    BattleMain* b = enter();
    ASSERT_NE(nullptr, b);
    BattleUILayer* hud = b->getUILayer();
    ASSERT_NE(nullptr, hud);
    engine::Array* cards = hud->getCardNodes();
    ASSERT_TRUE(cards && cards->count() > 1);
    auto* card0 = static_cast<engine::Node*>(cards->objectAtIndex(0));
    engine::Node* soul = hud->getSoulLabel();
    ASSERT_NE(nullptr, soul);

    std::vector<engine::Node*> all, picked;
    rgbaUnder(hud, all);
    rgbaUnder(b->getGameLayer(), all);
    rgbaUnder(card0, picked);
    picked.push_back(soul);
    auto isPicked = [&](engine::Node* n) { return std::find(picked.begin(), picked.end(), n) != picked.end(); };
    // A marked colour shows that restoring gives back what was there, not white.
    engine::Node* other = nullptr;
    for (engine::Node* n : all)
        if (!other && !isPicked(n) && darkens(n)) other = n;
    ASSERT_NE(nullptr, other);
    dynamic_cast<engine::RGBAProtocol*>(other)->setColor(engine::Color3B(10, 200, 30));
    std::vector<engine::Color3B> before;
    for (engine::Node* n : all) before.push_back(colour(n));

    // Nothing picked changes nothing.
    b->pickup(nullptr);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(before[i], colour(all[i])) << "pickup(null)";

    // A card given inside an array and a label given plainly.
    engine::Array* list = engine::Array::create();
    list->addObject(card0);
    b->pickup(list, soul, nullptr);
    size_t grey = 0, labels = 0, texts = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (isPicked(all[i]) || !darkens(all[i])) {
            EXPECT_EQ(before[i], colour(all[i]));
            if (!isPicked(all[i]) && dynamic_cast<engine::LabelProtocol*>(all[i])) ++labels;
            if (!isPicked(all[i]) && dynamic_cast<engine::LabelTTF*>(all[i])) ++texts;
        } else {
            EXPECT_EQ(engine::Color3B(127, 127, 127), colour(all[i]));
            ++grey;
        }
    }
    EXPECT_GT(grey, 0u);
    EXPECT_GT(labels, 0u) << "the HUD's labels not picked stay as they were";
    EXPECT_GT(texts, 0u) << "text labels, sprites to the engine, too";

    b->restorePickup();
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(before[i], colour(all[i]));
    EXPECT_EQ(engine::Color3B(10, 200, 30), colour(other));
    // Ending it again changes nothing.
    b->restorePickup();
    EXPECT_EQ(engine::Color3B(10, 200, 30), colour(other));
}
