/*
 * Checks the library's dictionary of interface registrations against live components. The
 * fixture's constructor fills _Samples step by step: sketch geometry first, then shapes and
 * parameters from the tools, then candidates, decoders and panel actions built on a running agent
 * and on parameters collected earlier. The first test walks the dictionary and, for entries that
 * pass its name filter, looks for a sample that answers with the registered class. The second test
 * needs no samples and compares base class names read from metaobjects.
 */
#include "commands/Tool.h"
#include "constraints/ZUKSktCoincidentCurve.h"
#include "constraints/ZUKSktCoincidentPoint.h"
#include "constraints/ZUKSktInterDirConstraint.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/ZUKSktStandardAccess.h"
#include "constraints/ZUKSktStdCstType.h"
#include "constraints/parameters/ZUKSkt3PtsCirRadParam.h"
#include "core/RelatedParameters.h"
#include "panel/ConstraintActions.h"
#include "panel/ReferenceActions.h"
#include "panel/ZUKSktCopyParamAction.h"
#include "support/Workbench.h"

#include <ZUK3DGrid.h>
#include <ZUKI3DDecoderAgent.h>
#include <ZUKISktConstraintDecoder.h>
#include <ZUKISktContextProvider.h>
#include <ZUKSktCheckAgent.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktFarElementStack.h>
#include <ZUKSktFlyOverFarElementStack.h>
#include <ZUKSktFreezableOrlUnitFrame.h>
#include <ZUKSktLine.h>
#include <ZUKSktManipulate.h>
#include <ZUKSktPoint.h>

using namespace plexor;

extern "C" int ORVANDEL_QELM2_INTERNAL_Plexor();

namespace
{

/// One component of every type on which something is registered.
class Registration : public WorkbenchTest
{
protected:
    Registration()
    {
        Play("point P 1 1\n line L 0 0 9 9\n circle C 0 0 5\n ellipse E 0 0 5 3 0\n spline S 0 0 3 4 8 1\n line T 1 0 "
             "5 5");
        // T is made transient before the sample list is built, because front() on the projections
        // below needs at least one entry.
        GetSketch().MakeTransient(Get("T"), GetViewer());
        // This assigns rather than appends, so it has to come before the first Add.
        _Samples.assign(GetSketch().GetGeometries().begin(), GetSketch().GetGeometries().end());
        // The handles from ZUKNew are temporaries that last only to the end of this statement; the
        // entries in _Samples are what remains for the tests.
        Add({&GetSketch(), GetSketch().GetProjections().front().image, &ZUKSktFarElementStack::GetUniqueInstance(),
             &ZUKSktFlyOverFarElementStack::GetUniqueInstance(), ZUKNew<ZUKSktCheckAgent>("Check"),
             ZUKNew<ZUKSktLine>(), ZUKNew<ZUKSktManipulate>(&GetSketch()),
             ZUKNew<ZUK3DGrid>(*GetEditor().GetISO(), Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), 10, 10, 0, nullptr)});
        // The order matters: the actions made in the next step look up parameters that this step
        // collects.
        AddShapes();
        AddCandidatesAndActions();
    }

    ~Registration() override
    {
        // The destructor body runs before _Samples itself is destroyed, so the shapes can still be
        // reached here. Samples that do not answer as ZUKISketchingElement are passed over.
        for (const auto& sample : _Samples)
        {
            if (const auto shape = ZUKQuery<ZUKISketchingElement>(sample))
                shape->UnrefParams();
        }
    }

    std::vector<ZUKBaseUnknown_var> _Samples;

private:
    void Add(std::initializer_list<IUnknown*> samples)
    {
        _Samples.insert(_Samples.end(), samples.begin(), samples.end());
    }

    // Finds the first sample that casts to T. The result of the search is dereferenced unchecked,
    // so a sample of that type must already be in _Samples when this is called.
    template <class T>
    T& Any() const
    {
        const auto isOne = [](IUnknown* sample) { return ZUKSysDynamicCast<T>(sample) != nullptr; };
        return *ZUKSysDynamicCast<T>(std::find_if(_Samples.begin(), _Samples.end(), isOne)->Get());
    }

    void AddShapes()
    {
        for (const Tool& tool : GetTools())
        {
            // Line L is handed over as the previous curve for tools that build on one; the other
            // fields of the argument keep their defaults.
            const auto shape =
                ZUKQuery<ZUKISketchingElement>(tool.makeShape({.previous = ZUKQuery<ZUKI2DCurve>(&Get("L"))}));
            ZUKHandle<ZUKIEnumSktParameter> parameters;
            shape->GetParams(parameters.Out());
            // The parameter enumerator is a component too, so it is kept as a sample beside the
            // shape and its parameters. The loop stops when NextParameter gives an empty handle.
            Add({shape, parameters});
            while (const auto parameter = NextParameter(*parameters))
                Add({parameter});
        }
    }

    void AddCandidatesAndActions()
    {
        constexpr auto kind = ZUKSktConstraintType::OnCurve;
        const auto point = ZUKNew<ZUKSktPoint>();
        const auto access = ZUKNew<ZUKSktStandardAccess>(point.Get(), 1);
        IUnknown& line = Get("L");
        // The same vector (1, 0) fills all coordinate arguments below. The values carry no weight,
        // since only the class and the interfaces of these objects are examined.
        const Vec2 along(1, 0);
        const auto onLine = ZUKNew<ZUKSktCoincidentCurve>(access, &line, kind, along);
        const auto lineic = ZUKNew<ZUKSktLineicConstraint>(access, &line, kind, along, along.data(), along.data());
        Add({point, access, onLine, lineic, ZUKNew<ZUKSktInterDirConstraint>(*onLine, *lineic, kind),
             ZUKNew<ZUKSktCoincidentPoint>(access, &line, kind, along),
             ZUKNew<ZUKSktCalloutConstraint>(access, &line, kind, along, along.data(), along.data())});

        ZUKSketchingAssistant& agent = Acquire(point);
        // The angle, length and three-point parameters come from the samples of AddShapes, so one
        // shape at least must offer each of them.
        Add({&agent, ZUKSktDecoderToolbox::CreateDecoder(ZUKI3DDecoderAgent::ClassId(), agent),
             ZUKNew<ZUKSktCreateCstAction>(agent, *ZUKNew<ZUKSktStdCstType>(kind, point.Get(), 1, &line, nullptr)),
             ZUKNew<ZUKSktResetCstAction>(agent), ZUKNew<ZUKSktSetDirGPRefAction>(agent, nullptr),
             ZUKNew<ZUKSktSetAngleRefAction>(agent, Any<ZUKSktAngleParam>(), line),
             ZUKNew<ZUKSktResetAngleRefAction>(agent, Any<ZUKSktAngleParam>()),
             ZUKNew<ZUKSktCopyLenRadAction>(agent, Any<ZUKSktLenRadParam>(), line),
             ZUKNew<ZUKSktCopy3PtsCirRadAction>(agent, Any<ZUKSkt3PtsCirRadParam>(), line)});
    }
};

} // namespace

TEST_F(Registration, EveryPairOfTheLibraryIsWhatSomeComponentAnswersWith)
{
    EXPECT_EQ(ORVANDEL_QELM2_INTERNAL_Plexor(), 1);

    int pairs = 0;
    for (const ZUKFillDictionary* entry : GetDictionaryEntries())
    {
        const ZUKMetaClass& implementation = entry->implementation;
        const std::string_view name = implementation.IsA();
        // Entries left out here are not counted either, so they do not affect the total checked at
        // the end.
        if (!name.starts_with("ZUK") || name == "ZUKCmdSwitchAgent")
            continue; // the stand-in's own
        ++pairs;
        const auto answers = [&](const ZUKBaseUnknown_var& sample)
        {
            const IID& iid = entry->interface.GetClassId();
            const auto* answerer = static_cast<IUnknown*>(sample->FindInterface(iid, IUnknown::ClassId()));
            // Three conditions must hold: the sample answers the interface, the answering object
            // is of the registered class or derived from it, and it still counts as the same
            // component as the sample.
            return answerer && answerer->GetMetaObject().IsAKindOf(implementation) && answerer->IsEqual(sample);
        };
        EXPECT_TRUE(std::any_of(_Samples.begin(), _Samples.end(), answers))
            << implementation.IsA() << " as " << entry->interface.IsA();
    }
    // Pins the number of registered pairs. Adding or dropping a registration has to change this
    // number, and a new pair also needs a sample that answers it.
    EXPECT_EQ(pairs, 131);
}

TEST(Metaobjects, NameTheBaseThatTheirClassIsRegisteredWith)
{
    const std::pair<const ZUKMetaClass&, std::string_view> bases[] = {
        {ZUKISktContextProvider::MetaObject(), "ZUKBaseUnknown"},
        {ZUKISktConstraintDecoder::MetaObject(), "ZUKBaseUnknown"},
        {ZUKSktFreezableOrlUnitFrame::MetaObject(), "ZUKDlgEditor"}};
    for (const auto& [kind, base] : bases)
        EXPECT_EQ(std::string_view(kind.GetBaseClass()->IsA()), base) << kind.IsA();
}
