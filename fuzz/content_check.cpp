// A JSON document as a level tab, a daily tab and a ramp through the content check and the ramp
// reader: faults are reported, never thrown, and the ramp fails only with its format errors; a ramp
// that parses checks the document as its own content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/level-editor/ContentChecker.hpp"
#include "game/level-editor/ContentRamp.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/model/ResourceException.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  static WordFreqDictionary dictionary;
  ContentChecker checker(dictionary);
  ContentChecker::Report report;
  try {
    checker.CheckLevelTab(*document->AsDic(), "level", report);
    checker.CheckDailyTab(document, *MakeAttr<AttrDic>(), report);
  } catch (const ResourceException&) {
  }
  FuzzCheck(report.Levels >= 0 && report.Days >= 0, "negative counts");
  try {
    // A ramp that parses checks the same document as its content: shares, long words, wheels.
    const ContentRamp ramp = ContentRamp::Parse(*document->AsDic());
    checker.SetRamp(&ramp);
    ContentChecker::Report rampReport;
    try {
      checker.CheckLevelTab(*document->AsDic(), "level", rampReport);
    } catch (const ResourceException&) {
    }
    checker.SetRamp(nullptr);
  } catch (const Engyn::FormatError&) {
  } catch (const Engyn::ArgumentError&) {
  }
  return 0;
}
