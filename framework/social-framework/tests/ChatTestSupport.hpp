/*
 * Shared helpers for the social tests: log capture, JSON literals turned into attribute objects,
 * and a fake connection with fixed player data. Tests script the connection, let a manager or room
 * react, and check the recorded calls and the collected log lines.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Social::ChatTest {

// Collects what is logged while alive.
class LogCollector : public Base::Log::ILogger {
 public:
  std::vector<std::string> Lines;
  std::vector<std::string> Errors;
  void Log(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override {
    Lines.emplace_back(m);
    Errors.emplace_back(m);
  }
  // Goes to Errors only, unlike LogError, which fills both lists.
  void LogException(const std::exception& e, const Engyn::Object*) override {
    Errors.push_back(Engyn::ExceptionText(e));
  }
};

// Installs a collector for its lifetime. The end sets the logger to null, not back to an earlier
// one, so scopes should not be nested: closing the inner one would stop the outer one too.
class ScopedLog {
 public:
  ScopedLog() : _collector(std::make_shared<LogCollector>()) { Base::Log::SetLogger(_collector); }
  ~ScopedLog() { Base::Log::SetLogger(nullptr); }
  LogCollector& operator*() const { return *_collector; }
  LogCollector* operator->() const { return _collector.get(); }

 private:
  std::shared_ptr<LogCollector> _collector;
};

// The parse result is used at once, so the text must be valid JSON with an object at the top.
inline Attributes::AttrPtr<Attributes::AttrDic> Dic(std::string_view json) {
  return Attributes::JsonAttrParser().ParseString(json)->AsDic();
}
inline Attributes::AttrPtr<Attributes::AttrList> List(std::string_view json) {
  return Attributes::JsonAttrParser().ParseString(json)->AsList();
}

// The sending tests expect exactly these values, such as level 12, in the published message.
class SenderData : public Base::IPlayerData {
 public:
  std::string Id() const override { return "u-me"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return 12; }
  double LevelProgress() const override { return 0; }
};

// Answers the call at `index` with success (straight to its handler: no error to raise).
inline void Succeed(Connection::FakeConnectionManager& connection, size_t index,
                    const Attributes::AttrPtr<Attributes::AttrDic>& reply = nullptr) {
  Connection::FakeConnectionManager::RecordedCall& call = connection.Calls.at(index);
  call.Answered = true;
  // A call made without a handler is merely marked as answered.
  if (call.OnResult) call.OnResult(std::nullopt, nullptr, reply);
}

// The fake connection with a sender's data.
class ChatConnection : public Connection::FakeConnectionManager {
 public:
  std::shared_ptr<Base::IPlayerData> Sender = std::make_shared<SenderData>();
  std::shared_ptr<Base::IPlayerData> PlayerData() const override { return Sender; }
};

}  // namespace Lanternfold::Social::ChatTest
