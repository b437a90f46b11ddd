#pragma once
// The navigator comments of the host scene's header; sends no request.
#include "services/ControllerBase.h"

namespace engine {
class Array;
}

class NaviCommentController : public ControllerBase {
public:
    NaviCommentController();
    ~NaviCommentController() override;

    // The comment rows (dictionaries with the strings "id" and "comment"), autoreleased.
    engine::Array* getProperties();
};
