/*
 * Fills the inbox cells from their messages and carries out what the player accepts. SetData
 * stores the item and the delete action, then calls the concrete cell's SetupItem, which casts the
 * message to its own kind and returns early when the cast fails. Accepting a survey opens its
 * address and then deletes the message; accepting a reward deletes the message first, then gives
 * the resources and pushes a popup showing them. Deletion goes through the stored action, so the
 * cells themselves know nothing of the list.
 */
#include "game/social/ui/InboxCellViews.hpp"

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Dependency::Services;

void BaseInboxCellView::SetData(const InboxListData& data, DeleteAction deleteMessage) {
  _data = data;
  _deleteMessage = std::move(deleteMessage);
  // Comes last because SetupItem reads the message from _data.
  SetupItem();
}

void BaseInboxCellView::DeleteMessage() {
  // Does nothing for a cell that was given no action or whose item has no message.
  if (_deleteMessage && _data.Message) _deleteMessage(_data.Message->MessageId);
}

std::string SurveyInboxCellView::FormatUrl(const std::string& url, const std::string& playerId) {
  std::string out;
  out.reserve(url.size());
  for (size_t i = 0; i < url.size();) {
    // Near the end compare sees a shorter tail, which simply fails to match. With the id "42",
    // "a{0}b{0}" becomes "a42b42"; only the input is scanned, so an id that itself contains "{0}"
    // is not expanded again.
    if (url.compare(i, 3, "{0}") == 0) {
      out += playerId;
      i += 3;
    } else {
      out += url[i++];
    }
  }
  return out;
}

void SurveyInboxCellView::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SurveyInboxCellView>& d) {
  d.Field(&SurveyInboxCellView::_playerData, Lanternfold::Dependency::OptionalDependency());
}

void SurveyInboxCellView::SetupItem() {
  Services::Inject(*this);
  auto* survey = dynamic_cast<SurveyInboxMessage*>(_data.Message.get());
  if (!survey) return;
  if (_title) _title->SetTextKey(survey->TitleTid);
  if (_description) _description->SetTextKey(survey->BodyTid);
  if (_acceptButton) _acceptButton->SetTextKey(survey->AcceptButtonTid);
  // Formatted at binding, so accepting uses the survey last set up. Without player data each "{0}"
  // is replaced by nothing.
  _surveyUrl = FormatUrl(survey->Url, _playerData ? _playerData->Id() : std::string());
}

void SurveyInboxCellView::OnAcceptPressed() {
  // The address is the server's: the app opens only http, https and mailto, and the message is
  // claimed whether or not a browser opened.
  if (!_surveyUrl.empty()) Engyn::App::Current().OpenURL(_surveyUrl);
  DeleteMessage();
}

void TestMessageInboxCellView::SetupItem() {
  auto* test = dynamic_cast<TestInboxMessage*>(_data.Message.get());
  if (!test) return;
  if (_title) _title->SetText(test->Title);
  if (_subject) _subject->SetText(test->Subject);
}

void RewardInboxCellView::SetupItem() {
  auto reward = std::dynamic_pointer_cast<RewardInboxMessage>(_data.Message);
  if (!reward) return;
  _rewardInboxMessage = reward;
  if (_title) _title->SetTextKey(reward->TitleTid);
  if (_description) _description->SetTextKey(reward->BodyTid);
  if (_acceptButton) _acceptButton->SetTextKey(reward->AcceptButtonTid);
  // An earlier, longer reward may have left the label on.
  if (_moreLabel) _moreLabel->GetSceneObject().SetActive(false);
  // Counts the widget slots used so far and is also the index of the next one. A null slot still
  // uses up its place.
  size_t filled = 0;
  for (const auto& [name, amount] : reward->Rewards) {
    const QPResourcesUtils::ResourceType type = QPResourcesUtils::ResourceNameToType(name);
    if (type == QPResourcesUtils::ResourceType::NO_ADS) continue;
    if (filled < _resourceWidgets.size()) {
      if (const auto& widget = _resourceWidgets[filled]) {
        widget->Setup(type, name, amount, SimpleResourceWidget::Format::None);
        widget->GetSceneObject().SetActive(true);
      }
      ++filled;
      continue;
    }
    if (_moreLabel) {
      auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>("tid_and_x_more");
      // With three widgets and five ordinary resources, the fourth resource lands here and the
      // label gets 5 - 3 = 2.
      key->AddParamValue(reward->Rewards.Count() - static_cast<int32_t>(filled));
      _moreLabel->SetLocalizedTextKey(std::move(key));
      _moreLabel->GetSceneObject().SetActive(true);
    }
    // One label stands for everything left over, so the loop stops at the first resource without a
    // slot.
    break;
  }
  // A cell can be bound again to a reward with fewer resources, so the widgets past the last
  // filled one must be switched off.
  for (size_t i = filled; i < _resourceWidgets.size(); ++i)
    if (_resourceWidgets[i]) _resourceWidgets[i]->GetSceneObject().SetActive(false);
}

void RewardInboxCellView::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RewardInboxCellView>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&RewardInboxCellView::_playerModel, OptionalDependency());
  d.WeakField(&RewardInboxCellView::_stackController, OptionalDependency());
}

void RewardInboxCellView::OnAcceptPressed() {
  if (!_rewardInboxMessage) return;
  Services::Inject(*this);
  // The claim rebuilds the list, which may rebind this cell to another message: what is given is
  // the copy taken before it.
  const ResourcePool rewards = _rewardInboxMessage->Rewards;
  const std::string source = _rewardInboxMessage->Source;
  DeleteMessage();
  if (_playerModel)
    QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, rewards, true, EconomyTracking::FromRoot(), source,
                                          "", "", false);
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  Engyn::Ref<RewardInstantPopupController> popup =
      _successPopup
          ? _successPopup
          : Engyn::Resources::Load<RewardInstantPopupController>(RewardInstantPopupController::TemplateName);
  // Pushed after the giving step, so a missing stack or template costs only this view.
  if (stack && popup)
    UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *stack, popup, [rewards](RewardInstantPopupController& p) { p.Init(rewards, nullptr); }, true);
}
