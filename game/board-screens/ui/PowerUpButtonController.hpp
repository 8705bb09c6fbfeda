#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/IPowerUpController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourceTypeNames.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
class ResourcesCost;

// One power-up button: the count owned or else the gold price, locked below the power-up's
// unlock level. A press that can be paid runs the success action; the board pays once the
// power-up was used (Spend). A press that cannot be paid opens the store.
class PowerUpButtonController : public Engyn::Behaviour,
                                public IPowerUpController,
                                public Engyn::IPointerClickHandler {
  ENGYN_TYPE(PowerUpButtonController, (Engyn::Behaviour))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<PowerUpButtonController>& d);
  static constexpr const char* NoCostText = "Tried to set a PowerUpButton without cost";
  static constexpr const char* PressSound = "sfx_tip_01";
  // Said over the board when a power-up below its unlock level is pressed; {0} the level.
  static constexpr const char* kLockedTid = "tid_power_up_unlocks_at_level";
  static constexpr float kLockedMessageTime = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_powerUpResourceType", _powerUpResourceType);
    v("_onSuccessAction", _onSuccessAction);
    v("_blocked", _blocked);
    v("_costContainer", _costContainer);
    v("_costLabel", _costLabel);
    v("_costIcon", _costIcon);
    v("_powerUpCostContainer", _powerUpCostContainer);
    v("_powerUpAmountLabel", _powerUpAmountLabel);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPowerUpPressed", &PowerUpButtonController::OnPowerUpPressed);
  }

  // The locked overlay exists and is not shown, and the board has not locked the button.
  bool Unlocked() const;
  void SetInteractable(bool interactable);
  void OnPowerUpPressed();
  void Spend();
  void SetLock(bool lockState);
  // A press while the button waits for its unlock level (its own button is off then): the board
  // says at which level it unlocks.
  void OnPointerClick(Engyn::PointerEventData& eventData) override;
  // Below the power-up's unlock level.
  bool LockedByLevel() const;

  Engyn::Event<>& OnActivation() override { return _onActivation; }
  SpendEvent& OnSpend() override { return _onSpend; }
  Engyn::Event<>& OnSpendFail() override { return _onSpendFail; }

  // Set on the template: what a press that can be paid runs.
  Engyn::PersistentEvent<>& OnSuccessAction() { return _onSuccessAction; }
  QPResourcesUtils::ResourceType PowerUpResourceType() const { return _powerUpResourceType; }
  const Engyn::Ref<Engyn::Button>& GetButton() const { return _button; }
  const Engyn::Ref<Engyn::SceneObject>& CostContainer() const { return _costContainer; }
  const Engyn::Ref<Engyn::SceneObject>& PowerUpCostContainer() const { return _powerUpCostContainer; }
  const Engyn::Ref<Engyn::SceneObject>& Blocked() const { return _blocked; }
  const Engyn::Ref<Engyn::TextLabel>& CostLabel() const { return _costLabel; }
  const Engyn::Ref<Engyn::Image>& CostIcon() const { return _costIcon; }
  const Engyn::Ref<Engyn::TextLabel>& PowerUpAmountLabel() const { return _powerUpAmountLabel; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateView();
  // The first of the item and the gold price that the player can pay; none when neither.
  std::shared_ptr<ResourcesCost> PayableCost() const;
  static bool CanPay(ResourcesCost& cost, PlayerModel& player);
  void OpenStore();

  QPResourcesUtils::ResourceType _powerUpResourceType = QPResourcesUtils::ResourceType::POWER_UP_HINT;
  Engyn::PersistentEvent<> _onSuccessAction;
  Engyn::Ref<Engyn::SceneObject> _blocked;
  Engyn::Ref<Engyn::SceneObject> _costContainer;
  Engyn::Ref<Engyn::TextLabel> _costLabel;
  Engyn::Ref<Engyn::Image> _costIcon;
  Engyn::Ref<Engyn::SceneObject> _powerUpCostContainer;
  Engyn::Ref<Engyn::TextLabel> _powerUpAmountLabel;

  Engyn::Ref<Engyn::Button> _button;
  std::shared_ptr<ResourcesCost> _cost;
  std::shared_ptr<ResourcesCost> _itemCost;
  std::shared_ptr<PlayerModel> _player;
  bool _logicLock = false;
  bool _started = false;
  Engyn::Event<> _onActivation;
  SpendEvent _onSpend;
  Engyn::Event<> _onSpendFail;
  Engyn::Subscription _modified;
};
