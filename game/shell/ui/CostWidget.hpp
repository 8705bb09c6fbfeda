#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PlayerModel;
class ResourcesCost;
namespace Engyn {
class Image;
class TextLabel;
}  // namespace Engyn

// A price: shows the first resource of a cost (its icon and amount); pressed, it checks the price
// against the player and either runs the success action and pays (tracked) or runs the failure
// action. One payment per purchase: from the first tap that pays, later taps do nothing until the
// owner offers the price again (`Init`) or resets it (`ResetLatch`).
class CostWidget : public Engyn::Behaviour {
  ENGYN_TYPE(CostWidget, (Engyn::Behaviour))
 public:
  static constexpr const char* PressSound = "btn_close";
  static constexpr int _kSeparationPerCharacter = 20;
  static constexpr const char* NoCostText = "Tried to init a CostWidget without cost";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_costLabel", _costLabel);
    v("_costIcon", _costIcon);
    v("_containerTransform", _containerTransform);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnButtonPressed", &CostWidget::OnButtonPressed);
  }

  // Shows the cost's first entry (icon, plain amount; with autoResize the box grows by 20 per
  // character); a cost without entries is logged and shows nothing.
  void Init(std::shared_ptr<ResourcesCost> cost, std::function<void()> onSuccess,
            std::function<void()> onFail, std::string trackCategory, std::string trackSubcategory,
            std::string trackItemReference, bool autoResize = true);
  void OnButtonPressed();
  // Latched by a tap that paid, or by the owner while it leaves for what was bought; `Init` or
  // `ResetLatch` offers the price again.
  bool Latched() const { return _latched; }
  void Latch() { _latched = true; }
  void ResetLatch() { _latched = false; }

  const std::shared_ptr<ResourcesCost>& Cost() const { return _cost; }
  const Engyn::Ref<Engyn::TextLabel>& CostLabel() const { return _costLabel; }
  const Engyn::Ref<Engyn::Image>& CostIcon() const { return _costIcon; }
  const Engyn::Ref<Engyn::RectTransform>& ContainerTransform() const { return _containerTransform; }
  Engyn::Vector2 InitialContainerSize() const { return _initialContainerSize; }

  // The services the widget is given at its set-up or its press (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<CostWidget>& d);

 protected:
  void Awake() override;

 private:
  void Refresh();

  Engyn::Ref<Engyn::RectTransform> _containerTransform;
  Engyn::Vector2 _initialContainerSize{};
  std::shared_ptr<PlayerModel> _player;
  Engyn::Ref<Engyn::TextLabel> _costLabel;
  Engyn::Ref<Engyn::Image> _costIcon;
  std::shared_ptr<ResourcesCost> _cost;
  std::function<void()> _onSuccess;
  std::function<void()> _onFail;
  std::string _trackCategory;
  std::string _trackSubcategory;
  std::string _trackItemReference;
  bool _autoResize = false;
  bool _latched = false;
  // Counts the payments made, so a success action that offers the price again cannot pay twice.
  uint64_t _payments = 0;
};
