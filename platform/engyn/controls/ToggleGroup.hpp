#pragma once
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class Toggle;

// Keeps at most one of its enabled toggles on; without allow-switch-off exactly one stays on.
class ToggleGroup : public Behaviour {
  ENGYN_TYPE(ToggleGroup, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_AllowSwitchOff", m_AllowSwitchOff);
  }

  bool AllowSwitchOff() const { return m_AllowSwitchOff; }
  void SetAllowSwitchOff(bool v) { m_AllowSwitchOff = v; }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void EnsureValidState();
  bool AnyTogglesOn() const;
  std::vector<Ref<Toggle>> ActiveToggles() const;
  Ref<Toggle> GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool m_AllowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engyn
