/*
 * Plays one battle in simulated time and reports its result, with a checksum of the state for each
 * full second. readHandOff turns a JSON file into a map of member texts. Given such a map, run
 * tears down the last battle, sets the engine up on temporary folders and its own clock, stores
 * the master rows, passes the rest to the battle's loader and steps frames until the battle closes
 * or the time is up. The engine and the battle's managers are process-wide singletons, so tearDown
 * must undo what setUp changed, and two runners must not be set up at once.
 */
#include "BattleRunner.h"

#include <cjson/cJSON.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "InputFile.h"
#include "support/DatabaseFixture.h"
#include "SsbaAnimation.h"
#include "SsbaText.h"
#include "SsbaWriter.h"
#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "battle/BattleExit.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/HostLoop.h"
#include "engine/device/MissingFiles.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "services/DataManager.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"
#include "support/TestSupport.h"

using namespace voskbattle;

namespace battlerun {

namespace {

// Folds values into 64 bits, byte by byte, by xor and multiply. The order of the adds and the
// width of each type both count, so values are comparable only between runs that add the same
// fields in the same order.
class Checksum {
public:
    template <typename T>
    void add(T v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof v; ++i) m_h = (m_h ^ p[i]) * 1099511628211ULL;
    }
    uint64_t value() const { return m_h; }

private:
    uint64_t m_h = 1469598103934665603ULL;
};

// Puts the engine's shared objects back to a fresh start, both before a battle and after one. The
// pool is drained after the caches are purged, so that objects waiting in it go too. FileUtils is
// destroyed as well, which is why the writable path and the search paths have to be set again
// afterwards.
void resetEngine() {
    SoundManager::releaseInstance();
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    engine::Director::getInstance()->reset();
    SSBaLoader::releaseInstance();
    engine::AnimationCache::purgeSharedAnimationCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::current()->drain();
    engine::FileUtils::destroyInstance();
}

// Builds a one-sprite animation from text: a 16 by 16 part whose height runs 0, 1, 2, 3 and starts
// over. At 30 frames a second, frames / 30 is its length in seconds.
bool writeAnimation(const std::string& path, int frames) {
    std::string t = "flags 8\nfps 30\nimage body.png\npart root -1 -1\npart body 0 0\n";
    for (int i = 0; i < frames; ++i) t += "frame\nentry part=1 src=0,0,16,16 pos=0," + std::to_string(i % 4) + "\n";
    ssba::Animation a;
    return ssba::parseText(t, a, nullptr) && ssba::writeFile(a, path);
}

// Looks only at the direct children of the running scene. While some other scene runs, or none
// does, the result is null, so callers must test it.
BattleMain* runningBattle() {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    if (!s) return nullptr;
    for (engine::Object* o : *s->getChildren())
        if (auto* b = dynamic_cast<BattleMain*>(o)) return b;
    return nullptr;
}

// One "name value" pair a line, then a line for each unit of the player's deck, numbered from 0 in
// deck order. A clear time of FLT_MAX is written as -1, and a null b counts as not given up.
std::string resultText(BattleMain* b) {
    BattleDataManager* dm = BattleDataManager::getInstance();
    ResultData* r = dm->getResultData();
    std::ostringstream o;
    o << "result " << r->result << "\nbattle_seq " << r->battleSeq << "\ncontinue_count " << r->continueCount
      << "\nclear_time " << (r->clearTime == FLT_MAX ? -1.0f : r->clearTime) << "\ngold " << r->gold
      << "\ngot_treasureboxes " << dm->getGotTreasureboxes()->count() << "\ngot_units " << dm->getGotUnits()->count()
      << "\ntower_hp " << dm->getTowerHp() << "\nenemy_tower_hp " << dm->getEnemyTowerHp()
      << "\ngave_up " << (b && b->isGaveUp() ? 1 : 0) << "\n";
    int i = 0;
    for (engine::Object* u : *dm->getPlayerDeck()) {
        auto* d = static_cast<UnitData*>(u);
        o << "unit " << i++ << " summoned " << d->summonCount << " dealt " << d->damageDealt << " taken " << d->damageTaken
          << " defeated " << d->defeatCount << " skills " << d->skillUseCount << "\n";
    }
    return o.str();
}

// "line L, column C" of a byte offset in a text (both counted from 1).
std::string placeOf(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Table and column names cannot be bound as SQL parameters and go into the statement's text as
// they are, so nothing but lower-case letters, digits and underscores may pass, 64 at the most.
bool identifier(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Master rows a hand-off brings along under "master": {"m_table": [{"column": value, ...}, ...]}.
// Only master tables and plain column names; the values are bound, never part of the SQL.
bool insertMasterRows(const std::string& text, std::string* why) {
    const char* end = nullptr;
    // The last argument makes text after the JSON value an error as well. On failure end points to
    // where parsing stopped, which placeOf turns into a line and a column.
    cJSON* root = cJSON_ParseWithOpts(text.c_str(), &end, true);
    bool ok = root && cJSON_IsObject(root);
    DataManager* db = DataManager::getInstance();
    for (cJSON* table = ok ? root->child : nullptr; ok && table; table = table->next) {
        const std::string name = table->string ? table->string : "";
        if (name.compare(0, 2, "m_") != 0 || !identifier(name) || !cJSON_IsArray(table)) {
            ok = false;
            if (why) *why = "\"master\" holds '" + name + "', not a master table's list of rows";
            break;
        }
        for (cJSON* row = table->child; ok && row; row = row->next) {
            std::string columns, marks;
            SqlValues values;
            // A row that is not an object gives no columns, and so does an empty object; both are
            // refused below by the test for empty columns.
            for (cJSON* c = cJSON_IsObject(row) ? row->child : nullptr; c; c = c->next) {
                if (!c->string || !identifier(c->string)) {
                    ok = false;
                    break;
                }
                columns += std::string(columns.empty() ? "" : ", ") + c->string;
                marks += marks.empty() ? "?" : ", ?";
                if (cJSON_IsNumber(c))
                    values.emplace_back(c->valuedouble);
                else if (cJSON_IsString(c))
                    values.emplace_back(std::string(c->valuestring));
                else {
                    // Anything but a number or a text is stored as its JSON text: true as "true",
                    // a nested list as "[1,2]", and null as the text "null", not as an SQL null.
                    char* t = cJSON_PrintUnformatted(c);
                    values.emplace_back(std::string(t ? t : ""));
                    cJSON_free(t);
                }
            }
            // For table m_x and the row {"id": 5, "name": "a"} this is INSERT INTO m_x (id, name)
            // VALUES (?, ?), with 5 and "a" bound in that order.
            const std::string sql = "INSERT INTO " + name + " (" + columns + ") VALUES (" + marks + ")";
            if (!ok || columns.empty() || db->execute(sql.c_str(), values) != 0) {
                ok = false;
                if (why) *why = "a row of \"master\" table " + name + " could not be stored";
            }
        }
    }
    // The loop above does not run for a text that fails to parse or is not an object, so those two
    // reasons are given here. It must happen before root is deleted, while its type can still be
    // asked.
    if (!root && why) *why = "\"master\" is not JSON at " + placeOf(text, end ? static_cast<size_t>(end - text.c_str()) : 0);
    else if (root && !cJSON_IsObject(root) && why) *why = "\"master\" must be a JSON object of master tables";
    if (root) cJSON_Delete(root);
    return ok;
}

// The packaged assets the battle reads: VOSK_ASSETS_DIR, as for the app, else the build's.
std::string packagedAssetsDir() {
    // A variable that is set but empty counts as not set. The result ends in "/", so callers can
    // append relative paths directly.
    const char* set = std::getenv("VOSK_ASSETS_DIR");
    std::string dir = set && *set ? set : testsupport::binaryDir() + "/resources/apps/";
    if (dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

// Tests the files a battle cannot start without and stops at the first one missing. It touches
// nothing in the engine, so run can call it before tearing down the last battle.
bool BattleRunner::builtFilesPresent(bool presented, std::string* why) {
    const std::string apps = packagedAssetsDir();
    const char* set = std::getenv("VOSK_ASSETS_DIR");
    const bool named = set && *set;
    // Only a folder the user named is reported as such. When the build's own folder is absent, the
    // loop below reports the first missing file and says which target builds it.
    if (const std::string problem = InputFile::folderProblem(apps); named && !problem.empty()) {
        if (why) *why = "cannot use the folder " + apps + " that VOSK_ASSETS_DIR names: " + problem;
        return false;
    }
    std::vector<std::string> needed = {"battle/ccb/ccbi/ui.ccbi", "battle/battle_manifest.txt"};
    // A trailing "/" marks a folder; the loop picks its test by that character.
    if (presented) needed.insert(needed.end(), {"battle/ccb/ccbResources/", "battle/lh/sh/", "battle/ui/"});
    for (const std::string& rel : needed) {
        // With an error code the test does not throw: a path that cannot be looked at counts as
        // missing.
        std::error_code ec;
        const bool there = rel.back() == '/' ? std::filesystem::is_directory(apps + rel, ec)
                                             : std::filesystem::is_regular_file(apps + rel, ec);
        if (there) continue;
        if (why)
            *why = "missing " + apps + rel +
                   (named ? ": the folder named by VOSK_ASSETS_DIR lacks it"
                                : ": the packaged resources are not built (build the runtime_files target)");
        return false;
    }
    return true;
}

namespace {

// Has no case for an object: it is called only once the root has turned out not to be one.
std::string kindOf(const cJSON* value) {
    if (cJSON_IsArray(value)) return "a JSON list";
    if (cJSON_IsString(value)) return "a JSON text";
    if (cJSON_IsNumber(value)) return "a JSON number";
    if (cJSON_IsBool(value)) return "a JSON truth value";
    return "JSON null";
}

// Whether a member's text is a JSON object with members (the shape the loader asks of "user_data").
bool objectWithMembers(const std::map<std::string, std::string>& handOff, const char* key) {
    // A missing key and a text that is not JSON both leave v null, which cJSON_IsObject answers
    // with false and cJSON_Delete accepts.
    auto it = handOff.find(key);
    cJSON* v = it == handOff.end() ? nullptr : cJSON_Parse(it->second.c_str());
    const bool ok = cJSON_IsObject(v) && v->child;
    cJSON_Delete(v);
    return ok;
}

// What the loader's code says is wrong: the member and the rule it broke.
std::string refusalOf(int code, const std::map<std::string, std::string>& handOff) {
    const char* what = nullptr;
    switch (code) {
        case 3:
            // Code 3 stands for two different members, so "user_data" is examined again: if its
            // shape is right, the fault must lie in "cost_lv".
            what = objectWithMembers(handOff, "user_data")
                       ? "\"cost_lv\" must be a non-empty JSON list of production levels"
                       : "\"user_data\" must be a JSON object with members";
            break;
        case 4:
            what = "\"player_deck\" must be a non-empty JSON list of units, and a unit with a \"uid\" needs a \"chara_id\" other than 0";
            break;
        case 5:
            what = "\"stage_data\" must hold an object with a \"battle_uid\", and a \"stage_id\" and a \"bg_no\" other than 0";
            break;
        case 6: what = "\"battle_data\" must be a non-empty JSON list of battles"; break;
        case 7:
            what = "\"enemy_deck\" must be a non-empty JSON list of units, each with an \"enemy_unit_id\" and a \"chara_id\" other than 0";
            break;
        case 8:
            what = "\"appear_time\" must be a non-empty JSON list of rows, each with a \"battle_seq\" and a \"seq\" other than 0";
            break;
        case 9:
            what = "\"battle_data\" of an arena battle must be a JSON object with a \"battle_uid\", and a \"bg_no\" other than 0";
            break;
        case 10:
            what = "\"user\" must be a JSON object whose \"user_data\" is an object with members, \"player_deck\" a non-empty "
                   "list of units and \"cost_lv\" a non-empty list";
            break;
        case 11:
            what = "\"opponent\" must be a JSON object whose \"user_data\" is an object with members, \"player_deck\" a non-empty "
                   "list of units and \"cost_lv\" a non-empty list";
            break;
        // A code without a text of its own leaves what null, and the message is then the head with
        // the number alone.
        default: break;
    }
    const std::string head = "the hand-off was refused (code " + std::to_string(code) + ")";
    return what ? head + ": " + what : head;
}

const BattleMain::UnusableLayout* requiredLayoutUnusable() {
    for (const BattleMain::UnusableLayout& l : BattleMain::unusableLayouts())
        if (l.required) return &l;
    return nullptr;
}

// The battle exit in the scene a closed battle fades to, taken out before it enters.
void leaveExitOut(engine::Scene* scene) {
    // A fade holds the scene it leads to, and the exit sits in that one. For any other scene its
    // own children are searched, and a null scene ends the function.
    auto* fade = dynamic_cast<engine::TransitionScene*>(scene);
    engine::Scene* next = fade ? fade->getInScene() : scene;
    if (!next) return;
    // Collected first and removed afterwards, because removing a child while walking the list of
    // children would change the list under the loop.
    std::vector<engine::Node*> exits;
    for (engine::Object* o : *next->getChildren())
        if (auto* exit = dynamic_cast<BattleExit*>(o)) exits.push_back(exit);
    for (engine::Node* exit : exits) exit->removeFromParentAndCleanup(true);
}

// Pausing a node does not reach its children, so the whole tree is walked, parent first.
void pauseTree(engine::Node* node) {
    node->pauseSchedulerAndActions();
    for (engine::Object* o : *node->getChildren()) pauseTree(static_cast<engine::Node*>(o));
}

// What only the picture and the sound need stops: the camera and the overlays that follow the units, the
// HUD's own timers and actions (its blinking cards). The rules drive the HUD's locks themselves.
void leavePictureOut(BattleMain* b) {
    b->getGameLayer()->unscheduleUpdate();
    if (BattleUILayer* hud = b->getUILayer()) pauseTree(hud);
    // The navigator's figure bobs for ever; its messages still come and go on their timers.
    if (engine::Node* navi = b->getChildByTag(voskbattle::kTagNavi))
        if (engine::Node* figure = navi->getChildByTag(1)) figure->stopAllActions();
    // Nothing is heard either: no sound starts, and the sounds' playback need not be stepped.
    SoundManager::getInstance()->setSeVolume(0);
    engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(SoundManager::getInstance());
}

}  // namespace

BattleRunner::BattleRunner() = default;
// Does nothing more when no battle was set up, since tearDown returns at once without a loop.
BattleRunner::~BattleRunner() { tearDown(); }

// Leaves out untouched unless the whole file is a JSON object; each refusal puts the reason and
// the file's name in why.
bool BattleRunner::readHandOff(const std::string& path, std::map<std::string, std::string>& out, std::string* why) {
    std::string text, reason;
    const std::string named = InputFile::pathText(path);
    if (!InputFile::read(path, text, reason)) {
        if (why) *why = "cannot read " + named + ": " + reason;
        return false;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        if (why) *why = named + " is empty, not a JSON object";
        return false;
    }
    const char* end = nullptr;
    cJSON* root = cJSON_ParseWithOpts(text.c_str(), &end, true);
    if (!root) {
        if (why) *why = named + ": not JSON at " + placeOf(text, end ? static_cast<size_t>(end - text.c_str()) : 0);
        return false;
    }
    if (!cJSON_IsObject(root)) {
        if (why) *why = named + " holds " + kindOf(root) + ", not a JSON object";
        cJSON_Delete(root);
        return false;
    }
    out.clear();
    // A text member is stored without its quotes and any other kind as compact JSON: {"a": "x",
    // "b": [1, 2]} gives a = x and b = [1,2]. When a key occurs twice, the later value wins.
    for (cJSON* m = root->child; m; m = m->next) {
        if (!m->string) continue;
        if (cJSON_IsString(m)) {
            out[m->string] = m->valuestring;
        } else {
            char* text = cJSON_PrintUnformatted(m);
            out[m->string] = text ? text : "";
            cJSON_free(text);
        }
    }
    cJSON_Delete(root);
    return true;
}

// Expects options.fps above 0, since it divides by it here and run does so again. Settings made on
// shared objects here, such as the log switch, the poses and the rules-only mode, are put back in
// tearDown.
void BattleRunner::setUp(const Options& options) {
    resetEngine();
    m_writable = std::make_unique<testsupport::TempDir>();
    m_assets = std::make_unique<testsupport::TempDir>();
    engine::FileUtils::getInstance()->setWritablePath(m_writable->path());
    engine::UserDefault::purgeSharedUserDefault();
    testsupport::DatabaseFixture::openClean();
    BattleDataManager::releaseInstance();
    UserControlManager::releaseInstance();
    // The program prints none of the engine's lines: they are not even formatted.
    m_logWasEnabled = engine::Log::isEnabled();
    engine::Log::setEnabled(false);
    m_clock = std::make_unique<testsupport::ScopedClock>(1400000000);
    // The loop keeps time on the clock made just above, so that one must exist first and outlive
    // it. Each step is one frame long: 1/30 s at 30 frames a second.
    m_loop = std::make_unique<engine::HostLoop>(&m_clock->clock(), 1.0f / static_cast<float>(options.fps));
    engine::Director* d = engine::Director::getInstance();
    d->setFrameSize(640, 1136);
    d->getOpenGLView()->setDesignResolutionSize(320, 568, engine::kResolutionShowAll);

    const std::string sss = m_assets->path() + "battle/sss/";
    engine::FileUtils::createDirectory(sss);
    testsupport::writeBlankPng(m_assets->path() + "body.png", 16, 16);
    testsupport::writeBlankPng(sss + "body.png", 16, 16);
    // One unit's standing, walking and attacking animations, 1 s, 0.8 s and 0.4 s long at their 30
    // frames a second.
    writeAnimation(sss + "unit_9999_01_02_stay.ssba", 30);
    writeAnimation(sss + "unit_9999_01_03_walk.ssba", 24);
    writeAnimation(sss + "unit_9999_01_01_attack.ssba", 12);
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(m_assets->path() + name, std::string("image of ") + name);
    const std::string apps = packagedAssetsDir();
    std::vector<std::string> paths = {apps + "battle/ccb/ccbi/", apps, m_assets->path()};
    // Our stand-in content lies beside the packaged folder, in the same sub-folders.
    const std::string standin = apps + "../standin/";
    // Inserted after the first path, so these folders come before the packaged root and the
    // temporary folder, while the layouts' folder keeps first place.
    if (options.presented)
        paths.insert(paths.begin() + 1, {apps + "battle/ccb/ccbResources/", apps + "battle/lh/sh/", apps + "battle/ui/",
                                         standin + "battle/lh/sh/", standin + "etc/particle/", standin});
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    engine::FileUtils::getInstance()->setWritablePath(m_writable->path());
    // The app's splash loads the common sheet long before any battle; the battle's dialogs take
    // frames from it.
    if (options.presented) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("00_common_atls.plist");
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    ud->setIntegerForKey("qEffC", options.effects ? 1 : 0);
    ud->setIntegerForKey("qHighThr", options.fps >= 60 ? 1 : 0);
    ud->setFloatForKey("battle_default_time_scale", 1.0f);
    BattleAssetManifest::reload();
    // Rules only: the animations keep their timing but pose nothing.
    SSPlayer::setPosesApplied(false);
    BattleMain::setRulesOnly(!options.presented);
    audio::startSoundOutput();
    SoundManager::getInstance();
}

void BattleRunner::tearDown() {
    // The loop serves as the mark that setUp has run, so a second call, or one before any battle,
    // does nothing.
    if (!m_loop) return;
    engine::Director* d = engine::Director::getInstance();
    // The closed battle's exit would report to the server and log in first; this program has none.
    for (engine::Scene* s : {d->getRunningScene(), d->getNextScene()}) leaveExitOut(s);
    if (d->getRunningScene()) {
        // Puts an empty scene in the battle's place and steps two frames, so that the battle's
        // scene is gone before the shared objects it uses are released. This needs the loop and
        // the clock, which are therefore dropped last.
        d->replaceScene(engine::Scene::create());
        m_loop->stepFrames(2);
    }
    resetEngine();
    engine::NotificationCenter::destroyInstance();
    engine::ShaderCache::purgeSharedShaderCache();
    BattleMain::releaseLoadedSpriteSheets();
    BattleDataManager::releaseInstance();
    BattleDataManager::setHarnessSeed(false);
    UserControlManager::releaseInstance();
    engine::AutoreleasePool::current()->drain();
    engine::UserDefault::purgeSharedUserDefault();
    engine::FileUtils::getInstance()->setWritablePath("");
    engine::Log::setEnabled(m_logWasEnabled);
    SSPlayer::setPosesApplied(true);
    BattleMain::setRulesOnly(false);
    // The loop goes before the clock it points to. The temporary folders come after the writable
    // path has been cleared, so that the engine no longer names a folder that is gone.
    m_loop.reset();
    m_clock.reset();
    m_assets.reset();
    m_writable.reset();
}

// Sums up the state that should be equal when the same hand-off, seed and options are played
// again: time, energy, towers, the random generator, both decks and the units on the field. Decks
// and units go in by list order, so a changed order shows as well. Adding, dropping or moving a
// field changes the results, and stored checksums then no longer match.
uint64_t BattleRunner::checksum(BattleMain* b) {
    BattleDataManager* dm = BattleDataManager::getInstance();
    Checksum c;
    c.add(static_cast<uint32_t>(UserControlManager::getInstance()->getFrameId()));
    c.add(b->getElapsedTime());
    c.add(dm->getPlayerUserData()->energy);
    c.add(dm->getTowerHp());
    c.add(dm->getEnemyTowerHp());
    c.add(dm->random().state());
    c.add(dm->getBattleSeq());
    for (engine::Array* deck : {dm->getPlayerDeck(), dm->getEnemyDeck()})
        for (engine::Object* o : *deck) {
            auto* u = static_cast<UnitData*>(o);
            c.add(u->respawnProgress);
            c.add(u->gaugeProgress);
            c.add(u->damageDealt);
            c.add(u->damageTaken);
            c.add(u->defeatCount);
        }
    for (UnitSprite* u : b->getGameLayer()->getLhUnitList()) {
        c.add(static_cast<int>(u->getCtrlType()));
        c.add(static_cast<int>(u->getMovingStat()));
        c.add(u->getHp());
        c.add(u->getKnockbackHp());
        c.add(u->getPosX());
        c.add(u->getPositionY());
        c.add(u->getAttackingDelay());
        c.add(u->getTargetPriority());
    }
    return c.value();
}

std::string BattleRunner::missingReport() { return engine::MissingFiles::report("vosk_battle"); }

bool BattleRunner::run(const std::map<std::string, std::string>& handOff, const Options& options, Outcome& out,
                       std::string* why) {
    // From here to the battle's appearance a false return leaves out as it was. The engine may
    // stay set up after one; the next run or the destructor tears it down.
    if (!builtFilesPresent(options.presented, why)) return false;
    tearDown();
    engine::MissingFiles::clear();
    // A verdict left by the last run must not end this one before its battle judges anew.
    BattleMain::forgetPacedLayouts();
    setUp(options);
    // Must come after tearDown, which switches the fixed seed off again.
    BattleDataManager::setHarnessSeed(true, options.seed);
    engine::Dictionary* dict = engine::Dictionary::create();
    for (const auto& kv : handOff) {
        // Master rows go to the database and not into the dictionary. The loop ends before
        // setBattleData is called, so the loader finds them all stored, wherever "master" stands
        // among the keys.
        if (kv.first == "master") {
            if (!insertMasterRows(kv.second, why)) return false;
            continue;
        }
        dict->setObject(engine::String::create(kv.second), kv.first);
    }
    const int code = BattleEnter::setBattleData(dict);
    if (code != 0) {
        if (why) *why = refusalOf(code, handOff);
        return false;
    }
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    m_loop->stepFrames(1);
    BattleEnter::doEnterBattleScene();
    // The battle counts from its set-up: entering may take more or fewer frames on a slower build.
    m_loop->stepUntil([] { return (runningBattle() && runningBattle()->getUILayer()) || requiredLayoutUnusable(); }, 2400);
    BattleMain* b = runningBattle();
    // Asked before the test for the scene, since it can name the layout where the other could only
    // say that no battle appeared.
    if (const BattleMain::UnusableLayout* needed = requiredLayoutUnusable()) {
        if (why) *why = "could not use the layout battle/ccb/ccbi/" + needed->text + "; the battle cannot go on without it";
        return false;
    }
    if (!b || !b->getUILayer()) {
        if (why) *why = "the battle scene did not appear";
        return false;
    }
    // Rules only: nothing is drawn.
    engine::Director::getInstance()->getRunningScene()->setVisible(false);
    if (!options.presented) leavePictureOut(b);
    out = Outcome();
    // Fractions of a frame are cut off: 1.55 s at 30 frames a second allows 46 frames.
    const long maxFrames = static_cast<long>(options.maxSeconds * static_cast<float>(options.fps));
    BattleDataManager* dm = BattleDataManager::getInstance();
    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    engine::Node* card = engine::Node::create();
    // The node only carries a card's number to the HUD's listeners. Without a reference of its own
    // it would go when the autorelease pool is drained, while the loop still uses it.
    card->retain();
    const auto started = std::chrono::steady_clock::now();
    while (out.frames < maxFrames && !b->isClosed()) {
        if (b->isContinueOffered()) b->runContinue(options.continueAnswer);
        // The answer to the offer may have closed the battle, and then no further frame may be
        // played or counted.
        if (b->isClosed()) break;
        UserControlManager* q = UserControlManager::getInstance();
        BattleUILayer* hud = b->getUILayer();
        // The bot acts only when none of these four holds. They are read again each frame because
        // its own actions can change them.
        const bool locked = q->getRestCmd() || q->isPausedGame() || (hud && (hud->isUserControllsLocked() || hud->getDisUI()));
        if (options.bot && !locked && !options.emptyField) {
            nc->postNotification("btuinotificationtaplevelup", nullptr);
            for (int i = 0; i < static_cast<int>(dm->getPlayerDeck()->count()); ++i) {
                UnitData* r = dm->getUnitDataByPlayerDeckIdx(i);
                if (!r) continue;
                // Tags count from 1: the card at deck index 0 has tag 1.
                card->setTag(i + 1);
                // A ready skill is flicked; the flick of a card without one is a tap.
                if (r->isSkillReady()) {
                    nc->postNotification("btuinotificationflickcard", card);
                    // The skill may have paused the game or disabled the HUD. The remaining cards
                    // then wait for a later frame.
                    if (q->isPausedGame() || (hud && hud->getDisUI())) break;
                    continue;
                }
                // Skips a unit still cooling or too dear: a cost of 50 with 49.5 energy is left
                // alone.
                if (r->isCooling() || static_cast<float>(r->getCost(0)) > dm->getPlayerUserData()->energy) continue;
                nc->postNotification("btuinotificationtapcard", card);
            }
        }
        if (options.keepFull > 0 && !options.emptyField && !q->getRestCmd()) {
            GameLayer* g = b->getGameLayer();
            const int pn = static_cast<int>(dm->getPlayerDeck()->count());
            const int en = static_cast<int>(dm->getEnemyDeck()->count());
            int living[2] = {0, 0};
            for (UnitSprite* u : g->getLhUnitList())
                if (!u->isDie()) ++living[u->getCtrlType() == kCtrlPlayer ? 0 : 1];
            // Fills each side up from its deck in turn: with keepFull 5, 3 living units and a deck
            // of 2, indices 0 and 1 are added. The test for an empty deck also keeps i % pn from
            // dividing by zero.
            for (int n = living[0], i = 0; n < options.keepFull && pn > 0; ++n, ++i) b->addPlayerUnit(i % pn, 0);
            for (int n = living[1], i = 0; n < options.keepFull && en > 0; ++n, ++i) b->addEnemyUnit(i % en);
        }
        m_loop->stepFrames(1);
        ++out.frames;
        // Taken after the frame is played, at 30 frames a second after frames 30, 60 and so on; a
        // last second that is not full gets none.
        if (out.frames % options.fps == 0) out.checksums.push_back(checksum(b));
    }
    out.loopWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    card->release();
    // Simulated seconds, from the frames counted: 450 frames at 30 a second are 15 s however long
    // they took, which loopWallSeconds tells.
    out.seconds = static_cast<float>(out.frames) / static_cast<float>(options.fps);
    out.result = resultText(b);
    out.unusableLayouts = BattleMain::unusablePacedLayouts();
    for (const BattleMain::UnusableLayout& l : BattleMain::unusableLayouts()) {
        bool paced = false;
        // Two texts mean the same layout when they agree up to the first colon, so "a: x" and "a:
        // y" match although the reasons differ. What matches no paced layout goes into
        // layoutsWentWithout, so none is reported in both lists.
        for (const std::string& p : out.unusableLayouts) paced = paced || p.compare(0, p.find(':'), l.text, 0, l.text.find(':')) == 0;
        if (!paced) out.layoutsWentWithout.push_back(l.text);
    }
    return true;
}

}  // namespace battlerun
