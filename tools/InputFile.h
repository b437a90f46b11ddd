#pragma once
// Reads the whole of a tool's input file. A folder or a failed read is refused with the system's
// reason, never taken for an empty file. Also what the tools share about their input: whether a
// folder is one, and input text (a file's contents, a command-line argument) made fit to quote in a
// message.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

class InputFile {
public:
    // False with the reason ("Is a directory", "No such file or directory", ...) in why.
    static bool read(const std::string& path, std::string& out, std::string& why) {
        out.clear();
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return fail(errno, out, why);
        if (S_ISDIR(st.st_mode)) return fail(EISDIR, out, why);
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return fail(errno, out, why);
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
        const int error = std::ferror(f) ? (errno ? errno : EIO) : 0;
        std::fclose(f);
        return error ? fail(error, out, why) : true;
    }

    // Empty when path is a folder; else the system's reason ("No such file or directory",
    // "Not a directory" for a file, ...).
    static std::string folderProblem(const std::string& path) {
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
        return S_ISDIR(st.st_mode) ? "" : std::strerror(ENOTDIR);
    }

    // Input text as a message may quote it: printable ASCII and whole UTF-8 characters stay, tab and
    // line ends become \t, \n, \r and every other byte \xNN; past limit columns (a character one, an
    // escape its length) it ends in "...".
    // A garbage file then neither garbles the terminal nor floods it.
    static std::string printable(const std::string& text, size_t limit = 80) {
        std::string out;
        size_t shown = 0;
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            std::string piece;
            size_t length = 1;
            if (c >= 0x20 && c < 0x7f) piece.assign(1, static_cast<char>(c));
            else if (c == '\t') piece = "\\t";
            else if (c == '\n') piece = "\\n";
            else if (c == '\r') piece = "\\r";
            else if ((length = utf8Length(text, i)) > 0) piece = text.substr(i, length);
            else {
                static const char hex[] = "0123456789abcdef";
                piece = std::string("\\x") + hex[c >> 4] + hex[c & 15];
                length = 1;
            }
            const size_t width = length > 1 ? 1 : piece.size();
            if (shown + width > limit) return out + "...";
            out += piece;
            shown += width;
            i += length;
        }
        return out;
    }

    // A command-line argument or value as a message quotes it: printable and cut short as file
    // contents are, between single quotes. Paths a message names (not in quotes) take pathText.
    static std::string quoted(const std::string& argument) { return "'" + printable(argument) + "'"; }
    // A path from the command line as a message names it: printable, and cut short only past the
    // longest path the system takes (PATH_MAX), so that every path it could open shows whole.
    static std::string pathText(const std::string& path) { return printable(path, 4096); }

private:
    static bool fail(int error, std::string& out, std::string& why) {
        out.clear();
        why = std::strerror(error);
        return false;
    }

    // The length of the printable UTF-8 character (U+00A0 and above) that starts at i, or 0.
    static size_t utf8Length(const std::string& s, size_t i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return 0;
        unsigned long code = c & (0x7f >> n);
        for (size_t k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xc0) != 0x80) return 0;
            code = (code << 6) | (d & 0x3f);
        }
        const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[n] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || code < 0xa0) return 0;
        return n;
    }
};
