// The bundle catalogue's merge and the manager's per-frame update.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

using Lanternfold::AssetBundlesClient::AssetBundleManager;

namespace {

// Entries "b<i>" at `version`. Shallow: the first 50 are shared bundles needing nothing, every
// other one needs two of them. Deep: each needs b<i+7>, b<i+14> and b<i+21>, so the sets run
// down the whole list (about 140 names each on average).
std::string List(int count, int version, bool deep) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i) text += ",";
    text += R"({"name": "b)" + std::to_string(i) + R"(", "version": )" + std::to_string(version) +
            R"(, "dependencies": [)";
    std::vector<int> needs;
    if (deep) {
      for (int d = 7; d <= 21 && i + d < count; d += 7) needs.push_back(i + d);
    } else if (i >= 50) {
      needs = {(i * 7 + 1) % 50, (i * 13 + 3) % 50};
    }
    for (size_t k = 0; k < needs.size(); ++k) text += (k ? ",\"b" : "\"b") + std::to_string(needs[k]) + "\"";
    text += "]}";
  }
  return text + "]";
}

// A 2,000-entry local list, then a game data whose 2,000 entries win every name: the read of
// both texts' trees and the merge.
void MergeCatalogue(benchmark::State& state, bool deep) {
  const std::string local = R"({"local_bundle_data": )" + List(2000, 3, deep) + "}";
  auto remote = Lanternfold::Attributes::JsonAttrParser().ParseString(
      R"({"config": {"bundle_data": {"bundle_data": )" + List(2000, 4, deep) + "}}}");
  AssetBundleManager manager;
  for (auto _ : state) {
    manager.Dispose();
    AssetBundleManager::ReadLocalCatalogue(local);
    manager.Init(remote);
    benchmark::DoNotOptimize(AssetBundleManager::Catalogue().size());
  }
}
void BM_MergeCatalogue(benchmark::State& state) {
  MergeCatalogue(state, false);
}
void BM_MergeCatalogueDeepDependencies(benchmark::State& state) {
  MergeCatalogue(state, true);
}
BENCHMARK(BM_MergeCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeCatalogueDeepDependencies)->Unit(benchmark::kMillisecond);

// Ten downloads waiting on the server and ten asset loads waiting on them: one frame's Update.
void BM_UpdateTwentyOperations(benchmark::State& state) {
  auto web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(web);
  web->On("http://bench.test/", Engyn::FakeWebResponse{.delayFrames = 1 << 30});
  AssetBundleManager manager;
  manager.Dispose();
  std::string list = "[";
  for (int i = 0; i < 10; ++i)
    list += std::string(i ? "," : "") + R"({"name": "w)" + std::to_string(i) + R"(", "version": 2})";
  manager.Init(Lanternfold::Attributes::JsonAttrParser().ParseString(
      R"({"config": {"bundle_data": {"bundle_data": )" + list + "]}}}"));
  manager.Data.EnvironmentProdAndroid.Url = "http://bench.test";
  manager.Setup(Lanternfold::Network::EnvironmentType::Production);
  for (int i = 0; i < 10; ++i)
    manager.LoadAssetAsync("w" + std::to_string(i), "words", Engyn::TypeOf<Engyn::TextAsset>());
  if (AssetBundleManager::NumberOfInProgressOperations() != 20) state.SkipWithError("not 20 operations");
  for (auto _ : state) manager.Update();
  manager.Dispose();
}
BENCHMARK(BM_UpdateTwentyOperations)->Unit(benchmark::kMicrosecond);

}  // namespace
