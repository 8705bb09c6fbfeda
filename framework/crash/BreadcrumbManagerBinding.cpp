/*
 * Forwards each call to the library object that NativePlugins::Current() returns at that moment;
 * no pointer is kept between calls.
 */
#include "framework/crash/BreadcrumbManagerBinding.hpp"

#include "platform/plugins/NativePlugins.hpp"

namespace Lanternfold::Crash {

using Engyn::Plugins::NativePlugins;

void BreadcrumbManagerBinding::SetMaxLogs(int32_t maxLogs) {
  NativePlugins::Current()->BreadcrumbSetMaxLogs(maxLogs);
}
void BreadcrumbManagerBinding::SetDumpFilePath(std::string_view directory, std::string_view file) {
  NativePlugins::Current()->BreadcrumbSetDumpFilePath(directory, file);
}
void BreadcrumbManagerBinding::Log(std::string_view info) {
  NativePlugins::Current()->BreadcrumbLog(info);
}
void BreadcrumbManagerBinding::DumpToFile() {
  NativePlugins::Current()->BreadcrumbDumpToFile();
}
// The argument is ignored, so a caller that also wants another limit has to call SetMaxLogs.
void BreadcrumbManagerBinding::Clear(int32_t) {
  NativePlugins::Current()->BreadcrumbClear();
}

}  // namespace Lanternfold::Crash
