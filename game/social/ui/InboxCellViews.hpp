/*
 * Declares the rows of the inbox list and the item each is bound to. The base cell keeps the item
 * and the delete action handed to SetData and leaves the drawing to SetupItem, which each concrete
 * cell overrides for its own message class. Cells with an accept button end their message through
 * the inherited DeleteMessage, so the list decides what deletion means. Services are injected
 * rather than listed in Fields.
 */
#pragma once
// The inbox popup's cells: one kind per message type shown (survey, test, reward).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/social/BaseInboxMessage.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
class RewardInstantPopupController;
class SimpleResourceWidget;
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// One listed message; newer ones sort first.
struct InboxListData {
  // Sorting reads through this pointer, so an item needs its message before it is compared.
  std::shared_ptr<BaseInboxMessage> Message;
  // Kept beside the message so that the list can choose a template, a size and a reusable row from
  // the item alone.
  BaseInboxMessage::MessageType MessageType = BaseInboxMessage::MessageType::INVALID;
  // The comparison is reversed: a message created at 200 counts as less than one created at 100,
  // so an ascending sort puts it first. Equal times compare as equivalent.
  bool operator<(const InboxListData& other) const { return Message->CreationTs > other.Message->CreationTs; }
};

// A row bound to one message at a time; a later SetData replaces both the item and the action.
class BaseInboxCellView : public Engyn::Behaviour {
  ENGYN_TYPE(BaseInboxCellView, (Engyn::Behaviour))
 public:
  using DeleteAction = std::function<void(const std::string&)>;

  void SetData(const InboxListData& data, DeleteAction deleteMessage);
  // INVALID until the first SetData with a typed item.
  BaseInboxMessage::MessageType DataType() const { return _data.MessageType; }
  const InboxListData& Data() const { return _data; }
  // Runs on each SetData, so an override has to reset whatever an earlier message may have left in
  // the widgets.
  virtual void SetupItem() = 0;
  void DeleteMessage();

 protected:
  InboxListData _data;
  // Called with the message id; when empty, DeleteMessage does nothing.
  DeleteAction _deleteMessage;
};

// A survey: opens its page (the player's id in place of "{0}") and claims the message.
class SurveyInboxCellView : public BaseInboxCellView {
  ENGYN_TYPE(SurveyInboxCellView, (BaseInboxCellView))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_title", _title);
    v("_description", _description);
    v("_acceptButton", _acceptButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnAcceptPressed", &SurveyInboxCellView::OnAcceptPressed);
  }
  void SetupItem() override;
  void OnAcceptPressed();
  const std::string& SurveyUrl() const { return _surveyUrl; }
  // Every "{0}" of the address replaced by the id, nothing else touched.
  static std::string FormatUrl(const std::string& url, const std::string& playerId);

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SurveyInboxCellView>& d);

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _title;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _description;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _acceptButton;
  // The address with the player's id already put in; empty until a survey is bound.
  std::string _surveyUrl;
  // Optional: without it the id put into the address is an empty text.
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
};

// A test message's plain texts.
class TestMessageInboxCellView : public BaseInboxCellView {
  ENGYN_TYPE(TestMessageInboxCellView, (BaseInboxCellView))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_title", _title);
    v("_subject", _subject);
  }
  void SetupItem() override;

 private:
  // These labels take the message's text as it stands, whereas the survey and reward cells pass
  // text keys to localized labels.
  Engyn::Ref<Engyn::TextLabel> _title;
  Engyn::Ref<Engyn::TextLabel> _subject;
};

// A reward: its resources in the cell's widgets ("tid_and_x_more" for those left over), claimed
// and then given with the message's source as the category.
class RewardInboxCellView : public BaseInboxCellView {
  ENGYN_TYPE(RewardInboxCellView, (BaseInboxCellView))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_title", _title);
    v("_description", _description);
    v("_acceptButton", _acceptButton);
    v("_moreLabel", _moreLabel);
    v("_resourceWidgets", _resourceWidgets);
    v("_successPopup", _successPopup);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnAcceptPressed", &RewardInboxCellView::OnAcceptPressed);
  }
  void SetupItem() override;
  void OnAcceptPressed();
  const std::vector<Engyn::Ref<SimpleResourceWidget>>& ResourceWidgets() const { return _resourceWidgets; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& MoreLabel() const { return _moreLabel; }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RewardInboxCellView>& d);

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _title;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _description;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _acceptButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _moreLabel;
  // Filled from the front; the number of slots caps how many resources are drawn, and _moreLabel
  // counts the rest.
  std::vector<Engyn::Ref<SimpleResourceWidget>> _resourceWidgets;
  // Optional; when unset, OnAcceptPressed loads the popup by its template name.
  Engyn::Ref<RewardInstantPopupController> _successPopup;
  // The bound message already cast to its kind, so accepting needs no second cast; null until a
  // reward is bound, and then a press does nothing.
  std::shared_ptr<RewardInboxMessage> _rewardInboxMessage;
  std::shared_ptr<PlayerModel> _playerModel;
  // Weak, so a cell does not keep the stack alive; it is locked at the press.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
