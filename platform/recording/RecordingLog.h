#pragma once
// The call log shared by the recording SDK's two parts: one line per call, in order, such as
// "startCapturing", "setMicVolume 1.39999997615814", "presentVideoPost title|description|0|".
#include <string>
#include <vector>

namespace recording {

class RecordingLog {
public:
    static void add(const std::string& line);
    static const std::vector<std::string>& lines();
    static void clear();
};

}  // namespace recording
