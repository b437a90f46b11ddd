#pragma once
// The packages the stand-in server knows, by name with the version hash it holds, and its answer
// to a package check ("download/check"): 100000 with the package's name, hash and offset "0"
// when the client's hash differs, 100007 (nothing to download) when it matches or the package
// is unknown.
#include <map>
#include <mutex>
#include <string>

#include "server/ScriptedAnswer.h"

namespace standin {

class PackageCatalog {
public:
    void setPackage(const std::string& name, const std::string& hash);
    void removePackage(const std::string& name);
    void clear();
    bool hasPackage(const std::string& name) const;

    // The answer to a check whose unsealed request JSON is requestJson.
    ScriptedAnswer answerCheck(const std::string& requestJson) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_hashes;
};

}  // namespace standin
