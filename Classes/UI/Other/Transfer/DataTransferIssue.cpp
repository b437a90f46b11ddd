#include "UI/Other/DataTransferIssue.h"

namespace N_UI {

const char* const DataTransferIssue::kClassName[] = {"DataTransferIssue"};
const LoadFunc DataTransferIssue::kLoadFunc[] = {&loaderFunc<DataTransferIssueLoader>};
const LoaderInfo DataTransferIssue::kLoaderInfo = {1, DataTransferIssue::kClassName, DataTransferIssue::kLoadFunc, true, true};

DataTransferIssue* DataTransferIssue::create() { return createNode<DataTransferIssue>(); }

}  // namespace N_UI
