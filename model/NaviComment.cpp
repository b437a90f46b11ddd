/*
 * Binds the model to m_navi_comment as a master table keyed by id.
 */
#include "model/NaviComment.h"

NaviComment::NaviComment() { bindMasterTable("m_navi_comment", "id"); }

NaviComment::~NaviComment() = default;
