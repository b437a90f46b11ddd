/*
 * Reads a lottery's pictures directly from m_gacha_image, apart from the m_gacha table bound in
 * the constructor.
 */
#include "model/Gacha.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "services/DataManager.h"
#include "services/StringUtil.h"

Gacha::Gacha() { bindMasterTable("m_gacha", "gacha_id"); }

Gacha::~Gacha() = default;

engine::Array* Gacha::getGachaImageInfo(std::string gachaId, std::string limit) {
    // One time string serves both bounds, so start and end are judged at the same moment.
    std::string now = StringUtil::getStringDateAddSecond(0);
    const char* sql =
        "SELECT gacha_image_id, gacha_id, image_name, unit_id, start_datetime, end_datetime FROM m_gacha_image "
        "WHERE gacha_id = ? AND start_datetime <= ? AND end_datetime >= ? ORDER BY gacha_image_id LIMIT ?";
    // atoi turns text that is no number into 0, and LIMIT 0 returns no rows.
    return DataManager::getInstance()->select_ar(sql, {SqlValue(gachaId), SqlValue(now), SqlValue(now),
                                                       SqlValue(atoi(limit.c_str()))});
}
