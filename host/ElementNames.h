#pragma once

#include "sketch/standin/Sketch.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace plexor
{

/// The names by which a script and the program's output call the geometry of a sketch. What a command makes is
/// named late, so that an interrupted command uses up no names.
class ElementNames final : private SketchListener
{
public:
    /// The sketch must outlive this.
    explicit ElementNames(Sketch& sketch);
    ~ElementNames();
    ElementNames(const ElementNames&) = delete;
    ElementNames& operator=(const ElementNames&) = delete;

    /// Throws ScriptError when nothing has that name.
    SketchGeometry& Find(const std::string& name) const;
    /// The same, but for what the running command made: an interruption would take that away.
    SketchGeometry& FindLasting(const std::string& name) const;
    /// Throws ScriptError unless an element may be given that name.
    void RequireUnused(const std::string& name) const;

    void Give(SketchGeometry& geometry, std::string name);
    /// A nameless element gets the next unused name of its kind: `p1`, `l1`, `c1`.
    const std::string& Of(SketchGeometry& geometry);
    /// Names all that are nameless, in order of creation.
    void NameTheRest();

private:
    void OnCreated(SketchElement& element) override;
    void OnRemoved(SketchElement& element) override;

    Sketch& _Sketch;
    std::unordered_map<std::string, SketchGeometry*> _ByName;
    std::map<std::uint64_t, SketchGeometry*> _Nameless; ///< by serial
    std::map<std::string, int> _LastNumbers;            ///< by prefix
    std::set<std::string> _Provisional;                 ///< the names given since the last `NameTheRest`
};

} // namespace plexor
