// A back-end answer to the level-content request, handled as the level manager handles it: the
// load finishes exactly once, and every cached hash has its data file beside it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/model/IGameFiles.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/ResourceException.hpp"

namespace {

// Runs a level manager's language load with the input as the canned HTTP answer and this map as
// its disk, then inspects the cache files left behind. A path exists exactly when it is a key of
// the map. Reading an absent path throws std::out_of_range, and writing replaces the earlier text.
class MemoryFiles : public IGameFiles {
 public:
  bool Exists(const std::string& path) override { return Files.count(path) != 0; }
  std::string ReadText(const std::string& path) override { return Files.at(path); }
  void WriteText(const std::string& path, std::string_view text) override { Files[path] = std::string(text); }
  bool Delete(const std::string& path) override { return Files.erase(path) != 0; }
  std::map<std::string, std::string> Files;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  auto http = std::make_shared<Network::FakeHttpClient>();
  http->On("https://api.test/", 200, std::string(reinterpret_cast<const char*>(data), size));
  auto manager = std::make_shared<LevelManager>(
      std::make_shared<Connectivity::FakeSessionWatcher>(Connectivity::SessionMode::Online),
      std::make_shared<Login::EmptyLoginService>("https://api.test/"), http);
  auto files = std::make_shared<MemoryFiles>();
  manager->SetFiles(files);
  manager->SetCacheFolder("/cache");
  int finished = 0;
  try {
    // The lambda holds a reference to the local counter, and the check follows directly, so the
    // callback has to run before LoadLanguage returns. A counter, unlike a flag, also shows a
    // second call, as 2.
    manager->LoadLanguage("en", "en", [&finished] { ++finished; });
  } catch (const ResourceException&) {
    return 0;  // a level's negative reward amount
  }
  FuzzCheck(finished == 1, "the load did not finish exactly once");
  // Checked one way only: data without a hash passes, a hash without data fails.
  for (const auto& tab : LevelManager::CreateTabArray())
    if (files->Exists(LevelManager::GetCacheHashPath("en", tab, "/cache")))
      FuzzCheck(files->Exists(LevelManager::GetCacheDataPath("en", tab, "/cache")),
                "a hash without its data");
  return 0;
}
