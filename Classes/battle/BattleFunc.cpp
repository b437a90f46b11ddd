#include "battle/BattleFunc.h"

#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "services/N_QZ.h"

namespace voskbattle {

namespace {

const char* const kFile = "savbatdat.dat";
const char* const kDefaultKey = "b7Q2mV9xK4pL8sT1wZ6cR3nH5jD0fG2a";

std::string& keySlot() {
    static std::string key = [] {
        const char* env = std::getenv("VOSK_BATTLE_SAVE_KEY");
        return std::string(env && *env ? env : kDefaultKey);
    }();
    return key;
}

std::string path() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->getWritablePath() + kFile;
}

}  // namespace

const std::string& BattleFunc::saveKey() { return keySlot(); }

void BattleFunc::setSaveKey(const std::string& key) { keySlot() = key; }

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
    return engine::FileUtils::getInstance()->writeToFile(sealed, path());
}

bool BattleFunc::clearBattleData() { return saveBattleData(engine::Dictionary::create()); }

engine::Dictionary* BattleFunc::loadBattleData() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string file = path();
    if (!files->isFileExist(file)) return nullptr;
    engine::Dictionary* stored = files->createDictionaryWithContentsOfFile(file);
    if (!stored) return nullptr;
    engine::Dictionary* out = nullptr;
    if (stored->count() > 0) {
        std::string key;
        N_QZ::md5(key, saveKey());
        out = engine::Dictionary::create();
        for (const auto& entry : *stored) {
            auto* text = dynamic_cast<engine::String*>(entry.second);
            std::string plain;
            N_QZ::decParam(plain, text ? text->str() : std::string(), key);
            out->setObject(engine::String::create(plain), entry.first);
        }
    }
    return out;
}

}  // namespace voskbattle
