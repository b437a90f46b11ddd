// Bitmap-font descriptions: read, then a label laid out with them (wrapped and not).
#include <string>

#include "FuzzSupport.h"
#include "engine/device/FileUtils.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::writeInput("input.fnt", data, size);
    if (engine::LabelBMFont* label = engine::LabelBMFont::create("0123 あい\n99", path.c_str())) {
        label->setWidth(40);
        label->setString("10\n\n0 1 2 3 4 5 6 7 8 9");
        label->getContentSize();
    }
    engine::BMFontConfiguration::purgeCache();
    fuzzsupport::endFrame();
    return 0;
}
