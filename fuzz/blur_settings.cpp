// Attribute trees (JSON bytes) read as the level screen's blur settings: every dictionary of the
// tree becomes a settings record, which must never throw and must keep each setting in its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Builds blur settings from every dictionary found while walking a parsed JSON tree down to a
// fixed depth, and asserts the range of each numeric setting. The entry point silences the log,
// parses the input and passes the root to Check, which recurses through dictionary values and list
// items. Only the parser's SerializationError is swallowed, so an exception from building the
// settings leaves the entry point.
class QuietSink : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry&) override {}
};

void Check(const AttrPtr<Attr>& node, int depth) {
  // Bounds the recursion: the root is depth 0, so nodes at depth 32 are still checked and those at
  // 33 are skipped.
  if (!node || depth > 32) return;
  if (node->IsDic()) {
    const BlurBackgroundDataModel blur(node->AsDic());
    const auto kernel = static_cast<int32_t>(blur.KernelSize);
    FuzzCheck(kernel >= 0 && kernel <= 2, "the kernel size is out of 0..2");
    FuzzCheck(blur.Iterations >= 0 && blur.Iterations <= BlurBackgroundDataModel::kMaxIterations,
              "the iterations are out of 0..8");
    FuzzCheck(blur.Downsample >= 0 && blur.Downsample <= BlurBackgroundDataModel::kMaxDownsample,
              "the downsampling is out of 0..8");
    FuzzCheck(std::isfinite(blur.Interpolation), "the interpolation is not a number");
    // Constrains empty dictionaries only: there, GammaCorrection may be set only together with
    // Enable.
    FuzzCheck(blur.Enable || node->AsDic()->Count() > 0 || !blur.GammaCorrection,
              "an empty value set a flag");
    for (const auto& [key, child] : *node->AsDic()) Check(child, depth + 1);
  } else if (node->IsList()) {
    for (const auto& child : *node->AsList()) Check(child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Engyn::Debug::SetSink(std::make_shared<QuietSink>()), true);
  (void)quiet;
  AttrPtr<Attr> tree;
  try {
    tree = JsonAttrParser().ParseString(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  Check(tree, 0);
  return 0;
}
