#pragma once
// The commands of safehands-sim. Each returns the exit code; a ToolError carries failures.

#include <string>
#include <vector>

namespace sh::sim {

int runNew(const std::vector<std::string>& args);
int runAdvance(const std::vector<std::string>& args);
int runMatch(const std::vector<std::string>& args);
int runSeasonEnd(const std::vector<std::string>& args);
int runCareer(const std::vector<std::string>& args);

}  // namespace sh::sim
