#pragma once
// The host scene navigator's comments per screen (m_navi_comment: id, comment).
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

class NaviComment : public StorageModel {
    VOSK_MODEL_ACCESSOR(NaviComment)

public:
    NaviComment();
    ~NaviComment() override;
};
