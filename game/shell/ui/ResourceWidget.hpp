#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourceTypeNames.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;

// One resource's icon and amount: a fixed amount, or with Autoupdate the player's live balance.
// The box behind the amount grows with the number of characters shown.
class ResourceWidget : public Engyn::Behaviour {
  ENGYN_TYPE(ResourceWidget, (Engyn::Behaviour))
 public:
  static constexpr int _kSeparationPerCharacter = 20;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Autoupdate", Autoupdate);
    v("ContainerTransform", ContainerTransform);
    v("CurrentValue", CurrentValue);
    v("Icon", Icon);
    v("IsBonus", IsBonus);
    v("ResourceType", ResourceType);
    v("ValueLabel", ValueLabel);
    v("_minimumCharactersForSeparation", _minimumCharactersForSeparation);
    v("bonusGO", bonusGO);
  }

  // Reads the balance (with Autoupdate), shows the amount, grows the box, shows the bonus mark,
  // then runs OnResourceUpdated.
  void UpdateResource();

  int MinimumCharactersForSeparation() const { return _minimumCharactersForSeparation; }
  void SetMinimumCharactersForSeparation(int value) { _minimumCharactersForSeparation = value; }
  // The container's size when the widget was created.
  Engyn::Vector2 InitialContainerSize() const { return _initialContanieSize; }

  bool Autoupdate = false;
  Engyn::Ref<Engyn::RectTransform> ContainerTransform;
  int64_t CurrentValue = 0;
  Engyn::Ref<Engyn::Image> Icon;
  bool IsBonus = false;
  std::function<void(ResourceWidget&)> OnResourceUpdated;
  QPResourcesUtils::ResourceType ResourceType = QPResourcesUtils::ResourceType::GOLD;
  Engyn::Ref<Engyn::TextLabel> ValueLabel;
  Engyn::Ref<Engyn::SceneObject> bonusGO;

  // The services the widget is given where it starts (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ResourceWidget>& d);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engyn::Vector2 _initialContanieSize{};
  std::shared_ptr<PlayerModel> _player;
  int _minimumCharactersForSeparation = 1;
  Engyn::Subscription _walletSubscription;
};
