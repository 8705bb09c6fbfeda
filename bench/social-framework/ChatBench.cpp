// The alliance chat's two hot paths: a join's history read into a room, and one live text message
// routed by the chat manager and appended.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Social;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

// Two routes into a chat room are timed with the same kind of event. TextEvent makes the type 100
// dictionary that InitialInfo nests in its history and that the live benchmark sends through the
// manager. MakeRoom gives both benchmarks a room with its rank manager and texts already set.
// Rooms and input are built before the timed loops, so neither figure includes making them.
AttrPtr<AttrDic> TextEvent(int i) {
  auto info = MakeAttr<AttrDic>();
  // Fifty senders take turns: entries 7 and 57 both come from u7.
  info->SetValue("uid", "u" + std::to_string(i % 50));
  info->SetValue("uname", "Player " + std::to_string(i % 50));
  info->SetValue("ts", int64_t{1'900'000'000} + i);
  info->SetValue("msg", "a message of ordinary length number " + std::to_string(i));
  info->SetValue("lvl", 40);
  info->SetValue("ally_name", "Mossbound");
  info->SetValue("ally_id", "a1");
  info->SetValue("ally_avatar", 3);
  info->SetValue("ally_role", 2);
  auto event = MakeAttr<AttrDic>();
  event->SetValue("type", 100);
  event->Set("message_info", info);
  return event;
}

// 500 entries: mostly text, a join or a rank change every tenth.
AttrPtr<AttrDic> InitialInfo() {
  auto history = MakeAttr<AttrList>();
  for (int i = 0; i < 500; ++i) {
    // Matches 5, 15, 25 and so on to 495, which makes 50 entries of this kind and 450 texts.
    if (i % 10 == 5) {
      auto warning = MakeAttr<AttrDic>();
      // Alternates between the two types: 5 and 25 give 102, 15 and 35 give 106. Both carry the
      // same fields, roles included.
      warning->SetValue("type", i % 20 == 5 ? 102 : 106);
      warning->SetValue("user_name", "Fern");
      warning->SetValue("old_role", 2);
      warning->SetValue("new_role", 1);
      warning->SetValue("ts", int64_t{1'900'000'000} + i);
      history->Add(warning);
    } else {
      history->Add(TextEvent(i));
    }
  }
  auto info = MakeAttr<AttrDic>();
  info->SetValue("type", "alliance");
  info->SetValue("id", "chat.alliance.a1");
  info->SetValue("name", "Mossbound");
  info->Set("history", history);
  auto members = MakeAttr<AttrList>();
  // Members are u0 to u29 while the text senders run to u49, so the history also holds senders who
  // are not in this list.
  for (int i = 0; i < 30; ++i) members->AddValue("u" + std::to_string(i));
  info->Set("topic_members", members);
  return info;
}

std::shared_ptr<ChatRoom<BaseChatMessage>> MakeRoom() {
  auto room = std::make_shared<ChatRoom<BaseChatMessage>>("alliance");
  room->SetRankManager(std::make_shared<DefaultRankManager>());
  auto english = std::make_shared<Locale::Localization>();
  english->Set("socialFramework.ChatPlayerJoined", "{0} joined");
  english->Set("socialFramework.ChatPlayerPromoted", "{0}: {1} -> {2}");
  room->SetLocalization(english);
  return room;
}

void BM_HistoryOf500(benchmark::State& state) {
  auto room = MakeRoom();
  const AttrPtr<AttrDic> info = InitialInfo();
  for (auto _ : state) {
    // The same room takes the same dictionary in each iteration, so passes after the first parse
    // into a room that has already been filled.
    room->ParseInitialInfo(*info);
    benchmark::DoNotOptimize(room->Messages().Count());
  }
}
BENCHMARK(BM_HistoryOf500)->Unit(benchmark::kMillisecond);

void BM_LiveTextRoutedAndAppended(benchmark::State& state) {
  auto connection = std::make_shared<Connection::FakeConnectionManager>();
  auto chat = std::make_shared<ChatManager>();
  chat->Connection = connection;
  chat->Init();
  auto room = MakeRoom();
  chat->Register(room);
  const AttrPtr<AttrDic> event = TextEvent(7);
  // The same string MakeRoom passes to the room's constructor; the two have to be kept in step.
  const std::string topic = "alliance";
  int64_t added = 0;
  for (auto _ : state) {
    chat->ProcessNotificationMessage(100, topic, event);
    // The list grows without a cap; start again now and then so memory stays flat.
    if (++added % 100'000 == 0) {
      // Clearing is kept out of the figure. Pausing the timer has a cost of its own, which is
      // spread here over 100,000 messages.
      state.PauseTiming();
      room->Messages().Clear();
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(room->Messages().Count());
}
BENCHMARK(BM_LiveTextRoutedAndAppended)->Unit(benchmark::kMicrosecond);

}  // namespace
