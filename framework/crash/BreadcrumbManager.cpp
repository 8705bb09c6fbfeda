/*
 * Stamps breadcrumb lines and passes them to the plug-in library, which holds them in memory until
 * a dump writes the file. Initialize runs once per process, when the paths are known: it creates
 * the folder, names the dump file and copies the dump found there to the old file. The getters
 * read those files back, so they show what was last dumped, not the lines logged since.
 */
#include "framework/crash/BreadcrumbManager.hpp"

#include <atomic>

#include "framework/base/Format.hpp"
#include "framework/crash/BreadcrumbFileReader.hpp"
#include "framework/crash/BreadcrumbManagerBinding.hpp"
#include "framework/crash/DateText.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Crash {

namespace {
std::atomic<bool> g_initialized{false};
}  // namespace

BreadcrumbManager::Breadcrumb BreadcrumbManager::Breadcrumb::Make(std::string_view info) {
  return {Utils::TimeUtils::Timestamp(), std::string(info)};
}

std::string BreadcrumbManager::Breadcrumb::ToString() const {
  const Utils::DateTime local = Utils::TimeUtils::GetTime(static_cast<double>(timestamp));
  std::string out;
  // The fixed part takes 21 characters: 19 for date and time, then the space and the tab.
  out.reserve(22 + info.size());
  Detail::AppendDigits(out, local.Year(), 4);
  out += '/';
  Detail::AppendDigits(out, local.Month(), 2);
  out += '/';
  Detail::AppendDigits(out, local.Day(), 2);
  out += ' ';
  Detail::AppendDigits(out, local.Hour(), 2);
  out += ':';
  Detail::AppendDigits(out, local.Minute(), 2);
  out += ':';
  Detail::AppendDigits(out, local.Second(), 2);
  out += " \t";
  out += info;
  return out;
}

BreadcrumbManager::BreadcrumbManager() {
  // Logging needs no path, so this line can be taken before Initialize has run.
  Log("Breadcrumb Log");
  IO::PathsManager::CallOnLoaded(&BreadcrumbManager::Initialize);
}

std::string BreadcrumbManager::BreadcrumbDirectory() {
  // DirectoryName carries a slash at both ends, so callers append a file name directly.
  return IO::PathsManager::AppPersistentDataPath() + std::string(DirectoryName);
}
std::string BreadcrumbManager::DumpFileName() {
  return Utils::Format(FileNameFormat, "");
}
std::string BreadcrumbManager::OldFileName() {
  return Utils::Format(FileNameFormat, "-" + std::string(OldFileTag));
}

void BreadcrumbManager::Initialize() {
  // Only the first call passes. A second manager would otherwise copy a dump of this run over the
  // previous run's breadcrumbs.
  if (g_initialized.exchange(true)) return;
  const std::string directory = BreadcrumbDirectory();
  // The library writes with plain open(), which makes no folders.
  IO::FileUtils::CreateDirectory(directory);
  BreadcrumbManagerBinding::SetDumpFilePath(directory, DumpFileName());
  const std::string dump = directory + DumpFileName();
  // The copy replaces an existing old file. Without a dump, the old file stays as it was.
  if (IO::FileUtils::ExistsFile(dump)) IO::FileUtils::CopyFile(dump, directory + OldFileName(), true);
}

void BreadcrumbManager::Log(std::string_view info) {
  BreadcrumbManagerBinding::Log(Breadcrumb::Make(info).ToString());
}

void BreadcrumbManager::DumpToFile() {
  BreadcrumbManagerBinding::DumpToFile();
}

void BreadcrumbManager::RemoveData() {
  // Deletes both files but not the lines the library still holds, so a later dump can write them
  // again.
  const std::string directory = BreadcrumbDirectory();
  IO::FileUtils::DeleteFile(directory + DumpFileName());
  IO::FileUtils::DeleteFile(directory + OldFileName());
}

std::optional<std::string> BreadcrumbManager::CurrentBreadcrumb() {
  return BreadcrumbFileReader::Read(BreadcrumbDirectory() + DumpFileName());
}

std::optional<std::string> BreadcrumbManager::OldBreadcrumb() {
  return BreadcrumbFileReader::Read(BreadcrumbDirectory() + OldFileName());
}

bool BreadcrumbManager::HasOldBreadcrumb() {
  return IO::FileUtils::ExistsFile(BreadcrumbDirectory() + OldFileName());
}

void BreadcrumbManager::ResetForTests() {
  g_initialized.store(false);
}

}  // namespace Lanternfold::Crash
