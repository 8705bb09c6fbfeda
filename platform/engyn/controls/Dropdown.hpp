#pragma once
#include <string>
#include <vector>

#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn {

class SceneObject;

// A choice of one text among its options. The caption label shows the chosen option; a value
// outside the options is clamped to them (-1 only while there is none).
//
// A click (or Enter while it is selected) opens the list over the root canvas: one row per
// option, as wide as the dropdown and as tall, below it (above it when there is no room), over
// a blocker covering the canvas. A row's click chooses its option; a press on the blocker (any
// press outside the rows) or Escape closes the list without a choice.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public IUpdateSelectedHandler {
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
  // Replaces every option; the value is clamped to the new ones, without an event. Both close an
  // open list.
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

  // Opens the list (nothing without options, while not interactable, or when open already).
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }
  // The open list's object under the root canvas ("Dropdown List": "Blocker", then "List" with a
  // row "Item i" per option), or none.
  const Ref<SceneObject>& ListObject() const { return _list; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  int Clamp(int value) const;
  void Choose(int index);

  Ref<TextLabel> m_CaptionText;
  std::vector<std::string> m_Options;
  int m_Value = 0;
  DropdownEvent m_OnValueChanged;

  Ref<SceneObject> _list;
};

// The open list's backdrop: a press on it closes the list.
class DropdownBlocker : public Behaviour, public IPointerDownHandler {
  ENGYN_TYPE(DropdownBlocker, (Behaviour))
 public:
  Ref<Dropdown> owner;
  void OnPointerDown(PointerEventData& eventData) override;
};

}  // namespace Engyn
