#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/purchase/LocalStoreService.hpp"
#include "framework/purchase/Product.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Alert {
class EngynAlertView;
}

// The local test store's sheet in the window: the product and its price on a panel marked as a
// test store, whose "Buy", "Cancel" and "Fail" finish the purchase the way they say. It reuses the
// in-game alert's view over a template of its own.
class TestStoreSheet {
 public:
  static constexpr const char* TemplatePath = "store/TestStoreSheet";
  static constexpr const char* Title = "Test store";
  static constexpr const char* Buy = "Buy";
  static constexpr const char* Cancel = "Cancel";
  static constexpr const char* Fail = "Fail";
  using Answer = std::function<void(Lanternfold::Purchase::LocalStoreService::SheetAnswer)>;

  // MissingReferenceError without a template.
  explicit TestStoreSheet(Engyn::Ref<Engyn::SceneObject> sheetTemplate);
  ~TestStoreSheet();

  // The shipped template's sheet; none when it does not load.
  static std::shared_ptr<TestStoreSheet> Shipped();

  // Shows the sheet for the product; `answer` is called once, with the button pressed.
  void Show(const Lanternfold::Purchase::Product& product, Answer answer);
  // The shown sheet's object; none before the first show and once answered.
  Engyn::SceneObject* Shown() const;

  // Makes this the store's sheet. It holds the store only by its guard: the store holds the sheet.
  static void Bind(Lanternfold::Purchase::LocalStoreService& store, std::shared_ptr<TestStoreSheet> sheet);

 private:
  Engyn::Ref<Engyn::SceneObject> _template;
  std::shared_ptr<Lanternfold::Alert::EngynAlertView> _view;
};
