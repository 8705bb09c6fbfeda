/*
 * Declares the inbox list as an adapter over a parameter block and a row holder. The parameters
 * carry the templates and the current items, the holder links a row to its cell, and the list
 * answers the adapter's requests for sizes, new rows, binding and reuse by looking up the item at
 * an index.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/social/ui/InboxCellViews.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/controls/ListParams.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class InboxManager;

// The list's parameters: the fallback item template, one template per cell kind, the items.
struct InboxListParams : Engyn::ListParams {
  Engyn::Ref<Engyn::SceneObject> RewardCellPrefab;
  Engyn::Ref<Engyn::SceneObject> SurveyCellPrefab;
  Engyn::Ref<Engyn::SceneObject> TestCellPrefab;
  // Left out of Fields because RetrieveDataAndUpdate fills it at run time. Rows refer to it by
  // index, so a change must be followed by ResetItems.
  std::vector<InboxListData> Data;

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
    v("RewardCellPrefab", RewardCellPrefab);
    v("SurveyCellPrefab", SurveyCellPrefab);
    v("TestCellPrefab", TestCellPrefab);
  }
};

// Finds the cell component on a row's root and passes the row's data on to it.
class InboxCellViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateData(const InboxListData& data, BaseInboxCellView::DeleteAction deleteMessage);
  bool IsRecyclable(BaseInboxMessage::MessageType newCellType) const;
  const Engyn::Ref<BaseInboxCellView>& Cell() const { return _cell; }

 private:
  Engyn::Ref<BaseInboxCellView> _cell;
};

// The inbox popup's list: the manager's survey, test and reward messages, newest first. It reads
// them at its start and after each claim.
class InboxScrollList : public Engyn::ListAdapter<InboxListParams, InboxCellViewsHolder> {
  ENGYN_TYPE(InboxScrollList, (Engyn::ListAdapter<InboxListParams, InboxCellViewsHolder>))
 public:
  void RetrieveDataAndUpdate();
  // Rebuilds the items even without a manager, so references taken from Items() do not survive the
  // call.
  void DeleteMessage(const std::string& messageId);
  const std::vector<InboxListData>& Items() const { return _Params.Data; }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InboxScrollList>& d);

 protected:
  void Start() override;
  std::unique_ptr<InboxCellViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(InboxCellViewsHolder& holder) override;
  bool IsRecyclable(InboxCellViewsHolder& holder, int itemIndex) override;
  void CollectItemsSizes(int count, std::vector<float>& sizes) override;

 private:
  // Refers to a member of _Params and may yield an unset template, which callers have to allow
  // for.
  const Engyn::Ref<Engyn::SceneObject>& TemplateOf(BaseInboxMessage::MessageType type) const;
  float GetSizeOfItem(const InboxListData& data) const;

  std::shared_ptr<InboxManager> _inboxManager;
};
