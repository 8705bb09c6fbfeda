#pragma once
#include <vector>

#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

class BaseInputModule;

// The hub of UI input: the selection, the input modules on its object, and the raycast over
// every raycaster. It runs first in the Update phase: it updates every module, picks the
// current one, and lets it process (not in a frame in which it changed).
class EventSystem final : public Behaviour {
  ENGYN_TYPE(EventSystem, (Behaviour))
 public:
  static constexpr int ExecutionOrder = -1000;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("firstSelected", _firstSelected);
    v("sendNavigationEvents", _sendNavigationEvents);
    v("dragThreshold", _dragThreshold);
  }

  // The first enabled event system; none when there is none.
  static EventSystem* Current();
  static void SetCurrent(EventSystem* system);

  const Ref<SceneObject>& FirstSelectedObject() const { return _firstSelected; }
  void SetFirstSelectedObject(const Ref<SceneObject>& o) { _firstSelected = o; }
  const Ref<SceneObject>& CurrentSelectedObject() const { return _currentSelected; }
  // Sends deselect to the old object, then select to the new one; nothing for the same one.
  // A call made while a selection is being sent is ignored with a warning.
  void SetSelectedObject(const Ref<SceneObject>& selected, BaseEventData* pointer = nullptr);
  bool AlreadySelecting() const { return _selecting; }

  bool SendNavigationEvents() const { return _sendNavigationEvents; }
  void SetSendNavigationEvents(bool v) { _sendNavigationEvents = v; }
  // In pixels.
  int PixelDragThreshold() const { return _dragThreshold; }
  void SetPixelDragThreshold(int v) { _dragThreshold = v; }
  bool IsFocused() const { return _hasFocus; }

  BaseInputModule* CurrentInputModule() const { return _currentModule.Get(); }
  // Re-reads the active and enabled modules on its object (they call it when enabled or disabled).
  void UpdateModules();

  // Every active raycaster's hits, sorted by RaycastComparer.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // True when `lhs` goes before `rhs`: the event camera's depth (higher first; overlays over
  // every camera), sort-order priority, render-order priority, sorting layer and sorting order
  // (higher first), depth (drawn later first), distance (nearer first), index; NaN goes last.
  static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  // What the comparison reads of a result's raycaster.
  struct ModuleKeys {
    const BaseRaycaster* module;
    float cameraDepth;
    int sortOrderPriority;
    int renderOrderPriority;
  };
  static ModuleKeys ModuleKeysOf(const RaycastResult& r);
  static bool CompareResults(const ModuleKeys& lk, const RaycastResult& lhs, const ModuleKeys& rk,
                             const RaycastResult& rhs);

  void ChangeEventModule(BaseInputModule* module);
  void TickModules();
  BaseEventData& SelectionEventData();

  Ref<SceneObject> _firstSelected;
  bool _sendNavigationEvents = true;
  int _dragThreshold = 10;

  Ref<SceneObject> _currentSelected;
  bool _selecting = false;
  bool _hasFocus = true;
  std::vector<Ref<BaseInputModule>> _modules, _modulesWalk;
  Ref<BaseInputModule> _currentModule;
  std::vector<Ref<class BaseRaycaster>> _raycastersWalk;
  std::vector<ModuleKeys> _moduleKeys;
  std::shared_ptr<BaseEventData> _selectionData;
};

}  // namespace Engyn
