#pragma once
// A loaded cue sheet. Its image is not read: cues are numbers, and any number is a cue of it.
#include <string>

namespace audio {

class CueSheet {
public:
    explicit CueSheet(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

}  // namespace audio
