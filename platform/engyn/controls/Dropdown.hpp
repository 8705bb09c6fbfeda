#pragma once
#include <string>
#include <vector>

#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn {

// A choice of one text among its options. The caption label shows the chosen option; a value
// outside the options is clamped to them (-1 only while there is none).
class Dropdown : public Selectable {
  ENGYN_TYPE(Dropdown, (Selectable))
 public:
  using DropdownEvent = PersistentEvent<int>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_CaptionText", m_CaptionText);
    v("m_Options", m_Options);
    v("m_Value", m_Value);
    v("m_OnValueChanged", m_OnValueChanged);
  }

  const std::vector<std::string>& Options() const { return m_Options; }
  // Replaces every option; the value is clamped to the new ones, without an event.
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions() { SetOptions({}); }

  int Value() const { return m_Value; }
  // Clamped; raises OnValueChanged when the value changes.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // Shows the chosen option's text in the caption.
  void RefreshShownValue();

  const Ref<TextLabel>& CaptionText() const { return m_CaptionText; }
  void SetCaptionText(const Ref<TextLabel>& label);
  DropdownEvent& OnValueChanged() { return m_OnValueChanged; }

 protected:
  void Awake() override;

 private:
  void Set(int value, bool notify);
  int Clamp(int value) const;

  Ref<TextLabel> m_CaptionText;
  std::vector<std::string> m_Options;
  int m_Value = 0;
  DropdownEvent m_OnValueChanged;
};

}  // namespace Engyn
