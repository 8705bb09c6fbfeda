#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"

namespace Lanternfold::WAMP {

class WAMPConnection;

// One client role of the connection: builds its request messages, files each sent request under
// its request id until the router answers, and fails every pending request on a reset.
class WAMPRole {
 public:
  explicit WAMPRole(WAMPConnection& connection) : _connection(connection) {}
  virtual ~WAMPRole() = default;
  WAMPRole(const WAMPRole&) = delete;
  WAMPRole& operator=(const WAMPRole&) = delete;

  // Adds the role's entry to the "roles" dictionary of HELLO.
  virtual void AddRoleDetails(const Attributes::AttrPtr<Attributes::AttrDic>& detailsDic) = 0;
  // Fails and forgets the pending requests.
  virtual void ResetToInitialState() = 0;

  WAMPConnection& Connection() const { return _connection; }

  // A router writes null where an optional element is left out: both read as absent.
  static bool IsAbsent(const Attributes::AttrPtr<Attributes::Attr>& node);
  // A value that is there (not null): what the id and code positions must hold.
  static bool IsPresentValue(const Attributes::AttrPtr<Attributes::Attr>& node);
  // The element's text: a value's own text, a container's debugging form, "" for none.
  static std::string TextOf(const Attributes::AttrPtr<Attributes::Attr>& node);

 protected:
  // Takes the id for a request, writes it into the message's position 1 and returns it.
  int64_t TakeRequestId(const Attributes::AttrPtr<Attributes::AttrList>& data);

  // Files `request` under `id`; an id already filed is a fault of the connection's counter.
  template <class R>
  static void File(std::map<int64_t, std::shared_ptr<R>>& table, int64_t id, std::shared_ptr<R> request) {
    if (!table.emplace(id, std::move(request)).second) ThrowDuplicate(id);
  }
  // Takes the request filed under `id` out of the table; null when none is.
  template <class R>
  static std::shared_ptr<R> TakeOut(std::map<int64_t, std::shared_ptr<R>>& table, int64_t id) {
    auto it = table.find(id);
    if (it == table.end()) return nullptr;
    std::shared_ptr<R> request = std::move(it->second);
    table.erase(it);
    return request;
  }

 private:
  [[noreturn]] static void ThrowDuplicate(int64_t id);

  WAMPConnection& _connection;
};

}  // namespace Lanternfold::WAMP
