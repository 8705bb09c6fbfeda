#pragma once
#include <string>
#include <vector>

#include "platform/plugins/NativePlugins.hpp"

namespace Engyn::Plugins {

// The desktop build of the plug-in library. Breadcrumbs: the last lines (100 unless SetMaxLogs
// says otherwise) are held in memory and written, one a line, to the dump file. Crashes: once
// enabled, a fatal signal (SEGV, ABRT, BUS, FPE, ILL) writes the dump (the signal's number and
// name) and a log of the same base name holding the breadcrumbs, calls the callback, then lets the
// signal end the process. The app events' entries do nothing (no native side sends statuses).
const NativePluginTable& DesktopPluginTable();

// The desktop library's held breadcrumbs, oldest first (tests).
std::vector<std::string> DesktopHeldBreadcrumbs();

}  // namespace Engyn::Plugins
