#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"

namespace Lanternfold::ServerSync {

// Called with a command's response and its error, both possibly none.
using CommandResponseDelegate = std::function<void(const Attributes::AttrPtr<Attributes::Attr>& response,
                                                   const std::optional<Base::Error>& err)>;

// A named request to the back end, batched into packets.
class Command {
 public:
  static constexpr const char* AttrKeyName = "cmd";
  static constexpr const char* AttrKeyId = "cid";
  static constexpr const char* AttrKeyTimestamp = "ts";
  static constexpr const char* AttrKeyArguments = "args";
  static constexpr const char* AttrKeyUnique = "unique";
  static constexpr const char* AttrKeyAtomic = "atomic";

  // A new id and the server clock's time stamp.
  Command(std::string name, Attributes::AttrPtr<Attributes::Attr> args, bool unique = false,
          bool atomic = false);
  // Reads the stored form.
  explicit Command(const Attributes::AttrPtr<Attributes::Attr>& data);
  virtual ~Command() = default;

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  int64_t Timestamp() const { return _timestamp; }
  void SetTimestamp(int64_t ts) { _timestamp = ts; }
  bool Unique() const { return _unique; }
  bool Atomic() const { return _atomic; }
  const Attributes::AttrPtr<Attributes::Attr>& Arguments() const { return _arguments; }

  // {"cid", "cmd", "ts", "args"?}: what a packet request carries.
  Attributes::AttrPtr<Attributes::AttrDic> ToRequestAttr() const;
  // {"cid", "cmd", "unique", "atomic", "ts", "args"?}.
  Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
  // Missing keys and nodes of another kind read as empty values.
  void FromAttr(const Attributes::AttrPtr<Attributes::Attr>& data);
  // The JSON text of ToAttr().
  std::string ToString() const;

 protected:
  void SetArguments(Attributes::AttrPtr<Attributes::Attr> args) { _arguments = std::move(args); }
  // A new id (written over the old one's storage) and the server clock's time stamp, for an
  // object that is queued again as a new command once the queue has let it go.
  void Renew();

 private:
  std::string _id;
  std::string _name;
  int64_t _timestamp = 0;
  bool _unique = false;
  bool _atomic = false;
  Attributes::AttrPtr<Attributes::Attr> _arguments;
};

}  // namespace Lanternfold::ServerSync
