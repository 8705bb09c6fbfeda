// The game-type reminder's configuration rows and the player's reminder section (from a save)
// read into both models; the section read back from its own write keeps every time, four keys.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;

  // The input as the rows (or a dictionary) of the settings.
  GameTypeReminderModel settings(node);
  for (const auto& entry : Lanternfold::Utils::EnumUtils<GameType>::Entries())
    (void)settings.MinLevel(entry.Value);
  (void)settings.Enabled();

  // The input as a player document.
  AttrPtr<AttrDic> document = node->AsDic();
  PlayerGameTypeReminderModel reminders(*document);
  auto out = MakeAttr<AttrDic>();
  reminders.Serialize(*out);
  PlayerGameTypeReminderModel again(*out);
  FuzzCheck(again.LastReminded() == reminders.LastReminded(), "a reminder time changed");
  FuzzCheck(out->Get(PlayerGameTypeReminderModel::kKey)
                    ->AsDic()
                    ->Get(PlayerGameTypeReminderModel::kLastRemindedKey)
                    ->AsDic()
                    ->Count() == 4,
            "not four game types");
  return 0;
}
