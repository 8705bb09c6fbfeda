// Saved values of the app shell read from an attribute tree (JSON bytes): calendar days, colours
// and enumeration names. None of the readers may throw; an accepted day is on the calendar and
// reads back from its saved form, and an accepted enumerator is a declared one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/board/WordRules.hpp"
#include "game/model/YearMonthDay.hpp"
#include "game/shell/ColorParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

class QuietLogger : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view, const Engyn::Object*) override {}
  void LogException(const std::exception&, const Engyn::Object*) override {}
};

void Check(const AttrPtr<Attr>& node, int depth) {
  if (!node || depth > 32) return;
  Engyn::Color color;
  (void)ColorParser::DeserializeColor(node, color);
  if (node->IsDic()) {
    const AttrDic& dic = *node->AsDic();
    if (auto day = YearMonthDay::TryParse(dic)) {
      FuzzCheck(day->Year >= 1 && day->Year <= 9999 && day->Month >= 1 && day->Month <= 12 && day->Day >= 1 &&
                    day->Day <= 31,
                "an accepted day is off the calendar");
      FuzzCheck(YearMonthDay::Parse(*day->Serialize()) == *day, "an accepted day does not read back");
    }
    for (const auto& [key, child] : dic) Check(child, depth + 1);
  } else if (node->IsList()) {
    for (const auto& child : *node->AsList()) Check(child, depth + 1);
  } else {
    WordValidationResult result{};
    if (Lanternfold::Utils::TryParseEnum(result, node->AsValue()->ToString()))
      FuzzCheck(Lanternfold::Utils::EnumUtils<WordValidationResult>::IsDefined(result),
                "an accepted enumerator is not declared");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Lanternfold::Base::Log::SetLogger(std::make_shared<QuietLogger>()), true);
  (void)quiet;
  AttrPtr<Attr> tree;
  try {
    tree = JsonAttrParser().ParseString(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  Check(tree, 0);
  return 0;
}
