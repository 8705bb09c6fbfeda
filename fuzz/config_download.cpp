// The config updater's reader of the environment download: it gives the final data of the build
// or fails with one of the errors it names; what it gives always holds "config" as an object, and
// only documents the download carries.
#include <cstdint>
#include <string>

#include "app/tools/config-updater/LocalConfigUpdater.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  const std::string text(reinterpret_cast<const char*>(data), size);
  AttrPtr<AttrDic> finalData;
  try {
    finalData = QPBuildUtils::LocalConfigUpdater::ReadConfigDownload(text, "1.0.0");
  } catch (const Engyn::SerializationError&) {
    return 0;
  } catch (const Engyn::FormatError&) {
    return 0;
  } catch (const Engyn::InvalidOperationError&) {
    return 0;
  }
  FuzzCheck(finalData && finalData->Get("config")->IsDic(), "no configuration object");
  FuzzCheck(finalData->Count() == 2, "the final data is not {config, user}");
  return 0;
}
