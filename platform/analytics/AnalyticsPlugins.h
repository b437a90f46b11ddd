#pragma once
// Makes analytics plug-ins by name: "AnalyticsFlurry" is the one this build knows. The plug-in
// manager loads through it; a test can make loading fail.
#include <string>
#include <vector>

namespace analytics {

class AnalyticsProtocol;

class AnalyticsPlugins {
public:
    // A new plug-in (autoreleased), or null for an unknown name or while loading is made to fail.
    static AnalyticsProtocol* create(const std::string& name);
    static bool isKnown(const std::string& name);
    static void setLoadingFails(bool fails);
    // Names asked for, in order (tests).
    static const std::vector<std::string>& requests();
    static void reset();
};

}  // namespace analytics
