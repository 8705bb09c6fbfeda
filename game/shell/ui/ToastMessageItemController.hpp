#pragma once
#include <optional>
#include <string>

#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One text bubble: its text, shown with the "Appear" trigger of its animator (or at once without
// one), closed with "Disappear" after its time, then destroyed.
class ToastMessageItemController : public Engyn::Behaviour {
  ENGYN_TYPE(ToastMessageItemController, (Engyn::Behaviour))
 public:
  static constexpr const char* AppearTrigger = "Appear";
  static constexpr const char* DisappearTrigger = "Disappear";
  static constexpr int kCanvasSortingOrder = 100;
  // Room kept between a bubble and the screen's edge, in canvas units.
  static constexpr float kScreenMargin = 16.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rectBackground", _rectBackground);
    v("_textContent", _textContent);
    v("_animator", _animator);
    v("_arrowTransform", _arrowTransform);
    v("_autoCloseAfter", _autoCloseAfter);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnAnimationAppearFinished", &ToastMessageItemController::OnAnimationAppearFinished);
    m("OnAnimationDisappearFinished", &ToastMessageItemController::OnAnimationDisappearFinished);
  }

  // `closeAfter` negative: the bubble stays. `useCanvas`: drawn above the screens.
  void Init(const std::string& text, float closeAfter, bool useCanvas);
  // The body's local position (then kept inside the screen).
  void UpdateMessageOffset(float x, float y, float z);
  // The arrow's world x follows `position`; its own y and z are kept.
  void UpdateArrowPosition(const Engyn::Vector3& position);
  void OnAnimationAppearFinished();
  void OnAnimationDisappearFinished();

  float AutoCloseAfter() const { return _autoCloseAfter; }
  const Engyn::Ref<Engyn::TextLabel>& TextContent() const { return _textContent; }
  const Engyn::Ref<Engyn::RectTransform>& RectBackground() const { return _rectBackground; }
  const Engyn::Ref<Engyn::RectTransform>& ArrowTransform() const { return _arrowTransform; }

 protected:
  void OnDisable() override;

 private:
  Engyn::Routine AutoClose(float after);
  // Slides the body sideways until it lies inside the root canvas; the arrow keeps pointing
  // where it pointed.
  void KeepInsideScreen();

  Engyn::Ref<Engyn::RectTransform> _rectBackground;
  Engyn::Ref<Engyn::TextLabel> _textContent;
  Engyn::Ref<Engyn::Animator> _animator;
  Engyn::Ref<Engyn::RectTransform> _arrowTransform;
  float _autoCloseAfter = 2.f;
  Engyn::Routine _autoCloseRoutine;
  std::optional<float> _arrowHomeX;
};
