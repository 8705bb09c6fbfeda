/*
 * Passes the arguments after the program name, with AppBuildInfo's version, to RunConfigUpdater
 * and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/tools/config-updater/ConfigUpdaterCommand.hpp"
#include "framework/hardware/AppBuildInfo.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunConfigUpdater(args, std::string(Lanternfold::Hardware::AppBuildInfo::Version()), std::cout,
                          std::cerr);
}
