#include "platform/engyn/controls/Dropdown.hpp"

#include <algorithm>

namespace Engyn {

void Dropdown::Awake() {
  Super::Awake();
  m_Value = Clamp(m_Value);
  RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
  if (m_Options.empty()) return value < 0 ? -1 : 0;
  return std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  m_Options = std::move(options);
  m_Value = Clamp(m_Value);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  m_Options.insert(m_Options.end(), options.begin(), options.end());
  m_Value = Clamp(m_Value);
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  const int clamped = Clamp(value);
  if (clamped == m_Value) return;
  m_Value = clamped;
  RefreshShownValue();
  if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue() {
  if (!m_CaptionText) return;
  const bool has = m_Value >= 0 && static_cast<size_t>(m_Value) < m_Options.size();
  m_CaptionText->SetText(has ? m_Options[static_cast<size_t>(m_Value)] : std::string());
}

void Dropdown::SetCaptionText(const Ref<TextLabel>& label) {
  m_CaptionText = label;
  RefreshShownValue();
}

}  // namespace Engyn
