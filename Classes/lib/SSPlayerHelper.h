#pragma once
// Loading animation files outside the loader's cache; the caller owns the bytes and keeps them as
// long as a player plays them.
#include <memory>
#include <string>

#include "lib/SSData.h"

class SSImageList;
class SSPlayer;

class SSPlayerHelper {
public:
    // directory (when given) followed directly by file, through the search paths. Null when the
    // file is missing or damaged (the reason is logged).
    static std::unique_ptr<SSData> loadFile(const std::string& file, const std::string& directory = "");
    // loadFile, its image list from directory and a player (loop 0) on both; null when the file
    // gives no bytes. images is the player's (autoreleased, retained by the player).
    static SSPlayer* createFromFile(std::unique_ptr<SSData>& data, SSPlayer*& player, SSImageList*& images,
                                    const std::string& file, const std::string& directory = "");
};
