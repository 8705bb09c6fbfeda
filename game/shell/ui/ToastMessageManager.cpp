#include "game/shell/ui/ToastMessageManager.hpp"

#include "game/shell/ui/AutoDestroy.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

Engyn::Ref<Engyn::SceneObject> ToastMessageManager::Init(bool isToastWithArrow, Engyn::Transform* parent,
                                                         const std::string& content, float autoDisappear,
                                                         bool useCanvas, bool createNewOne) {
  if (!parent) return {};
  Engyn::Ref<Engyn::SceneObject> toast = createNewOne ? Engyn::Ref<Engyn::SceneObject>() : _current.Lock();
  if (toast) {
    // Its old countdown goes with it; a new one starts below.
    if (auto countdown = toast->GetComponent<AutoDestroy>()) Engyn::DestroyImmediate(countdown.Get());
    toast->GetTransform().SetParent(parent, false);
  } else {
    Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(TemplateName);
    if (!prefab) return {};
    toast = Engyn::Instantiate(prefab, parent, false);
    if (!toast) return {};
  }
  toast->SetActive(true);
  if (auto text = toast->GetComponentInChildren<Engyn::TextLabel>(true)) text->SetText(content);
  if (Engyn::Ref<Engyn::Transform> arrow = toast->GetTransform().Find("Arrow"))
    arrow->GetSceneObject().SetActive(isToastWithArrow);
  if (useCanvas && !toast->GetComponent<Engyn::Canvas>()) {
    auto canvas = toast->AddComponent<Engyn::Canvas>();
    canvas->SetOverrideSorting(true);
  }
  if (autoDisappear > 0.f) toast->AddComponent<AutoDestroy>()->StartCountdown(autoDisappear);
  _current = Engyn::WeakRef<Engyn::SceneObject>(toast);
  return toast;
}
