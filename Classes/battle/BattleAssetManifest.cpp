/*
 * Holds the battle's asset figures, built from defaults that a text file may override line by
 * line. get() creates the shared manifest through reload() on first use, and reload() fills it
 * with parse(). The lookups then go from the exact key to a wildcard entry, so a file needs to
 * list only the exceptions.
 */
#include "battle/BattleAssetManifest.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"

namespace voskbattle {

namespace {

std::unique_ptr<BattleAssetManifest>& slot() {
    static std::unique_ptr<BattleAssetManifest> manifest;
    return manifest;
}

// -2 marks an unknown word, which parse() rejects by its test for a side of at least 0.
int sideOf(const std::string& word) { return word == "player" ? 0 : (word == "enemy" ? 1 : -2); }
// "*" becomes the wildcard key -1 that the lookups fall back to; text that is not a number becomes
// 0.
int idOf(const std::string& word) { return word == "*" ? -1 : std::atoi(word.c_str()); }

}  // namespace

BattleAssetManifest::BattleAssetManifest() {
    m_towerWidth[{0, -1}] = 256;
    m_towerWidth[{1, -1}] = 256;
    // 12 frames at 30 fps make an attack last 0.4 seconds for a character without its own entry.
    m_actions[{-1, "attack"}] = Timing{12, 30};
    m_actions[{-1, "stay"}] = Timing{30, 30};
    m_actions[{-1, "walk"}] = Timing{24, 30};
    m_layouts["*"] = Layout{1.0f, -1, -1};
}

const BattleAssetManifest& BattleAssetManifest::get() {
    if (!slot()) reload();
    return *slot();
}

void BattleAssetManifest::reload() {
    // The defaults are in place before the file is read, so a missing file still leaves a usable
    // manifest. The former object is destroyed here, and references obtained from get() must not
    // be kept across a reload.
    slot().reset(new BattleAssetManifest());
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    const std::string path = fu->fullPathForFilename("battle/battle_manifest.txt");
    if (!fu->getFileData(path, bytes)) return;
    std::vector<std::string> errors;
    // A bad line does not undo the others: parse() goes on after it, and its good lines stay in
    // force.
    if (!slot()->parse(std::string(bytes.begin(), bytes.end()), &errors))
        for (const std::string& e : errors) engine::log("battle manifest: %s", e.c_str());
}

bool BattleAssetManifest::parse(const std::string& text, std::vector<std::string>* errors) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        // Everything from "#" on is dropped, so a line holding only a comment has no words and is
        // skipped without an error.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto num = [&](size_t i) { return static_cast<float>(std::atof(w[i].c_str())); };
        const std::string& key = w[0];
        bool good = true;
        if (key == "world" && w.size() == 3) {
            m_worldWidth = num(1);
            m_worldHeight = num(2);
        } else if (key == "tower_x" && w.size() == 3 && sideOf(w[1]) >= 0) {
            m_towerX[sideOf(w[1])] = num(2);
        } else if (key == "tower_width" && w.size() == 4 && sideOf(w[1]) >= 0) {
            m_towerWidth[{sideOf(w[1]), idOf(w[2])}] = num(3);
        } else if (key == "gimmick" && w.size() == 7) {
            // Gimmicks are appended, so repeated lines add up, whereas a repeated key of the other
            // kinds replaces the earlier value.
            m_gimmicks.push_back(Gimmick{std::atoi(w[1].c_str()), engine::Rect(num(2), num(3), num(4), num(5)),
                                         std::atoi(w[6].c_str())});
        } else if (key == "attack" && w.size() == 4) {
            m_actions[{idOf(w[1]), "attack"}] = Timing{std::atoi(w[2].c_str()), num(3)};
        } else if (key == "action" && w.size() == 5) {
            m_actions[{idOf(w[1]), w[2]}] = Timing{std::atoi(w[3].c_str()), num(4)};
        } else if (key == "layout" && w.size() >= 3 && w.size() <= 5) {
            m_layouts[w[1]] = Layout{num(2), w.size() > 3 ? num(3) : -1, w.size() > 4 ? num(4) : -1};
        } else {
            good = false;
        }
        if (!good) {
            ok = false;
            if (errors) errors->push_back("line " + std::to_string(number) + ": " + line);
        }
    }
    return ok;
}

float BattleAssetManifest::towerX(int side) const {
    if (side == 0) return m_towerX[0];
    // A negative value means the right tower was not placed, and it then follows the world's
    // width: 2400 - 160 = 2240 by default.
    return m_towerX[1] >= 0 ? m_towerX[1] : m_worldWidth - 160;
}

float BattleAssetManifest::towerWidth(int side, int look) const {
    auto it = m_towerWidth.find({side, look});
    if (it == m_towerWidth.end()) it = m_towerWidth.find({side, -1});
    return it != m_towerWidth.end() ? it->second : 256.0f;
}

std::vector<BattleAssetManifest::Gimmick> BattleAssetManifest::gimmicks(int stage) const {
    std::vector<Gimmick> out;
    for (const Gimmick& g : m_gimmicks)
        if (g.stage == stage) out.push_back(g);
    return out;
}

BattleAssetManifest::Timing BattleAssetManifest::attack(int chara) const { return action(chara, "attack"); }

BattleAssetManifest::Timing BattleAssetManifest::action(int chara, const std::string& name) const {
    auto it = m_actions.find({chara, name});
    if (it == m_actions.end()) it = m_actions.find({-1, name});
    // An action with neither entry gets 0 frames, so its seconds() is 0.
    return it != m_actions.end() ? it->second : Timing{};
}

BattleAssetManifest::Layout BattleAssetManifest::layout(const std::string& name) const {
    auto it = m_layouts.find(name);
    if (it == m_layouts.end()) it = m_layouts.find("*");
    return it != m_layouts.end() ? it->second : Layout{};
}

}  // namespace voskbattle
