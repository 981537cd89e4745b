/*
 * Tests the component model on a small family of sample types: which extension answers a query,
 * what it shares with its component, and how kinds, delayed destruction, callbacks and traces
 * behave. A Thing carries its type as run-time data, and that type decides which of the extensions
 * tied on by the ZUK_IMPLEMENTS lines apply to it. Queries then lead from the thing to an
 * extension and from there back to the thing or across to another extension.
 */
#include "support/Checks.h"

#include <ZUKCleaner.h>
#include <ZUKEventSubscriber.h>
#include <ZUKWeakHandle.h>

using namespace plexor;

namespace sample
{

// The virtual base leaves a class that implements several interfaces, such as Tally, with a single
// ZUKBaseUnknown.
class INamed : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(INamed, ZUKBaseUnknown);

public:
    virtual std::string GetName() = 0;
};

class ITitled : public INamed
{
    ZUK_INTERFACE(ITitled, INamed);
};

class ICounter : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ICounter, ZUKBaseUnknown);

public:
    virtual int Next() = 0;
};

class IOptional : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(IOptional, ZUKBaseUnknown);
};

// These types have no C++ class behind them. Robin derives from Bird, and both Bird and Fish
// derive from Animal, so a robin can be reached by extensions of Bird and of Animal.
constinit ZUKMetaClass animalType("Animal");
constinit ZUKMetaClass birdType("Bird", &animalType);
constinit ZUKMetaClass fishType("Fish", &animalType);
constinit ZUKMetaClass robinType("Robin", &birdType);

class Thing : public ZUKEventSubscriber, public IOptional
{
    ZUK_CLASS(Thing, ZUKEventSubscriber);

public:
    Thing() = default;
    // Lets one C++ class stand for any of the animal types.
    explicit Thing(const ZUKMetaClass& type) { SetLateType(type); }

    // The unused number gives ZUKAsk an argument to pass on ahead of the identifier and the out
    // pointer.
    HRESULT GetSelf(int, const IID& iid, IUnknown** out) { return ZUKQueryInterface(this, iid, out); }

    bool opted = false;
};

class SpecialThing : public Thing
{
    ZUK_CLASS(SpecialThing, Thing);
};

class AnimalName : public INamed
{
    ZUK_CODE_EXTENSION(AnimalName, ZUKBaseUnknown, "Animal");

public:
    std::string GetName() override { return "animal"; }
};

class BirdName : public INamed
{
    // One extension may serve unrelated types: SpecialThing is no Bird, yet gets the same name.
    ZUK_CODE_EXTENSION(BirdName, ZUKBaseUnknown, "Bird", "SpecialThing");

public:
    std::string GetName() override { return "bird"; }
};

/// Two interfaces on one state, and a constructor that queries its component for another extension and for itself.
class Tally : public ICounter, public ITitled
{
    ZUK_DATA_EXTENSION(Tally, ZUKBaseUnknown, "Animal");

public:
    // The name comes from the component's other extension, "bird" for a robin and "animal" for a
    // fish. The query for ICounter must find this very object although its constructor is still
    // running; making another Tally would recurse. Its call leaves the count at 1, so a test's
    // first Next() answers 2.
    Tally() : _Species(ZUKQuery<INamed>(GetImpl())->GetName()) { ZUKQuery<ICounter>(GetImpl())->Next(); }

    int Next() override { return ++_Count; }
    std::string GetName() override { return _Species + std::to_string(_Count); }

private:
    std::string _Species;
    int _Count = 0;
};

// The condition is asked about one object, so two things of the same type can answer differently.
int HasOpted(IUnknown* thing)
{
    return ZUKSysDynamicCast<Thing>(thing)->opted;
}

ZUK_IMPLEMENTS_IF(Thing, IOptional, HasOpted);
ZUK_IMPLEMENTS(BirdName, INamed);
ZUK_IMPLEMENTS(AnimalName, INamed);
ZUK_IMPLEMENTS(Tally, ICounter);
ZUK_IMPLEMENTS(Tally, ITitled);

} // namespace sample

using namespace sample;

TEST(Component, TheMostDerivedExtensionWins)
{
    const LeakCheck leaks;
    // Robin has no extension of its own; Bird is nearer to it than Animal, so BirdName wins over
    // AnimalName.
    EXPECT_EQ(ZUKQuery<INamed>(ZUKNew<Thing>(robinType))->GetName(), "bird");
    // Tally also has a GetName(), but it is tied to ITitled and ICounter only. Otherwise "animal1"
    // could come back here.
    EXPECT_EQ(ZUKQuery<INamed>(ZUKNew<Thing>(fishType))->GetName(), "animal");
    EXPECT_EQ(ZUKQuery<INamed>(ZUKNew<SpecialThing>())->GetName(), "bird");
    // A thing without a late type is no animal, so no INamed applies and the handle is empty.
    EXPECT_FALSE(ZUKQuery<INamed>(ZUKNew<Thing>()));
    EXPECT_FALSE(ZUKQuery<INamed>(nullptr));
}

TEST(Component, AnExtensionSharesItsStateIdentityAndLife)
{
    const LeakCheck leaks;
    auto thing = ZUKNew<Thing>(robinType);
    const ZUKBaseUnknown_WR weak = thing.Get();
    auto counter = ZUKQuery<ICounter>(thing);
    EXPECT_EQ(counter->Next(), 2);
    // The 2 in the name shows that this query reached the same Tally as the counter did, with its
    // state kept.
    EXPECT_EQ(ZUKQuery<ITitled>(counter)->GetName(), "bird2");
    EXPECT_TRUE(ZUKComCmp(counter, thing));
    EXPECT_EQ(ZUKSysDynamicCast<Thing>(counter), thing);

    // The counter's handle now holds the component alone; the weak handle does not keep it alive.
    thing.Reset();
    EXPECT_TRUE(weak.GetComponent());
    counter.Reset();
    EXPECT_FALSE(weak.GetComponent());
}

TEST(Component, QueriesByAnIdentifierKnownAtRunTime)
{
    const auto thing = ZUKNew<Thing>(fishType);
    // The identifier picks the extension and the template argument only types the handle. ITitled
    // derives from INamed, so Tally answers, with the 1 its constructor left.
    EXPECT_EQ(ZUKQuery<INamed>(thing, ITitled::ClassId())->GetName(), "animal1");
    // The thing does have an ICounter, as the next query shows, but that interface is no INamed,
    // so the handle stays empty.
    EXPECT_FALSE(ZUKQuery<INamed>(thing, ICounter::ClassId()));

    EXPECT_EQ(ZUKAsk<ICounter>(&Thing::GetSelf, thing, 0)->Next(), 2);
    // The thing has not opted in, so the call fails; the answer carries the HRESULT beside the
    // empty handle.
    const auto refused = ZUKAsk<IOptional>(&Thing::GetSelf, *thing, 0);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.result, E_NOINTERFACE);
}

TEST(Component, KindsAndPreconditions)
{
    const auto thing = ZUKNew<SpecialThing>();
    EXPECT_TRUE(thing->IsAKindOf("ZUKEventSubscriber"));
    EXPECT_TRUE(ZUKNew<Thing>(robinType)->IsAKindOf("Animal"));
    EXPECT_FALSE(ZUKSysDynamicCast<SpecialThing>(ZUKNew<Thing>()));
    // The metaobject answers for the type as a whole: BirdName names SpecialThing, while Tally
    // extends Animal only.
    EXPECT_TRUE(thing->GetMetaObject().SupportInterface(INamed::ClassId()));
    EXPECT_FALSE(thing->GetMetaObject().SupportInterface(ICounter::ClassId()));

    EXPECT_FALSE(ZUKQuery<IOptional>(thing));
    // The condition is evaluated anew at each query, so the same object gains the interface
    // without being rebuilt.
    thing->opted = true;
    EXPECT_TRUE(ZUKQuery<IOptional>(thing));
}

TEST(Component, AMetaobjectTellsItsKindBaseAndExtendedTypes)
{
    const ZUKMetaClass& meta = BirdName::MetaObject();
    EXPECT_EQ(meta.GetTypeOfClass(), ENUMTypeOfClass::CodeExtension);
    EXPECT_EQ(meta.GetBaseClass(), &ZUKBaseUnknown::MetaObject());
    EXPECT_STREQ(meta.GetExtendedTypes().back(), "SpecialThing");
    EXPECT_STREQ(meta.GetFWname(), "Velmoran");
    EXPECT_TRUE(Thing::MetaObject().GetExtendedTypes().empty());
    EXPECT_EQ(Thing::CreateItself(), nullptr);
}

TEST(Component, DelayedDestructionHappensOnceWhenTheTransactionEnds)
{
    const LeakCheck leaks;
    // Detach leaves the reference without a handle, so the object's end is up to the delayed
    // destruction.
    Thing* const thing = ZUKNew<Thing>().Detach();
    const ZUKBaseUnknown_WR weak = thing;
    thing->RequestDelayedDestruction();
    // A repeated request must not count twice, or the end of the transaction would destroy a dead
    // object.
    thing->RequestDelayedDestruction();
    EXPECT_TRUE(weak.GetComponent());
    ZUKCleaner::EndTransaction();
    EXPECT_FALSE(weak.GetComponent());
}

TEST(Callbacks, CancelledAndDeadSubscriptionsAreNotCalled)
{
    const auto publisher = ZUKNew<Thing>();
    const auto subscriber = ZUKNew<Thing>();
    auto mortal = ZUKNew<Thing>();
    std::string calls;
    // Declared before the first callback, which captures it by reference; its value is set only
    // afterwards.
    ZUKCallback second = 0;
    subscriber->AddCallback(publisher, "ping",
                            [&](auto, auto)
                            {
                                // While "ping" is being dispatched, this removes the second
                                // callback and destroys the third one's subscriber. Neither may
                                // run any more, although both were subscribed when the dispatch
                                // began.
                                calls += 'a';
                                subscriber->RemoveCallback(publisher, second);
                                mortal.Reset();
                            });
    second = subscriber->AddCallback(publisher, "ping", [&](auto, auto) { calls += 'b'; });
    mortal->AddCallback(publisher, "ping", [&](auto, auto) { calls += 'c'; });
    subscriber->AddCallback(publisher, "pong", [&](auto, auto) { calls += 'd'; });

    publisher->GetCallbackManager()->DispatchCallbacks("ping", nullptr, publisher);
    // Takes away the callback that adds 'a', but leaves "pong". The second "ping" thus adds
    // nothing and "pong" adds 'd', which gives "ad".
    subscriber->RemoveCallbacksOn(publisher, "ping");
    publisher->GetCallbackManager()->DispatchCallbacks("ping", nullptr, publisher);
    publisher->GetCallbackManager()->DispatchCallbacks("pong", nullptr, publisher);
    EXPECT_EQ(calls, "ad");
}

TEST(Trace, EvaluatesNothingUntilActivatedByName)
{
    ZUKTrace trace("SAMPLE_TRACE", "Title");
    int evaluated = 0;
    // The trace is not active yet, so the increment is skipped and the later call prints 1, not 2.
    ZUK_TRACE(trace, "%d", ++evaluated);
    const CapturedTrace captured("SAMPLE_TRACE");
    ZUK_TRACE(trace, "%d", ++evaluated);
    EXPECT_EQ(captured.Text(), "Title\n1");
}

TEST(Identifier, IsReadFromItsText)
{
    EXPECT_EQ(GUID::FromText("{AB6295EA-8B78-11D3-9EE1-00508B1306C4}"), (GUID{0xAB6295EA8B7811D3, 0x9EE100508B1306C4}));
}
