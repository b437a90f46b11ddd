#include "server/AssetHost.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace standin {

const char* const AssetHost::kPathPrefix = "/Resources/production/";

namespace {

const size_t kChunk = 1 << 20;

// "bytes=a-b" or "bytes=a-" of a file of `size` bytes; false when it names no bytes of it.
bool parseRange(const std::string& text, long long size, long long& start, long long& end) {
    long long a = -1, b = -1;
    int n = std::sscanf(text.c_str(), "bytes=%lld-%lld", &a, &b);
    if (n < 1 || a < 0 || a >= size) return false;
    if (n == 1) b = size - 1;
    if (b < a) return false;
    if (b >= size) b = size - 1;
    start = a;
    end = b;
    return true;
}

}  // namespace

void AssetHost::putPackage(const std::string& name, std::string bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packages[name] = std::make_shared<const std::string>(std::move(bytes));
}

void AssetHost::removePackage(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packages.erase(name);
}

void AssetHost::clearPackages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packages.clear();
}

void AssetHost::setFault(Fault fault, int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fault = fault;
    m_faultCount = count;
}

void AssetHost::setThrottle(size_t chunkBytes, int delayMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_throttleChunk = chunkBytes;
    m_throttleDelayMs = delayMs;
}

void AssetHost::holdBodiesAfter(size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdAfter = static_cast<long long>(bytes);
}

void AssetHost::releaseBodies() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdAfter = -1;
    }
    m_holdChanged.notify_all();
}

int AssetHost::heldBodies() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

void AssetHost::setStopping(bool stopping) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = stopping;
    }
    m_holdChanged.notify_all();
}

bool AssetHost::passHold(long long at, size_t& n) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_holdAfter < 0 || m_stopping) return !m_stopping;
    if (at < m_holdAfter) {
        n = static_cast<size_t>(std::min<long long>(static_cast<long long>(n), m_holdAfter - at));
        return true;
    }
    ++m_held;
    m_holdChanged.wait(lock, [this] { return m_holdAfter < 0 || m_stopping; });
    --m_held;
    return !m_stopping;
}

std::vector<AssetRequest> AssetHost::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void AssetHost::clearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

AssetHost::Fault AssetHost::takeFault(const std::string& method) {
    if (m_fault == Fault::None || m_faultCount == 0) return Fault::None;
    bool forHead = m_fault == Fault::HeadWithoutSize;
    if (forHead != (method == "HEAD")) return Fault::None;
    if (m_faultCount > 0) --m_faultCount;
    return m_fault;
}

void AssetHost::handle(const httplib::Request& req, httplib::Response& res, const std::string& target) {
    AssetRequest seen;
    seen.at = std::chrono::steady_clock::now();
    seen.method = req.method;
    seen.name = req.path.substr(std::min(req.path.size(), std::strlen(kPathPrefix)));
    size_t q = target.find('?');
    seen.hasQuery = q != std::string::npos;
    if (seen.hasQuery) seen.query = target.substr(q + 1);
    seen.range = req.get_header_value("Range");
    seen.userAgent = req.get_header_value("User-Agent");

    std::shared_ptr<const std::string> data;
    Fault fault;
    size_t chunk;
    int delayMs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_packages.find(seen.name);
        if (it != m_packages.end()) data = it->second;
        fault = data ? takeFault(req.method) : Fault::None;
        chunk = m_throttleChunk ? m_throttleChunk : kChunk;
        delayMs = m_throttleChunk ? m_throttleDelayMs : 0;
    }
    auto finish = [this, &seen](int status) {
        seen.status = status;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(seen);
    };

    if (!data) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return finish(404);
    }
    const long long size = static_cast<long long>(data->size());
    res.set_header("Accept-Ranges", "bytes");

    if (req.method == "HEAD") {
        res.status = 200;
        if (fault == Fault::HeadWithoutSize) {
            res.set_chunked_content_provider("application/zip", [](size_t, httplib::DataSink& sink) {
                sink.done();
                return true;
            });
        } else {
            res.set_content_provider(static_cast<size_t>(size), "application/zip",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        }
        return finish(200);
    }

    if (fault == Fault::ServerError) {
        res.status = 500;
        res.set_content("server error", "text/plain");
        return finish(500);
    }

    long long start = 0, end = size - 1;
    int status = 200;
    if (!seen.range.empty() && fault != Fault::FullBody) {
        if (!parseRange(seen.range, size, start, end)) {
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(size));
            res.set_content("", "text/plain");
            return finish(416);
        }
        status = 206;
        long long shown = fault == Fault::WrongContentRange ? 1 : 0;
        res.set_header("Content-Range", "bytes " + std::to_string(start + shown) + "-" +
                                            std::to_string(end + shown) + "/" + std::to_string(size));
    }
    long long length = end - start + 1;
    long long sent = length;  // bytes the body really carries
    if (fault == Fault::ShortBody) length = sent = length / 2;
    if (fault == Fault::DropMidway) sent = length / 2;

    res.status = status;
    res.set_content_provider(
        static_cast<size_t>(length), "application/zip",
        [this, data, start, sent, chunk, delayMs](size_t offset, size_t, httplib::DataSink& sink) {
            if (m_stopping.load()) return false;
            long long at = static_cast<long long>(offset);
            if (at >= sent) return false;  // the rest of the announced body never comes
            size_t n = static_cast<size_t>(std::min<long long>(static_cast<long long>(chunk), sent - at));
            if (!passHold(at, n)) return false;
            if (!sink.write(data->data() + start + at, n)) return false;
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            return true;
        });
    finish(status);
}

}  // namespace standin
