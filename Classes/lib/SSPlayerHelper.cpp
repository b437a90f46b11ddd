/*
 * Reads an animation file through the search paths, builds an SSData from its bytes and, on
 * request, an image list and a player that both work from that data.
 */
#include "lib/SSPlayerHelper.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"

std::unique_ptr<SSData> SSPlayerHelper::loadFile(const std::string& file, const std::string& directory) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(directory + file);
    std::vector<unsigned char> bytes;
    if (!files->getFileData(path, bytes)) return nullptr;
    std::string why;
    std::unique_ptr<SSData> data = SSData::create(std::move(bytes), &why);
    if (!data) engine::log("SSPlayerHelper::loadFile: %s refused: %s", path.c_str(), why.c_str());
    return data;
}

SSPlayer* SSPlayerHelper::createFromFile(std::unique_ptr<SSData>& data, SSPlayer*& player, SSImageList*& images,
                                         const std::string& file, const std::string& directory) {
    // Cleared before loading, so a failed load cannot leave pointers from an earlier call.
    player = nullptr;
    images = nullptr;
    // The assignment frees the data held before, so no player may still be using it.
    data = loadFile(file, directory);
    if (!data) return nullptr;
    images = SSImageList::create(data.get(), directory);
    player = SSPlayer::create(data.get(), images, 0);
    return player;
}
