/*
 * Seals the battle input text by text into a file and opens it again, and supplies the
 * conversions, random pick, hit test and colour walks a battle needs. Saving and loading depend on
 * one key shared by the whole process, so it must be the same at both times. Darkening and
 * restoring are a pair too: the caller's list carries the former colours from one to the other,
 * and the recorded nodes must stay alive in between.
 */
#include "battle/BattleFunc.h"

#include <cmath>
#include <cstdlib>

#include "battle/BattleDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelProtocol.h"
#include "services/N_QZ.h"

namespace voskbattle {

namespace {

const char* const kSavedBattleFile = "savbatdat.dat";
// Our own default; the environment or a caller may replace it.
const char* const kDefaultSaveKey = "b7Q2mV9xK4pL8sT1wZ6cR3nH5jD0fG2a";

// The environment is read once, on the first use; an unset and an empty variable both lead to the
// default. The reference returned is the key itself, which is how setSaveKey replaces it for later
// calls.
std::string& keySlot() {
    static std::string key = [] {
        const char* env = std::getenv("VOSK_BATTLE_SAVE_KEY");
        return std::string(env && *env ? env : kDefaultSaveKey);
    }();
    return key;
}

// A value sealed by encParam2 is Base64 of whole AES blocks, CR LF after every 64 characters.
bool wellFormedSeal(const std::string& sealed) {
    size_t chars = 0;
    // Line breaks are passed over wherever they stand and do not count; one foreign character is
    // enough to refuse the text.
    for (size_t i = 0; i < sealed.size(); ++i) {
        const char c = sealed[i];
        if (c == '\r' || c == '\n') continue;
        const bool b64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                         c == '/' || c == '=';
        if (!b64) return false;
        ++chars;
    }
    // The bytes (chars / 4 × 3 minus the padding) are whole 16-byte blocks; an empty text seals
    // to nothing.
    if (chars % 4 != 0) return false;
    // Padding is counted backwards from the end, at most two characters, looking past a closing
    // line break.
    size_t pad = 0;
    for (size_t i = sealed.size(); i > 0 && pad < 2; --i) {
        const char c = sealed[i - 1];
        if (c == '\r' || c == '\n') continue;
        if (c != '=') break;
        ++pad;
    }
    // For example 24 characters ending in "==" make 24 / 4 * 3 - 2 = 16 bytes, one block, and
    // pass; 24 without padding make 18 and are refused.
    const size_t bytes = chars / 4 * 3 - pad;
    return bytes % 16 == 0;
}

// A text label is drawn by a sprite in the engine, but keeps its colour in a blackout.
engine::Sprite* asSprite(engine::Object* o) {
    auto* s = dynamic_cast<engine::Sprite*>(o);
    return s && !dynamic_cast<engine::LabelProtocol*>(o) ? s : nullptr;
}

}  // namespace

const std::string& BattleFunc::saveKey() { return keySlot(); }
void BattleFunc::setSaveKey(const std::string& key) { keySlot() = key; }

std::string BattleFunc::savedBattlePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kSavedBattleFile;
}

// A value that is not a text is saved as a sealed empty text, so its key survives the round trip.
// A null dictionary writes an empty list, the same as clearBattleData. The result tells whether
// the file was written.
bool BattleFunc::saveBattleData(engine::Dictionary* dictionary) {
    engine::Dictionary* sealed = engine::Dictionary::create();
    if (dictionary) {
        for (const auto& entry : *dictionary) {
            auto* text = dynamic_cast<engine::String*>(entry.second);
            std::string out;
            N_QZ::encParam2(out, text ? text->str() : std::string(), saveKey());
            sealed->setObject(engine::String::create(out), entry.first);
        }
    }
    return engine::FileUtils::getInstance()->writeToFile(sealed, savedBattlePath());
}

// The file is overwritten, not deleted; loadBattleData takes an empty list for no saved battle.
bool BattleFunc::clearBattleData() { return saveBattleData(engine::Dictionary::create()); }

engine::Dictionary* BattleFunc::loadBattleData() {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string path = savedBattlePath();
    if (!fu->isFileExist(path)) return nullptr;
    engine::Dictionary* stored = fu->createDictionaryWithContentsOfFile(path);
    if (!stored || stored->count() == 0) return nullptr;
    std::string key;
    // The two directions take the key in different forms: encParam2 is given saveKey() itself,
    // decParam its MD5, worked out once for the whole file. Changing one side alone would break
    // the reading of saved battles.
    N_QZ::md5(key, saveKey());
    engine::Dictionary* out = engine::Dictionary::create();
    for (const auto& entry : *stored) {
        auto* text = dynamic_cast<engine::String*>(entry.second);
        // A damaged saved battle is refused whole: half a battle input is no battle.
        if (!text || !wellFormedSeal(text->str())) return nullptr;
        std::string plain;
        N_QZ::decParam(plain, text->str(), key);
        out->setObject(engine::String::create(plain), entry.first);
    }
    return out;
}

// Unsigned arithmetic makes the wrap well defined: 4294968 seconds and 250000 microseconds give
// 704 + 250 = 954, because 4294968000 is 704 above 2 to the power of 32.
int BattleFunc::millisecondNow() {
    const int64_t us = engine::Clock::micros();
    const uint32_t sec = static_cast<uint32_t>(us / 1000000);
    const uint32_t usec = static_cast<uint32_t>(us % 1000000);
    return static_cast<int>(sec * 1000u + usec / 1000u);
}

// Angle 0 points along positive y and growing angles turn towards negative x: distance 10 at 90
// degrees gives about (-10, 0).
engine::Point BattleFunc::getDirectPos(float distance, float angleDegrees) {
    const float a = angleDegrees * 0.017453292f;
    return engine::Point(-distance * std::sin(a), distance * std::cos(a));
}

engine::String* BattleFunc::formatSecToMMSS(float seconds) {
    float v;
    // The upper test is written negated so that a NaN, which fails every comparison, ends at 99:59
    // and never reaches the conversion to int. Zero and negative times show 00:00, and 75.9 shows
    // 01:15.
    if (seconds < 5999.0f && seconds > 0.0f)
        v = seconds;
    else if (!(seconds < 5999.0f))
        v = 5999.0f;
    else
        v = 0.0f;
    const int s = static_cast<int>(std::floor(v));
    return engine::String::createWithFormat("%02d:%02d", s / 60, s % 60);
}

// A null list, or one without parts, returns an empty text and draws nothing, so the random stream
// does not advance. Repeating a part gives it more slots: "a,a,b" split at "," has three, two of
// them "a".
std::string BattleFunc::choiceRandomVal(const char* list, std::string delimiter) {
    if (!list) return std::string();
    const std::vector<std::string> parts = splitString(list, delimiter);
    if (parts.empty()) return std::string();
    const int i = BattleDataManager::getInstance()->presentationRandom().below(static_cast<int>(parts.size()));
    return parts[static_cast<size_t>(i)];
}

// Both roots and exclude may be one object or an array of them. Null roots leave the list
// untouched; otherwise it is emptied first, so restore an earlier blackout before starting another
// with the same list, or its colours are lost.
void BattleFunc::blackoutNodes(BlackoutList& list, engine::Object* exclude, engine::Object* roots,
                               const engine::Color3B& colour) {
    if (!roots) return;
    list.clear();
    engine::Array* rootList = dynamic_cast<engine::Array*>(roots);
    if (rootList && rootList->count() == 0) return;
    // A single root is wrapped so that the loop below has one form to deal with.
    if (!rootList) rootList = engine::Array::createWithObject(roots);
    engine::Array* excluded = dynamic_cast<engine::Array*>(exclude);
    if (excluded && excluded->count() == 0) excluded = nullptr;
    if (!excluded && exclude && !dynamic_cast<engine::Array*>(exclude)) excluded = engine::Array::createWithObject(exclude);
    for (engine::Object* o : *rootList) {
        auto* node = dynamic_cast<engine::Node*>(o);
        if (!node || (excluded && excluded->containsObject(node))) continue;
        blackoutChildren(list, excluded, node, colour);
    }
}

// Walks the tree parent first. An excluded child is skipped together with everything below it,
// while a node that asSprite turns down is still walked through for the sprites among its
// children.
void BattleFunc::blackoutChildren(BlackoutList& list, engine::Array* exclude, engine::Node* node,
                                  const engine::Color3B& colour) {
    if (!node) return;
    if (engine::Sprite* s = asSprite(node)) {
        // The colour is recorded before it is changed; the other way round the list would hold the
        // dark colour.
        list.emplace_back(node, s->getColor());
        s->setColor(colour);
    }
    for (engine::Object* o : *node->getChildren()) {
        auto* child = dynamic_cast<engine::Node*>(o);
        if (!child || (exclude && exclude->containsObject(child))) continue;
        blackoutChildren(list, exclude, child, colour);
    }
}

// Goes from the back, so a sprite recorded twice ends with its first colour: recorded as white and
// then as black, it is set to black and then to white. The list is empty afterwards.
void BattleFunc::restoreBlackoutNodes(BlackoutList& list) {
    while (!list.empty()) {
        if (engine::Sprite* s = asSprite(list.back().first)) s->setColor(list.back().second);
        list.pop_back();
    }
}

void BattleFunc::replaceAllString(std::string& text, std::string from, std::string to) {
    // An empty pattern is found at every position, and the loop would never end.
    if (from.empty()) return;
    size_t p = text.find(from, 0);
    while (p != std::string::npos) {
        text.replace(p, from.length(), to);
        // The search goes on behind the inserted text, so a replacement may contain the pattern:
        // "a" to "aa" turns "aba" into "aabaa" and stops.
        p = text.find(from, p + to.length());
    }
}

void BattleFunc::replaceAllLiteralLF2LF(std::string& text) { replaceAllString(text, "@", "\n"); }

bool BattleFunc::hitTestContents(const engine::Point& point, engine::Node* node, const engine::Size& margin) {
    if (!node || !node->isVisible()) return false;
    const engine::Size& size = node->getContentSize();
    // A container without a size of its own is judged by its first child, and that one by its
    // first child in turn if it has no size either.
    if (size.width == 0 && size.height == 0 && node->getChildrenCount() > 0) {
        if (auto* first = dynamic_cast<engine::Node*>(node->getChildren()->objectAtIndex(0)))
            return hitTestContents(point, first, margin);
    }
    const engine::Point local = node->convertToNodeSpace(point);
    // The margin is the total extra, half of it on each side, and the edges count as hits: a 100
    // by 40 node with a margin of 20 by 10 accepts x from -10 to 110 and y from -5 to 45.
    const float x0 = -margin.width / 2, y0 = -margin.height / 2;
    const float x1 = x0 + size.width + margin.width, y1 = y0 + size.height + margin.height;
    return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

// Colours the given nodes and everything below them. The former colours are not recorded, so
// restoreBlackoutNodes cannot undo this.
void BattleFunc::setChildrenColor(const engine::Color3B& colour, engine::Array* array) {
    if (!array || array->count() == 0) return;
    for (engine::Object* o : *array) {
        if (auto* node = dynamic_cast<engine::Node*>(o)) {
            setChildrenColor(colour, node->getChildren());
            if (engine::Sprite* s = asSprite(node)) s->setColor(colour);
        }
    }
}

// Splits at the first character of the delimiter. Delimiters at the start, at the end or side by
// side leave no empty parts: ",a,,b" gives "a" and "b". With an empty delimiter the whole text is
// one part, and an empty text has none.
std::vector<std::string> BattleFunc::splitString(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> parts;
    if (delimiter.empty()) {
        if (!text.empty()) parts.push_back(text);
        return parts;
    }
    std::string rest = text;
    size_t p = rest.find(delimiter[0]);
    while (p != std::string::npos) {
        if (p > 0) parts.push_back(rest.substr(0, p));
        rest = rest.substr(p + 1);
        p = rest.find(delimiter[0]);
    }
    if (!rest.empty()) parts.push_back(rest);
    return parts;
}

// Rows are the attack and columns the defence, numbered from 1. Elements 1 to 3 form a ring: 1
// against 3 is 1.5 and 3 against 1 is 0.5. Elements 4 and 5 have 1.5 against each other. A number
// outside 1 to 5 gives the neutral 1.0 and must not reach the table.
float BattleFunc::getElementAttackRate(int attack, int defence) {
    static const float table[5][5] = {
        {1.0f, 0.5f, 1.5f, 1.0f, 1.0f}, {1.5f, 1.0f, 0.5f, 1.0f, 1.0f}, {0.5f, 1.5f, 1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.5f}, {1.0f, 1.0f, 1.0f, 1.5f, 1.0f},
    };
    if (defence < 1 || defence > 5 || attack < 1 || attack > 5) return 1.0f;
    return table[attack - 1][defence - 1];
}

}  // namespace voskbattle
