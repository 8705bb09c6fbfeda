#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/marketing/CrossPromotionManager.hpp"
#include "framework/marketing/CrossPromotionTestCampaigns.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The cross-promotion installer's test campaigns.
using XPromoTests = Lanternfold::CrossPromotion::XPromoTests;

// The title's side of the promotion of the maker's other games: starts the campaign of the login
// (or a test campaign) and shows the more-games button only when it has a game to promote.
class GameCrossPromotionManager : public Engyn::Object {
 public:
  static constexpr const char* _kIsLoadFakeBanner = "IS_LOAD_FAKE_BANNER";

  // Optional: a start without the cross-promotion installer promotes nothing.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GameCrossPromotionManager>& d) {
    d.Field(&GameCrossPromotionManager::_xpromo, Lanternfold::Dependency::OptionalDependency());
  }

  // `tests` without campaigns falls back to the installer's own.
  void Init(const Engyn::Ref<Engyn::SceneObject>& crossPromoBtn, const XPromoTests& xPromoTests);
  // Throws NullReferenceError for a missing asset and SerializationError for a text that is no
  // JSON dictionary.
  void InitWithData(const Engyn::Ref<Engyn::TextAsset>& data);
  void OpenPopup();
  void Reset();

  void SetManager(std::shared_ptr<Lanternfold::CrossPromotion::CrossPromotionManager> manager) {
    _xpromo = std::move(manager);
  }

 private:
  std::shared_ptr<Lanternfold::CrossPromotion::CrossPromotionManager> _xpromo;
};
