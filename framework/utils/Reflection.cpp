/*
 * Searches a type's member descriptors in list order, returning pointers to the entries themselves
 * rather than copies. FindMethod and Find report a miss as null, which the header's templates
 * either turn into a default or pass to Found to throw.
 */
#include "framework/utils/Reflection.hpp"

namespace Lanternfold::Utils {

std::vector<const Engyn::MemberInfo*> Reflection::GetAllFields(const Engyn::TypeInfo& type) {
  std::vector<const Engyn::MemberInfo*> out;
  for (const Engyn::MemberInfo& m : Engyn::Members(type))
    if (m.kind == Engyn::MemberKind::Field && !m.isStatic) out.push_back(&m);
  return out;
}

const Engyn::MemberInfo& Reflection::Found(const Engyn::MemberInfo* m) {
  if (!m) throw Engyn::Exception("Private method not found");
  return *m;
}

const Engyn::MemberInfo* Reflection::FindMethod(const std::vector<Engyn::MemberInfo>& members,
                                                std::string_view name, const ParameterTypes* parameters) {
  // With null `parameters` the first usable overload wins; otherwise the parameter type lists must
  // be equal in length and order.
  for (const Engyn::MemberInfo& m : members)
    if (m.kind == Engyn::MemberKind::Method && m.access == Engyn::Access::NonPublic && m.name == name &&
        m.call && (!parameters || m.parameters == *parameters))
      return &m;
  return nullptr;
}

const Engyn::MemberInfo* Reflection::Find(const std::vector<Engyn::MemberInfo>& members,
                                          Engyn::MemberKind kind, std::string_view name) {
  for (const Engyn::MemberInfo& m : members) {
    if (m.kind != kind || m.name != name) continue;
    // A name match failing this test doesn't end the search, so a later entry can still match.
    if (kind == Engyn::MemberKind::Property ? !m.isStatic : m.access == Engyn::Access::NonPublic) return &m;
  }
  return nullptr;
}

}  // namespace Lanternfold::Utils
