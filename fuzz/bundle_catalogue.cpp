// A game-data document's bundle list through the asset-bundle manager's catalogue.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document;
  try {
    document = JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  Lanternfold::AssetBundlesClient::AssetBundleManager manager;
  manager.Init(document);
  FuzzCheck(manager.GetBundleVersion("") == -1, "an empty name in the catalogue");
  return 0;
}
