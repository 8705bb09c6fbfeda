/*
 * Turns the inbox manager's messages into a scrolling list whose rows differ by message type.
 * RetrieveDataAndUpdate rebuilds and sorts the items and resets the adapter; the overrides then
 * supply a size, a row and a binding for an index. Each binding gives the cell an action that
 * leads back to DeleteMessage, which removes the message from the manager and rebuilds the list.
 * Template, size and reuse all go by the item's MessageType and have to agree.
 */
#include "game/social/ui/InboxScrollList.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/social/InboxManager.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

using MessageType = BaseInboxMessage::MessageType;

void InboxCellViewsHolder::CollectViews() {
  ItemViewsHolder::CollectViews();
  // A template without a cell component leaves _cell null; such a row ignores its data and is not
  // reused.
  if (root) _cell = root->GetSceneObject().GetComponent<BaseInboxCellView>();
}

void InboxCellViewsHolder::UpdateData(const InboxListData& data,
                                      BaseInboxCellView::DeleteAction deleteMessage) {
  if (_cell) _cell->SetData(data, std::move(deleteMessage));
}

bool InboxCellViewsHolder::IsRecyclable(MessageType newCellType) const {
  // A row's cell class is fixed by the template it was made from, so a survey row cannot serve a
  // reward.
  return _cell && _cell->DataType() == newCellType;
}

void InboxScrollList::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InboxScrollList>& d) {
  d.Field(&InboxScrollList::_inboxManager, Lanternfold::Dependency::OptionalDependency());
}

void InboxScrollList::Start() {
  ListAdapter::Start();
  Lanternfold::Dependency::Services::Inject(*this);
  // The templates are hidden so that just the rows made from them show; unset ones are skipped.
  for (const auto* prefab :
       {&_Params.itemPrefab, &_Params.RewardCellPrefab, &_Params.SurveyCellPrefab, &_Params.TestCellPrefab})
    if (*prefab) (*prefab)->SetActive(false);
  RetrieveDataAndUpdate();
}

void InboxScrollList::RetrieveDataAndUpdate() {
  _Params.Data.clear();
  if (_inboxManager)
    for (const auto& msg : _inboxManager->Messages().Values()) _Params.Data.push_back({msg, msg->Type()});
  // The stable sort keeps the manager's order among messages with the same creation time.
  std::stable_sort(_Params.Data.begin(), _Params.Data.end());
  ResetItems(static_cast<int>(_Params.Data.size()));
}

void InboxScrollList::DeleteMessage(const std::string& messageId) {
  if (_inboxManager) _inboxManager->DeleteMessage(messageId);
  // Removing an item shifts the indexes after it, so the whole list is built again.
  RetrieveDataAndUpdate();
}

const Engyn::Ref<Engyn::SceneObject>& InboxScrollList::TemplateOf(MessageType type) const {
  switch (type) {
    case MessageType::SURVEY:
      return _Params.SurveyCellPrefab;
    case MessageType::TEST:
      return _Params.TestCellPrefab;
    case MessageType::REWARD:
      return _Params.RewardCellPrefab;
    default:
      return _Params.itemPrefab;
  }
}

float InboxScrollList::GetSizeOfItem(const InboxListData& data) const {
  const Engyn::Ref<Engyn::SceneObject>& prefab = TemplateOf(data.MessageType);
  auto* rect = prefab ? dynamic_cast<Engyn::RectTransform*>(&prefab->GetTransform()) : nullptr;
  // A template with a SizeDelta().y of 120 gives 120; a missing template, another kind of
  // transform or a height of zero or less gives defaultItemSize.
  return rect && rect->SizeDelta().y > 0 ? rect->SizeDelta().y : _Params.defaultItemSize;
}

void InboxScrollList::CollectItemsSizes(int count, std::vector<float>& sizes) {
  // Stops at the shortest of the three lengths, so entries beyond the items keep the size they
  // came with.
  for (int i = 0;
       i < count && i < static_cast<int>(_Params.Data.size()) && i < static_cast<int>(sizes.size()); ++i)
    sizes[static_cast<size_t>(i)] = GetSizeOfItem(_Params.Data[static_cast<size_t>(i)]);
}

std::unique_ptr<InboxCellViewsHolder> InboxScrollList::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<InboxCellViewsHolder>();
  const bool known = itemIndex >= 0 && itemIndex < static_cast<int>(_Params.Data.size());
  const Engyn::Ref<Engyn::SceneObject>& prefab =
      known ? TemplateOf(_Params.Data[static_cast<size_t>(itemIndex)].MessageType) : _Params.itemPrefab;
  holder->Init(prefab, *Content(), itemIndex);
  // Start switched the template off, so the row made from it is switched on here.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void InboxScrollList::UpdateViewsHolder(InboxCellViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  // The cell stores this action, and a strong reference would let a row keep its own list alive.
  Engyn::WeakRef<InboxScrollList> self(Engyn::Ref<InboxScrollList>(this));
  holder.UpdateData(_Params.Data[static_cast<size_t>(holder.ItemIndex)], [self](const std::string& id) {
    if (auto list = self.Lock()) list->DeleteMessage(id);
  });
}

bool InboxScrollList::IsRecyclable(InboxCellViewsHolder& holder, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(_Params.Data.size())) return false;
  return holder.IsRecyclable(_Params.Data[static_cast<size_t>(itemIndex)].MessageType);
}
