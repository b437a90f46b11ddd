#include "FixturePackages.h"

#include <fstream>
#include <sstream>

#include "fixtures/FixtureDatabase.h"
#include "server/PackageBuilder.h"
#include "services/N_QZ.h"

namespace {

// An empty file counts as success and gives an empty string; only a failed open returns false.
bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Bytes that stand for a tutorial's sprites and sounds: no two alike, hardly compressible.
std::string noise(const std::string& name, size_t size) {
    std::string bytes;
    bytes.reserve(size);
    unsigned int x = 2166136261u;
    // Folding the name into the start value gives the same bytes for the same name on every run.
    for (char c : name) x = (x ^ static_cast<unsigned char>(c)) * 16777619u;
    while (bytes.size() < size) {
        x = x * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after very few
        // steps.
        bytes += static_cast<char>(x >> 24);
    }
    return bytes;
}

// A tutorial's archive: a zip, as the binder reads it, holding its noise as one stored file.
std::string archiveBytes(const std::string& name, size_t size) {
    return standin::PackageBuilder::build({{"battle/etc/" + name + ".bin", noise(name, size)}}, "", false);
}

}  // namespace

bool FixturePackages::build(const std::string& dir, const std::string& password, const std::string& databaseKey,
                            std::vector<Package>& out, std::string& error) {
    out.clear();
    if (!FixtureDatabase::createPair(dir, databaseKey, &error)) return false;
    std::string master, user;
    // The file names are appended directly, so dir must end with a slash.
    if (!readAll(dir + "master.db", master) || !readAll(dir + "user.db", user)) {
        error = "cannot read the fixture databases in " + dir;
        return false;
    }
    struct Content {
        const char* name;
        const char* about;
        const char* resolution;
        standin::PackageBuilder::Entries entries;
    };
    // An empty resolution marks a package for every screen. The .cpk entries are themselves zips
    // from archiveBytes, so those packages are zips within zips.
    const Content contents[] = {
        {"database-master.zip", "the master database", "", {{"master.db", master}}},
        {"database-user.zip", "the user database", "", {{"user.db", user}}},
        {"resources-tuto.zip", "the tutorial's archive", "", {{"resources-tuto.cpk", archiveBytes("tuto", 3u << 20)}}},
        {"resources-tutoHD.zip", "the tutorial's HD screen archive", "HD",
         {{"resources-tutoHD.cpk", archiveBytes("tutoHD", 6u << 20)}}},
        {"resources-tutoSD.zip", "the tutorial's SD screen archive", "SD",
         {{"resources-tutoSD.cpk", archiveBytes("tutoSD", 2u << 20)}}},
        {"resources-home.zip", "the home screen's archive (fetched at a login after the tutorial)", "",
         {{"resources-home.cpk", archiveBytes("home", 1u << 20)}}},
    };
    for (const Content& item : contents) {
        Package p;
        p.name = item.name;
        p.about = item.about;
        p.resolution = item.resolution;
        p.bytes = standin::PackageBuilder::build(item.entries, password, true, &error);
        // Empty bytes are the failure sign; the package name is put before the builder's message.
        if (p.bytes.empty()) {
            error = p.name + ": " + error;
            return false;
        }
        // The hash covers the finished zip, the same bytes that are stored in the package.
        N_QZ::md5(p.hash, p.bytes);
        out.push_back(std::move(p));
    }
    return true;
}
