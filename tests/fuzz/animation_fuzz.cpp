// Unit animation files: checked, and an accepted file played frame by frame (its image list made
// from the file itself; the images are absent).
#include <memory>

#include "FuzzSupport.h"
#include "lib/SSData.h"
#include "lib/SSDataHandle.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerDelegate.h"

namespace {
class Listener : public SSPlayerDelegate {
public:
    void onUserData(SSPlayer*, const SSUserData&, int, const char*) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::tempDir();
    if (!SSData::check(data, size)) return 0;
    std::unique_ptr<SSData> file = SSData::create(data, size);
    if (!file) return 0;
    // The player reads every stream of the frames it shows from the file's own heap copy,
    // so a read past the file is seen.
    SSDataHandle h(file.get());
    for (int p = 0; p < h.getNumParts(); ++p) h.getPartName(p);

    SSImageList* images = SSImageList::create(file.get(), fuzzsupport::tempDir());
    images->retain();
    SSPlayer* player = SSPlayer::create(file.get(), images, 0);
    Listener listener;
    player->setDelegate(&listener);
    for (int f = 0; f < h.getNumFrames() && f < 256; ++f) {
        player->setFrame(f);
        player->updateFrame(1.f / 60);
    }
    player->setFrameNo(100000);
    player->setStep(-3.f);
    player->updateFrame(0.5f);
    player->setDelegate(nullptr);
    fuzzsupport::endFrame();
    images->release();
    return 0;
}
