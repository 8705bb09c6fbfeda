#include "game/shell/ui/GenericRewardPopupController.hpp"

#include "framework/gui/UIStackController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

void SetText(const Engyn::Ref<Engyn::TextLabel>& label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  label->GetSceneObject().SetActive(!text.empty());
}

}  // namespace

void GenericRewardPopupController::SetData(Data data) {
  _data = std::move(data);
  SetText(_badgeText, _data.BadgeText);
  SetText(_title, _data.Title);
  SetText(_subtitle, _data.Subtitle);
  if (_rewardsWidget && _data.Pool) _rewardsWidget->Init(*_data.Pool);
}

void GenericRewardPopupController::ChangeBoxVisual(RewardPackAnimator::GiftSkin skin) {
  _skin = skin;
  if (_rewardPack) _rewardPack->SetSkin(skin);
}

void GenericRewardPopupController::OnStart() {
  Super::OnStart();
  if (!_collectButton) return;
  _collectButton->OnClick().RemoveAllListeners();
  Engyn::WeakRef<GenericRewardPopupController> self(Engyn::Ref<GenericRewardPopupController>(this));
  _collectButton->OnClick().AddListener([self] {
    if (auto popup = self.Lock()) popup->OnCollect();
  });
}

void GenericRewardPopupController::GiveOnce() {
  if (_given) return;
  _given = true;
  if (_data.Pool)
    if (auto player = RootServices::TryResolve<PlayerModel>())
      QPResourcesUtils::GiveRewardOrPayCost(*player, *_data.Pool, true, nullptr, _data.TrackingCategory,
                                            _data.TrackingSubcategory, _data.ItemReference, false);
  // The action may close or rebuild screens; it runs once, after the pool is the player's.
  if (auto onClaimed = std::move(_data.OnClaimed)) onClaimed();
}

void GenericRewardPopupController::OnCollect() {
  if (_closing) return;
  _closing = true;
  GiveOnce();
  auto stack = RootServices::TryResolve<UIStackController>();
  auto top = stack ? stack->Top() : nullptr;
  if (top && top->Controller.Get() == this)
    stack->Pop();
  else
    Close();
}

void GenericRewardPopupController::OnDisappeared() {
  Super::OnDisappeared();
  GiveOnce();
}

void GenericRewardPopupController::OnDestroy() {
  GiveOnce();
  Super::OnDestroy();
}
