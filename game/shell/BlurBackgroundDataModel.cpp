/*
 * Reads the blur settings from a configuration dictionary into plain fields. FromConfig looks up
 * the dictionary and the constructor reads it key by key, so an absent key keeps its field's
 * default while the others still apply.
 */
#include "game/shell/BlurBackgroundDataModel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace {

// With a max of 8, a value of 12 gives 8 and -1 gives 0, each with a warning; 5 comes back
// silently.
int32_t ClampLogged(const char* key, int32_t value, int32_t max) {
  const int32_t clamped = std::clamp(value, 0, max);
  if (clamped != value)
    Engyn::Debug::LogWarning("blur_background \"" + std::string(key) + "\" " + std::to_string(value) +
                             " is out of 0.." + std::to_string(max) + ": " + std::to_string(clamped) +
                             " is used");
  return clamped;
}

}  // namespace

BlurBackgroundDataModel::BlurBackgroundDataModel(
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> data)
    : Data(std::move(data)) {
  // Data keeps what was given, and the blur stays off through the default of Enable.
  if (!Data || Data->Count() == 0) return;
  const auto& d = *Data;
  if (auto v = d.GetValue("Enable")) Enable = v->ToBool();
  // Clamped before the cast so the enum holds a named value: 7 becomes Big and -1 becomes Small,
  // without a warning.
  if (auto v = d.GetValue("KernelSize"))
    KernelSize = static_cast<BlurKernelSize>(std::clamp(v->ToInt(), 0, 2));
  if (auto v = d.GetValue("Interpolation")) {
    // NaN and infinity become 0; a finite value is taken as it is, with no range applied.
    const float f = v->ToFloat();
    Interpolation = std::isfinite(f) ? f : 0.f;
  }
  if (auto v = d.GetValue("Downsample")) Downsample = ClampLogged("Downsample", v->ToInt(), kMaxDownsample);
  if (auto v = d.GetValue("Iterations")) Iterations = ClampLogged("Iterations", v->ToInt(), kMaxIterations);
  if (auto v = d.GetValue("GammaCorrection")) GammaCorrection = v->ToBool();
}

std::shared_ptr<BlurBackgroundDataModel> BlurBackgroundDataModel::FromConfig(const GameModel& gameModel) {
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> value;
  if (gameModel.Config())
    if (auto node = gameModel.Config()->GetGlobal("blur_background")) value = node->AsDic();
  return std::make_shared<BlurBackgroundDataModel>(value);
}
