/*
 * Tests how members described in DescribeDependencies are filled and when initializers run,
 * through a DependencyContainer and through ServiceDependency::Populate without one. Each test
 * class declares its members with required, optional, tagged or list marks, and the tests vary the
 * bindings to see what is filled, kept or refused. Order is checked through a log that factories
 * and initializers share. The later tests cover error wrapping, single injection per object and
 * the fallback to a create function.
 */
#include "framework/dependency/ServiceDependency.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyLoopException.hpp"
#include "framework/dependency/tests/TestServices.hpp"

namespace DiTest {
namespace {

using namespace Lanternfold::Dependency;

// Records the order in which members are resolved and initializers run.
std::vector<std::string>* gLog = nullptr;

struct Ordered : Engyn::Object, IService {
  explicit Ordered(std::string id) : id(std::move(id)) {}
  std::string Id() const override { return id; }
  std::string id;
};

void BindLogged(DependencyContainer& c, const std::string& tag) {
  // The tag is captured by value because the factory runs at resolve time, after this function has
  // returned. gLog must point to a live vector by then.
  c.Bind<IService>(tag).ToMethod([tag](IResolutionContainer&) {
    gLog->push_back("resolve " + tag);
    return std::make_shared<Ordered>(tag);
  });
}

class BaseLevel : public Engyn::Object {
 public:
  static void DescribeDependencies(InjectionDescriptor<BaseLevel>& d) {
    d.Field(&BaseLevel::_baseField, RequiredDependency("base field"));
    d.Property(&BaseLevel::BaseProperty, &BaseLevel::SetBaseProperty, RequiredDependency("base property"));
    d.Initializer(&BaseLevel::InitBase);
  }
  std::shared_ptr<IService> BaseProperty() const { return _baseProperty; }
  void SetBaseProperty(std::shared_ptr<IService> s) { _baseProperty = std::move(s); }

 protected:
  std::shared_ptr<IService> _baseField;
  std::shared_ptr<IService> _baseProperty;
  // Virtual, so InitBase also reports the state of the derived members. "base filled, derived
  // filled" therefore shows that members at both levels were set before the first initializer ran.
  virtual std::string Filled() const { return _baseField && _baseProperty ? "base filled" : "base empty"; }

 private:
  void InitBase() { gLog->push_back("init base, " + Filled()); }
};

class Derived : public BaseLevel {
 public:
  // The declaration order differs from the visiting order the test expects: here the initializer
  // comes first and the property last, but the property is resolved first and InitDerived runs
  // last.
  static void DescribeDependencies(InjectionDescriptor<Derived>& d) {
    d.Initializer(&Derived::InitDerived);
    d.Base<BaseLevel>();
    d.Field(&Derived::_field, RequiredDependency("field"));
    d.Property(&Derived::Property, &Derived::SetProperty, RequiredDependency("property"));
  }
  std::shared_ptr<IService> Property() const { return _property; }
  void SetProperty(std::shared_ptr<IService> s) { _property = std::move(s); }

 private:
  std::string Filled() const override {
    return BaseLevel::Filled() + (_field && _property ? ", derived filled" : ", derived empty");
  }
  void InitDerived() { gLog->push_back("init derived"); }
  std::shared_ptr<IService> _field;
  std::shared_ptr<IService> _property;
};

// No descriptor of its own: uses its base's.
class Undeclared : public Derived {};

TEST(ServiceDependency, VisitsPropertiesFieldsBaseThenInitializersRootFirst) {
  // Both rounds expect the same log: Undeclared inherits Derived's static descriptor function and
  // gets the same members filled in the same order.
  for (bool viaInheritedDescriptor : {false, true}) {
    SCOPED_TRACE(viaInheritedDescriptor ? "inherited descriptor" : "own descriptor");
    std::vector<std::string> log;
    // Points to a vector local to this round, so it is valid only until the round ends.
    gLog = &log;
    DependencyContainer c;
    for (const char* tag : {"property", "field", "base property", "base field"}) BindLogged(c, tag);
    if (viaInheritedDescriptor) {
      c.Bind<Undeclared>().ToSingle();
      c.Resolve<Undeclared>();
    } else {
      c.Bind<Derived>().ToSingle();
      c.Resolve<Derived>();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"resolve property", "resolve field", "resolve base property",
                                             "resolve base field", "init base, base filled, derived filled",
                                             "init derived"}));
  }
  // The last round's vector is gone, so the pointer must not be left behind.
  gLog = nullptr;
}

class Consumer : public Engyn::Object {
 public:
  static void DescribeDependencies(InjectionDescriptor<Consumer>& d) {
    d.Field(&Consumer::required, RequiredDependency());
    d.Field(&Consumer::optional, OptionalDependency());
    d.Field(&Consumer::unsafe, OptionalDependency("unsafe"));
    // Required is not set here, so an empty list is accepted, unlike the list in Lists.
    d.Field(&Consumer::optionalList, ServiceDependencyAttribute{.AsList = true});
    d.Field(&Consumer::flag, RequiredDependency("flag"));
    d.Field(&Consumer::retries, OptionalDependency("retries"));
    // The mark applies to the initializer's parameter, which is resolved under the "init" tag and
    // passed to Init.
    d.Initializer(&Consumer::Init, RequiredDependency("init"));
  }
  std::shared_ptr<IService> required;
  std::shared_ptr<IOther> optional;
  std::shared_ptr<IService> unsafe;
  std::vector<std::shared_ptr<IOther>> optionalList;
  bool flag = false;
  // Starts at 5 rather than 0, so it does not count as empty and a bound value will not replace
  // it.
  int retries = 5;
  std::string initArg;

 private:
  void Init(std::shared_ptr<IService> s) { initArg = s ? s->Id() : "none"; }
};

TEST(ServiceDependency, RequiredOptionalTaggedValuesAndKeptMembers) {
  DependencyContainer c;
  c.Bind<IService>().ToInstance(std::make_shared<Service>("bound"));
  c.Bind<IService>("unsafe").ToInstance(std::make_shared<Service>("tagged"));
  c.Bind<IService>("init").ToInstance(std::make_shared<Service>("init"));
  c.Bind<bool>("flag").ToInstance(true);
  // Bound, but not used: retries already holds 5, so the check below expects 5 and not 9.
  c.Bind<int>("retries").ToInstance(9);
  auto preset = std::make_shared<Service>("preset");
  c.Bind<Consumer>().ToSingle([preset](IResolutionContainer&, std::shared_ptr<Consumer> consumer) {
    consumer->required = preset;  // the setup runs first; injection keeps what it set
  });
  auto consumer = c.Resolve<Consumer>();
  EXPECT_EQ(consumer->required, preset);
  EXPECT_EQ(consumer->optional, nullptr) << "optional with nothing bound stays none";
  // IService is also bound without a tag, as "bound"; getting "tagged" shows that the two keys are
  // kept apart.
  EXPECT_EQ(consumer->unsafe->Id(), "tagged") << "a tagged mark resolves the tagged key only";
  EXPECT_TRUE(consumer->optionalList.empty());
  EXPECT_TRUE(consumer->flag) << "a value member at its default counts as empty";
  EXPECT_EQ(consumer->retries, 5) << "a value member off its default is kept";
  EXPECT_EQ(consumer->initArg, "init");
}

TEST(ServiceDependency, MissingRequiredNamesTypeAndInstance) {
  struct Case {
    const char* name;
    bool bindService, bindFlag, bindInit;
    const char* message;
  };
  // Each row leaves out one binding, so the error can come from that member alone. The message
  // names the type and the instance but not the tag: the absent "init" service reads the same as
  // the absent untagged one.
  const Case cases[] = {
      {"service member", false, true, true, "Missing dependency DiTest.IService for DiTest.Consumer"},
      {"value member", true, false, true, "Missing dependency bool for DiTest.Consumer"},
      {"initializer parameter", true, true, false, "Missing dependency DiTest.IService for DiTest.Consumer"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    DependencyContainer c;
    if (tc.bindService) c.Bind<IService>().ToInstance(std::make_shared<Service>());
    // Binds false on purpose of the check: in the initializer row the error is about IService, so
    // a bound false still satisfies the required flag.
    if (tc.bindFlag) c.Bind<bool>("flag").ToInstance(false);
    if (tc.bindInit) c.Bind<IService>("init").ToInstance(std::make_shared<Service>());
    c.Bind<Consumer>().ToSingle();
    try {
      c.Resolve<Consumer>();
      ADD_FAILURE() << "no error";
    } catch (const MissingDependencyException& e) {
      EXPECT_STREQ(e.what(), tc.message);
    }
  }
}

class Lists : public Engyn::Object {
 public:
  static void DescribeDependencies(InjectionDescriptor<Lists>& d) {
    // Required on a list asks for at least one element; no binding at all counts as missing.
    d.Field(&Lists::services, ServiceDependencyAttribute{.Required = true, .AsList = true});
  }
  std::vector<std::shared_ptr<IService>> services;
};

TEST(ServiceDependency, ListMembers) {
  DependencyContainer filled;
  filled.Bind<IService>().ToInstance(std::make_shared<Service>("a"));
  filled.Bind<IService>().ToInstance(std::make_shared<Service>("b"));
  filled.Bind<Lists>().ToSingle();
  auto lists = filled.Resolve<Lists>();
  // An ASSERT, because the next line reads index 1 and must not run on a shorter list.
  ASSERT_EQ(lists->services.size(), 2u);
  EXPECT_EQ(lists->services[1]->Id(), "b");

  DependencyContainer empty;
  empty.Bind<Lists>().ToSingle();
  EXPECT_THROW(empty.Resolve<Lists>(), MissingDependencyException) << "a required list that found nothing";
}

class ListMarkOnSingle : public Engyn::Object {
 public:
  static void DescribeDependencies(InjectionDescriptor<ListMarkOnSingle>& d) {
    // A list mark on a member that holds a single pointer is an illegal configuration, reported
    // when the object is resolved.
    d.Field(&ListMarkOnSingle::single, ServiceDependencyAttribute{.AsList = true});
  }
  std::shared_ptr<IService> single;
};

class NeedsLooping : public Engyn::Object {
 public:
  static void DescribeDependencies(InjectionDescriptor<NeedsLooping>& d) {
    d.Field(&NeedsLooping::looping, RequiredDependency());
  }
  std::shared_ptr<IService> looping;
};

// Errors other than a missing dependency come wrapped for the instance being filled.
TEST(ServiceDependency, OtherErrorsAreWrappedForTheInstance) {
  auto innerOf = [](const Engyn::Exception& e) -> std::exception_ptr { return e.InnerException(); };
  {
    DependencyContainer c;
    c.Bind<ListMarkOnSingle>().ToSingle();
    try {
      c.Resolve<ListMarkOnSingle>();
      ADD_FAILURE() << "no error";
    } catch (const IllegalDependencyConfigurationException& e) {
      EXPECT_STREQ(e.what(), "Illegal dependency configuration for DiTest.ListMarkOnSingle");
      // An exception_ptr cannot be inspected directly, so it is thrown again to reach its type and
      // text.
      try {
        std::rethrow_exception(innerOf(e));
      } catch (const IllegalDependencyConfigurationException& inner) {
        EXPECT_STREQ(inner.what(), "Illegal dependency configuration for DiTest.ListMarkOnSingle");
        // Outer and inner share type and message; the null inner exception here shows that the
        // wrapping is one level deep.
        EXPECT_EQ(inner.InnerException(), nullptr);
      }
    }
  }
  {
    DependencyContainer c;
    c.Bind<IService>().ToMethod([](IResolutionContainer& r) {
      // Resolves the key this factory is serving, which closes the loop; the return below is not
      // reached.
      r.Resolve<IService>();
      return std::make_shared<Service>();
    });
    c.Bind<NeedsLooping>().ToSingle();
    try {
      c.Resolve<NeedsLooping>();
      ADD_FAILURE() << "no error";
    } catch (const IllegalDependencyConfigurationException& e) {
      EXPECT_STREQ(e.what(), "Illegal dependency configuration for DiTest.NeedsLooping");
      // The loop error is kept as the inner exception, so a caller that cares about the cause has
      // to look inside the wrapper.
      EXPECT_THROW(std::rethrow_exception(innerOf(e)), DependencyLoopException);
    }
  }
}

class Counted : public Engyn::Object, public IService {
 public:
  static void DescribeDependencies(InjectionDescriptor<Counted>& d) { d.Initializer(&Counted::Init); }
  std::string Id() const override { return "counted"; }
  int inits = 0;

 private:
  void Init() { ++inits; }
};

TEST(ServiceDependency, LookupDoesNotInjectItsTargetAgain) {
  DependencyContainer c;
  c.Bind<Counted>().ToSingle();
  c.Bind<IService>().ToLookup<Counted>();
  // Resolved through the interface first and directly second. Had the lookup injected its result
  // as well, inits would be above 1.
  auto viaInterface = c.Resolve<IService>();
  auto direct = c.Resolve<Counted>();
  EXPECT_EQ(viaInterface, direct);
  EXPECT_EQ(direct->inits, 1);
}

TEST(ServiceDependency, InjectsTheTypeAFactoryReturns) {
  DependencyContainer c;
  // The key is IService, but the initializer is described on Counted, so a count of 1 means the
  // descriptor was taken from the returned type and not from the key.
  c.Bind<IService>().ToMethod([](IResolutionContainer&) { return std::make_shared<Counted>(); });
  auto counted = std::dynamic_pointer_cast<Counted>(c.Resolve<IService>());
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(counted->inits, 1);
}

TEST(ServiceDependency, PopulateFromProvidedObjectsThenCreate) {
  auto provided = std::vector<ObjectPtr>{std::make_shared<Other>(), std::make_shared<Service>("given")};
  Consumer consumer;
  // Nothing provided fits a bool, and false would count as an empty required member. Setting true
  // makes injection keep it.
  consumer.flag = true;
  std::vector<std::string> asked;
  // Records the type it is asked for and supplies nothing, so a member filled here must have come
  // from the provided objects.
  ServiceDependency::CreateFunc create = [&](const Engyn::TypeInfo& type) -> ObjectPtr {
    asked.push_back(type.FullName());
    return nullptr;
  };
  ServiceDependency::Populate(consumer, provided, create);
  EXPECT_EQ(consumer.required->Id(), "given");
  // One provided Service serves required, unsafe and the initializer parameter alike, since
  // matching goes by type.
  EXPECT_EQ(consumer.unsafe->Id(), "given") << "tags are not consulted";
  EXPECT_NE(consumer.optional, nullptr);
  EXPECT_EQ(consumer.initArg, "given");
  using OtherList = std::vector<std::shared_ptr<IOther>>;
  // The three service members are filled from the provided objects, and flag and retries are off
  // their defaults, which leaves the list of IOther as the one request. The null answer is
  // accepted because that list is optional.
  EXPECT_EQ(asked, std::vector<std::string>{Engyn::TypeOf<OtherList>().FullName()})
      << "create is asked only for an empty member that nothing provided fits";

  Consumer missing;
  // With nothing provided and a create function that answers null, the required members stay empty
  // and Populate throws.
  EXPECT_THROW(ServiceDependency::Populate(missing, {}, create), MissingDependencyException);
}

}  // namespace
}  // namespace DiTest
