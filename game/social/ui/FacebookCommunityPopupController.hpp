#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModel;
class IAchievementsModel;

// Sends the player to the game's community page ("community_url"), counted by its achievement.
class FacebookCommunityPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(FacebookCommunityPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kCommunityUrlKey = "community_url";
  static constexpr float kFadeDuration = 0.1f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_visitButton", _visitButton);
    v("_closeButton", _closeButton);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FacebookCommunityPopupController>& d);

  // Opened through the app's browser rule: only http and https leave the game.
  void VisitCommunity();
  void Close() override;
  const std::string& CommunityUrl() const { return _communityUrl; }

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  Engyn::Ref<Engyn::Button> _visitButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  std::string _communityUrl;
  std::shared_ptr<IAchievementsModel> _achievementsModel;
  std::shared_ptr<GameModel> _gameModel;
};
