/*
 * Plays the statements that set the scene without a tool: the view, the settings, and geometry
 * given by its numbers. An element statement makes a NewElement, which reads the name, then reads
 * its own numbers, and lastly calls Add, which reads the attributes and changes the sketch. This
 * order is that of the words in the statement and must be kept. Settings and elements are changed
 * once their statement has been read to its end.
 */
#include "Statements.h"

#include "Printing.h"
#include "sketch/standin/SketcherOptions.h"

namespace plexor
{

namespace
{

// A key and the option it sets, as a pointer to member, so that a new on-off setting takes just
// one more row.
struct Switch
{
    std::string_view key;
    bool SketcherOptions::*option;
};

constexpr Switch Switches[] = {
    {"snap", &SketcherOptions::gridSnap},
    {"fly-over", &SketcherOptions::flyOver},
    {"geometric-constraints", &SketcherOptions::createGeometricCst},
    {"dimensions", &SketcherOptions::createDimensionalCst},
    {"circle-centres", &SketcherOptions::createCircleCenter},
    {"detect-support", &SketcherOptions::detectOnSupport},
    {"detect-alignment", &SketcherOptions::detectAlignment},
    {"detect-internal", &SketcherOptions::detectInternal},
    {"detect-parallel", &SketcherOptions::detectParallel},
    {"detect-perpendicular", &SketcherOptions::detectPerpendicular},
    {"detect-tangency", &SketcherOptions::detectTangency},
};

bool ReadOnOrOff(Statement& statement)
{
    const std::string word = statement.Word("on or off");
    if (word != "on" && word != "off")
        throw ScriptError("expected on or off, not " + Quoted(word));
    // Checked before the answer is given, so that trailing words stop the caller from storing it.
    statement.End();
    return word == "on";
}

void SetGrid(Statement& statement)
{
    // Filled in as a copy and stored at the end, so an error halfway leaves the options as they
    // were.
    SketcherOptions options = GetSketcherOptions();
    options.gridHSpacing = statement.Number("SPACING");
    options.gridHGraduations = statement.Integer("GRADUATIONS");
    // Anything after the first two numbers means a vertical grid of its own: `10 2` gives both
    // directions spacing 10 and 2 graduations, while `10 2 5 1` gives the vertical one 5 and 1.
    options.gridVSeparate = !statement.AtEnd();
    options.gridVSpacing = options.gridVSeparate ? statement.Number("VSPACING") : options.gridHSpacing;
    options.gridVGraduations = options.gridVSeparate ? statement.Integer("VGRADUATIONS") : options.gridHGraduations;
    statement.End();
    GetSketcherOptions() = options;
}

/// What the statements of all elements share: the name before the numbers, and the attributes after them.
class NewElement
{
public:
    NewElement(ScriptPlayer& player, Statement& statement)
        : _Player(player), _Statement(statement), _Name(statement.Name("the name"))
    {
        // Checked at once, before the numbers are read; the name is taken only in Complete.
        player.GetNames().RequireUnused(_Name);
    }

    /// Reads the rest of the statement, and has `make` add the element to the sketch; it answers null for
    /// degenerate data. The element is no part of a running command, whose undo leaves it alone.
    void Add(const std::function<SketchGeometry*(Sketch&)>& make)
    {
        const std::vector<Binding> bindings = ReadBindings();
        const bool construction = _Statement.Flag("construction");
        _Statement.End();

        Sketch& sketch = _Player.GetApplication().GetSketch();
        std::string fault;
        // The fault is carried out as text and thrown after Bypass has returned, so that no
        // ScriptError of ours passes through the journal.
        sketch.GetJournal().Bypass([&] { fault = Complete(make(sketch), bindings, construction); });
        if (!fault.empty())
            throw ScriptError(fault);
    }

private:
    struct Binding
    {
        PointRole role;
        SketchPoint* point;
    };

    std::vector<Binding> ReadBindings()
    {
        std::vector<Binding> bindings;
        for (const PointRole role : {PointRole::Start, PointRole::End, PointRole::Centre})
        {
            // The keys are the words the sketch is printed with, such as `centre=p1`.
            const std::optional<std::string> name = _Statement.Attribute(WordFor(role));
            if (!name)
                continue;
            // A point of the running command is refused, since an interruption would leave the new
            // curve bound to a point that is gone.
            auto* point = ZUKSysDynamicCast<SketchPoint>(&_Player.GetNames().FindLasting(*name));
            if (!point)
                throw ScriptError(Quoted(*name) + " is not a point");
            bindings.push_back({role, point});
        }
        return bindings;
    }

    /// Answers what is wrong, if anything; the element has then left the sketch again.
    std::string Complete(SketchGeometry* geometry, const std::vector<Binding>& bindings, bool construction)
    {
        if (!geometry)
            return "the geometry is degenerate";

        auto* curve = ZUKSysDynamicCast<SketchCurve>(geometry);
        // All bindings are checked before the first is made, so a refused element leaves no point
        // bound. A point element has no places at all, so any binding fails here, and `curve`
        // cannot be null in the loop that binds.
        for (const Binding& binding : bindings)
        {
            if (curve && curve->GetPlace(binding.role))
                continue;
            // The name has not been given yet, so it remains free for another try.
            geometry->GetOwner()->Remove(*geometry);
            return Quoted(_Name) + " has no " + WordFor(binding.role);
        }

        for (const Binding& binding : bindings)
            curve->Bind(binding.role, binding.point);
        if (construction)
            geometry->SetEltType(ZUK2DEltType::Construction);
        // Given directly, the name is not provisional, and later statements may refer to it even
        // while a command is running.
        _Player.GetNames().Give(*geometry, _Name);
        return {};
    }

    ScriptPlayer& _Player;
    Statement& _Statement;
    std::string _Name;
};

/// In radians. Whole turns are taken off while that is exact.
double ReadAngle(Statement& statement, std::string_view what)
{
    // The remainder keeps the sign: 450 becomes 90 and -450 becomes -90. Thus the end of a printed
    // arc, which may exceed 360, can be read back.
    return std::fmod(statement.Number(what), 360) * RadiansPerDegree;
}

} // namespace

void PlayView(ScriptPlayer& player, Statement& statement)
{
    const Vec2 centre = ReadPosition(statement);
    const double width = statement.Number("WIDTH");
    statement.End();
    // Written as a negation so that a width that is not a number fails too, as all comparisons
    // with it are false.
    if (!(width > SmallestSize && width < ZUKMathInfinite))
        throw ScriptError("the view is degenerate");
    player.GetApplication().LookAt(centre, width);
}

void PlaySet(ScriptPlayer& player, Statement& statement)
{
    const std::string key = statement.Word("a setting");
    if (key == "grid")
        SetGrid(statement);
    else if (key == "show-grid")
        player.GetApplication().SetGridShown(ReadOnOrOff(statement));
    else
    {
        // `grid` and `show-grid` were handled above because they do not fit the table: one takes
        // numbers, the other belongs to the application.
        const Switch& setting = FindRow(Switches, &Switch::key, key, "setting");
        GetSketcherOptions().*setting.option = ReadOnOrOff(statement);
    }
}

void PlayPoint(ScriptPlayer& player, Statement& statement)
{
    NewElement element(player, statement);
    const Vec2 position = ReadPosition(statement);
    element.Add([&](Sketch& sketch) { return sketch.AddPoint(position); });
}

void PlayLine(ScriptPlayer& player, Statement& statement)
{
    NewElement element(player, statement);
    const Vec2 start = ReadPosition(statement);
    const Vec2 end = ReadPosition(statement);
    element.Add([&](Sketch& sketch) { return sketch.AddLine(start, end); });
}

void PlayCircle(ScriptPlayer& player, Statement& statement)
{
    NewElement element(player, statement);
    const Vec2 centre = ReadPosition(statement);
    const double radius = statement.Number("R");
    element.Add([&](Sketch& sketch) { return sketch.AddCircle(centre, radius); });
}

void PlayArc(ScriptPlayer& player, Statement& statement)
{
    NewElement element(player, statement);
    const Vec2 centre = ReadPosition(statement);
    const double radius = statement.Number("R");
    // The numbers are read in statements of their own, since the order in which the arguments of
    // one call are evaluated is not fixed.
    const double from = ReadAngle(statement, "FROM");
    const double to = ReadAngle(statement, "TO");
    element.Add([&](Sketch& sketch) { return sketch.AddArc(centre, radius, from, to); });
}

void PlayEllipse(ScriptPlayer& player, Statement& statement)
{
    NewElement element(player, statement);
    const Vec2 centre = ReadPosition(statement);
    const double along = statement.Number("R1");
    const double across = statement.Number("R2");
    // The angle turns the axis along which R1 is measured: 0 gives (1, 0), 90 gives (0, 1) but for
    // rounding. R2 is measured across it.
    const Vec2 axis = UnitVector(ReadAngle(statement, "ANGLE"));
    element.Add([&](Sketch& sketch) { return sketch.AddEllipse(centre, axis, along, across); });
}

void PlaySpline(ScriptPlayer& player, Statement& statement)
{
    NewElement element(player, statement);
    std::vector<Vec2> points;
    // Two points are demanded; after that the list runs on while a number follows. `0 0 10 0 10 5
    // construction` gives three points and leaves the flag for Add.
    while (points.size() < 2 || statement.AtNumber())
        points.push_back(ReadPosition(statement));
    element.Add([&](Sketch& sketch) { return sketch.AddSpline(points); });
}

} // namespace plexor
