/*
 * Keeps a chosen index within a list of texts and builds a temporary popup for picking another.
 * Show creates the popup's objects under the root canvas; its rows and its blocker refer back to
 * the dropdown and end in Choose or Hide. _list is both the handle of those objects and the open
 * flag, so changing the options or disabling the dropdown goes through Hide first. New values pass
 * through Clamp and then refresh the caption, and Set is where the change event is raised.
 */
#include "platform/engyn/controls/Dropdown.hpp"

#include <algorithm>
#include <string>

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {

namespace {

const Color kListColor{0.80f, 0.80f, 0.83f, 1.f};
const Color kRowColor{1.f, 1.f, 1.f, 1.f};
const Color kChosenRowColor{0.85f, 0.91f, 0.98f, 1.f};
constexpr float kBorder = 2.f;

Ref<RectTransform> MakeRect(const char* name, Transform& parent) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  return o->AddComponent<RectTransform>();
}

}  // namespace

// The stored value may lie outside the stored options, so it is clamped before the caption reads
// it. No event is raised.
void Dropdown::Awake() {
  Super::Awake();
  m_Value = Clamp(m_Value);
  RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
  // With no options, -4 becomes -1 and 7 becomes 0. With three options, -4 becomes 0 and 7 becomes
  // 2.
  if (m_Options.empty()) return value < 0 ? -1 : 0;
  return std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Hide();  // its rows show the old options
  m_Options = std::move(options);
  m_Value = Clamp(m_Value);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  Hide();
  m_Options.insert(m_Options.end(), options.begin(), options.end());
  // Matters when the list was empty: a value of -1 becomes 0, so the first new text is shown.
  m_Value = Clamp(m_Value);
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  const int clamped = Clamp(value);
  // Compared after clamping: with three options and value 2, setting 9 gives 2 again and raises
  // nothing.
  if (clamped == m_Value) return;
  m_Value = clamped;
  RefreshShownValue();
  // Comes last, so listeners find the value and the caption already in agreement.
  if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue() {
  if (!m_CaptionText) return;
  // False for -1, and for 0 while there are no options; the caption is then emptied.
  const bool has = m_Value >= 0 && static_cast<size_t>(m_Value) < m_Options.size();
  m_CaptionText->SetText(has ? m_Options[static_cast<size_t>(m_Value)] : std::string());
}

void Dropdown::SetCaptionText(const Ref<TextLabel>& label) {
  m_CaptionText = label;
  RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData& eventData) {
  if (IsExpanded()) return;
  eventData.Use();
  Show();
}

void Dropdown::OnUpdateSelected(BaseEventData& eventData) {
  if (!IsExpanded()) return;
  eventData.Use();  // no navigation away while the list is open
  InputSystem& in = InputSystem::Current();
  // The window sends the back key (Escape) with Backspace: only Escape alone closes.
  if (in.GetKeyDown(KeyCode::Escape) && !in.GetKeyDown(KeyCode::Backspace)) {
    in.UseKey(KeyCode::Escape);
    Hide();
  }
}

void Dropdown::Show() {
  if (IsExpanded() || m_Options.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
  Ref<RectTransform> self = GetComponent<RectTransform>();
  Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  if (canvas) canvas = canvas->RootCanvas();
  if (!self || !canvas) return;
  Transform& root = canvas->GetTransform();
  auto* rootRect = dynamic_cast<RectTransform*>(&root);
  if (!rootRect) return;

  // The dropdown's corners in the root canvas's space.
  const auto corners = self->GetWorldCorners();
  // The dropdown may sit under other parents and scales than the root, so its size is taken from
  // converted corners, not from its own rectangle.
  const Vector3 bottomLeft = root.InverseTransformPoint(corners[0]);
  const Vector3 topRight = root.InverseTransformPoint(corners[2]);
  const float width = topRight.x - bottomLeft.x;
  const float rowHeight = topRight.y - bottomLeft.y;
  // Three options at a row height of 30 need 3 * 30 + 2 * 2 = 94.
  const float height = rowHeight * static_cast<float>(m_Options.size()) + 2.f * kBorder;

  _list = SceneObject::Create("Dropdown List", root);
  Ref<RectTransform> listRoot = _list->AddComponent<RectTransform>();
  listRoot->SetAnchorMin({0, 0});
  listRoot->SetAnchorMax({1, 1});
  listRoot->SetOffsetMin({0, 0});
  listRoot->SetOffsetMax({0, 0});

  // Made before the list, so the list and its rows come later among the siblings and lie over it.
  Ref<RectTransform> blocker = MakeRect("Blocker", listRoot->GetTransform());
  blocker->SetAnchorMin({0, 0});
  blocker->SetAnchorMax({1, 1});
  blocker->SetOffsetMin({0, 0});
  blocker->SetOffsetMax({0, 0});
  blocker->GetSceneObject().AddComponent<Image>()->SetColor({0, 0, 0, 0});
  blocker->GetSceneObject().AddComponent<DropdownBlocker>()->owner = Ref<Dropdown>(this);

  // Below the dropdown when it fits, else above it, else from the canvas's top.
  const Rect area = rootRect->GetRect();
  // With a height of 94, a dropdown from -200 to -170 and an area from -240 to 240, the list would
  // reach down to -294, so it opens upward with its top at -76.
  float top = bottomLeft.y;
  if (top - height < area.yMin())
    top = topRight.y + height <= area.yMax() ? topRight.y + height : area.yMax();
  Ref<RectTransform> list = MakeRect("List", listRoot->GetTransform());
  // Anchored at the root's pivot, the origin of the space the corners were converted to, so those
  // coordinates serve directly as the position.
  list->SetAnchorMin(rootRect->Pivot());
  list->SetAnchorMax(rootRect->Pivot());
  list->SetPivot({0, 1});
  list->SetAnchoredPosition({bottomLeft.x, top});
  list->SetSizeDelta({width, height});
  list->GetSceneObject().AddComponent<Image>()->SetColor(kListColor);

  for (size_t i = 0; i < m_Options.size(); ++i) {
    const std::string name = "Item " + std::to_string(i);
    Ref<RectTransform> row = MakeRect(name.c_str(), list->GetTransform());
    row->SetAnchorMin({0, 1});
    row->SetAnchorMax({1, 1});
    row->SetPivot({0.5f, 1});
    // At a row height of 30, row 2 starts 2 + 60 = 62 below the list's top. Its height of 29
    // leaves a line of the list's colour between rows.
    row->SetAnchoredPosition({0, -kBorder - rowHeight * static_cast<float>(i)});
    row->SetSizeDelta({-2.f * kBorder, rowHeight - 1.f});
    Ref<Image> image = row->GetSceneObject().AddComponent<Image>();
    image->SetColor(static_cast<int>(i) == m_Value ? kChosenRowColor : kRowColor);
    Ref<Button> button = row->GetSceneObject().AddComponent<Button>();
    // Index and owner are captured by value, since the click comes long after this loop has ended;
    // the listener tests owner in case the dropdown is gone by then.
    const int index = static_cast<int>(i);
    const Ref<Dropdown> owner(this);
    button->OnClick().AddListener([owner, index] {
      if (owner) owner->Choose(index);
    });
    // The row's text as the caption shows it.
    Ref<RectTransform> textRect = MakeRect("Label", row->GetTransform());
    textRect->SetAnchorMin({0, 0});
    textRect->SetAnchorMax({1, 1});
    textRect->SetOffsetMin({10, 0});
    textRect->SetOffsetMax({-10, 0});
    Ref<TextLabel> text = textRect->GetSceneObject().AddComponent<TextLabel>();
    if (m_CaptionText) {
      text->SetFont(m_CaptionText->GetFont());
      text->SetFontSize(m_CaptionText->FontSize());
      text->SetFontStyle(m_CaptionText->GetFontStyle());
      text->SetColor(m_CaptionText->GetColor());
      text->SetAlignment(m_CaptionText->Alignment());
    } else {
      // Alignments count three to a row from the top, as InputField also reads them, so 3 is the
      // left of the middle row.
      text->SetAlignment(3);
    }
    text->SetWordWrapping(false);
    // Lets presses on the text land on the row's image and so on its button.
    text->SetRaycastTarget(false);
    text->SetText(m_Options[i]);
  }

  // Selected, so that Escape reaches it.
  if (EventSystem* es = EventSystem::Current(); es && !es->AlreadySelecting())
    es->SetSelectedObject(Ref<SceneObject>(&GetSceneObject()));
}

void Dropdown::Hide() {
  if (!_list) return;
  Destroy(_list);
  // Makes IsExpanded false at once and a second Hide return early.
  _list = nullptr;
}

void Dropdown::Choose(int index) {
  // Closed before the value is set, so OnValueChanged listeners find no open list and may change
  // the options or open it again. Choosing the current option closes the list without an event.
  Hide();
  SetValue(index);
  // Tested after SetValue, because a listener may have disabled the dropdown.
  if (EventSystem* es = EventSystem::Current(); es && !es->AlreadySelecting() && IsActiveAndEnabled())
    es->SetSelectedObject(Ref<SceneObject>(&GetSceneObject()));
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under the dropdown, so it would stay on screen if it
  // were not closed here.
  Hide();
  Selectable::OnDisable();
}

void DropdownBlocker::OnPointerDown(PointerEventData& eventData) {
  eventData.Use();
  if (owner) owner->Hide();
}

}  // namespace Engyn
