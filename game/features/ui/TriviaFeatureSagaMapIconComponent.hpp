/*
 * Ties the generic feature icon to the trivia event by supplying the icon's object name and the
 * reward test. The container fills the four services, each optional, so code that reads them has
 * to accept null. The icon's state is worked out at each appearance, after the base class has done
 * its own work.
 */
#pragma once
#include <memory>
#include <string>

#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/ui/FeatureSagaMapIconComponent.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"

// The trivia event's button on the map and the title: a reward waits while the player holds a
// ticket of the event's wheel or a reached milestone is unclaimed.
class TriviaFeatureSagaMapIconComponent : public FeatureSagaMapIconComponent<TriviaFeature> {
 public:
  static constexpr const char* kIconObjectName = "TriviaButton";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaFeatureSagaMapIconComponent>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    // Registers the base icon's own dependencies too; without this the inherited fields would stay
    // unfilled.
    d.Base<FeatureSagaMapIconComponent<TriviaFeature>>();
    d.Field(&TriviaFeatureSagaMapIconComponent::_gameModel, OptionalDependency());
    d.Field(&TriviaFeatureSagaMapIconComponent::_playerModel, OptionalDependency());
    d.Field(&TriviaFeatureSagaMapIconComponent::_triviaActiveModel, OptionalDependency());
    d.Field(&TriviaFeatureSagaMapIconComponent::_bucketManager, OptionalDependency());
  }

  bool IsRewardToCollect() const override;
  void OnAppeared() override {
    FeatureSagaMapIconComponent<TriviaFeature>::OnAppeared();
    // Tickets and milestones can change while another screen covers the icon, so an earlier answer
    // may be out of date.
    UpdateIconState();
  }

 protected:
  std::string FeatureIconGameObjectName() const override { return kIconObjectName; }
  void CustomInitWithConfig(const AttrDic&) override {}

 private:
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<TriviaFeatureActiveEventModel> _triviaActiveModel;
  std::shared_ptr<TriviaBucketManager> _bucketManager;
};
