// The share settings over any configuration globals and any invite link from the attribution
// service: nothing throws, the shown link follows the settings, and every share ends idle with
// exactly one answer.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/hardware/EmptyNativeUtils.hpp"
#include "framework/marketing/FakeMarketingTracker.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/social/ShareConfigProvider.hpp"
#include "game/social/ShareController.hpp"

using namespace Lanternfold::Attributes;

// {"globals": {name: value, ...}, "link": text}
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto input = ParseFuzzJson(data, size);
  if (!input || !input->IsDic()) return 0;
  const AttrDic& dic = *input->AsDic();
  auto list = MakeAttr<AttrList>();
  // Without a dictionary under "globals" the list stays empty, and the configuration is still
  // parsed from it.
  if (auto globals = dic.Get("globals"); globals && globals->IsDic()) {
    // Turns each pair into a table row: {"a": 1} becomes [{"key": "a", "value": 1}].
    for (const auto& [key, value] : *globals->AsDic()) {
      auto row = MakeAttr<AttrDic>();
      row->SetValue("key", std::string(key));
      // The row gets a clone, so the input tree keeps its own node; a null value stays null.
      row->Set("value", value ? value->Clone() : nullptr);
      list->Add(row);
    }
  }
  auto tables = MakeAttr<AttrDic>();
  tables->Set("globals", list);
  auto document = MakeAttr<AttrDic>();
  // "globals" appears twice on purpose: the outer one is the section, the inner one the table of
  // rows.
  document->Set("globals", tables);
  auto config = std::make_shared<ConfigModel>();
  ConfigParser(config, nullptr, nullptr, nullptr, nullptr).Parse(document);

  auto settings = std::make_shared<ShareConfigProvider>(config, nullptr);
  settings->OnGameLoaded();
  const std::string link = dic.GetValue("link")->ToString();

  auto tracker = std::make_shared<Lanternfold::Marketing::FakeMarketingTracker>();
  // The loop below counts answers as soon as each share returns, so the link has to arrive within
  // the call.
  tracker->Reply = Lanternfold::Marketing::FakeMarketingTracker::LinkReply::AtOnce;
  tracker->ReplyLink = link;
  ShareController::Dependencies in;
  in.ConfigProvider = settings;
  in.NativeUtils = std::make_shared<Lanternfold::Hardware::EmptyNativeUtils>();
  in.MarketingTracker = tracker;
  in.Config = config;
  ShareController controller(std::move(in));

  const std::string shown = controller.FormatLink(link);
  if (!settings->UseConfigLink()) FuzzCheck(shown == link, "the link changed with the setting off");
  // With the setting on and a format of "hello", the shown text must be "hello" whatever the link
  // is. A format holding {0} has no expected text here; it only has to get through FormatLink.
  if (settings->ConfigLink().find("{0}") == std::string::npos && settings->UseConfigLink())
    FuzzCheck(shown == settings->ConfigLink(), "a format without a placeholder changed");

  int answers = 0;
  // Both events raise the same counter, so a share that reports ready and failed counts 2 and
  // fails the check, as does one that reports nothing.
  auto ready = controller.OnShareReady.Subscribe([&] { ++answers; });
  auto failed = controller.OnShareFailed.Subscribe([&] { ++answers; });
  // One controller serves all the types in turn, so a share left waiting would be caught before
  // the next begins.
  for (ShareType type :
       {ShareType::MAIL, ShareType::SMS, ShareType::WHATSAPP, ShareType::FB_MESSENGER, ShareType::ALL}) {
    answers = 0;
    controller.Share(type);
    FuzzCheck(answers == 1 && !controller.IsWaitingForLink(), "an invite did not end with one answer");
    // Reset again, or the invite's answer would be added to the screenshot's.
    answers = 0;
    controller.ScreenShotShare(type, nullptr);
    FuzzCheck(answers == 1 && !controller.IsWaitingForLink(), "a screenshot did not end with one answer");
  }
  return 0;
}
