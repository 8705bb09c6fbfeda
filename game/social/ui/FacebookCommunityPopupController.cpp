/*
 * Runs a popup with two buttons, one that opens the community page and one that only closes.
 * OnAwake sets the fades, and OnStart injects the services, reads the address from the config and
 * wires the buttons. A visit opens the page, adds to the achievement and then leaves through the
 * same Close as the other button.
 */
#include "game/social/ui/FacebookCommunityPopupController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/FadeAnimation.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/progression/AchievementType.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/app/App.hpp"

void FacebookCommunityPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FacebookCommunityPopupController>& d) {
  d.Field(&FacebookCommunityPopupController::_achievementsModel,
          Lanternfold::Dependency::OptionalDependency());
  d.Field(&FacebookCommunityPopupController::_gameModel, Lanternfold::Dependency::OptionalDependency());
}

void FacebookCommunityPopupController::OnAwake() {
  UIViewController::OnAwake();
  // Appearing goes from alpha 0 to 1 and disappearing from 1 to 0, each over kFadeDuration.
  AppearAnimation = std::make_shared<Lanternfold::GUIControl::FadeAnimation>(kFadeDuration, 0.f, 1.f);
  DisappearAnimation = std::make_shared<Lanternfold::GUIControl::FadeAnimation>(kFadeDuration, 1.f, 0.f);
}

void FacebookCommunityPopupController::OnStart() {
  // Has to come first, because the address below is read through the injected game model.
  Lanternfold::Dependency::Services::Inject(*this);
  const auto& config = _gameModel ? _gameModel->Config() : nullptr;
  // Without a game model or config the address stays empty.
  _communityUrl = config ? config->GetGlobal(kCommunityUrlKey)->AsValue()->ToString() : std::string();
  if (_visitButton) {
    // Old listeners are removed first, so one press runs the handler once even if the button
    // already had some.
    _visitButton->OnClick().RemoveAllListeners();
    _visitButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &FacebookCommunityPopupController::VisitCommunity));
  }
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &FacebookCommunityPopupController::Close));
  }
  UIViewController::OnStart();
}

void FacebookCommunityPopupController::VisitCommunity() {
  Engyn::App::Current().OpenURL(_communityUrl);
  // Each visit adds one step. Without the achievements model the page still opens and the popup
  // still closes.
  if (_achievementsModel)
    _achievementsModel->IncreaseAchievementProgress(AchievementType::VISIT_COMMUNITY, 1);
  Close();
}

void FacebookCommunityPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
