/*
 * Ties the model to m_banner and selects its rows by device type, validity period and sort order.
 */
#include "model/Banner.h"

#include "engine/base/Array.h"
#include "model/ModelQuery.h"

Banner::Banner() { bindMasterTable("m_banner", "banner_id"); }

Banner::~Banner() = default;

engine::Array* Banner::getBannerInfo() {
    // One reading of the clock serves both bounds, which are inclusive.
    std::string now = ModelQuery::localNow();
    return queryWhere("m_banner",
                      "device_type IN (0, 2) AND start_datetime <= ? AND end_datetime >= ? ORDER BY sort LIMIT ?",
                      {now, now, kMaxBanners});
}
