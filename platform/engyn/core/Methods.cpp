/*
 * Stores the method lists by type and carries out calls that arrive from data as a name and an
 * argument. InvokeMethod settles which type to search, FindMethod climbs from there through the
 * bases, Fit adapts the argument, and the entry's `invoke` makes the call; a failure before that
 * is logged and ends it. The mutex covers table access only, not the call, so a called method may
 * itself look up or invoke others.
 */
#include "platform/engyn/core/Methods.hpp"

#include <mutex>
#include <unordered_map>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {
struct MethodTable {
  std::mutex mutex;
  std::unordered_map<const TypeInfo*, std::vector<MethodInfo>> byType;
};
MethodTable& Table() {
  static auto* table = new MethodTable();
  return *table;
}

constexpr EnumName kArgKindNames[] = {
    {"None", 0}, {"String", 1}, {"Float", 2}, {"Int", 3}, {"Bool", 4}, {"Enum", 5},
};

const char* KindText(MethodArgKind k) {
  for (const EnumName& n : kArgKindNames)
    if (n.value == static_cast<int64_t>(k)) return n.name.data();
  return "?";
}

void Refuse(std::string_view method, const Object& target, std::string_view why) {
  Debug::LogError("Method \"" + std::string(method) + "\" not called on " + target.GetType().FullName() +
                      ": " + std::string(why),
                  &target);
}

// The argument as the parameter wants it, or false when it does not fit.
bool Fit(const MethodInfo& m, const MethodArgument& in, MethodArgument& out) {
  out = in;
  if (m.parameter == in.kind) return true;
  if (m.parameter != MethodArgKind::Enum) return false;
  // An enum value travels in `integer`, the same field an Int fills, so the copy is already right.
  if (in.kind == MethodArgKind::Int) return true;
  if (in.kind != MethodArgKind::String || !m.enumNames) return false;
  for (const EnumName& n : m.enumNames())
    if (n.name == in.text) {
      // Only the value is filled in, as the invoker reads an enum from `integer`: with
      // kArgKindNames as the names, the text "Float" gives 2.
      out.integer = static_cast<int32_t>(n.value);
      return true;
    }
  return false;
}
}  // namespace

// The pointer only selects the overload and is not read.
std::span<const EnumName> EngynEnumNames(MethodArgKind*) {
  return kArgKindNames;
}

void detail::SetMethods(const TypeInfo& type, std::vector<MethodInfo> methods) {
  MethodTable& t = Table();
  std::lock_guard lock(t.mutex);
  // A type registered again lists the same methods; keeping the first keeps handed-out
  // pointers valid.
  t.byType.emplace(&type, std::move(methods));
}

void detail::ThrowArgumentCount(std::string_view method, size_t expected, size_t given) {
  throw ArgumentError("Method " + std::string(method) + " takes " + std::to_string(expected) +
                      " arguments, not " + std::to_string(given) + ".");
}

void detail::ThrowArgumentType(std::string_view method, size_t index, const TypeInfo& expected) {
  throw ArgumentError("Argument " + std::to_string(index) + " of method " + std::string(method) +
                      " must be of type " + expected.FullName() + ".");
}

std::span<const MethodInfo> ListedMethods(const TypeInfo& type) {
  MethodTable& t = Table();
  std::lock_guard lock(t.mutex);
  auto it = t.byType.find(&type);
  if (it == t.byType.end()) return {};
  return it->second;
}

const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name) {
  MethodTable& t = Table();
  std::lock_guard lock(t.mutex);
  for (const TypeInfo* ty = &type; ty; ty = ty->Base()) {
    auto it = t.byType.find(ty);
    if (it == t.byType.end()) continue;
    // A code-only entry is passed over, not treated as a miss, so it does not hide a base's method
    // of the same name that data may call.
    for (const MethodInfo& m : it->second)
      if (m.fromData && m.name == name) return &m;
  }
  return nullptr;
}

bool InvokeMethod(Object& target, std::string_view method, const MethodArgument& argument) {
  const TypeInfo* type = &target.GetType();
  std::string_view name = method;
  // The last dot splits the text, so everything before it is the type name: "A.B.Play" gives type
  // "A.B" and method "Play".
  if (size_t dot = method.rfind('.'); dot != std::string_view::npos) {
    const TypeInfo* named = TypeRegistry::Find(method.substr(0, dot));
    if (!named) {
      Refuse(method, target, "unknown type");
      return false;
    }
    if (!named->IsInstance(&target)) {
      Refuse(method, target, "the object is not a " + named->FullName());
      return false;
    }
    type = named;
    name = method.substr(dot + 1);
  }
  const MethodInfo* m = FindMethod(*type, name);
  if (!m) {
    Refuse(method, target, "not a listed method");
    return false;
  }
  MethodArgument arg;
  if (!Fit(*m, argument, arg)) {
    Refuse(method, target,
           std::string("it takes ") + KindText(m->parameter) + ", not " + KindText(argument.kind));
    return false;
  }
  // An exception still counts as a made call: it is logged and the result stays true. One not
  // derived from std::exception passes through to the caller.
  try {
    m->invoke(target, arg);
  } catch (const std::exception& e) {
    Debug::LogException(e, &target);
  }
  return true;
}

}  // namespace Engyn
