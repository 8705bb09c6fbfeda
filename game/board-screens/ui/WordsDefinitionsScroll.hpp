#pragma once
#include <functional>
#include <vector>

#include "game/board-screens/DictionaryWordData.hpp"
#include "game/board-screens/ui/WordDefinitionCellView.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

// The definitions list's parameters: the page template and the definitions shown.
struct WordsDefinitionsParams : Engyn::ListParams {
  std::vector<DictionaryWordData> Data;
};

// One shown page: its cell view, found on the page's root.
class WordDefinitionViewHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateView(const DictionaryWordData& data);
  const Engyn::Ref<WordDefinitionCellView>& View() const { return _view; }

 private:
  Engyn::Ref<WordDefinitionCellView> _view;
};

// The definitions, one page each, turned by the arrows or by hand; tells which page shows.
class WordsDefinitionsScroll : public Engyn::ListAdapter<WordsDefinitionsParams, WordDefinitionViewHolder> {
  ENGYN_TYPE(WordsDefinitionsScroll, (Engyn::ListAdapter<WordsDefinitionsParams, WordDefinitionViewHolder>))
 public:
  static constexpr float kPageChangeSeconds = 0.2f;

  // Set before the list first starts.
  std::vector<DictionaryWordData> WordsDefinitions;
  std::function<void(int)> OnPageChanged;

  void NextPage();
  void PreviousPage();
  // Scrolls the page to the viewport's start unless a scroll already runs; the page counts as
  // current once the scroll ends.
  void ChangePage(int destinyPage);
  int CurrentPageIndex() const { return _currentPageIndex; }
  // The items inside the viewport (not the spare holders beyond it).
  std::vector<int> ItemsInView() const;

 protected:
  void Start() override;
  void LateUpdate() override;
  std::unique_ptr<WordDefinitionViewHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(WordDefinitionViewHolder& holder) override;

 private:
  int _currentPageIndex = 0;
};
