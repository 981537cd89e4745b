#pragma once

#include <ZUKIAlias.h>
#include <ZUKISketchElement.h>
#include <ZUKISktLifeObservable.h>
#include <ZUKISpecObject.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plexor
{

class Sketch;

/// What a sketch owns: a point, a curve or a constraint. Its late type is "SketchElement". An element that somebody
/// holds outlives its removal, and its sketch, as an orphan that can still be read.
class ZUK_EXPORT SketchElement : public virtual ZUKBaseUnknown,
                                 public ZUKISketchElement,
                                 public ZUKISpecObject,
                                 public ZUKISktLifeObservable,
                                 public ZUKIAlias
{
    ZUK_CLASS(SketchElement, ZUKBaseUnknown);

public:
    /// Null for an orphan.
    Sketch* GetOwner() const { return _Owner; }

    /// Grows in order of creation within a sketch, and is never reused.
    std::uint64_t GetSerial() const { return _Serial; }

    /// Empty until somebody names the element.
    const std::string& GetName() const { return _Name; }
    void SetName(std::string name) { _Name = std::move(name); }

    bool IsPickable() const { return _Pickable; }
    void SetPickable(bool pickable);

    bool IsShown() const { return _Shown; }
    void SetShown(bool shown);

    /// Whether the element only exists to express a constraint that the sketch lacks.
    bool IsPartOfComplexConstraint() const { return _PartOfComplexConstraint; }
    void MarkAsPartOfComplexConstraint() { _PartOfComplexConstraint = true; }

    HRESULT GetSketch(const IID& iid, IUnknown** sketch) override;
    ZUKISpecObject_var GetFather() override;
    ZUKBaseUnknown_var GetFeatContainer() override;
    HRESULT AddObserver(ZUKISktLifeObserver* observer) override;
    HRESULT RemoveObserver(ZUKISktLifeObserver* observer) override;
    ZUKString GetAlias() override;

protected:
    SketchElement() = default;

    /// Tells the sketch's listeners.
    void NotifyModified();

    /// True once per command for an element that is older than the command: the moment to put its state in the journal.
    bool IsFirstChangeInCommand();

private:
    friend class Sketch;

    void Orphan();

    Sketch* _Owner = nullptr;
    std::uint64_t _Serial = 0;
    std::uint64_t _JournaledCommand = 0;
    std::string _Name;
    std::vector<ZUKISktLifeObserver*> _Observers;
    bool _Pickable = true;
    bool _Shown = true;
    bool _PartOfComplexConstraint = false;
};

} // namespace plexor
