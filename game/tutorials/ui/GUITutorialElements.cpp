/*
 * Places, shows and undoes the pieces of the tutorial overlay. Each Init takes a step's data,
 * finds the screen object it names and sets up the element; those that end a step keep a callback
 * and run it after their own cleanup. A real button is emphasized in one of two ways: moved under
 * the overlay with a placeholder in its old slot, or left in place and raised by canvas sorting.
 * Both change objects of the screen, so each has a matching undo step that can run more than once.
 */
#include "game/tutorials/ui/GUITutorialElements.hpp"

#include <memory>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

using Lanternfold::Base::Log;

namespace {

// An empty string and one of spaces, tabs or line breaks both count as blank, since no other
// character is found.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Both side columns on the left: top-left and bottom-left.
bool IsLeft(ButtonHUDPosition position) {
  return position == ButtonHUDPosition::TopLeft || position == ButtonHUDPosition::BottomLeft;
}

void LogNoButton(const std::string& name) {
  Log::e(std::string(GUITutorialButton::kErrorPrefix) + Engyn::LoggedText(name) +
         GUITutorialButton::kErrorSuffix);
}

}  // namespace

void GUITutorialElement::Show() {
  if (!GetSceneObject().ActiveInHierarchy()) GetSceneObject().SetActive(true);
}

void GUITutorialElement::Hide() {
  // The test looks at the whole hierarchy, so under an inactive parent the object's own flag is
  // left unchanged.
  if (GetSceneObject().ActiveInHierarchy()) GetSceneObject().SetActive(false);
}

Engyn::Ref<Engyn::SceneObject> GUITutorial::FindObject(const std::string& name) {
  if (IsBlank(name)) return {};
  return Engyn::SceneObject::Find(name);
}

bool GUITutorial::IsLeftSideColumn(const std::string& buttonKey) {
  // Elements are scene data the container does not reach.
  auto stack = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>();
  // A missing service, another view on top or an unknown button all answer false, which leaves
  // callers with the unmirrored layout.
  if (!stack || !stack->IsTop<MainMenuController>()) return false;
  auto* title = dynamic_cast<MainMenuController*>(stack->Top()->Controller.Get());
  Engyn::Ref<ButtonContainerController> column =
      title->SideButtons.GetButtonContainerControllerByButtonId(buttonKey);
  return column && column->ButtonHudModel() && IsLeft(column->ButtonHudModel()->Position);
}

void GUITutorialText::Init(const Data& data) {
  if (_containerRect) {
    _containerRect->SetLocalPosition({data.Position.x, data.Position.y, 0.f});
    _containerRect->SetSizeDelta(data.Size);
  }
  cacheOffet = data.Offset;
  // Mirroring flips all three axes: an offset of (40, -10, 0) becomes (-40, 10, 0).
  if (data.IsSideButtons && !data.ButtonKey.empty() && GUITutorial::IsLeftSideColumn(data.ButtonKey))
    cacheOffet = -cacheOffet;
  if (_containerRect) {
    if (Engyn::Ref<Engyn::SceneObject> anchor = GUITutorial::FindObject(data.AnchorObject)) {
      // A found anchor overrides data.Position. Without one, that position stands and the offset
      // is not applied.
      _containerRect->SetPosition(anchor->GetTransform().Position());
      if (cacheOffet != Engyn::Vector3{}) {
        Engyn::Vector3 local = _containerRect->LocalPosition();
        // FreezeX puts the box at local x 0 and ignores the offset's x. From local (120, 50, 0)
        // with offset (30, -20, 0) the result is (0, 30, 0), against (150, 30, 0) without it.
        if (data.FreezeX)
          local = {0.f, local.y + cacheOffet.y, local.z + cacheOffet.z};
        else
          local = local + cacheOffet;
        _containerRect->SetLocalPosition(local);
      }
    }
  }
  // Shown first: a label wakes with its object and shows a key only once awake.
  Show();
  if (_text) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(data.Key, true);
    // Literal texts go in before the parameters that are themselves keys, whatever order the step
    // had in mind for them.
    for (const auto& parameter : data.Parameters) key->AddParamText(parameter);
    for (const auto& parameter : data.ParametersKey) key->AddParamKey(parameter);
    _text->SetLocalizedTextKey(std::move(key));
  }
}

void GUITutorialTextWithButton::Init(const Data& data, Callback callback) {
  _completedCallback = std::move(callback);
  if (_containerRect) {
    _containerRect->SetLocalPosition({data.Position.x, data.Position.y, 0.f});
    _containerRect->SetSizeDelta(data.Size);
  }
  Show();
  if (_text) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(data.Key, true);
    // Here Parameters are added as keys, whereas GUITutorialText adds its Parameters as literal
    // text.
    for (const auto& parameter : data.Parameters) key->AddParamKey(parameter);
    _text->SetLocalizedTextKey(std::move(key));
  }
  if (_buttonText) _buttonText->SetTextKey(IsBlank(data.ButtonKey) ? kDefaultButtonKey : data.ButtonKey);
  if (_button) {
    const auto finish = Engyn::Action<>::Bind(this, &GUITutorialTextWithButton::OnFinish);
    // A second Init replaces the content: one listener at a time.
    _button->OnClick().RemoveListener(finish);
    _button->OnClick().AddListener(finish);
  }
}

void GUITutorialTextWithButton::OnFinish() {
  SoundPlayer::Play("btn_close");
  if (_button)
    _button->OnClick().RemoveListener(Engyn::Action<>::Bind(this, &GUITutorialTextWithButton::OnFinish));
  // Hidden before the callback runs, so that a callback which calls Init for the next step leaves
  // the box showing.
  GetSceneObject().SetActive(false);
  // A copy is called because the callback may lead to another Init, which would replace the stored
  // function while it is still running.
  if (auto callback = _completedCallback) callback();
}

void GUITutorialArrow::Init(const Data& data) {
  _data = data;
  _referenceObject = GUITutorial::FindObject(data.ObjectName);
  cacheRotation = data.Rotation;
  cachePosition = {data.Position.x, data.Position.y, 0.f};
  // For a button in a left column both the offset and the turn change sign: (60, 20) at 90 degrees
  // becomes (-60, -20) at -90.
  if (data.IsSideButtons && !data.ButtonKey.empty() && GUITutorial::IsLeftSideColumn(data.ButtonKey)) {
    cachePosition = -cachePosition;
    cacheRotation = -cacheRotation;
  }
  // Placed before it is shown, so that it does not appear at the spot of an earlier step.
  Place();
  Show();
}

void GUITutorialArrow::Update() {
  if (_data.FollowObject) Place();
}

void GUITutorialArrow::Place() {
  Engyn::Ref<Engyn::SceneObject> reference = _referenceObject.Lock();
  // With no reference object, or once it has gone, the arrow stays where it last was.
  if (!reference) return;
  Engyn::Transform& self = GetSceneObject().GetTransform();
  // Each call starts again from the object's position, so the offset does not pile up from frame
  // to frame. If the object lies at local (200, 80) and the offset is (60, 20), the arrow lands at
  // (260, 100) with z flattened to 0.
  self.SetPosition(reference->GetTransform().Position());
  const Engyn::Vector3 local = self.LocalPosition();
  self.SetLocalPosition({cachePosition.x + local.x, cachePosition.y + local.y, 0.f});
  if (_arrow) {
    _arrow->SetLocalRotation(Engyn::Quaternion::Euler(0.f, 0.f, cacheRotation));
    _arrow->SetLocalScale({_data.Scale, _data.Scale, _data.Scale});
  }
}

void GUITutorialButton::Init(const Data& data, Callback callback) {
  // A lifted button still held goes home before another is taken.
  PutBack();
  _data = data;
  Engyn::Ref<Engyn::SceneObject> object = GUITutorial::FindObject(data.ObjectName);
  Engyn::Ref<Engyn::Button> button =
      object ? object->GetComponent<Engyn::Button>() : Engyn::Ref<Engyn::Button>();
  if (!button) {
    LogNoButton(data.ObjectName);
    // Reported as done at once, so that a step waiting for this button does not hang.
    if (callback) callback();
    return;
  }
  // The button is about to become a child of this object and would be invisible under an inactive
  // one.
  Show();
  Engyn::Transform& target = object->GetTransform();
  // The placeholder keeps the button's slot in its parent, so that the layout does not close up,
  // and it records where PutBack must return the button.
  Engyn::Ref<Engyn::SceneObject> dummy = Engyn::SceneObject::Create(kDummyPrefix + object->Name());
  Engyn::Ref<Engyn::RectTransform> dummyRect = dummy->AddComponent<Engyn::RectTransform>();
  dummy->SetLayer(object->Layer());
  dummyRect->SetParent(target.Parent(), false);
  dummyRect->SetSiblingIndex(target.GetSiblingIndex());
  // Anchors, size and pivot exist only on a rect; a plain transform passes on just its local
  // position, rotation and scale.
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&target)) {
    dummyRect->SetAnchorMin(rect->AnchorMin());
    dummyRect->SetAnchorMax(rect->AnchorMax());
    dummyRect->SetSizeDelta(rect->SizeDelta());
    dummyRect->SetPivot(rect->Pivot());
    dummyRect->SetAnchoredPosition(rect->AnchoredPosition());
  }
  dummyRect->SetLocalPosition(target.LocalPosition());
  dummyRect->SetLocalRotation(target.LocalRotation());
  dummyRect->SetLocalScale(target.LocalScale());
  _dummyButtonTransform = Engyn::Ref<Engyn::Transform>(dummyRect);

  // Moved only after the placeholder is complete, since the parent, index and local values above
  // are read from the button while it is still at home.
  target.SetParent(&GetSceneObject().GetTransform(), data.WorldPositionStays);
  _clickableButton = button;
  _clickableButtonTransform = object->GetComponent<Engyn::Transform>();
  _completedCallback = std::move(callback);
  button->OnClick().AddListener(Engyn::Action<>::Bind(this, &GUITutorialButton::OnFinishStep));
}

// Undoes Init in reverse. Each object is locked separately because the screen may have closed and
// taken some of them with it.
void GUITutorialButton::PutBack() {
  if (Engyn::Ref<Engyn::Button> button = _clickableButton.Lock())
    button->OnClick().RemoveListener(Engyn::Action<>::Bind(this, &GUITutorialButton::OnFinishStep));
  Engyn::Ref<Engyn::Transform> dummy = _dummyButtonTransform.Lock();
  Engyn::Ref<Engyn::Transform> lifted = _clickableButtonTransform.Lock();
  // Both are needed: without the placeholder there is no recorded parent to return to.
  if (lifted && dummy) {
    lifted->SetParent(dummy->Parent(), true);
    lifted->SetSiblingIndex(dummy->GetSiblingIndex());
  }
  if (dummy) {
    // Out of the screen's layout at once, though the object goes at the frame's end.
    dummy->SetParent(&GetSceneObject().GetTransform(), true);
    Engyn::Destroy(&dummy->GetSceneObject());
  }
  // Cleared so that a repeated call, such as OnDestroy after DestroyGUITutorial, finds nothing to
  // move.
  _clickableButton = nullptr;
  _clickableButtonTransform = nullptr;
  _dummyButtonTransform = nullptr;
}

void GUITutorialButton::OnFinishStep() {
  // The button goes home first; otherwise it would be switched off along with this object, its
  // temporary parent.
  PutBack();
  GetSceneObject().SetActive(false);
  // The member is emptied before the call, so a callback that starts the next step can store a new
  // one without it being wiped afterwards.
  if (auto callback = std::exchange(_completedCallback, nullptr)) callback();
}

void GUITutorialButton::OnDestroy() {
  // The overlay goes (completion, restart): the screen's button goes home rather than with it.
  PutBack();
}

void GUITutorialCanvasLift::LiftCanvas(int orderInLayer, bool addRaycaster) {
  _canvas = GetComponent<Engyn::Canvas>();
  if (!_canvas) {
    _canvas = GetSceneObject().AddComponent<Engyn::Canvas>();
    addedCanvas = true;
  } else {
    // Only a canvas that was already there has an order to restore; an added one is removed as a
    // whole.
    backupCanvasSortinOrder = _canvas->SortingOrder();
  }
  // Without this a nested canvas sorts with its parent and its own order has no effect.
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingOrder(orderInLayer);
  if (!addRaycaster) return;
  _raycaster = GetComponent<Engyn::GraphicRaycaster>();
  if (!_raycaster) {
    _raycaster = GetSceneObject().AddComponent<Engyn::GraphicRaycaster>();
    addedRayCaster = true;
  }
}

// Removes only what LiftCanvas added. A canvas that was at order 3 and lifted to 50 goes back to
// 3, while an added canvas is destroyed. The raycaster goes first, as it works on the canvas.
void GUITutorialCanvasLift::DropCanvas() {
  if (addedRayCaster && _raycaster) Engyn::Destroy(_raycaster);
  if (addedCanvas && _canvas)
    Engyn::Destroy(_canvas);
  else if (_canvas && backupCanvasSortinOrder != kNoSavedOrder)
    _canvas->SetSortingOrder(backupCanvasSortinOrder);
  _raycaster = {};
  _canvas = {};
  // Back to the initial state, so a second drop changes nothing and a later lift starts afresh.
  addedCanvas = addedRayCaster = false;
  backupCanvasSortinOrder = kNoSavedOrder;
}

void GUITutorialButtonWithCanvas::Init(const Data& data, Callback callback) {
  _data = data;
  _clickableButton = GetComponent<Engyn::Button>();
  if (!_clickableButton) {
    LogNoButton(data.ObjectName);
    if (callback) callback();
    return;
  }
  LiftCanvas(data.OrderInLayer, true);
  _completedCallback = std::move(callback);
  _clickableButton->OnClick().AddListener(
      Engyn::Action<>::Bind(this, &GUITutorialButtonWithCanvas::OnFinish));
}

void GUITutorialButtonWithCanvas::OnFinish() {
  if (_clickableButton)
    _clickableButton->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &GUITutorialButtonWithCanvas::OnFinish));
  // The canvas is dropped before the callback, so the next step finds the button in its usual
  // order.
  DropCanvas();
  if (auto callback = std::exchange(_completedCallback, nullptr)) callback();
}

void GUITutorialHighlightObject::Init(const Data& data) {
  _data = data;
  LiftCanvas(data.OrderInLayer, data.AddRaycast);
}

// Disabling covers both cases: the object being switched off and the object being destroyed.
void GUITutorialHighlightObject::OnDisable() {
  DropCanvas();
}

void GUITutorialFullScreenClickable::Init(bool active, Callback callback) {
  // Stored even when the catcher is switched off, which also discards the callback of an earlier
  // step.
  _completedCallback = std::move(callback);
  GetSceneObject().SetActive(active);
}

// Exposed by name through Methods. The catcher neither hides itself nor drops its callback, so
// further taps call it again until another Init or a Hide.
void GUITutorialFullScreenClickable::OnCallComplete() {
  SoundPlayer::Play("btn_close");
  if (auto callback = _completedCallback) callback();
}
