#pragma once
// Reading the host program's printed road: texts in their order, and the requests between two
// of its lines.
#include <string>
#include <vector>

namespace hostoutput {

// The host program built beside the tests.
std::string host();
// Each text, in this order, somewhere in out (a failure names the first one missing).
void expectInOrder(const std::string& out, const std::vector<std::string>& steps);
// The functions of the requests the trace prints between two of its lines, in order.
std::vector<std::string> requestsBetween(const std::string& out, const std::string& from, const std::string& to);
// The first printed request line of that function, from "-> " on ("" when none).
std::string requestLine(const std::string& out, const std::string& func);

}  // namespace hostoutput
