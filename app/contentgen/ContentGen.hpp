#pragma once
#include <ostream>
#include <string>
#include <vector>

// The content tool: `import` (two word lists -> the dictionary files), `generate` (dictionary files
// and ramp -> the shipped content, checked before anything is written) and `check` (shipped content
// -> a report). Returns the process exit code; every failure names the file or rule.
int RunContentGen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
