/*
 * Shows the word definitions as a paged list and reports page changes. Start copies the
 * definitions into the list's parameters, and the adapter then asks for holders and has them
 * filled by item index. The current page has two sources: the end of a scroll begun by ChangePage,
 * and LateUpdate, which notices pages moved by hand. Both store the index before calling
 * OnPageChanged, so a listener can read CurrentPageIndex.
 */
#include "game/board-screens/ui/WordsDefinitionsScroll.hpp"

#include <cmath>

void WordDefinitionViewHolder::CollectViews() {
  if (root) _view = root->GetComponent<WordDefinitionCellView>();
}

void WordDefinitionViewHolder::UpdateView(const DictionaryWordData& data) {
  // Looks the view up again if it was not found when the views were collected.
  if (!_view && root) _view = root->GetComponent<WordDefinitionCellView>();
  if (_view) _view->UpdateView(data);
}

void WordsDefinitionsScroll::Start() {
  ListAdapter::Start();
  // A copy, made before ResetItems because holders are filled from it; later changes to
  // WordsDefinitions do not reach the list.
  _Params.Data = WordsDefinitions;
  ResetItems(static_cast<int>(_Params.Data.size()));
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  _currentPageIndex = 0;
}

std::unique_ptr<WordDefinitionViewHolder> WordsDefinitionsScroll::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<WordDefinitionViewHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // The template itself stays hidden; its copies show.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void WordsDefinitionsScroll::UpdateViewsHolder(WordDefinitionViewHolder& holder) {
  // Guards the vector access below against an index outside the data.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.UpdateView(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}

void WordsDefinitionsScroll::NextPage() {
  if (_currentPageIndex + 1 < ItemsCount()) ChangePage(_currentPageIndex + 1);
}

void WordsDefinitionsScroll::PreviousPage() {
  if (_currentPageIndex - 1 >= 0) ChangePage(_currentPageIndex - 1);
}

void WordsDefinitionsScroll::ChangePage(int destinyPage) {
  if (destinyPage < 0 || destinyPage >= ItemsCount()) return;
  SmoothScrollTo(destinyPage, kPageChangeSeconds, 0.f, 0.f, [this, destinyPage](float progress) {
    if (progress >= 1.f) {
      _currentPageIndex = destinyPage;
      if (OnPageChanged) OnPageChanged(destinyPage);
    }
    return true;
  });
}

std::vector<int> WordsDefinitionsScroll::ItemsInView() const {
  std::vector<int> items;
  const float start = ScrollPosition();
  const float end = start + ViewportSize();
  // Half a pixel of overlap is the edge of a settled page, not a second page.
  constexpr float kEdge = 0.5f;
  // With pages 600 wide and the scroll at 600.3, page 0 ends at 600, short of 600.8, and page 2
  // starts at 1200, past 1199.8, so only page 1 counts.
  for (int i = 0; i < ItemsCount(); ++i) {
    const float itemStart = ItemStart(i);
    const float itemEnd = itemStart + ItemSize(i);
    if (itemEnd > start + kEdge && itemStart < end - kEdge) items.push_back(i);
  }
  return items;
}

void WordsDefinitionsScroll::LateUpdate() {
  ListAdapter::LateUpdate();
  if (!OnPageChanged || ItemsCount() == 0) return;
  const std::vector<int> inView = ItemsInView();
  // Between two pages both are in view, so the current page stays until one is left alone.
  if (inView.size() == 1 && inView[0] != _currentPageIndex) {
    _currentPageIndex = inView[0];
    OnPageChanged(_currentPageIndex);
  }
}
