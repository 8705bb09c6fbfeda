#pragma once
#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"

namespace Engyn {

class ToggleGroup;

// An on/off control: a click or a submit flips it, its check graphic is shown while on, and a
// group keeps one of its toggles on at a time.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGYN_TYPE(Toggle, (Selectable))
 public:
  using ToggleEvent = PersistentEvent<bool>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("graphic", graphic);
    v("m_Group", m_Group);
    v("m_IsOn", m_IsOn);
    v("onValueChanged", onValueChanged);
  }

  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }
  const Ref<ToggleGroup>& Group() const { return m_Group; }
  void SetGroup(const Ref<ToggleGroup>& g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  // The check mark, shown while on.
  Ref<Graphic> graphic;
  ToggleEvent onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool v, bool notify);
  void SetToggleGroup(const Ref<ToggleGroup>& g, bool setMemberValue);
  void PlayEffect();

  Ref<ToggleGroup> m_Group;
  bool m_IsOn = false;
};

}  // namespace Engyn
