#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

// Sets the scale factor of the root canvas on its object, each canvas pass: a constant one,
// or one that follows the screen against a reference resolution, matching its width (0), its
// height (1) or a mix of both (logarithmic interpolation); or expanding the canvas so the
// whole reference area stays visible on every aspect (the smaller of the two ratios), or
// shrinking it so the canvas never exceeds the reference area (the larger).
class CanvasScaler final : public Behaviour {
  ENGYN_TYPE(CanvasScaler, (Behaviour))
 public:
  enum class ScaleMode : uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  friend std::span<const EnumName> EngynEnumNames(ScaleMode*) {
    static const EnumName names[] = {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
    return names;
  }
  enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  friend std::span<const EnumName> EngynEnumNames(ScreenMatchMode*) {
    static const EnumName names[] = {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}};
    return names;
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("uiScaleMode", _uiScaleMode);
    v("scaleFactor", _scaleFactor);
    v("referenceResolution", _referenceResolution);
    v("screenMatchMode", _screenMatchMode);
    v("matchWidthOrHeight", _matchWidthOrHeight, Alias{"match"});
  }

  ScaleMode UiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode m) { _uiScaleMode = m; }
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float f) { _scaleFactor = f; }
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
  ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode m) { _screenMatchMode = m; }
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }

  // The factor for the current screen; always finite and above 0 (1 for unusable settings).
  float ComputeScaleFactor() const;
  // The scale-with-screen-size factor: 2^lerp(log2(w / rw), log2(h / rh), match), match
  // clamped to [0, 1]; 1 when a reference side is not above 0, the match is NaN or the result
  // is not finite and above 0.
  static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match);
  // The same for a screen match mode (the match only counts for MatchWidthOrHeight).
  static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

 private:
  ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1.f;
  Vector2 _referenceResolution{1080.f, 1920.f};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0.f;
};

}  // namespace Engyn
