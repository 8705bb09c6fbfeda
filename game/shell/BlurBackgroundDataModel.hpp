#pragma once
#include <cstdint>
#include <memory>

#include "framework/attributes/AttrDic.hpp"

class GameModel;

// The blurred background behind a level screen's popups, from the configuration global
// "blur_background". Made once per level screen start; a missing or empty value leaves the blur off.
class BlurBackgroundDataModel {
 public:
  // The values of the blur's kernel sizes.
  enum class BlurKernelSize : int32_t { Small = 0, Medium = 1, Big = 2 };
  // The server's passes and downsampling reach a blur done on the CPU: more freezes the frame.
  static constexpr int32_t kMaxIterations = 8;
  static constexpr int32_t kMaxDownsample = 8;

  explicit BlurBackgroundDataModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> data);
  // The value of "blur_background" (off when the configuration has none).
  static std::shared_ptr<BlurBackgroundDataModel> FromConfig(const GameModel& gameModel);

  // The settings, as the blur reads them.
  bool Enable = false;
  BlurKernelSize KernelSize = BlurKernelSize::Small;
  float Interpolation = 0.f;
  int32_t Downsample = 0;
  int32_t Iterations = 0;
  bool GammaCorrection = false;
  // The whole value as given.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Data;
};
