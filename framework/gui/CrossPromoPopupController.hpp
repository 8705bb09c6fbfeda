/*
 * Declares the popup that measures itself against the screen and holds one cell per banner. The
 * measuring methods feed each other: GetSize gives the popup and cell area sizes,
 * UpdateCellMeasures derives the cell's size, and CalculateDesiredAspecRatio and GetSizeToFit turn
 * that into the popup's size. Clone makes the cells and separators from prototypes that the
 * template supplies.
 */
#pragma once
#include "framework/gui/BaseCrossPromoPopupController.hpp"
#include "framework/gui/CrossPromoCellController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::CrossPromotion {

// The popup of the template: sized to the screen from the banners' aspect ratio and how many show
// at once, one cell per banner with separators between them.
class CrossPromoPopupController : public BaseCrossPromoPopupController {
  ENGYN_TYPE(CrossPromoPopupController, (BaseCrossPromoPopupController))
 public:
  // The cells and the separator count are not stored, since CreateCells builds them at run time.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_mainContainer", _mainContainer);
    v("_cellContainer", _cellContainer);
    v("_scrollView", _scrollView);
    v("_cellPrototype", _cellPrototype);
    v("_separatorPrototype", _separatorPrototype);
    v("_separatorCellRatio", _separatorCellRatio);
    v("_titleImage", _titleImage);
    v("_closeButton", _closeButton);
  }

  // The largest size of that aspect inside the virtual screen less its margins.
  static Engyn::Vector2 SizeToFit(Engyn::Vector2 virtualScreen, Engyn::Vector2 margins, float aspectRatio);

  void Init(std::shared_ptr<CrossPromotionManager> crossPromoManager,
            std::function<void()> closeCallback) override;
  Engyn::Vector2 GetScreenSize() const override;
  // Before a layout this may be an estimate from the anchors, as GetSize explains in its fallback.
  Engyn::Vector2 GetPopupSize() const override { return GetSize(_mainContainer); }
  void SetPopupSize() override;
  void CreateCells() override;
  // Every enabling starts the scroll again from the top, one frame later.
  void OnEnable() override;

  Engyn::Vector2 GetSize(const Engyn::Ref<Engyn::RectTransform>& rect) const;
  Engyn::Vector2 GetCellAreaSize() const { return GetSize(_cellContainer); }
  Engyn::Vector2 GetVirtualScreenSize() const;
  // The rect's size delta, which equals its size only where the anchors coincide; zero for no
  // rect.
  Engyn::Vector2 GetOriginalSize(const Engyn::Ref<Engyn::RectTransform>& rect) const;
  void UpdateCellMeasures();
  float CalculateDesiredAspecRatio() const;
  Engyn::Vector2 GetSizeToFit(float aspectRatio) const;

  // A copy of the prototype under its parent, with its local scale, made active.
  template <class T>
  Engyn::Ref<T> Clone(const Engyn::Ref<T>& prototype) {
    // The prototype must not be null. Sharing its parent puts the copy in the same layout as the
    // prototype.
    Engyn::Transform* parent = prototype->GetTransform().Parent();
    Engyn::Ref<T> copy = Engyn::Instantiate(prototype, parent);
    copy->GetTransform().SetLocalScale(prototype->GetTransform().LocalScale());
    // The copy takes over the prototype's inactive state, so it has to be switched on here.
    copy->GetSceneObject().SetActive(true);
    return copy;
  }

  // In the order of the campaign's banners: the index equals the position given to InitCell.
  const std::vector<Engyn::Ref<CrossPromoCellController>>& Cells() const { return _cells; }
  const Engyn::Ref<Engyn::RectTransform>& MainContainer() const { return _mainContainer; }
  const Engyn::Ref<Engyn::ScrollView>& ScrollArea() const { return _scrollView; }
  // Carries every stored part in one go, for a popup wired by code; ActivityView goes to the field
  // inherited from the base.
  struct Template {
    Engyn::Ref<Engyn::RectTransform> MainContainer;
    Engyn::Ref<Engyn::RectTransform> CellContainer;
    Engyn::Ref<Engyn::ScrollView> Scroll;
    Engyn::Ref<CrossPromoCellController> CellPrototype;
    Engyn::Ref<Engyn::RectTransform> SeparatorPrototype;
    float SeparatorCellRatio = 0.f;
    Engyn::Ref<Engyn::Image> TitleImage;
    Engyn::Ref<Engyn::Button> CloseButton;
    Engyn::Ref<Engyn::SceneObject> ActivityView;
  };
  // Overwrites all the parts, including with empty ones, so fill in the whole struct, and do so
  // before Init, which wires the title and close button.
  void SetTemplate(const Template& parts);
  int Separators() const { return _separators; }

 protected:
  Engyn::Ref<Engyn::RectTransform> _mainContainer;
  Engyn::Ref<Engyn::RectTransform> _cellContainer;
  Engyn::Ref<Engyn::ScrollView> _scrollView;
  Engyn::Ref<CrossPromoCellController> _cellPrototype;
  Engyn::Ref<Engyn::RectTransform> _separatorPrototype;
  // Separator height as a share of the cell height; used both for the popup's aspect and for each
  // cell's visibility point.
  float _separatorCellRatio = 0.f;
  Engyn::Ref<Engyn::Image> _titleImage;
  Engyn::Ref<Engyn::Button> _closeButton;
  std::vector<Engyn::Ref<CrossPromoCellController>> _cells;
  // Counts the copies only, not the prototype.
  int _separators = 0;
};

}  // namespace Lanternfold::CrossPromotion
