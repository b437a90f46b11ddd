#pragma once
// The data-transfer code issue screen. Least form: the screen pages open; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class DataTransferIssue : public DataLayer {
public:
    static DataTransferIssue* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class DataTransferIssueLoader : public LayerLoaderOf<DataTransferIssueLoader, DataTransferIssue> {};

}  // namespace N_UI
