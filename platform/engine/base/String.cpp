#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VOSK_TEXT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VOSK_TEXT_POOL 0
#endif
#endif
#ifndef VOSK_TEXT_POOL
// Sanitizer builds use the heap, so that they still see each text's use after its release.
#define VOSK_TEXT_POOL 1
#endif

#if VOSK_TEXT_POOL
struct FreeBlock {
    FreeBlock* next;
};

// Blocks are taken from and returned to the calling thread's list; a thread's list goes to the
// shared one when the thread ends (and a list past kMostLocal sends half there), and an empty
// list refills from it before new blocks are made, so a block is never lost with its thread.
// Blocks are made a slab at a time and kept for the process.
constexpr size_t kPerSlab = 1024;
constexpr size_t kMostLocal = 8 * kPerSlab;

struct Shared {
    std::mutex mutex;
    FreeBlock* head = nullptr;
    size_t count = 0;
};

// Never destroyed: threads and static destructors may drop texts after the end of main.
Shared& shared() {
    static Shared* s = new Shared();
    return *s;
}

// Plain thread-locals, reached without a guard; the reaper, made when the thread first needs
// blocks, hands its list back at the thread's end.
thread_local FreeBlock* t_head = nullptr;
thread_local size_t t_count = 0;
thread_local bool t_gone = false;

// Moves the first n blocks of the list at head (n <= its length) to the shared list; returns
// the rest.
FreeBlock* giveBack(FreeBlock* head, size_t n) {
    if (n == 0) return head;
    FreeBlock* last = head;
    for (size_t i = 1; i < n; ++i) last = last->next;
    FreeBlock* rest = last->next;
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    last->next = s.head;
    s.head = head;
    s.count += n;
    return rest;
}

struct Reaper {
    ~Reaper() {
        giveBack(t_head, t_count);
        t_head = nullptr;
        t_count = 0;
        t_gone = true;
    }
};
thread_local Reaper t_reaper;

void* takeShared(size_t size) {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.head) return ::operator new(size);
    FreeBlock* b = s.head;
    s.head = b->next;
    --s.count;
    return b;
}

void refill(size_t size) {
    static_cast<void>(&t_reaper);  // made on first use: the thread's end now hands the list back
    {
        Shared& s = shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (size_t i = 0; i < kPerSlab && s.head; ++i) {
            FreeBlock* b = s.head;
            s.head = b->next;
            --s.count;
            b->next = t_head;
            t_head = b;
            ++t_count;
        }
    }
    if (t_head) return;
    char* slab = static_cast<char*>(::operator new(size * kPerSlab));
    for (size_t i = 0; i < kPerSlab; ++i) {
        auto* b = reinterpret_cast<FreeBlock*>(slab + i * size);
        b->next = t_head;
        t_head = b;
    }
    t_count += kPerSlab;
}
#endif

}  // namespace

void* String::operator new(size_t size) {
#if VOSK_TEXT_POOL
    // A derived class's objects are of another size: they use the heap.
    if (size == sizeof(String)) {
        if (t_gone) return takeShared(size);
        if (!t_head) refill(size);
        FreeBlock* b = t_head;
        t_head = b->next;
        --t_count;
        return b;
    }
#endif
    return ::operator new(size);
}

void String::operator delete(void* p, [[maybe_unused]] size_t size) {
    if (!p) return;
#if VOSK_TEXT_POOL
    if (size == sizeof(String)) {
        auto* b = static_cast<FreeBlock*>(p);
        if (t_gone) {
            b->next = nullptr;
            giveBack(b, 1);
            return;
        }
        b->next = t_head;
        t_head = b;
        if (++t_count > kMostLocal) {
            t_head = giveBack(t_head, kMostLocal / 2);
            t_count -= kMostLocal / 2;
        }
        return;
    }
#endif
    ::operator delete(p);
}

String* String::create(const std::string& text) {
    auto* s = new String(text);
    s->autorelease();
    return s;
}

String* String::create(const char* text) { return create(std::string(text ? text : "")); }

String* String::createWithData(const unsigned char* bytes, size_t length) {
    return create(bytes ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string());
}

String* String::createWithFormat(const char* format, ...) {
    if (!format) return create("");
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        vsnprintf(buf.data(), buf.size(), format, ap);
        out.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(ap);
    return create(out);
}

int String::intValue() const { return atoi(m_text.c_str()); }

unsigned int String::uintValue() const { return static_cast<unsigned int>(strtoul(m_text.c_str(), nullptr, 10)); }

long long String::longValue() const { return atoll(m_text.c_str()); }

float String::floatValue() const { return static_cast<float>(atof(m_text.c_str())); }

double String::doubleValue() const { return atof(m_text.c_str()); }

bool String::boolValue() const {
    if (m_text.empty()) return false;
    if (m_text == "0" || m_text == "false") return false;
    return true;
}

int String::compare(const char* other) const { return strcmp(m_text.c_str(), other ? other : ""); }

bool String::isEqual(const Object* other) const {
    if (this == other) return true;
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_text == m_text;
}

}  // namespace engine
