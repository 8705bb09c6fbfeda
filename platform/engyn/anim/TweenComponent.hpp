#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

std::span<const EnumName> EngynEnumNames(Ease*);
namespace tween {
std::span<const EnumName> EngynEnumNames(LoopType*);
}

enum class TweenKind : uint8_t {
  Move,
  LocalMove,
  AnchorPos,
  Scale,
  Rotate,
  Fade,
  Color,
  PunchPosition,
  PunchScale,
  PunchRotation,
  ShakePosition,
  ShakeRotation,
};
std::span<const EnumName> EngynEnumNames(TweenKind*);

// A tween described in template data, made at Awake (paused) and started at Start when
// `playOnStart`. `to` holds what the kind needs: a vector (x, y[, z]), a float (one value) or
// a colour (r, g, b[, a]); for punches and shakes it is the strength. `target` is the
// component animated; by default the object's own transform, graphic or canvas group. The
// tween targets that component and dies with this object too.
class TweenComponent : public Behaviour {
  ENGYN_TYPE(TweenComponent, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("kind", kind);
    v("to", to);
    v("relative", relative);
    v("duration", duration);
    v("delay", delay);
    v("ease", ease);
    v("curve", curve);
    v("loops", loops);
    v("loopMode", loopMode);
    v("id", id);
    v("playOnStart", playOnStart);
    v("killOnComplete", killOnComplete);
    v("target", target);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &TweenComponent::Play);
    m("Pause", &TweenComponent::Pause);
    m("Restart", &TweenComponent::Restart);
    m("Rewind", &TweenComponent::Rewind);
    m("Complete", &TweenComponent::Complete);
  }

  void Play();
  void Pause();
  // From the start (made again when it was killed), playing.
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  void Complete();
  bool IsPlaying() const;
  // The tween now; none before Awake or once killed.
  const tween::TweenPtr& GetTween() const { return _tween; }
  Event<>& Started() { return _started; }
  Event<>& Completed() { return _completed; }

  TweenKind kind = TweenKind::Move;
  std::vector<float> to;
  bool relative = false;
  float duration = 1.f;
  float delay = 0.f;
  Ease ease = Ease::OutQuad;
  std::vector<Keyframe> curve;  // none: the ease
  int loops = 1;
  tween::LoopType loopMode = tween::LoopType::Restart;
  std::string id;
  bool playOnStart = true;
  bool killOnComplete = true;
  Ref<Component> target;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Null (with an error naming the kind) when the target is missing or of the wrong kind.
  tween::TweenPtr Make();
  bool Ensure();
  tween::TweenPtr _tween;
  Event<> _started, _completed;
};

}  // namespace Engyn
