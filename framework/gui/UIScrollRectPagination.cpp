/*
 * Keeps a row of page buttons in step with a number of cells and hands clicks back to its owner
 * through three callbacks. Init stores the callbacks and builds the first buttons, and Reload
 * later adds or removes buttons at the end of the row. Both finish by redrawing the selection.
 * Buttons and their images sit in two parallel lists, where a position stands for the page index.
 */
#include "framework/gui/UIScrollRectPagination.hpp"

#include <algorithm>
#include <utility>

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/engine-extensions/TransformExtension.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

// A feature that is switched on needs its group, otherwise this throws. It must run before buttons
// are made, because they are placed under the _parent set here.
void UIScrollRectPagination::Awake() {
  if (_useNavigationButtons && !_navigationGroup)
    throw Engyn::InvalidOperationError(
        "You are trying to 'Use Navigation Buttons' but 'Navigation Group' is not assigned");
  if (_usePaginationButtons && !_paginationGroup)
    throw Engyn::InvalidOperationError(
        "You are trying to 'Use Pagination Buttons' but 'Pagination Group' is not assigned");
  if (_paginationGroup) _parent = Engyn::Ref<Engyn::Transform>(&_paginationGroup->GetTransform());
}

void UIScrollRectPagination::SetUseNavigationButtons(bool value) {
  if (_navigationGroup) _navigationGroup->SetActive(value);
  // The flag is stored even when there is no group, which is what lets Awake detect the mismatch.
  _useNavigationButtons = value;
}

void UIScrollRectPagination::SetUsePaginationButtons(bool value) {
  if (_paginationGroup) _paginationGroup->SetActive(value);
  _usePaginationButtons = value;
}

// Expects an empty button list, as it numbers new buttons from 0; later changes of the count go
// through Reload.
void UIScrollRectPagination::Init(int count, int _selectedIndex, Callback scrollToPreviousCell,
                                  Callback scrollToNextCell, IndexCallback scrollToSelectedCell) {
  _scrollToPreviousCell = std::move(scrollToPreviousCell);
  _scrollToNextCell = std::move(scrollToNextCell);
  _scrollToSelectedCell = std::move(scrollToSelectedCell);
  // The callbacks are stored before this exit, so the previous and next buttons work without page
  // buttons.
  if (!_usePaginationButtons) return;
  for (int i = 0; i < count; ++i) InstantiateNewPaginationButton(_paginationButtonPrefab, i);
  SetSelectedButton(_selectedIndex);
}

void UIScrollRectPagination::Reload(int count, int _selectedIndex) {
  if (!_usePaginationButtons) return;
  // A negative count is treated as 0 and removes every button.
  const size_t wanted = static_cast<size_t>(std::max(count, 0));
  // Removing from the end keeps the indices bound to the remaining buttons valid. Going from 5 to
  // 3 drops buttons 4 and 3; going from 3 to 5 adds 3 and 4.
  while (_paginationButtons.size() > wanted) {
    Engyn::Ref<Engyn::SceneObject> button = std::move(_paginationButtons.back());
    _paginationButtons.pop_back();
    if (!button) continue;
    // The image leaves its list before the button is destroyed, so that SetSelectedButton no
    // longer counts it.
    if (Engyn::Ref<Engyn::Image> image = button->GetComponent<Engyn::Image>())
      std::erase(_paginationButtonImages, image);
    RemovePaginationButton(button);
  }
  for (size_t i = _paginationButtons.size(); i < wanted; ++i)
    InstantiateNewPaginationButton(_paginationButtonPrefab, static_cast<int>(i));
  SetSelectedButton(_selectedIndex);
}

void UIScrollRectPagination::InstantiateNewPaginationButton(const Engyn::Ref<Engyn::SceneObject>& prefab,
                                                            int index) {
  if (!prefab) return;
  Engyn::Ref<Engyn::SceneObject> button = Engyn::Instantiate(prefab);
  if (!button) return;
  button->GetTransform().SetParent(_parent.Get(), false);
  Lanternfold::Base::TransformExtension::ResetLocalTransform(button->GetTransform());
  button->SetActive(true);
  _paginationButtons.push_back(button);
  // The prefab needs an Image on its root object for the two lists to line up; a button without
  // one adds no entry.
  if (Engyn::Ref<Engyn::Image> image = button->GetComponent<Engyn::Image>()) AddPaginationButton(image);
  SetPaginationButtonListener(button, index);
}

void UIScrollRectPagination::AddPaginationButton(const Engyn::Ref<Engyn::Image>& image) {
  _paginationButtonImages.push_back(image);
}

void UIScrollRectPagination::SetPaginationButtonListener(const Engyn::Ref<Engyn::SceneObject>& button,
                                                         int index) {
  if (!button) return;
  Engyn::Ref<Engyn::Button> control = button->GetComponent<Engyn::Button>();
  if (!control) return;
  // Cleared first so that a click runs just this one listener, which holds its own copy of the
  // index.
  control->OnClick().RemoveAllListeners();
  control->OnClick().AddListener(
      Engyn::Action<>::Keyed(this, "page", [this, index] { OnPaginationButtonClicked(index); }));
}

void UIScrollRectPagination::RemovePaginationButton(const Engyn::Ref<Engyn::SceneObject>& button) {
  if (button) Lanternfold::Base::GameObjectExtension::DestroyAnyway(*button);
}

void UIScrollRectPagination::SetSelectedButton(int index) {
  if (!_usePaginationButtons) return;
  for (size_t i = 0; i < _paginationButtonImages.size(); ++i) {
    const Engyn::Ref<Engyn::Image>& image = _paginationButtonImages[i];
    if (!image) continue;
    // An index outside the list, such as -1, matches no image and leaves all of them unselected.
    image->SetSprite(index >= 0 && static_cast<size_t>(index) == i ? _imageSelected : _imageUnSelected);
  }
}

void UIScrollRectPagination::OnPreviousButtonClicked() {
  // The flag is tested at click time, so switching the feature off also silences buttons that are
  // already wired; an empty callback ignores the click.
  if (_scrollToPreviousCell && _useNavigationButtons) _scrollToPreviousCell();
}

void UIScrollRectPagination::OnNextButtonClicked() {
  if (_scrollToNextCell && _useNavigationButtons) _scrollToNextCell();
}

void UIScrollRectPagination::OnPaginationButtonClicked(int index) {
  if (_scrollToSelectedCell && _usePaginationButtons) _scrollToSelectedCell(index);
}
