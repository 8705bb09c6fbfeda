#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {

// A command the back end pushes in an answer.
class STCCommand {
 public:
  static constexpr const char* CommandIdKey = "cid";
  static constexpr const char* CommandNameKey = "cmd";
  static constexpr const char* CommandTimestampKey = "ts";
  static constexpr const char* CommandArgsKey = "args";
  static constexpr const char* NotMatchingNameText = "Not matching command name";

  // An ArgumentError (NotMatchingNameText) when the data's "cmd" is not `name`.
  STCCommand(std::string name, const Attributes::AttrPtr<Attributes::AttrDic>& data);
  virtual ~STCCommand() = default;

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  int64_t Timestamp() const { return _timestamp; }
  const Attributes::AttrPtr<Attributes::AttrDic>& Args() const { return _args; }

  // Performs the command.
  virtual void Exec() = 0;

  // Readers of a pushed command's dictionary; missing or other kinds read as empty.
  static std::string getName(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  static std::string getId(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  static int64_t getTimestamp(const Attributes::AttrPtr<Attributes::AttrDic>& data);
  static Attributes::AttrPtr<Attributes::AttrDic> getArgs(
      const Attributes::AttrPtr<Attributes::AttrDic>& data);

 private:
  std::string _id;
  std::string _name;
  int64_t _timestamp = 0;
  Attributes::AttrPtr<Attributes::AttrDic> _args;
};

}  // namespace Lanternfold::ServerSync
