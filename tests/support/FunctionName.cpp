/*
 * Turns a code address into a function name in three steps: find the loaded file that holds the
 * address, read that file's function symbols, and pick the one whose range covers it.
 * Member-function pointers are first reduced to a plain code address, through the target's virtual
 * table where needed, and then take the same path. The symbols of each file are read once and kept
 * for the life of the process behind a mutex.
 */
#include "support/FunctionName.h"

#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace testsupport {

namespace {

struct Symbol {
    uintptr_t start;
    uintptr_t size;
    std::string name;
};

// A loaded file holding the address: its path and the bias its symbol values are moved by.
struct Holder {
    uintptr_t address;
    std::string path;
    uintptr_t bias = 0;
    bool found = false;
};

// Callback of dl_iterate_phdr, which stops at the first non-zero return. With a bias of 0x5000, a
// segment at p_vaddr 0x1000 of size 0x500 covers 0x6000 up to, but not including, 0x6500.
int findHolder(struct dl_phdr_info* info, size_t, void* data) {
    auto* h = static_cast<Holder*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD) continue;
        uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        if (h->address >= begin && h->address < begin + ph.p_memsz) {
            // The main program is listed with an empty name, so its file is opened through /proc
            // instead.
            h->path = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "/proc/self/exe";
            h->bias = info->dlpi_addr;
            h->found = true;
            return 1;
        }
    }
    return 0;
}

// The function symbols of an ELF file, .symtab where it has one, else .dynsym.
std::vector<Symbol> readSymbols(const std::string& path) {
    std::vector<Symbol> out;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    struct stat st;
    void* map = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > static_cast<off_t>(sizeof(ElfW(Ehdr))))
        map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after the descriptor is closed.
    close(fd);
    if (map == MAP_FAILED) return out;
    const auto* base = static_cast<const unsigned char*>(map);
    const size_t length = static_cast<size_t>(st.st_size);
    const auto* eh = reinterpret_cast<const ElfW(Ehdr)*>(base);
    // The section table must lie within the file before it is indexed; otherwise the list stays
    // empty and of() falls back to an offset.
    if (memcmp(eh->e_ident, ELFMAG, SELFMAG) == 0 && eh->e_shoff &&
        eh->e_shoff + size_t(eh->e_shnum) * sizeof(ElfW(Shdr)) <= length) {
        const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(base + eh->e_shoff);
        // .symtab goes first because it also holds local functions; .dynsym is read only when that
        // gave nothing.
        for (unsigned int want : {unsigned(SHT_SYMTAB), unsigned(SHT_DYNSYM)}) {
            for (int i = 0; i < eh->e_shnum && out.empty(); ++i) {
                const ElfW(Shdr)& sh = sections[i];
                if (sh.sh_type != want || sh.sh_link >= eh->e_shnum) continue;
                // For a symbol table, sh_link is the index of the section with its names.
                const ElfW(Shdr)& strings = sections[sh.sh_link];
                if (sh.sh_offset + sh.sh_size > length || strings.sh_offset + strings.sh_size > length) continue;
                const auto* syms = reinterpret_cast<const ElfW(Sym)*>(base + sh.sh_offset);
                const char* names = reinterpret_cast<const char*>(base + strings.sh_offset);
                for (size_t k = 0; k < sh.sh_size / sizeof(ElfW(Sym)); ++k) {
                    const ElfW(Sym)& s = syms[k];
                    // A zero value marks a function imported from another file, which has no code
                    // here.
                    if (ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_value == 0 || s.st_name >= strings.sh_size)
                        continue;
                    // The name is copied into the Symbol, so it survives the munmap below.
                    out.push_back({s.st_value, s.st_size, names + s.st_name});
                }
            }
            if (!out.empty()) break;
        }
    }
    munmap(map, length);
    return out;
}

}  // namespace

std::string FunctionName::demangled(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // Copied before the free, since __cxa_demangle returns a malloc'ed buffer; on failure plain is
    // null, which free accepts.
    std::string out = status == 0 && plain ? plain : name;
    free(plain);
    return out;
}

std::string FunctionName::of(const void* address) {
    Holder h;
    h.address = reinterpret_cast<uintptr_t>(address);
    dl_iterate_phdr(findHolder, &h);
    std::ostringstream fallback;
    if (!h.found) {
        fallback << "code at " << address;
        return fallback.str();
    }
    static std::mutex mutex;
    static std::map<std::string, std::vector<Symbol>> files;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = files.find(h.path);
    // A file that could not be read is stored with an empty list, so it is not tried again.
    if (it == files.end()) it = files.emplace(h.path, readSymbols(h.path)).first;
    const uintptr_t value = h.address - h.bias;
    // The first match wins. Bias 0x5000 and address 0x5120 give value 0x120, which a symbol at
    // 0x100 of size 0x40 covers. A symbol of size 0 matches its start address only.
    for (const Symbol& s : it->second)
        if (value >= s.start && value < s.start + (s.size ? s.size : 1)) return demangled(s.name.c_str());
    fallback << "code at " << h.path << "+0x" << std::hex << value;
    return fallback.str();
}

std::string FunctionName::ofRaw(const void* raw, std::size_t size, const void* target) {
    // The Itanium C++ ABI's member-function pointer: {ptr, adj}. A virtual function's ptr is its
    // table offset plus one (on ARM the flag is adj's low bit instead).
    struct MemberPointer {
        uintptr_t ptr;
        ptrdiff_t adj;
    } mp;
    if (size != sizeof mp) return "a selector of unknown form";
    memcpy(&mp, raw, sizeof mp);
#if defined(__arm__) || defined(__aarch64__)
    // Here adj holds the adjustment doubled plus the flag: 17 means virtual with an adjustment of
    // 8, and ptr is the table offset as it stands.
    const bool isVirtual = mp.adj & 1;
    const uintptr_t offset = mp.ptr;
    const ptrdiff_t adjust = mp.adj >> 1;
#else
    // Here ptr 17 means virtual at table offset 16, which is slot 2 with 8-byte pointers.
    const bool isVirtual = mp.ptr & 1;
    const uintptr_t offset = mp.ptr - 1;
    const ptrdiff_t adjust = mp.adj;
#endif
    if (!isVirtual) return of(reinterpret_cast<const void*>(mp.ptr));
    if (!target) {
        std::ostringstream slot;
        slot << "virtual function in slot " << offset / sizeof(void*);
        return slot.str();
    }
    // The adjustment comes first: with several bases, the table meant is that of the base
    // subobject, whose first word points to it.
    const char* self = static_cast<const char*>(target) + adjust;
    const char* table = *reinterpret_cast<const char* const*>(self);
    return of(*reinterpret_cast<const void* const*>(table + offset));
}

}  // namespace testsupport
