/*
 * Asks the player how a local test purchase should end, and passes the choice back to the store.
 * Bind installs a callback in the store; for each purchase it finds the product by id and calls
 * Show, which builds a new alert view. The index of the pressed button goes through AnswerAt and
 * reaches the store as a SheetAnswer.
 */
#include "game/store/ui/TestStoreSheet.hpp"

#include <algorithm>
#include <utility>

#include "framework/base/Liveness.hpp"
#include "framework/gui/EngynAlertView.hpp"
#include "framework/gui/EngynAlertViewController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Alert::EngynAlertView;
using Lanternfold::Alert::EngynAlertViewController;
using Lanternfold::Purchase::LocalStoreService;
using Lanternfold::Purchase::Product;

namespace {
// Cancel and Fail end the purchase without it: they are drawn in brick, Buy in leaf green.
const Engyn::Color kBrick{0.706f, 0.306f, 0.306f, 1.f};

// The indices follow the order given to SetButtons in Show: 0 is Buy, 1 Cancel, 2 Fail. The two
// have to change together. Any other index counts as Cancel, so an unexpected one never buys.
LocalStoreService::SheetAnswer AnswerAt(int32_t index) {
  switch (index) {
    case 0:
      return LocalStoreService::SheetAnswer::Buy;
    case 2:
      return LocalStoreService::SheetAnswer::Fail;
    default:
      return LocalStoreService::SheetAnswer::Cancel;
  }
}
}  // namespace

TestStoreSheet::TestStoreSheet(Engyn::Ref<Engyn::SceneObject> sheetTemplate)
    : _template(std::move(sheetTemplate)) {
  if (!_template) throw Engyn::MissingReferenceError(EngynAlertView::MissingTemplateText);
}

TestStoreSheet::~TestStoreSheet() {
  // Takes down a sheet still on screen when its owner goes.
  if (_view) _view->Dispose();
}

std::shared_ptr<TestStoreSheet> TestStoreSheet::Shipped() {
  Engyn::Ref<Engyn::SceneObject> loaded = Engyn::Resources::Load<Engyn::SceneObject>(TemplatePath);
  if (!loaded) return nullptr;
  return std::make_shared<TestStoreSheet>(loaded);
}

void TestStoreSheet::Show(const Product& product, Answer answer) {
  // A new view each time: an answered one has removed its clone.
  if (_view) _view->Dispose();
  _view = std::make_shared<EngynAlertView>(_template);
  _view->SetTitle(std::string(Title));
  // The store's title of the product and its price; the id in small print beneath.
  const std::string price = product.FormattedPrice.empty() ? "-" : product.FormattedPrice;
  // A Locale of "Coins" with the price "$1.99" gives two lines; an empty Locale leaves the price
  // alone, and an empty price is shown as "-".
  _view->SetMessage(product.Locale.empty() ? price : product.Locale + "\n" + price);
  _view->SetSignature(product.Id);
  _view->SetButtons({Buy, Cancel, Fail});
  // The callback owns the answer and captures no `this`, so it doesn't rely on this object when
  // the button is pressed.
  _view->Show([answer = std::move(answer)](int32_t index) {
    if (answer) answer(AnswerAt(index));
  });
  Engyn::Ref<EngynAlertViewController> controller =
      _view->Controller() ? _view->Controller()->GetComponent<EngynAlertViewController>() : nullptr;
  // Only the colouring is skipped here: the sheet is already shown and its answer connected.
  if (!controller || !controller->Buttons) return;
  auto& buttons = controller->Buttons->GetTransform();
  // Starts at 1 to leave the first button, Buy, in the template's colour. This relies on the
  // children being in SetButtons order.
  for (int i = 1; i < buttons.ChildCount(); ++i) {
    Engyn::SceneObject& button = buttons.GetChild(i).GetSceneObject();
    Engyn::Ref<Engyn::Image> image = button.GetComponent<Engyn::Image>();
    if (!image) continue;
    image->SetColor(kBrick);
    // The button tints its graphic's own colour, read when it is given: given again, it keeps brick.
    if (Engyn::Ref<Engyn::Button> control = button.GetComponent<Engyn::Button>())
      control->SetTargetGraphic(image);
  }
}

Engyn::SceneObject* TestStoreSheet::Shown() const {
  if (!_view || !_view->Controller()) return nullptr;
  return &_view->Controller()->GetSceneObject();
}

void TestStoreSheet::Bind(LocalStoreService& store, std::shared_ptr<TestStoreSheet> sheet) {
  if (!sheet) return;
  store.SetSheet([sheet = std::move(sheet), service = Guarded<LocalStoreService>(store)](
                     const std::string& productId, Answer answer) {
    // Starts with the id alone, so a product missing from the list, or a store already gone, still
    // brings up a sheet that can be answered.
    Product product(productId);
    if (service) {
      const auto& list = service->ProductList();
      auto it = std::find_if(list.begin(), list.end(), [&](const Product& p) { return p.Id == productId; });
      if (it != list.end()) product = *it;
    }
    sheet->Show(product, std::move(answer));
  });
}
