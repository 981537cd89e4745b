// Turns any bytes into a well-formed script: a scene, and gestures with every tool that keep coming back to the
// same few places, where snapping and degenerate cases are.
#include "Session.h"
#include "commands/Tool.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

using namespace plexor;

namespace
{

// Spends the input bytes on choices and plays each resulting statement at once, so later choices
// can depend on what the session answered. Once the bytes run out, each choice falls to its lowest
// value, so an act that has begun still completes its statement.
class Hand
{
public:
    Hand(const std::uint8_t* data, std::size_t size) : _Bytes(data, size) {}

    void PlayAll()
    {
        using Act = void (Hand::*)();
        // Repetition sets the odds: of 19 entries, five are Click and three are Move, while Drag,
        // Set and Other have one each.
        constexpr Act acts[] = {&Hand::Move,       &Hand::Move,       &Hand::Move,  &Hand::Click, &Hand::Click,
                                &Hand::Click,      &Hand::Click,      &Hand::Click, &Hand::Draw,  &Hand::Draw,
                                &Hand::AddElement, &Hand::AddElement, &Hand::Type,  &Hand::Type,  &Hand::UseMenu,
                                &Hand::UseMenu,    &Hand::Drag,       &Hand::Set,   &Hand::Other};
        // Choosing an act takes at least one byte, so the loop ends.
        while (_Bytes.remaining_bytes() > 0)
            (this->*acts[Below(std::size(acts))])();
    }

private:
    // The count must be at least 1, because 0 - 1 would wrap to the largest value. Callers with a
    // list that may be empty check it first.
    std::size_t Below(std::size_t count) { return _Bytes.ConsumeIntegralInRange<std::size_t>(0, count - 1); }
    template <class T>
    T AnyOf(std::initializer_list<T> choices)
    {
        return std::data(choices)[Below(choices.size())];
    }

    double Extreme()
    {
        const double sign = Below(4) == 0 ? -1 : 1;
        return sign * AnyOf({0.0,  1e-300, 1e-9,  1e-4,  1e-3,  1.1e-3, 0.5, 1.0, 2.0, 3.0,  24.0, 45.0,
                             90.0, 180.0,  270.0, 360.0, 720.0, 1e5,    1e6, 1e7, 3e9, 1e30, 1e300});
    }

    /// Mostly a node of a coarse lattice, or just beside one.
    double Coordinate()
    {
        // Of 16 kinds, 0 to 5 give an exact node, 6 to 14 a point beside one, and 15 an extreme
        // number. Nodes run from -60 to 60 in steps of 10; kind 7 with node 20 and offset 0.4
        // gives 20.4.
        const std::size_t kind = Below(16);
        if (kind == 15)
            return Extreme();
        const double node = 10.0 * (static_cast<double>(Below(13)) - 6);
        return kind < 6 ? node : node + AnyOf({1e-7, 5e-4, -1e-3, 0.01, 0.4, -0.7, 1.9, 3.3, -4.1});
    }

    // The leading space lets words be appended directly to a statement, and 17 significant digits
    // carry a double through text unchanged.
    static std::string Word(double number) { return ZUKFormat(" %.17g", number); }
    std::string Number() { return Word(Below(3) == 0 ? Extreme() : std::abs(Coordinate())); }

    std::string Position()
    {
        // About one position in four repeats an earlier one exactly. The repeat is stored as well,
        // so places used often become likelier still.
        if (_Places.empty() || Below(4) != 0)
            _Places.push_back({Coordinate(), Coordinate()});
        else
            _Places.push_back(_Places[Below(_Places.size())]);
        return Word(_Places.back().x()) + Word(_Places.back().y());
    }

    // Answers e1 to e4, p1 to p4 and so on. AddElement numbers its elements from e1, so names with
    // e can hit the first four of them; whether the name exists is not checked.
    std::string Name() { return ZUKFormat(" %s%zu", AnyOf({"e", "e", "p", "l", "c"}), 1 + Below(4)); }

    std::string Keys() { return AnyOf({"", "", "", "", "", " lock", " free", " lock free"}); }

    /// The second word of one of the lines that start so.
    std::string PickFrom(const std::string& output, std::string_view start)
    {
        std::vector<std::string> names;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
        {
            // For the line "item Foo bar" and the start "item ", the space is found at 8, so 8 - 5
            // = 3 characters are taken: "Foo". Without a further space, the rest of the line is
            // taken.
            if (line.starts_with(start))
                names.push_back(line.substr(start.size(), line.find(' ', start.size()) - start.size()));
        }
        // The callers still play a statement with "none", which tests how an unknown name is
        // handled.
        return names.empty() ? "none" : names[Below(names.size())];
    }

    void Move() { PointerEvent("move"); }
    void Click() { PointerEvent("click"); }
    void PointerEvent(std::string line)
    {
        line += Position();
        _Session.Play(line + Keys());
    }

    void Draw()
    {
        // Two indices past the end of the table stand for tools named here: with n tools, n gives
        // "draw point" and n + 1 gives "draw plain-line".
        const std::size_t index = Below(GetTools().size() + 2);
        if (index >= GetTools().size())
        {
            _Session.Play(index == GetTools().size() ? "draw point" : "draw plain-line");
            return;
        }
        const Tool& tool = GetTools()[index];
        std::string line = "draw " + std::string(tool.name);
        // These tools take the name of an element after their own.
        if (tool.Is(Tool::Continuing))
            line += Name();
        _Session.Play(tool.Is(Tool::Round) && _Bytes.ConsumeBool() ? line + " diameter" : line);
    }

    void AddElement()
    {
        constexpr struct
        {
            const char* word;
            int positions;
            int numbers;
        } kinds[] = {{"point", 1, 0}, {"line", 2, 0},    {"line", 2, 0},   {"circle", 1, 1},
                     {"arc", 1, 3},   {"ellipse", 1, 3}, {"spline", 3, 0}, {"spline", 5, 0}};
        const auto& kind = kinds[Below(std::size(kinds))];
        // The number rises even if the statement is refused, so no name is given twice in a
        // session.
        std::string line = ZUKFormat("%s e%d", kind.word, ++_ElementCount);
        // Positions come before plain numbers: an arc gets one position, then its radius and two
        // angles.
        for (int index = 0; index < kind.positions + kind.numbers; ++index)
            line += index < kind.positions ? Position() : Number();
        if (Below(4) == 0)
        {
            line += AnyOf({" start=", " end=", " centre="});
            // Drops the space that Name puts in front, giving for example " start=e2".
            line += Name().substr(1);
        }
        _Session.Play(Below(8) == 0 ? line + " construction" : line);
    }

    void Type()
    {
        const std::string field = PickFrom(_Session.Play("panel"), "field ");
        _Session.Play("type " + field + Number());
    }

    void UseMenu()
    {
        // The menu's answer supplies the items to choose from; one time in eight nothing is chosen
        // and the next act meets the menu as it is.
        const std::string items = _Session.Play("menu" + Position());
        if (Below(8) != 0)
            _Session.Play("choose " + PickFrom(items, "item "));
    }

    void Drag()
    {
        std::string line = "drag" + Name();
        // Separate statements fix which draw takes its bytes first; the operands of a single +
        // have no fixed order.
        line += Position();
        _Session.Play(_Bytes.ConsumeBool() ? line + " fixed-radius" : line);
        Move();
        // Half the time the drag is left unfinished, so the following acts run in the middle of
        // it.
        if (_Bytes.ConsumeBool())
            _Session.Play("drop");
    }

    void Set()
    {
        const std::string key = AnyOf({"snap", "snap", "fly-over", "show-grid", "geometric-constraints", "dimensions",
                                       "circle-centres", "detect-support", "detect-alignment", "detect-internal",
                                       "detect-parallel", "detect-perpendicular", "detect-tangency"});
        _Session.Play("set " + key + AnyOf({" on", " off"}));
    }

    void Other()
    {
        std::string line = AnyOf({"cancel", "drop", "snapshot picture", "view", "set grid"});
        if (line == "view")
        {
            line += Position();
            line += Number();
        }
        // A grid gets one or two pairs of spacing and graduations; the other statements skip this
        // loop.
        for (std::size_t pairs = line == "set grid" ? 1 + Below(2) : 0; pairs > 0; --pairs)
        {
            line += Number();
            line += AnyOf({" 10", " 2", " 1", " 0", " -3", " 2147483647"});
        }
        _Session.Play(line);
    }

    FuzzedDataProvider _Bytes;
    Session _Session;
    std::vector<Vec2> _Places;
    int _ElementCount = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The temporary dies at the end of this statement, so the session's leak check runs before the
    // input is reported as done.
    Hand(data, size).PlayAll();
    return 0;
}
