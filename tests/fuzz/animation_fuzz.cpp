// Unit animation files: checked, and an accepted file read stream by stream and played frame by
// frame (its image list made from the file itself; the images are absent).
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "lib/SSData.h"
#include "lib/SSDataHandle.h"
#include "lib/SSDataReader.h"
#include "lib/SSImageList.h"
#include "lib/SSPartEntry.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerDelegate.h"
#include "lib/SSUserData.h"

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
    // The readers run over a copy of exactly the file's bytes, so that any read past it is seen.
    const std::vector<unsigned char> bytes(data, data + size);
    SSDataHandle h(file.get());
    for (int f = 0; f < h.getNumFrames() && f < 256; ++f) {
        const SSDataHandle::FrameRecord fr = h.getFrame(f);
        SSDataReader r(bytes.data(), bytes.size(), fr.partEntries);
        for (int i = 0; i < fr.numPartEntries; ++i) {
            SSPartEntry e;
            r.readEntryHead(e);
            if (h.partHasImageFields(e.part)) r.readEntryTail(e);
        }
        SSDataReader u(bytes.data(), bytes.size(), fr.userData);
        for (int i = 0; i < fr.numUserData; ++i) {
            SSUserData d;
            int part;
            u.readUserData(d, part);
        }
    }
    for (int p = 0; p < h.getNumParts(); ++p) h.getPartName(p);

    SSImageList* images = SSImageList::create(file.get(), fuzzsupport::tempDir());
    images->retain();
    SSPlayer* player = SSPlayer::create(file.get(), images, 0);
    Listener listener;
    player->setDelegate(&listener);
    for (int f = 0; f < h.getNumFrames() && f < 64; ++f) {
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
