/*
 * Combines rows of several models into limits, labels, buffed values and ability lists, and keeps
 * no state of its own between calls. Each getInstance of a model is paired with a destroyInstance
 * in the same function, so an early return added between the two would leave the pair open.
 * Numbers are read from the rows through RowValue, and user properties through userText with a
 * default. resourceDelete stands apart: it checks a path piece by piece before it touches the file
 * system.
 */
#include "services/GameUtil.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "controller/AccessoryController.h"
#include "controller/CollectionController.h"
#include "controller/DeckController.h"
#include "controller/FriendController.h"
#include "controller/MypageController.h"
#include "controller/PartsTutorialController.h"
#include "controller/QuestController.h"
#include "controller/TutorialController.h"
#include "controller/UnitBoxController.h"
#include "controller/VillageController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/RowValue.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/StringUtil.h"

namespace {

const int kPermanentTrigger = 5;
const int kEffectAttackSpeed = 8;
const int kEffectAttack = 9;
const int kEffectHitPoints = 14;

// The effects are summed first and applied once, so two of 0.25 give a factor of 1.5 and not
// 1.5625. The cast cuts the fraction: base 101 with sum 0.5 is 151.5 and becomes 151.
int buffed(int base, float sum) { return static_cast<int>(static_cast<float>(base) * (1.0f + sum)); }

// Folders of the writable directory that hold downloaded resources; a server's clean-up order
// may delete inside them and nowhere else.
const char* const kResourceFolders[] = {"tmpdir"};
const unsigned int kAccessoryBoxLimit = 100;
// startLogin in HttpManager reports the resolution by the same width with its own literal, so the
// two values have to change together.
const float kHDFrameWidth = 480.0f;

// A user property as text (numbers from an answer in decimal), or absent when it is missing.
std::string userText(engine::Dictionary* user, const char* key, const char* absent) {
    return RowValue::has(user, key) ? RowValue::text(user, key) : absent;
}

// The components of a relative path without empty and "." pieces; false for an absolute path or
// one that climbs with "..".
bool relativeComponents(const std::string& path, std::vector<std::string>& out) {
    // The pieces are appended to out, which is not cleared; resourceDelete uses this to join a
    // path and a file name. For example, "tmpdir//a/./b" adds tmpdir, a and b. On false, out may
    // already hold the pieces before the bad one.
    if (path.empty() || path[0] == '/') return false;
    for (const std::string& piece : StringUtil::split(path, '/')) {
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") return false;
        out.push_back(piece);
    }
    return true;
}

bool isLink(const std::string& path) {
    struct stat st {};
    // lstat looks at the entry itself, where stat would report on the link's destination. A path
    // that does not exist counts as no link.
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

engine::Dictionary* GameUtil::buffedUnitStatus(std::string unitId, std::string level,
                                               std::vector<std::string> abilityIds) {
    UnitMaster* masters = UnitMaster::getInstance();
    // Attack speed comes from the unit's master row and does not depend on the level; attack and
    // hit points come from the status at that level.
    int baseAtkSpd = RowValue::intOf(masters->getItem("unit_id", unitId), "atk_spd");
    UnitMaster::destroyInstance();

    UnitBox* box = UnitBox::getInstance();
    engine::Dictionary* status = box->getUnitStatus(unitId, level);
    UnitBox::destroyInstance();
    int baseAtk = RowValue::intOf(status, "atk");
    int baseHp = RowValue::intOf(status, "hp");

    std::vector<int> effectIds;
    UnitAbility* abilities = UnitAbility::getInstance();
    for (const std::string& id : abilityIds) {
        UnitAbilityContainer* ability = abilities->getData(atoi(id.c_str()));
        // Unknown abilities and those with another trigger add nothing. Repeated ids are kept, so
        // an ability listed twice counts twice.
        if (ability && ability->trigger_type == kPermanentTrigger)
            effectIds.insert(effectIds.end(), ability->effect_ids.begin(), ability->effect_ids.end());
    }
    UnitAbility::destroyInstance();

    float atkSum = 0.f, hpSum = 0.f, atkSpdSum = 0.f;
    UnitAbilityEffect* effects = UnitAbilityEffect::getInstance();
    for (int id : effectIds) {
        UnitAbilityEffectContainer* effect = effects->getData(id);
        if (!effect) continue;
        if (effect->ability_type == kEffectAttack)
            atkSum += effect->force;
        else if (effect->ability_type == kEffectHitPoints)
            hpSum += effect->force;
        else if (effect->ability_type == kEffectAttackSpeed)
            atkSpdSum += effect->force;
    }
    UnitAbilityEffect::destroyInstance();

    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create(std::to_string(buffed(baseAtkSpd, atkSpdSum))), "atk_spd");
    result->setObject(engine::String::create(std::to_string(buffed(baseAtk, atkSum))), "atk");
    result->setObject(engine::String::create(std::to_string(buffed(baseHp, hpSum))), "hp");
    return result;
}

bool GameUtil::isUnitBoxMax() {
    User* user = User::getInstance();
    engine::Dictionary* base = user->getUserBase();
    bool over = false;
    // Without user data there is no limit to compare with, and the answer is false. A box exactly
    // at its limit is not over it: with "unit_num" 45, 45 units give false and 46 give true.
    if (base && base->count() > 0) {
        unsigned int limit = static_cast<unsigned int>(std::atoi(userText(base, "unit_num", "0").c_str()));
        UnitBox* box = UnitBox::getInstance();
        over = box->getList()->count() > limit;
        UnitBox::destroyInstance();
    }
    User::destroyInstance();
    return over;
}

std::string GameUtil::numberOfUnitPosessions() {
    User* user = User::getInstance();
    // A missing limit shows as 0, for example "45/0".
    std::string limit = userText(user->getUserBase(), "unit_num", "0");
    User::destroyInstance();
    UnitBox* box = UnitBox::getInstance();
    unsigned int count = box->getList()->count();
    UnitBox::destroyInstance();
    return std::to_string(count) + "/" + limit;
}

bool GameUtil::isAccessoryBoxMax(int added) {
    Accessory* accessories = Accessory::getInstance();
    ModelContainer* list = accessories->getList();
    // With 98 accessories held, adding 2 makes exactly 100 and gives false, adding 3 gives true. A
    // null list gives false whatever is added.
    bool over = list && static_cast<long>(added) + static_cast<long>(list->count()) > kAccessoryBoxLimit;
    Accessory::destroyInstance();
    return over;
}

std::string GameUtil::myResultOfColosseum() {
    User* user = User::getInstance();
    std::string wins = userText(user->getUserBase(), "colosseum_win", "0");
    std::string losses = userText(user->getUserBase(), "colosseum_lose", "0");
    User::destroyInstance();
    return resultOfColosseum(wins, losses);
}

std::string GameUtil::resultOfColosseum(std::string wins, std::string losses) { return wins + "勝" + losses + "敗"; }

engine::Dictionary* GameUtil::makeUserDic(long long unitUid) {
    User* user = User::getInstance();
    engine::Dictionary* summary = engine::Dictionary::createWithDictionary(user->getUserBase());
    User::destroyInstance();

    // Unit 0 falls back to the leader's uid from the user's properties, or to an empty uid when
    // the user has none.
    std::string uid = unitUid != 0 ? std::to_string(unitUid) : userText(summary, "leader_unit_uid", "");
    UnitBox* box = UnitBox::getInstance();
    engine::Dictionary* unit = box->getItem("u_unitbox.unit_uid", uid);
    auto unitText = [unit](const char* key) { return engine::String::create(RowValue::text(unit, key)); };
    summary->setObject(unitText("unit_id"), "unit_id");
    summary->setObject(engine::String::create(userText(summary, "name", "")), "user_name");
    summary->setObject(unitText("rarity"), "rarity");
    // This has to run before "level" is replaced by the unit's level below: a level 30 user with a
    // level 5 unit gets rank 30 and level 5.
    summary->setObject(engine::String::create(userText(summary, "level", "")), "rank");
    // A unit that is not in the box leaves its keys empty rather than showing the user's values.
    summary->setObject(unitText("level"), "level");
    summary->setObject(unitText("race_id"), "race_id");
    summary->setObject(unitText("unit_type"), "unit_type");
    UnitBox::destroyInstance();
    return summary;
}

// The index is inclusive: mode 1 has controller 0 alone, other modes have 0 to 8. The value has to
// match the cases in getController, which returns null for an index outside them.
int GameUtil::getControllerMaxIndex(int mode) { return mode == 1 ? 0 : 8; }

ControllerBase* GameUtil::getController(int index, int mode) {
    ControllerBase* controller = nullptr;
    if (mode == 1) {
        if (index == 0) controller = new TutorialController();
    } else {
        switch (index) {
        case 0: controller = new FriendController(); break;
        case 1: controller = new QuestController(); break;
        case 2: controller = new DeckController(); break;
        case 3: controller = new MypageController(); break;
        case 4: controller = new UnitBoxController(); break;
        case 5: controller = new CollectionController(); break;
        case 6: controller = new VillageController(); break;
        case 7: controller = new AccessoryController(); break;
        case 8: controller = new PartsTutorialController(); break;
        default: break;
        }
    }
    if (controller) {
        // The start-up load skips the package check, and a failure only sets the download state.
        controller->setDownloadCheckSkipFlg(true);
        controller->setHiddenDialogFlg(true);
    }
    return controller;
}

std::vector<std::string> GameUtil::myUnitsAbilityIds(std::string unitUid) {
    std::vector<std::string> ids;
    UnitBox* box = UnitBox::getInstance();
    Collection* collection = Collection::getInstance();
    UnitMaster* masters = UnitMaster::getInstance();
    Accessory* accessories = Accessory::getInstance();

    engine::Dictionary* unit = box->getItem("u_unitbox.unit_uid", unitUid);
    std::string unitId = RowValue::text(unit, "unit_id");
    engine::Dictionary* entry = collection->getItem("u_collection.unit_id", unitId);
    engine::Dictionary* master = masters->getItem("m_unit.unit_id", unitId);
    if (entry) {
        // The collection row only tells whether an ability is unlocked; the id itself is read from
        // the master row under the same key. With "ability_2" at 1 in the collection and "37" in
        // the master row, "37" is added.
        for (const char* key : {"ability_1", "ability_2", "ability_3"})
            if (RowValue::intOf(entry, key) != 0) ids.push_back(RowValue::text(master, key));
    }
    std::string accessoryUid = RowValue::text(unit, "accessory_uid");
    // A uid of 0 means that no accessory is worn. An accessory may carry several ids separated by
    // commas; empty pieces are dropped, so "12,,15" adds "12" and "15".
    if (RowValue::int64Of(unit, "accessory_uid") != 0) {
        engine::Dictionary* worn = accessories->getAccessoryInfoFromUid(accessoryUid);
        for (const std::string& piece : StringUtil::split(RowValue::text(worn, "ability_id"), ','))
            if (!piece.empty()) ids.push_back(piece);
    }

    Accessory::destroyInstance();
    UnitMaster::destroyInstance();
    Collection::destroyInstance();
    UnitBox::destroyInstance();
    return ids;
}

void GameUtil::makeAbilityIds(std::string unitId, std::vector<std::string> flags, std::vector<std::string>& out) {
    UnitMaster* masters = UnitMaster::getInstance();
    engine::Dictionary* detail = masters->getUnitItem(unitId.c_str());
    // The position of a flag picks the key: {"1", "0", "1"} appends "ability_1" and "ability_3". A
    // shorter list is read as far as it goes, and flags after the third are ignored.
    for (size_t i = 0; i < 3 && i < flags.size(); ++i)
        if (flags[i] == "1") out.push_back(RowValue::text(detail, ("ability_" + std::to_string(i + 1)).c_str()));
    UnitMaster::destroyInstance();
}

bool GameUtil::isHD() { return engine::Director::getInstance()->getFrameSize().width > kHDFrameWidth; }

int GameUtil::resourceDelete(std::string path, std::string fileName, int type) {
    namespace fs = std::filesystem;
    std::vector<std::string> parts;
    bool usable = (type == 0 || type == 1) && relativeComponents(path, parts) && !parts.empty();
    // The file name goes through the same check and is appended to the same list, so it may hold
    // folders of its own but cannot climb with "..". Path "tmpdir/img" with "a.png" gives tmpdir,
    // img, a.png.
    if (usable && type == 1) usable = relativeComponents(fileName, parts) && !fileName.empty();
    if (usable) {
        usable = false;
        for (const char* folder : kResourceFolders) usable = usable || parts[0] == folder;
    }
    // A directory order names a folder inside a resource folder, never the folder itself.
    if (usable && parts.size() < 2) usable = false;
    if (!usable) {
        engine::log("resource delete refused: \"%s\" \"%s\" type %d", path.c_str(), fileName.c_str(), type);
        return 1;
    }

    std::string target = engine::FileUtils::getInstance()->getWritablePath() + parts[0];
    // Each round tests the path built so far before adding the next piece, so the last piece is
    // not tested here; the steps below look at it without following it.
    for (size_t i = 1; i < parts.size(); ++i) {
        // The resource folder may itself be a link the platform set up; below it nothing is
        // followed, since a link could lead out of the folder.
        if (i > 1 && isLink(target)) {
            engine::log("resource delete refused: link in \"%s\"", path.c_str());
            return 1;
        }
        target += "/" + parts[i];
    }
    std::error_code ec;
    // symlink_status reports a link as a link, so a directory order that ends in one is refused as
    // not a directory. A target that does not exist ends quietly with 1.
    fs::file_status status = fs::symlink_status(target, ec);
    if (ec || !fs::exists(status)) return 1;
    if (type == 0) {
        if (!fs::is_directory(status)) {
            engine::log("resource delete refused: \"%s\" is not a directory", path.c_str());
            return 1;
        }
        // Only the direct entries are removed, without recursion. A subfolder that still has
        // content stays, and then the directory itself stays too, because remove deletes only
        // empty directories; such errors are not reported.
        for (const fs::directory_entry& entry : fs::directory_iterator(target, ec)) {
            std::error_code removeError;
            fs::remove(entry.path(), removeError);
        }
    }
    fs::remove(target, ec);
    return 1;
}

void GameUtil::sortCCArray(engine::Array* rows, std::string key, bool descending) {
    if (!rows) return;
    unsigned int n = rows->count();
    auto value = [&](unsigned int i) {
        return RowValue::intOf(dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i)), key);
    };
    // After round i the row at i holds the smallest remaining value, or the largest when
    // descending. Values 3, 1, 2 become 1, 3, 2 in the first round and 1, 2, 3 in the second. Both
    // values are read again for each comparison because an exchange changes row i.
    for (unsigned int i = 0; i < n; ++i)
        for (unsigned int j = i + 1; j < n; ++j) {
            int a = value(i), b = value(j);
            if ((!descending && b < a) || (descending && b > a)) rows->exchangeObjectAtIndex(i, j);
        }
}
