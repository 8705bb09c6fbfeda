/*
 * Checks Reflection, which calls methods and reads or writes members by name when they are
 * registered as non-public. Gadget registers its members in DescribeMembers and its methods in
 * Methods, while Dial and FineDial add fields through the serialization walk in Fields. Failures
 * are handled in three ways: the CallPrivate functions swallow them, GetMethod throws, and field
 * access ignores a missing name but throws on a wrong type. Gadget::s_made is static and keeps its
 * value from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utils/Reflection.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Members.hpp"
#include "platform/engyn/core/Methods.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace {

using Engyn::Access;
using Engyn::MemberKind;
using Lanternfold::Utils::Reflection;

struct Holder : Engyn::Object {};

class Gadget : public Engyn::Object {
 public:
  static void DescribeMembers(Engyn::MemberDescriptor<Gadget>& d) {
    // Without an Access argument a field counts as non-public, so GetPrivateField finds _count but
    // not Visible.
    d.Field("_count", &Gadget::_count);
    d.Field("_label", &Gadget::_label);
    d.Field("_holder", &Gadget::_holder);
    d.Field("Visible", &Gadget::Visible, Access::Public);
    d.StaticField("s_made", &Gadget::s_made);
    d.Property("Size", &Gadget::Size, &Gadget::SetSize, Access::NonPublic);
    // No setter is given, so this property can only be read.
    d.Property("Owner", &Gadget::Owner);
  }
  template <class M>
  static void Methods(M& m) {
    // The plain call form makes a method public and callable from data. Member and Static keep a
    // method for code only: Engyn::FindMethod does not find it, Reflection does.
    m("Reset", &Gadget::Reset);
    m.Member("Add", &Gadget::Add);
    // Shares the name "Add" with the line above. The argument types choose between the two, and
    // the result type is that of the chosen method.
    m.Member("Add", &Gadget::Append);
    m.Member("Fail", &Gadget::Fail);
    m.Member("Bump", &Gadget::Bump);
    m.Member("Find", &Gadget::Find);
    m.Static("Made", &Gadget::Made);
  }

  bool Visible = true;
  int Size() const { return _size; }
  void SetSize(int s) { _size = s; }
  std::shared_ptr<Holder> Owner() const { return _holder; }
  void Reset() { _count = 0; }

  int _count = 3;
  std::string _label = "gadget";
  std::shared_ptr<Holder> _holder;
  int _size = 7;
  static inline int s_made = 0;

 private:
  int Add(int a, int b) { return a + b + _count; }
  std::string Append(const std::string& s) { return _label + s; }
  int Fail() { throw std::runtime_error("broken"); }
  void Bump(int by) { _count += by; }
  std::shared_ptr<Holder> Find() { return _holder; }
  static int Made() { return ++s_made; }
};

// Serialized fields come from the walk; a derived type lists its own first.
class Dial : public Engyn::Behaviour {
  ENGYN_TYPE(Dial, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    // The walk visits the base fields first, yet the member list puts a type's own fields ahead of
    // the inherited ones.
    Super::Fields(v);
    v("_speed", _speed);
    v("Title", Title, Access::Public);
  }
  // _turns is described but not part of the walk, so it is listed after the walked fields.
  static void DescribeMembers(Engyn::MemberDescriptor<Dial>& d) { d.Field("_turns", &Dial::_turns); }
  float _speed = 2.f;
  std::string Title = "dial";
  int _turns = 0;
};

class FineDial : public Dial {
  ENGYN_TYPE(FineDial, (Dial))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_step", _step);
  }
  int _step = 5;
};

// Each call passes a default that a successful call would not return, so the result tells whether
// the method ran. For the Holder case the default is a new object, and a null result therefore
// comes from Find itself.
TEST(Reflection, CallPrivateMethodGivesTheResultOrTheDefault) {
  Gadget g;
  // 2 + 4 + _count, which is 3, gives 9.
  EXPECT_EQ((Reflection::CallPrivateMethod<Gadget, int>(&g, "Add", -1, 2, 4)), 9);
  EXPECT_EQ((Reflection::CallPrivateMethod<Gadget, std::string>(&g, "Add", std::string("none"), "!")),
            "gadget!");
  // The results are computed while the list is built, from left to right, before the loop checks
  // them. The double 2.0 is not converted to int, and Bump returns nothing, so both give the
  // default.
  struct Case {
    const char* what;
    int result;
  };
  // A missing method, one that throws, wrong arguments, a wrong result type, a public method.
  for (const Case& c :
       {Case{"missing", Reflection::CallPrivateMethod<Gadget, int>(&g, "Nope", -1)},
        Case{"throws", Reflection::CallPrivateMethod<Gadget, int>(&g, "Fail", -1)},
        Case{"too few", Reflection::CallPrivateMethod<Gadget, int>(&g, "Add", -1, 2)},
        Case{"wrong type", Reflection::CallPrivateMethod<Gadget, int>(&g, "Add", -1, 2.0, 4)},
        Case{"void", Reflection::CallPrivateMethod<Gadget, int>(&g, "Bump", -1, 1)},
        Case{"public", Reflection::CallPrivateMethod<Gadget, int>(&g, "Reset", -1)},
        Case{"no instance", Reflection::CallPrivateMethod<Gadget, int>(nullptr, "Add", -1, 1, 2)}})
    EXPECT_EQ(c.result, -1) << c.what;
  // Bump took _count from 3 to 4. Reset comes later in the list and would have left 0, so this
  // also shows that the public method was not called.
  EXPECT_EQ(g._count, 4) << "the void method ran once";
  // None stays none; a static method needs no instance.
  EXPECT_EQ((Reflection::CallPrivateMethod<Gadget, std::shared_ptr<Holder>>(&g, "Find",
                                                                            std::make_shared<Holder>())),
            nullptr);
  int made = Reflection::CallPrivateMethod<Gadget, int>(nullptr, "Made", 0);
  // Compared with the counter and not with a fixed number, because other tests change s_made too.
  EXPECT_EQ(made, Gadget::s_made);
  EXPECT_GT(made, 0);
}

TEST(Reflection, GetMethodFindsNonPublicMethodsByNameAndParameters) {
  EXPECT_EQ(Reflection::GetMethod<Gadget>("Made").isStatic, true);
  const auto& add = Reflection::GetMethod<Gadget>("Add", {&Engyn::TypeOf<std::string>()});
  // type is the return type: the std::string parameter selects Append, whose result is a
  // std::string.
  EXPECT_EQ(add.type, &Engyn::TypeOf<std::string>());
  EXPECT_EQ(
      Reflection::GetMethod<Gadget>("Add", {&Engyn::TypeOf<int>(), &Engyn::TypeOf<int>()}).parameters.size(),
      2u);
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one list. They cover an unknown name, a public method
  // and a parameter list that fits no overload.
  for (auto lookup :
       {+[] { Reflection::GetMethod<Gadget>("Nope"); }, +[] { Reflection::GetMethod<Gadget>("Reset"); },
        +[] { Reflection::GetMethod<Gadget>("Add", {&Engyn::TypeOf<float>()}); }}) {
    try {
      lookup();
      ADD_FAILURE() << "found";
    } catch (const Engyn::Exception& e) {
      EXPECT_STREQ(e.what(), "Private method not found");
    }
  }
  // Methods for code never become callable from data.
  EXPECT_EQ(Engyn::FindMethod(Engyn::TypeOf<Gadget>(), "Add"), nullptr);
  EXPECT_NE(Engyn::FindMethod(Engyn::TypeOf<Gadget>(), "Reset"), nullptr);
}

TEST(Reflection, CallPrivateVoidMethodSwallowsEveryFailure) {
  Gadget g;
  Reflection::CallPrivateVoidMethod(&g, "Bump", 5);
  // This form names the parameter types itself instead of taking them from the arguments. The
  // count goes 3 + 5 + 2 = 10.
  Reflection::CallPrivateVoidMethod(&g, "Bump", Reflection::ParameterTypes{&Engyn::TypeOf<int>()}, 2);
  EXPECT_EQ(g._count, 10);
  EXPECT_NO_THROW(Reflection::CallPrivateVoidMethod(&g, "Nope"));
  EXPECT_NO_THROW(Reflection::CallPrivateVoidMethod(&g, "Fail"));
  EXPECT_NO_THROW(Reflection::CallPrivateVoidMethod(&g, "Bump", "text"));
  // The empty type list asks for a Bump without parameters, which does not exist, so the argument
  // 1 is never added.
  EXPECT_NO_THROW(Reflection::CallPrivateVoidMethod(&g, "Bump", Reflection::ParameterTypes{}, 1));
  EXPECT_EQ(g._count, 10);
}

TEST(Reflection, FieldsAndPropertiesReadAsTheDefaultWhenMissingOrNone) {
  Gadget g;
  EXPECT_EQ((Reflection::GetPrivateField<Gadget, int>(&g, "_count")), 3);
  EXPECT_EQ((Reflection::GetPrivateField<Gadget, std::string>(&g, "_label")), "gadget");
  EXPECT_EQ((Reflection::GetPrivateField<Gadget, int>(&g, "_missing")), 0);
  EXPECT_EQ((Reflection::GetPrivateField<Gadget, std::shared_ptr<Holder>>(&g, "_holder")), nullptr);
  // Visible is true in the object, so false can only be the default for a field that was not
  // found.
  EXPECT_EQ((Reflection::GetPrivateField<Gadget, bool>(&g, "Visible")), false)
      << "public fields are not private";
  EXPECT_EQ((Reflection::GetPrivateProperty<Gadget, int>(&g, "Size")), 7);
  EXPECT_EQ((Reflection::GetPrivateProperty<Gadget, std::shared_ptr<Holder>>(&g, "Owner")), nullptr);
  EXPECT_EQ((Reflection::GetPrivateProperty<Gadget, int>(&g, "Missing")), 0);
  // The type has to match exactly: an int field is not converted to float. Reading reports this as
  // InvalidCastError, writing further down as ArgumentError.
  EXPECT_THROW((Reflection::GetPrivateField<Gadget, float>(&g, "_count")), Engyn::InvalidCastError);

  Reflection::SetPrivateField<Gadget, int>(&g, "_count", 11);
  // A static field needs no instance, so null is accepted.
  Reflection::SetPrivateField<Gadget, int>(nullptr, "s_made", 40);
  // Writing to an unknown name does nothing and does not throw.
  Reflection::SetPrivateField<Gadget, int>(&g, "_missing", 1);
  EXPECT_EQ(g._count, 11);
  EXPECT_EQ(Gadget::s_made, 40);
  EXPECT_THROW((Reflection::SetPrivateField<Gadget, float>(&g, "_count", 1.f)), Engyn::ArgumentError);
}

TEST(Reflection, SerializedFieldsComeFromTheWalkOwnFirstThenInherited) {
  FineDial d;
  std::vector<std::string> names;
  std::vector<bool> inherited;
  Engyn::MembersOf<FineDial>();
  for (const Engyn::MemberInfo* f : Reflection::GetAllFields(Engyn::TypeOf<FineDial>())) {
    names.push_back(f->name);
    inherited.push_back(f->inherited);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"_step", "_speed", "Title", "_turns"}));
  // Only _step belongs to FineDial itself. The fields from Dial carry the inherited flag.
  EXPECT_EQ(inherited, (std::vector<bool>{false, true, true, true}));

  EXPECT_EQ((Reflection::GetPrivateField<FineDial, float>(&d, "_speed")), 2.f);
  EXPECT_EQ((Reflection::GetPrivateField<FineDial, int>(&d, "_turns")), 0);
  EXPECT_EQ((Reflection::GetPrivateField<FineDial, std::string>(&d, "Title")), "") << "a public field";
  // Writes an own field, then an inherited one from the walk, then an inherited one from
  // DescribeMembers. All three must reach the object through the derived type.
  Reflection::SetPrivateField<FineDial, int>(&d, "_step", 9);
  Reflection::SetPrivateField<FineDial, float>(&d, "_speed", 4.5f);
  Reflection::SetPrivateField<FineDial, int>(&d, "_turns", 2);
  EXPECT_EQ(d._step, 9);
  EXPECT_EQ(d._speed, 4.5f);
  EXPECT_EQ(d._turns, 2);

  const auto& members = Engyn::Members(Engyn::TypeOf<FineDial>());
  const Engyn::MemberInfo* title = Engyn::FindMember(Engyn::TypeOf<FineDial>(), MemberKind::Field, "Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->access, Access::Public);
  // The member was looked up through FineDial but still names Dial, the class that declares it.
  EXPECT_EQ(title->declaringType, &Engyn::TypeOf<Dial>());
  EXPECT_TRUE(title->serialized);
  EXPECT_FALSE(members.empty());
}

TEST(Reflection, GetAllFieldsListsInstanceFieldsPublicAndNot) {
  Engyn::MembersOf<Gadget>();
  std::vector<std::string> names;
  for (const Engyn::MemberInfo* f : Reflection::GetAllFields(Engyn::TypeOf<Gadget>()))
    names.push_back(f->name);
  // s_made is missing because it is static, and Size and Owner because they are properties. Unlike
  // GetPrivateField, this list includes public fields.
  EXPECT_EQ(names, (std::vector<std::string>{"_count", "_label", "_holder", "Visible"}));
}

}  // namespace
