/*
 * Turns one settings row into a GameNotificationData, field by field and without failing on a
 * wrong type: a field that does not fit keeps its default and is logged, while a missing or empty
 * one is passed over silently. The time is stored as it stands, since its unit depends on the
 * kind.
 */
#include "game/ads-notifications/GameNotificationParser.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {
constexpr const char* Tag = "Notifications";
// Below 2^24, so a float holds this limit exactly.
constexpr double kMaxTime = 1e7;
}  // namespace

GameNotificationData GameNotificationParser::Parse(const AttrPtr<Attr>& data) {
  GameNotificationData result;
  if (!data || !data->IsDic()) {
    if (data && !(data->IsValue() && data->AsValue()->AttrValueType() == AttrValueType::EMPTY))
      Log::w(Tag, "a notification's data is not a dictionary: empty");
    // Parsed data always carries a dictionary, here an empty one, so that later lookups find no
    // keys instead of a null row.
    result.Data = MakeAttr<AttrDic>();
    return result;
  }
  result.Data = data->AsDic();
  const AttrPtr<Attr> time = result.Data->Get(TimeKey);
  if (time && time->IsValue()) {
    const AttrPtr<AttrValue> value = time->AsValue();
    switch (value->AttrValueType()) {
      // Only real numbers are taken: a text such as "5" is not converted and leaves the time at 0.
      case AttrValueType::INT:
      case AttrValueType::LONG:
      case AttrValueType::FLOAT:
      case AttrValueType::DOUBLE: {
        const double number = value->ToDouble();
        // NaN reads as none; beyond ten million hours no moment stays on the calendar.
        if (number == number) result.Time = static_cast<float>(std::clamp(number, -kMaxTime, kMaxTime));
        break;
      }
      case AttrValueType::EMPTY:
        break;
      default:
        Log::w(Tag, "a notification's \"time\" is not a number: 0");
    }
  } else if (time) {
    Log::w(Tag, "a notification's \"time\" is not a number: 0");
  }
  const AttrPtr<Attr> message = result.Data->Get(MessageKey);
  // Likewise a number is not turned into text; the message stays empty.
  if (message && message->IsValue() && message->AsValue()->AttrValueType() == AttrValueType::STRING) {
    result.Message = message->AsValue()->ToString();
  } else if (message &&
             !(message->IsValue() && message->AsValue()->AttrValueType() == AttrValueType::EMPTY)) {
    Log::w(Tag, "a notification's \"message\" is not a text: empty");
  }
  return result;
}
