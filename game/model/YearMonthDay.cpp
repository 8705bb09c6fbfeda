/*
 * Builds calendar days from numbers, clocks and saved dictionaries, and writes them back. The
 * three-number constructor is the gate: Parse goes through it, and TryParse turns its range error
 * into an empty result. FromDateTime and the default constructor bypass it.
 */
#include "game/model/YearMonthDay.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/DateUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::DateTime;

YearMonthDay::YearMonthDay(int year, int month, int day) {
  // The date's own constructor decides what is on the calendar.
  (void)DateTime(year, month, day);
  // Reached only when the date above was accepted; otherwise the error leaves the constructor
  // first.
  Year = year;
  Month = month;
  Day = day;
}

YearMonthDay YearMonthDay::NowServer() {
  return FromDateTime(Lanternfold::Utils::TimeUtils::Now());
}

YearMonthDay YearMonthDay::NowLocal() {
  return FromDateTime(DateUtils::NowLocal());
}

DateTime YearMonthDay::ToDateTime() const {
  return DateTime(Year, Month, Day);
}

AttrPtr<AttrDic> YearMonthDay::Serialize() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("year", Year);
  dic->SetValue("month", Month);
  dic->SetValue("day", Day);
  return dic;
}

YearMonthDay YearMonthDay::Parse(const AttrDic& dictionary) {
  return YearMonthDay(dictionary.GetValue("year")->ToInt(), dictionary.GetValue("month")->ToInt(),
                      dictionary.GetValue("day")->ToInt());
}

std::optional<YearMonthDay> YearMonthDay::TryParse(const AttrDic& dictionary) {
  // Catches the range error alone; any other error raised while reading the dictionary still
  // reaches the caller.
  try {
    return Parse(dictionary);
  } catch (const Engyn::OutOfRangeError&) {
    Lanternfold::Base::Log::e("A saved date is not on the calendar and is left out: " +
                              Engyn::LoggedText(dictionary.ToString()));
    return std::nullopt;
  }
}
