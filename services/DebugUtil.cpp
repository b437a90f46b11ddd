/*
 * The bodies are empty, so a callback passed in is not run and nothing waits.
 */
#include "services/DebugUtil.h"

void DebugUtil::showErrorDialog(const char*) {}

void DebugUtil::showErrorDialogCallback(const char*, engine::SEL_CallFunc, engine::Node*) {}

void DebugUtil::showErrorDialogForCode(const char*, const char*) {}

void DebugUtil::errorDialogCallback() {}

void DebugUtil::LogView(char*) {}
