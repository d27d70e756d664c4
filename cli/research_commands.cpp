// Placeholders for the research commands until they land.
#include <iostream>

#include "cli/commands.h"

namespace vra::cli {

int RunDays(const Options& options) {
    std::cerr << "research-assistant-cli: " << options.command << ": not available\n";
    return kExitUsage;
}

int RunRank(const Options& options) {
    std::cerr << "research-assistant-cli: " << options.command << ": not available\n";
    return kExitUsage;
}

}  // namespace vra::cli
