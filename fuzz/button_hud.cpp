// The title screen's two button tables: a JSON document's "button_hud" and "mainscreen_buttons"
// lists through their collections. Only a format error (a position or type that is not a name)
// escapes; the first row of an id is the one kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/MainScreenButtonCollectionModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document || !document->IsDic()) return 0;
  const AttrDic& dic = *document->AsDic();

  const auto buttons = ConfigTables::List(dic, "mainscreen_buttons");
  const MainScreenButtonCollectionModel screen(buttons);
  for (const auto& row : ConfigTables::Rows(*buttons)) {
    const std::string id = row->GetValue("id")->ToString();
    const MainScreenButtonModel* kept = screen.GetButtonModel(id);
    FuzzCheck(kept != nullptr, "every row's id is found");
    FuzzCheck(kept->Id == id, "a model is kept under its own id");
  }

  const auto columns = ConfigTables::List(dic, "button_hud");
  try {
    const ButtonHudCollectionModel hud(columns);
    for (const auto& [id, model] : hud.ButtonHudModels()) {
      FuzzCheck(model.Id == id, "a column is kept under its own id");
      FuzzCheck(static_cast<int>(model.Position) >= 0 && static_cast<int>(model.Position) <= 3,
                "a position is one of the four corners");
    }
  } catch (const Engyn::FormatError&) {
  }
  return 0;
}
