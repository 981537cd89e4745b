/*
 * Keeps a two-way link between names and sketch geometry: the geometry carries its name, and a map
 * leads from the name back to it. As a listener, the class hears of elements that come and go;
 * nameless ones wait, keyed by serial, until a name is asked for or the rest are named. Names made
 * up here stay provisional until then, and lasting lookups refuse them.
 */
#include "ElementNames.h"

#include "Statement.h"

namespace plexor
{

namespace
{

// The position in the table is the numeric value of the kind, so the table must follow the order
// of the enum, and a new kind needs its prefix here.
std::string PrefixOf(GeometryKind kind)
{
    constexpr const char* Prefixes[] = {"p", "l", "c", "e", "pa", "h", "k", "s"};
    return Prefixes[static_cast<std::size_t>(kind)];
}

} // namespace

ElementNames::ElementNames(Sketch& sketch) : _Sketch(sketch)
{
    // Named before the loop below, so that OnCreated finds these names in place and does not queue
    // the elements as nameless.
    sketch.GetOrigin().SetName("origin");
    sketch.GetHAxis().SetName("h-axis");
    sketch.GetVAxis().SetName("v-axis");
    for (SketchGeometry* geometry : sketch.GetGeometries())
        OnCreated(*geometry);
    sketch.AddListener(*this);
}

ElementNames::~ElementNames()
{
    _Sketch.RemoveListener(*this);
}

SketchGeometry& ElementNames::Find(const std::string& name) const
{
    const auto found = _ByName.find(name);
    if (found == _ByName.end())
        throw ScriptError("there is no element " + Quoted(name));
    return *found->second;
}

SketchGeometry& ElementNames::FindLasting(const std::string& name) const
{
    if (_Provisional.contains(name))
        throw ScriptError(Quoted(name) + " is still being drawn");
    return Find(name);
}

void ElementNames::RequireUnused(const std::string& name) const
{
    if (_ByName.contains(name))
        throw ScriptError("there is already an element " + Quoted(name));
    // In a printed constraint it could not be told from the value.
    if (Statement(name).AtNumber())
        throw ScriptError("a name cannot be a number: " + Quoted(name));
}

void ElementNames::Give(SketchGeometry& geometry, std::string name)
{
    // Harmless for an element that is not waiting. The map takes its copy of the name before the
    // name is moved into the geometry.
    _Nameless.erase(geometry.GetSerial());
    _ByName.emplace(name, &geometry);
    geometry.SetName(std::move(name));
}

const std::string& ElementNames::Of(SketchGeometry& geometry)
{
    while (geometry.GetName().empty())
    {
        const std::string prefix = PrefixOf(geometry.GetKind());
        std::string name = prefix + std::to_string(++_LastNumbers[prefix]);
        // A script may have taken the name already: with `p1` in use, the first pass skips it and
        // the second gives `p2`. The counter never goes back.
        if (_ByName.contains(name))
            continue;
        _Provisional.insert(name);
        Give(geometry, std::move(name));
    }
    return geometry.GetName();
}

void ElementNames::NameTheRest()
{
    // The map is emptied first, because Of calls Give, which erases from `_Nameless` and would
    // otherwise disturb this loop.
    for (const auto& entry : std::exchange(_Nameless, {}))
        Of(*entry.second);
    _Provisional.clear();
}

void ElementNames::OnCreated(SketchElement& element)
{
    auto* geometry = ZUKSysDynamicCast<SketchGeometry>(&element);
    if (!geometry)
        return;

    // What an undo brings back keeps its name, unless that has been taken meanwhile.
    if (geometry->GetName().empty() || !_ByName.emplace(geometry->GetName(), geometry).second)
    {
        geometry->SetName({});
        _Nameless.emplace(geometry->GetSerial(), geometry);
    }
}

void ElementNames::OnRemoved(SketchElement& element)
{
    // Frees the name for others; should the element come back, OnCreated checks whether it is
    // still free.
    _ByName.erase(element.GetName());
    _Provisional.erase(element.GetName());
    _Nameless.erase(element.GetSerial());
}

} // namespace plexor
