#pragma once
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

// A radio button that recolours and re-sprites its parts; the radios under the same parent
// turn each other off.
class CustomRadio : public Engyn::Behaviour {
  ENGYN_TYPE(CustomRadio, (Engyn::Behaviour))
 public:
  // One part that changes with the state: the labels and images on its own object.
  struct MutableElements {
    Engyn::Ref<Engyn::RectTransform> _element;
    Engyn::Color _offColor = Engyn::Color::white();
    Engyn::Ref<Engyn::Sprite> _offSprite;
    Engyn::Color _onColor = Engyn::Color::white();
    Engyn::Ref<Engyn::Sprite> _onSprite;

    template <class V>
    void Fields(V& v) {
      v("_element", _element);
      v("_offColor", _offColor);
      v("_offSprite", _offSprite);
      v("_onColor", _onColor);
      v("_onSprite", _onSprite);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_isOn", _isOn);
    v("_mutableElements", _mutableElements);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnSelected", &CustomRadio::OnSelected);
  }

  bool IsOn() const { return _isOn; }
  Engyn::Event<CustomRadio&> OnActivated;

  // On, the on look, the other radios off, then OnActivated.
  void OnSelected();
  // Off and the off look; no event.
  void OnDeselected();

 protected:
  void Awake() override;

 private:
  void ApplyLook(const Engyn::Color MutableElements::*color,
                 const Engyn::Ref<Engyn::Sprite> MutableElements::*sprite);

  Engyn::Ref<Engyn::Button> _button;
  bool _isOn = false;
  std::vector<MutableElements> _mutableElements;
  // Held weakly: the radios of one parent name each other.
  std::vector<Engyn::WeakRef<CustomRadio>> _otherCustomRadios;
};
