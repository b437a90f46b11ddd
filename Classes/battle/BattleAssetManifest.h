#pragma once
// What the battle knows of its assets (resources/apps/battle/battle_manifest.txt documents the
// form): world size, tower positions and frame widths, gimmick parts, animation lengths and layout
// timelines. Built-in defaults stand for every missing value, so a headless
// battle is the same with or without the file.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace voskbattle {

class BattleAssetManifest {
public:
    struct Gimmick {
        int stage = 0;
        engine::Rect rect;
        int type = 0;
    };
    struct Timing {
        int frames = 0;
        float fps = 30;
        float seconds() const { return fps > 0 ? static_cast<float>(frames) / fps : 0.0f; }
    };
    struct Layout {
        float length = 1.0f;
        float point1 = -1;
        float point2 = -1;
    };

    // The shared manifest, read from "battle/battle_manifest.txt" on first use.
    static const BattleAssetManifest& get();
    // Reads again (tests, a changed search path).
    static void reload();
    // Defaults, then the text's lines; false lists what could not be read in errors.
    bool parse(const std::string& text, std::vector<std::string>* errors = nullptr);

    float worldWidth() const { return m_worldWidth; }
    float worldHeight() const { return m_worldHeight; }
    float towerX(int side) const;
    float towerWidth(int side, int look) const;
    std::vector<Gimmick> gimmicks(int stage) const;
    Timing attack(int chara) const;
    Timing action(int chara, const std::string& name) const;
    Layout layout(const std::string& name) const;

    BattleAssetManifest();

private:
    float m_worldWidth = 2400;
    float m_worldHeight = 560;
    float m_towerX[2] = {160, -1};
    std::map<std::pair<int, int>, float> m_towerWidth;  // (side, look); look -1 = every look
    std::vector<Gimmick> m_gimmicks;
    std::map<std::pair<int, std::string>, Timing> m_actions;  // (chara or -1, action)
    std::map<std::string, Layout> m_layouts;
};

}  // namespace voskbattle
