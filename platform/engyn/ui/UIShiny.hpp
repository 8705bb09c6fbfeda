#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

// A band of light sweeping across its rectangle: a soft white stripe at `rotation` degrees,
// `width` of the rectangle's extent across the stripe, its alpha the colour's times
// `brightness`. The effect factor places it: 0 just before the rectangle, 1 just past it, so
// neither end draws anything. Playing moves the factor from 0 to 1 over `duration` seconds of
// game time, again after `loopDelay` when it loops. Laid over an image it makes the image shine;
// it never takes a press.
class UIShiny final : public Graphic {
  ENGYN_TYPE(UIShiny, (Graphic))
 public:
  UIShiny();

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("effectFactor", _effectFactor);
    v("width", _width);
    v("rotation", _rotation);
    v("brightness", _brightness);
    v("duration", _duration);
    v("loop", _loop);
    v("loopDelay", _loopDelay);
    v("playOnEnable", _playOnEnable);
  }

  float EffectFactor() const { return _effectFactor; }
  // Clamped to 0..1.
  void SetEffectFactor(float factor);
  void Play();
  // Leaves the band where it is.
  void Stop();
  bool IsPlaying() const { return _playing; }

  // The band's triangles in the rectangle's local space; what the canvas pass draws.
  void BuildGeometry(const Rect& rect, std::vector<UIVertex>& vertices, std::vector<uint32_t>& indices) const;
  std::span<const uint32_t> MeshIndices() const override { return _indices; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) override;

 private:
  float _effectFactor = 0.f;
  float _width = 0.25f;
  float _rotation = 135.f;
  float _brightness = 0.6f;
  float _duration = 1.f;
  bool _loop = true;
  float _loopDelay = 1.f;
  bool _playOnEnable = true;

  bool _playing = false;
  float _elapsed = 0.f;  // into the sweep and the wait after it
  std::vector<uint32_t> _indices;
};

}  // namespace Engyn
