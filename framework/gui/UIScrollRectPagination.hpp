#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

// The page indicator and previous/next navigation of a carousel list: one page button per
// entry, the current one with the selected sprite, clicks turned into the list's callbacks.
class UIScrollRectPagination : public Engyn::Behaviour {
  ENGYN_TYPE(UIScrollRectPagination, (Engyn::Behaviour))
 public:
  using Callback = Engyn::Action<>;
  using IndexCallback = Engyn::Action<int>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_navigationGroup", _navigationGroup);
    v("_paginationGroup", _paginationGroup);
    v("_paginationButtonPrefab", _paginationButtonPrefab);
    v("_imageSelected", _imageSelected);
    v("_imageUnSelected", _imageUnSelected);
    v("_useNavigationButtons", _useNavigationButtons);
    v("_usePaginationButtons", _usePaginationButtons);
  }
  // The template binds the navigation buttons to these.
  template <class M>
  static void Methods(M& m) {
    m("OnPreviousButtonClicked", &UIScrollRectPagination::OnPreviousButtonClicked);
    m("OnNextButtonClicked", &UIScrollRectPagination::OnNextButtonClicked);
  }

  // Shows or hides the group and keeps the flag.
  void SetUseNavigationButtons(bool value);
  void SetUsePaginationButtons(bool value);

  // Keeps the callbacks; with page buttons, makes buttons 0 to count - 1 and selects one.
  void Init(int count, int _selectedIndex, Callback scrollToPreviousCell, Callback scrollToNextCell,
            IndexCallback scrollToSelectedCell);
  // With page buttons, brings them to `count` (a negative count is 0) and selects one.
  void Reload(int count, int _selectedIndex);
  void InstantiateNewPaginationButton(const Engyn::Ref<Engyn::SceneObject>& prefab, int index);
  // Drops every runtime click listener (the template's own calls stay) and adds the page's.
  void SetPaginationButtonListener(const Engyn::Ref<Engyn::SceneObject>& button, int index);
  void RemovePaginationButton(const Engyn::Ref<Engyn::SceneObject>& button);
  // With page buttons, the button at `index` gets the selected sprite and every other one the
  // unselected sprite (all of them for an index outside the list).
  virtual void SetSelectedButton(int index);
  void OnPreviousButtonClicked();
  void OnNextButtonClicked();
  void OnPaginationButtonClicked(int index);

  // The page buttons in page order, and the images of those that have one.
  const std::vector<Engyn::Ref<Engyn::SceneObject>>& PaginationButtons() const { return _paginationButtons; }
  const std::vector<Engyn::Ref<Engyn::Image>>& PaginationButtonImages() const {
    return _paginationButtonImages;
  }

 protected:
  void Awake() override;

 private:
  void AddPaginationButton(const Engyn::Ref<Engyn::Image>& image);

  Engyn::Ref<Engyn::SceneObject> _navigationGroup;
  Engyn::Ref<Engyn::SceneObject> _paginationGroup;
  Engyn::Ref<Engyn::SceneObject> _paginationButtonPrefab;
  Engyn::Ref<Engyn::Sprite> _imageSelected;
  Engyn::Ref<Engyn::Sprite> _imageUnSelected;
  bool _useNavigationButtons = false;
  bool _usePaginationButtons = false;

  Engyn::Ref<Engyn::Transform> _parent;
  Callback _scrollToPreviousCell;
  Callback _scrollToNextCell;
  IndexCallback _scrollToSelectedCell;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _paginationButtons;
  std::vector<Engyn::Ref<Engyn::Image>> _paginationButtonImages;
};
