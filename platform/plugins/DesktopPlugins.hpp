#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/plugins/NativePlugins.hpp"

namespace Engyn::Plugins {

// The size of the desktop library's breadcrumb ring, fixed when it is allocated.
struct DesktopBreadcrumbSettings {
  size_t MaxLines = 200;
  // Longer lines are cut at a character boundary.
  size_t MaxLineBytes = 512;
};

// The desktop build of the plug-in library. Breadcrumbs: the last lines (all the ring holds
// unless SetMaxLogs says fewer) are held in a ring allocated at start, and written, one a line
// (line breaks inside a line become blanks), to the dump file. Leaving a line and dumping take
// no lock and allocate nothing, so the crash callback may do both. Crashes: once enabled (and
// allowed, see SetDesktopCrashCatching), a fatal signal (SEGV, ABRT, BUS, FPE, ILL) writes the
// dump (the signal's number and name) and a log of the same base name holding the breadcrumbs,
// calls the callback, then lets the signal end the process. The app events' entries do nothing
// (no native side sends statuses).
const NativePluginTable& DesktopPluginTable();

// Whether the crash catching may be enabled: off until set, so a test process keeps its own signal
// handling; the game turns it on. Enable installs the handlers (on an alternate stack) only then.
void SetDesktopCrashCatching(bool on);
bool DesktopCrashCatching();

// Allocates the ring with these settings; false when it was already allocated (by an earlier
// call or a first use), which keeps its size.
bool PrepareDesktopBreadcrumbs(const DesktopBreadcrumbSettings& settings);
DesktopBreadcrumbSettings DesktopBreadcrumbLimits();

// The desktop library's held breadcrumbs, oldest first (tests).
std::vector<std::string> DesktopHeldBreadcrumbs();

}  // namespace Engyn::Plugins
