#pragma once
#include <cstdint>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// One stamp slot of the row that counts the banks emptied towards the next free one.
class PiggyBankFreeProgressComponentController : public Engyn::Behaviour {
  ENGYN_TYPE(PiggyBankFreeProgressComponentController, (Engyn::Behaviour))
 public:
  static constexpr const char* kInvalidSideError = "Invalid Free Progress Component Side";
  static constexpr const char* kStampSequenceId = "PlayStampAnimation";

  enum class Side : int32_t { First = 0, Middle = 1, Last = 2 };

  // The pictures of one side of the row: the node that holds them, not stamped and stamped.
  struct SideBackground {
    template <class V>
    void Fields(V& v) {
      v("MainNode", MainNode);
      v("InactiveBackground", InactiveBackground);
      v("CompletedBackground", CompletedBackground);
    }
    Engyn::Ref<Engyn::SceneObject> MainNode;
    Engyn::Ref<Engyn::SceneObject> InactiveBackground;
    Engyn::Ref<Engyn::SceneObject> CompletedBackground;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_firstBackground", _firstBackground);
    v("_middleBackground", _middleBackground);
    v("_lastBackground", _lastBackground);
    v("_completedCheck", _completedCheck);
    v("_particles", _particles);
  }

  void Init(Side side);
  void UpdateData(bool completed);
  void SetParticlesVisible(bool visible);
  Engyn::Ref<PiggyBankFreeProgressComponentController> CreateStampCopy();
  // A copy stamps down onto the slot (scale 4 to 0.8 from 150 above, then a bounce to 1), waits
  // 2 s, then the slot shows itself stamped and the copy goes.
  void PlayStampAnimation();

  Side GetSide() const { return _side; }
  bool Completed() const { return _completedCheck && _completedCheck->ActiveSelf(); }
  const Engyn::tween::SequencePtr& StampSequence() const { return _stampSequence; }

 protected:
  void OnDestroy() override;

 private:
  SideBackground _firstBackground;
  SideBackground _middleBackground;
  SideBackground _lastBackground;
  Engyn::Ref<Engyn::SceneObject> _completedCheck;
  Engyn::Ref<Engyn::SceneObject> _particles;
  Side _side = Side::Middle;
  SideBackground _sideBackground;
  Engyn::tween::SequencePtr _stampSequence;
};
