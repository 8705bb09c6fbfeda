#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
class IBoardTopBarHolder;

// A score shown as a rising "+N" and a burst of icons flying to the top bar's counter; the
// wallet gains the score when the last icon starts to arrive, and the finish callback runs once
// every icon has landed.
class TravelParticleController : public Engyn::Behaviour {
  ENGYN_TYPE(TravelParticleController, (Engyn::Behaviour))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TravelParticleController>& d);
  using FinishCallback = std::function<void(TravelParticleController&)>;
  static constexpr float kIconsReturnTime = 0.5f;
  static constexpr float kRise = 90.f;
  static constexpr float kRiseTime = 0.75f;
  static constexpr float kLabelFadeTime = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(int score, FinishCallback onFinish, std::vector<Engyn::Ref<Engyn::Image>> resourceIcons,
            Engyn::Ref<IBoardTopBarHolder> topBarController,
            Engyn::Ref<TravelingElementUIExtension> travelingElement,
            Engyn::Ref<Engyn::TextLabel> particleLabel, QPResourcesUtils::ResourceType resourceType,
            bool moveIconsAtStart, const std::string& soundId);
  // Every icon shows the sprite.
  void SetSprite(const Engyn::Ref<Engyn::Sprite>& sprite);

  QPResourcesUtils::ResourceType ResourceType = QPResourcesUtils::ResourceType::GOLD;
  int Score = 0;
  int ParticleCount() const { return _particleCount; }
  bool Paid() const { return _paid; }

 protected:
  void OnDestroy() override;

 private:
  void Animate();
  void SpawnParticles();
  void Reward();
  void TryComplete();
  Engyn::Vector3 Destination(const Engyn::Image& icon) const;

  Engyn::Ref<Engyn::TextLabel> _particleLabelBase;
  std::vector<Engyn::Ref<Engyn::Image>> _resourceIconsBase;
  Engyn::Ref<IBoardTopBarHolder> _topBarControllerBase;
  Engyn::Ref<TravelingElementUIExtension> _travelingElementBase;
  bool _moveIconsAtStart = false;
  FinishCallback _onFinish;
  int _particleCount = 0;
  std::shared_ptr<PlayerModel> _player;
  bool _initialized = false;
  bool _paid = false;
};
