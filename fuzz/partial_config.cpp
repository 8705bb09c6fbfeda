// The config updater's reader of a level-content answer: per tab a hash and the content as it came,
// or the out-of-range failure of a missing tab; never another failure.
#include <cstdint>

#include "app/tools/config-updater/LocalConfigUpdater.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto body = ParseFuzzJson(data, size);
  for (const char* tab : {"levels", "daily_puzzles", "multiplayer"}) {
    try {
      const auto read = QPBuildUtils::LocalConfigUpdater::ReadLevelTab(body, "en", tab);
      FuzzCheck(static_cast<bool>(read.Content), "a tab read without content");
    } catch (const Engyn::OutOfRangeError&) {
    } catch (const Engyn::FormatError&) {
      FuzzCheck(!body || !body->IsDic(), "an object refused as no object");
    }
  }
  return 0;
}
