// Skeleton texts and atlases. Input: one byte picking the reader (0 the skeleton file, 1 the
// atlas text, 2 a run-time skeleton asset over a fixed atlas, 3 the downloaded pair as the
// skeleton loader builds it: the atlas text, a NUL, then the skeleton text), then the text.
// Skeleton files are read or refused with ArgumentError, and a read file's animation lengths
// are finite and not negative; atlases and assets never throw, a valid atlas's regions sit on
// its pages, and an asset is valid only with data over a valid atlas.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/anim/SkeletonAsset.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

using namespace Engyn;

namespace {

HeadlessHost& Host() {
  static HeadlessHost* host = new HeadlessHost();
  return *host;
}

void CheckData(const SkeletonData& skeleton) {
  for (const auto& a : skeleton.Animations())
    FuzzCheck(std::isfinite(a.duration) && a.duration >= 0.f, "bad animation length");
  FuzzCheck(std::isfinite(skeleton.Width()) && std::isfinite(skeleton.Height()), "bad size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  HeadlessHost& host = Host();
  host.Log().Clear();
  const int mode = data[0] % 4;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  static const std::vector<Ref<Texture2D>> pages{Texture2D::Create(4, 4, "page"),
                                                 Texture2D::Create(4, 4, "two.png")};
  if (mode == 0) {
    try {
      CheckData(*SkeletonData::Parse(text, "fuzz", 0.01f));
    } catch (const ArgumentError&) {
    }
  } else if (mode == 1) {
    auto atlas = SkeletonAtlas::FromText(text, pages, nullptr, "fuzz.atlas");
    if (atlas->IsValid()) {
      for (const auto& r : atlas->Regions())
        FuzzCheck(r.page >= 0 && static_cast<size_t>(r.page) < atlas->Pages().size(), "region off its pages");
      for (const auto& p : atlas->Pages()) FuzzCheck(static_cast<bool>(p.texture), "page without texture");
    }
  } else if (mode == 3) {
    const size_t split = std::min(text.find('\0'), text.size());
    const std::string_view atlasText = text.substr(0, split);
    const std::string_view skeletonText = split < text.size() ? text.substr(split + 1) : std::string_view();
    std::shared_ptr<SkeletonAtlas> atlas = SkeletonAtlas::FromText(atlasText, pages, nullptr, "fuzz_txt");
    Ref<SkeletonAsset> asset = SkeletonAsset::FromText(skeletonText, atlas, 0.01f, "fuzz_json");
    FuzzCheck(!asset->IsValid() || (asset->Data() != nullptr && atlas->IsValid()), "valid over a bad atlas");
    if (asset->Data()) CheckData(*asset->Data());
  } else {
    static const std::shared_ptr<const SkeletonAtlas> atlas = SkeletonAtlas::FromText(
        "page.png\nsize: 4,4\nbody\n  xy: 0,0\n  size: 4,4\n", pages, nullptr, "fixed.atlas");
    Ref<SkeletonAsset> asset = SkeletonAsset::FromText(text, atlas, 0.5f, "fuzz.json");
    FuzzCheck(!asset->IsValid() || asset->Data() != nullptr, "valid without data");
    if (asset->Data()) CheckData(*asset->Data());
  }
  return 0;
}
