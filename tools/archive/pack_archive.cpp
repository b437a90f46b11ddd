// pack_archive OUT DIR NAME...   packs each DIR/NAME as the entry NAME, in the order given
// Every entry carries the same time and permissions (ArchiveStamp), whatever the files' own, so the
// same files always pack to the same bytes.
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "InputFile.h"
#include "OutputFile.h"
#include "archive/ArchiveStamp.h"

namespace {

void usage(FILE* out) {
    std::fprintf(out,
                 "usage: pack_archive OUT DIR NAME...   packs each DIR/NAME as the zip entry NAME, in the order\n"
                 "                                      given, deflated; every entry with one fixed time and\n"
                 "                                      permissions, so the same files give the same bytes;\n"
                 "                                      the folders OUT goes in are made when missing\n"
                 "       pack_archive --help            prints this text\n");
}

int badUsage(const std::string& what) {
    std::fprintf(stderr, "pack_archive: %s\n", what.c_str());
    usage(stderr);
    return 2;
}

int refuse(const std::string& what) {
    std::fprintf(stderr, "pack_archive: %s\n", what.c_str());
    return 1;
}

std::string named(const std::string& text) { return InputFile::printable(text, 200); }

// A name that unpacks inside the folder it is unpacked in: relative, no empty, "." or ".." part.
bool entryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (size_t from = 0; from <= name.size();) {
        size_t slash = name.find('/', from);
        if (slash == std::string::npos) slash = name.size();
        const std::string part = name.substr(from, slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = slash + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            usage(stdout);
            return 0;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else {
            args.push_back(arg);
        }
    }
    if (args.size() < 3) return badUsage("needs OUT, DIR and at least one NAME");
    const std::string out = args[0];
    std::string dir = args[1];
    if (const std::string problem = InputFile::folderProblem(dir); !problem.empty())
        return refuse("cannot use the folder " + named(dir) + ": " + problem);
    if (dir.back() != '/') dir += '/';
    if (InputFile::folderProblem(out).empty())
        return refuse("cannot write " + named(out) + ": " + std::strerror(EISDIR));

    // Every file read before anything is made: a refusal leaves no archive and no folder behind.
    std::vector<std::pair<std::string, std::string>> entries;
    std::set<std::string> seen;
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (!entryName(name))
            return refuse("cannot pack '" + named(name) +
                          "': an entry's name is a path inside DIR with no empty, . or .. part");
        if (!seen.insert(name).second) return refuse("'" + named(name) + "' is named twice");
        std::string bytes, why;
        if (!InputFile::read(dir + name, bytes, why)) return refuse("cannot read " + named(dir + name) + ": " + why);
        entries.emplace_back(name, std::move(bytes));
    }
    if (const std::string problem = OutputFile::makeFolderOf(out); !problem.empty())
        return refuse("cannot write " + named(out) + ": " + problem);

    int code = 0;
    zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        const std::string reason = zip_error_strerror(&why);
        zip_error_fini(&why);
        return refuse("cannot write " + named(out) + ": " + reason);
    }
    for (const auto& entry : entries) {
        if (ArchiveStamp::addFile(archive, entry.first, entry.second.data(), entry.second.size()) < 0) {
            const std::string reason = zip_strerror(archive);
            zip_discard(archive);
            return refuse("cannot pack " + named(entry.first) + ": " + reason);
        }
    }
    // The archive is written to a file of its own beside OUT and renamed onto it: never half an archive.
    if (zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        return refuse("cannot write " + named(out) + ": " + reason);
    }
    return 0;
}
