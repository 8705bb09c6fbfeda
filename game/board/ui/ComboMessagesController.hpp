#pragma once
#include <memory>
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn::tween {
class Sequence;
}
class ComboColorController;
class ComboFxController;

// One combo message, copied from the template for each combo: its text and sound grow with the
// run, it pops in over every canvas on screen, fades, and destroys itself at the end.
class ComboMessagesController : public Engyn::Behaviour {
  ENGYN_TYPE(ComboMessagesController, (Engyn::Behaviour))
 public:
  static constexpr float kScaleInTime = 0.5f;
  static constexpr float kStayTime = 0.3f;
  static constexpr float kFadeTime = 0.2f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_messageContainer", _messageContainer);
    v("_messageBackground", _messageBackground);
    v("_messageLabel", _messageLabel);
    v("_comboColorController", _comboColorController);
    v("_comboFxController", _comboFxController);
  }

  // The key and the sound of a combo step: "combo_01" and "sfx_combo_01" for 1, up to
  // "combo_06" and "sfx_combo_06" for 6 and more.
  static std::string KeyFor(int combo);
  static std::string SoundFor(int combo);

  void Animate(int combo);

  const std::string& Key() const { return _key; }
  const Engyn::Ref<Engyn::RectTransform>& MessageContainer() const { return _messageContainer; }
  const Engyn::Ref<Engyn::Image>& MessageBackground() const { return _messageBackground; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& MessageLabel() const { return _messageLabel; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float PreferredLabelWidth() const;

  Engyn::Ref<Engyn::RectTransform> _messageContainer;
  Engyn::Ref<Engyn::Image> _messageBackground;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _messageLabel;
  Engyn::Ref<ComboColorController> _comboColorController;
  Engyn::Ref<ComboFxController> _comboFxController;
  std::shared_ptr<Engyn::tween::Sequence> _sequence;
  std::string _key;
};
