#pragma once
#include <ostream>
#include <string>
#include <vector>

// The config updater's command line: `config-updater [update] --base URL [--levels-base URL]
// [--project CODE] --out DIR` (also "--name=value"), and `config-updater help`. Prints each file it
// wrote to `out`, failures to `err`; returns the exit code (0 done, 1 failed, 2 usage).
int RunConfigUpdater(const std::vector<std::string>& args, const std::string& appVersion, std::ostream& out,
                     std::ostream& err);
