// Members reached by name: the lists types give, their order and inheritance, and the line
// between what code may reach and what data may call.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Members.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace {

using Engyn::Access;
using Engyn::MemberInfo;
using Engyn::MemberKind;

// Gives Gear a first base with a vtable and data, so that its Part base does not start at the
// address of the Gear.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {1, 2, 3};
};

// Abstract: its serialized fields can only be learned through a concrete type.
class Part : public Engyn::Object {
  ENGYN_TYPE(Part, (Engyn::Object))
 public:
  virtual int Kind() const = 0;
  // Fields is an instance walk: it needs a live object to visit, which an abstract class cannot
  // supply on its own.
  template <class V>
  void Fields(V& v) {
    v("_weight", _weight);
  }
  // These members are described through pointers to members, so no object is needed and they can
  // be listed for Part itself.
  static void DescribeMembers(Engyn::MemberDescriptor<Part>& d) {
    d.Field("_uses", &Part::_uses);
    d.Property("Weight", &Part::Weight, &Part::SetWeight, Access::Public);
  }
  // The visitor takes methods in two ways: a plain call makes one that data may invoke by name,
  // while Member lists it for code only.
  template <class M>
  static void Methods(M& m) {
    m("Use", &Part::Use);
    m.Member("Wear", &Part::Wear);
  }
  float Weight() const { return _weight; }
  void SetWeight(float w) { _weight = w; }
  void Use() { ++_uses; }
  // Returns the new total, so a test can check the result and the side effect together.
  int Wear(int by) { return _uses += by; }
  float _weight = 1.5f;
  int _uses = 0;
};

// The base sits after another one, so reaching its members needs a real pointer adjustment.
class Gear : public Padding, public Part {
  ENGYN_TYPE(Gear, (Part))
 public:
  int Kind() const override { return 1; }
  // The base walk runs first here, yet the member list still puts Gear's own fields ahead of the
  // inherited ones.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_teeth", _teeth, Access::Public);
  }
  static void DescribeMembers(Engyn::MemberDescriptor<Gear>& d) { d.Field("_spins", &Gear::_spins); }
  template <class M>
  static void Methods(M& m) {
    // Methods is a static template that Gear's own hides, so the base's methods have to be passed
    // on by name.
    Part::Methods(m);
    m("Spin", &Gear::Spin);
    m("Detach", &Gear::Detach);
  }
  void Spin() { ++_spins; }
  // A result no any can hold is dropped.
  std::unique_ptr<int> Detach() { return std::make_unique<int>(++_spins); }
  int _teeth = 12;
  int _spins = 0;
};

// Flattens a list to names, with ^ after an inherited member, so that order, origin and duplicates
// show in one comparison.
std::vector<std::string> Names(const std::vector<MemberInfo>& members) {
  std::vector<std::string> out;
  for (const MemberInfo& m : members) out.push_back(m.name + (m.inherited ? "^" : ""));
  return out;
}

// Own members come as walked fields, described ones, then methods; the inherited ones follow in
// the same order.
TEST(Members, OwnMembersThenInheritedOnesEachOnce) {
  Engyn::TypeRegistry registry;
  Engyn::RegisterType<Gear>(registry);
  Engyn::RegisterType<Gear>(registry);  // again: the same list
  const auto& members = Engyn::Members(Engyn::TypeOf<Gear>());
  EXPECT_EQ(Names(members), (std::vector<std::string>{"_teeth", "_spins", "Spin", "Detach", "_weight^",
                                                      "_uses^", "Weight^", "Use^", "Wear^"}));
  // _weight is reported by Part's walk running on a Gear, and must still name Part as its
  // declaring type.
  const MemberInfo* weight = Engyn::FindMember(Engyn::TypeOf<Gear>(), MemberKind::Field, "_weight");
  ASSERT_NE(weight, nullptr);
  EXPECT_EQ(weight->declaringType, &Engyn::TypeOf<Part>());
  EXPECT_TRUE(weight->serialized);
  EXPECT_EQ(weight->type, &Engyn::TypeOf<float>());
  EXPECT_EQ(Engyn::FindMember(Engyn::TypeOf<Gear>(), MemberKind::Field, "_teeth")->access, Access::Public);
  // The abstract base lists what it describes; its walk is learned only through Gear.
  EXPECT_EQ(Names(Engyn::Members(Engyn::TypeOf<Part>())),
            (std::vector<std::string>{"_uses", "Weight", "Use", "Wear"}));
}

// The calls build on each other: _uses is set to 2, Wear(3) makes it 5 and Use makes it 6.
TEST(Members, AccessorsReachTheBaseThroughTheDerivedPointer) {
  Engyn::MembersOf<Gear>();
  Gear g;
  // The void pointer must come from a Gear*. One made from a Part* would hold a different address,
  // and the accessors would adjust it a second time.
  void* self = &g;  // a Gear*, as the list of Gear expects
  auto find = [](MemberKind k, const char* n) { return Engyn::FindMember(Engyn::TypeOf<Gear>(), k, n); };
  EXPECT_EQ(std::any_cast<float>(find(MemberKind::Field, "_weight")->get(self)), 1.5f);
  EXPECT_TRUE(find(MemberKind::Property, "Weight")->set(self, std::any(4.f)));
  EXPECT_EQ(g._weight, 4.f);
  // The any must hold exactly the field's type: 4.0 is a double and is refused, where 4.f was
  // accepted.
  EXPECT_FALSE(find(MemberKind::Field, "_weight")->set(self, std::any(4.0))) << "a double is not a float";
  EXPECT_FALSE(find(MemberKind::Field, "_uses")->set(self, std::any(std::string("x"))));
  EXPECT_TRUE(find(MemberKind::Field, "_uses")->set(self, std::any(2)));
  std::vector<std::any> args{std::any(3)};
  EXPECT_EQ(std::any_cast<int>(find(MemberKind::Method, "Wear")->call(self, args)), 5);
  std::vector<std::any> none;
  // A void method gives back an empty any.
  EXPECT_FALSE(find(MemberKind::Method, "Use")->call(self, none).has_value());
  EXPECT_EQ(g._uses, 6);
  // A wrong argument count throws, and so does a wrong type below: 3u is unsigned and Wear takes
  // an int. Neither call may reach the method, so _uses stays 6.
  EXPECT_THROW(find(MemberKind::Method, "Wear")->call(self, none), Engyn::ArgumentError);
  std::vector<std::any> wrong{std::any(3u)};
  EXPECT_THROW(find(MemberKind::Method, "Wear")->call(self, wrong), Engyn::ArgumentError);
  EXPECT_EQ(g._uses, 6);
  // The move-only result is lost but the method still runs, which _spins going from 0 to 1 shows.
  EXPECT_FALSE(find(MemberKind::Method, "Detach")->call(self, none).has_value());
  EXPECT_EQ(g._spins, 1);
}

// FindMethod and InvokeMethod see just the methods listed by the plain call, whereas FindMember
// with MemberKind::Method finds Wear as well.
TEST(Members, MethodsForCodeAreNeverCalledFromData) {
  Engyn::TypeRegistry registry;
  Engyn::RegisterType<Gear>(registry);
  Gear g;
  EXPECT_NE(Engyn::FindMethod(Engyn::TypeOf<Gear>(), "Spin"), nullptr);
  EXPECT_NE(Engyn::FindMethod(Engyn::TypeOf<Gear>(), "Use"), nullptr);
  EXPECT_EQ(Engyn::FindMethod(Engyn::TypeOf<Gear>(), "Wear"), nullptr);
  EXPECT_TRUE(Engyn::InvokeMethod(g, "Use"));
  // The refusal is a false return, not a throw, and Wear leaves no trace: _uses keeps the 1 from
  // Use.
  EXPECT_FALSE(Engyn::InvokeMethod(g, "Wear", Engyn::MethodArgument::Int(1)));
  EXPECT_EQ(g._uses, 1);
}

}  // namespace
