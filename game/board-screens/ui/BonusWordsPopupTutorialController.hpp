#pragma once
#include <functional>

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

// The overlay that explains the bonus words over their popup: an arrow that bobs while it is up
// and a got-it button that fades it away.
class BonusWordsPopupTutorialController : public Engyn::Behaviour {
  ENGYN_TYPE(BonusWordsPopupTutorialController, (Engyn::Behaviour))
 public:
  static constexpr float kArrowDelay = 0.5f;
  static constexpr float kArrowDuration = 1.f;
  static constexpr float kFadeDuration = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_gotItButton", _gotItButton);
    v("_tutoCanvasGroup", _tutoCanvasGroup);
    v("Arrow", Arrow);
  }

  void Init();
  void SetOnCloseAction(std::function<void()> action) { _onCloseAction = std::move(action); }
  void OnClicked();

  Engyn::Ref<Engyn::Image> Arrow;
  const Engyn::Ref<Engyn::Button>& GotItButton() const { return _gotItButton; }
  const Engyn::Ref<Engyn::CanvasGroup>& TutoCanvasGroup() const { return _tutoCanvasGroup; }
  bool ArrowAnimating() const { return _arrowAnimating; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartArrow();
  void StopArrow();

  Engyn::Ref<Engyn::Button> _gotItButton;
  Engyn::Ref<Engyn::CanvasGroup> _tutoCanvasGroup;
  std::function<void()> _onCloseAction;
  std::shared_ptr<int> _arrowToken;  // tells the pending arrow start of this showing apart
  bool _arrowAnimating = false;
};
