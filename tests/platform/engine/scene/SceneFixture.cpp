/*
 * Passes the path and size straight to the shared test support helper.
 */
#include "SceneFixture.h"

#include <png.h>

#include "support/TestSupport.h"

#include <cstdio>
#include <vector>

void writeTestPng(const std::string& path, unsigned int width, unsigned int height) {
    testsupport::writeBlankPng(path, width, height);
}
