/*
 * Works out where the app's content and its writable data live, and keeps the results as plain
 * strings in one struct. Desktop() joins the two searches, and ForFolders derives the streaming
 * and cache paths from their results. ApplyCommandLine runs on a struct already filled, since it
 * replaces the persistent and cache paths and leaves the content paths alone.
 */
#include "platform/engyn/app/ApplicationPaths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  // An empty path stands for failure; FindContentPath skips an empty base.
  return ec ? fs::path() : exe.parent_path();
}

std::string HomeFolder(const ApplicationPaths::GetEnv& getEnv) {
  // An empty HOME counts as unset, and the user database is asked instead.
  if (const char* home = getEnv("HOME"); home && *home) return home;
  // Backs the strings that pw points to, so pw_dir has to be copied into the result before this
  // goes.
  std::vector<char> buffer(16384);
  passwd pw{}, *found = nullptr;
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

ApplicationPaths ApplicationPaths::ForFolders(const fs::path& persistent, const fs::path& content) {
  ApplicationPaths p;
  p.dataPath = content.string();
  p.streamingAssetsPath = (content / StreamingAssetsFolder).string();
  p.SetPersistentDataPath(persistent);
  return p;
}

ApplicationPaths ApplicationPaths::Desktop() {
  return ForFolders(DefaultPersistentDataPath(), FindContentPath());
}

std::string ApplicationPaths::DefaultPersistentDataPath(const GetEnv& getEnvIn) {
  GetEnv getEnv =
      getEnvIn ? getEnvIn : GetEnv([](const char* name) -> const char* { return std::getenv(name); });
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = getEnv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return (fs::path(xdg) / AppFolderName).string();
  std::string home = HomeFolder(getEnv);
  if (home.empty())
    throw InvalidOperationError("No home folder for the app's data; give one with --data-dir");
  return (fs::path(home) / ".local" / "share" / AppFolderName).string();
}

std::string ApplicationPaths::FindContentPath() {
#ifdef MG_SOURCE_DIR
  return FindContentPath(ExecutableFolder(), MG_SOURCE_DIR);
#else
  return FindContentPath(ExecutableFolder(), {});
#endif
}

std::string ApplicationPaths::FindContentPath(const fs::path& executableFolder,
                                              const fs::path& sourceFolder) {
  std::error_code ec;
  for (const auto& base : {executableFolder, sourceFolder})
    if (!base.empty() && fs::is_directory(base / "content", ec)) return (base / "content").string();
  // The last resort is returned whether or not the folder exists.
  return fs::absolute("content", ec).string();
}

void ApplicationPaths::SetPersistentDataPath(const fs::path& folder) {
  persistentDataPath = folder.string();
  temporaryCachePath = persistentDataPath;
}

void ApplicationPaths::ApplyCommandLine(std::span<const char* const> args) {
  constexpr std::string_view option = "--data-dir";
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i] ? args[i] : "";
    std::string_view value;
    if (arg == option) {
      // The next argument is taken as the folder even when it looks like another option.
      if (i + 1 >= args.size() || !args[i + 1]) throw ArgumentError("--data-dir needs a folder");
      value = args[++i];
    } else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=') {
      // For "--data-dir=/tmp/a" the '=' is at index 10 and the value starts at 11. "--data-dirs"
      // has no '=' there and is passed over.
      value = arg.substr(option.size() + 1);
    } else {
      continue;
    }
    if (value.empty()) throw ArgumentError("--data-dir needs a folder");
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(value), ec);
    if (ec) throw ArgumentError("--data-dir: " + ec.message());
    folder = folder.lexically_normal();
    // "/a/b/" has an empty filename and becomes "/a/b"; "/" has no relative part and stays.
    if (folder.filename().empty() && folder.has_relative_path()) folder = folder.parent_path();  // "dir/"
    SetPersistentDataPath(folder);
  }
}

}  // namespace Engyn
