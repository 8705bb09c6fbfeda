#pragma once
#include <optional>
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// The strip of portraits that spins while an opponent is searched and settles on the one found.
// The images wrap round as they pass the limit, so a few of them make an endless strip.
class RouletteController : public Engyn::Behaviour {
  ENGYN_TYPE(RouletteController, (Engyn::Behaviour))
 public:
  static constexpr const char* kQueueSound = "sfx_mp_queue";
  static constexpr const char* kChosenSound = "sfx_stinger_positive_01";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_images", _images);
    v("_initialImage", _initialImage);
    v("_speed", _speed);
  }

  // Once: later calls return at once.
  void Init();
  void Launch();
  // The strip settles on `sprite` (the placeholder without one) at its next wrap.
  void Stabilize(Engyn::Ref<Engyn::Sprite> sprite);
  void Stop();

  bool Moving() const { return _inited && !_stopUpdate; }
  const std::vector<Engyn::Ref<Engyn::Image>>& Images() const { return _images; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool PassedLimit(float y) const;
  Engyn::Ref<Engyn::Sprite> Placeholder() const;

  std::vector<Engyn::Ref<Engyn::Image>> _images;
  Engyn::Ref<Engyn::Image> _initialImage;
  float _speed = 400;
  std::vector<Engyn::Ref<Engyn::Sprite>> _initialSprites;
  float _directionMultiplier = 1;
  float _height = 0;
  float _endPosition = 0;
  float _movementLimit = 0;
  std::optional<size_t> _stabilizing;
  std::optional<Engyn::Ref<Engyn::Sprite>> _stabilizingSprite;
  bool _stopUpdate = true;
  bool _inited = false;
};
