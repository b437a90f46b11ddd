/*
 * Selects the banners to show now by date window and device type, leaving the statement to the
 * inherited queryWhere.
 */
#include "model/InformationBanner.h"

#include "engine/base/Array.h"
#include "model/ModelQuery.h"

InformationBanner::InformationBanner() { bindMasterTable("m_information_banner", "banner_id"); }

InformationBanner::~InformationBanner() = default;

engine::Array* InformationBanner::getBannerList() {
    std::string now = ModelQuery::localNow();
    // now is bound twice, once per question mark, so both bounds are judged at the same moment.
    return queryWhere("m_information_banner",
                      "device_type IN (0, 2) AND start_datetime <= ? AND end_datetime >= ? ORDER BY sort", {now, now});
}
