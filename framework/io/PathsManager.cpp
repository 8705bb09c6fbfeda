#include "framework/io/PathsManager.hpp"

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

namespace {
struct State {
  bool isInit = false;
  bool hasPaths = false;
  std::string dataPath;
  std::string appPersistentDataPath;
  std::string streamingAssetsPath;
  std::string temporaryDataPath;
  std::vector<std::function<void()>> loaded;
};

State& S() {
  static State state;
  return state;
}
}  // namespace

const std::string& PathsManager::Checked(const std::string& path) {
  if (!S().hasPaths) throw Engyn::InvalidOperationError("Uninitialized PathsManager");
  return path;
}

const std::string& PathsManager::DataPath() {
  return Checked(S().dataPath);
}
const std::string& PathsManager::AppPersistentDataPath() {
  return Checked(S().appPersistentDataPath);
}
const std::string& PathsManager::StreamingAssetsPath() {
  return Checked(S().streamingAssetsPath);
}
const std::string& PathsManager::TemporaryDataPath() {
  return Checked(S().temporaryDataPath);
}

bool PathsManager::IsInit() {
  return S().isInit;
}

void PathsManager::Init() {
  State& s = S();
  const Engyn::ApplicationPaths& paths = Engyn::App::Current().Paths();
  s.dataPath = paths.dataPath;
  s.appPersistentDataPath = paths.persistentDataPath;
  s.streamingAssetsPath = paths.streamingAssetsPath;
  s.temporaryDataPath = paths.persistentDataPath;
  s.hasPaths = true;
  s.isInit = true;
  std::vector<std::function<void()>> waiting;
  waiting.swap(s.loaded);
  for (auto& action : waiting)
    if (action) action();
}

void PathsManager::CallOnLoaded(std::function<void()> action) {
  if (S().isInit) {
    if (action) action();
  } else {
    S().loaded.push_back(std::move(action));
  }
}

// A plain path join, also for a URL base ("http://h/a" and "b" give "http://h/a/b").
std::string PathsManager::Combine(const std::string& path1, const std::string& path2) {
  if (path2.empty()) return path1;
  if (path1.empty() || path2.front() == '/') return path2;
  return path1.back() == '/' ? path1 + path2 : path1 + '/' + path2;
}

void PathsManager::ResetForTests() {
  S() = State{};
}

}  // namespace Lanternfold::IO
