#pragma once
// What every fuzz target shares: a quiet log, one temporary folder per process, and the input
// as a file in it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport {

// Silences the engine's log and makes the folder on the first call; ends in "/".
const std::string& tempDir();
// Writes the bytes to tempDir() + name and returns that path.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);
// Removes a folder and what it holds.
void removeTree(const std::string& path);
// Drains the autorelease pool (what a frame end would do).
void endFrame();

}  // namespace fuzzsupport
