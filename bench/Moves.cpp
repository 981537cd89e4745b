// One pointer move by the whole road, at the second grip point of a line: decoding, search, ranking, valuation,
// rubber band, display and panel. The view is 1000 wide, so the search tolerance is 10.
#include "Allocations.h"
#include "ScriptPlayer.h"

#include <algorithm>
#include <random>
#include <sstream>

using namespace plexor;

namespace
{

// The view set up by TimeMoves is 1000 wide and centred on the origin, so it runs from -500 to 500
// each way.
constexpr double Half = 500;

// Source of repeatable test data: the seed is fixed, so a new Scatter hands out the same numbers
// every run. What a call gets depends on the calls before it, so reordering calls changes the
// scene and the path.
class Scatter
{
public:
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(_Random); }
    // Braces evaluate left to right, so x takes the first draw and y the second.
    Vec2 Point(double reach = Half) { return {Uniform(-reach, reach), Uniform(-reach, reach)}; }

    /// Lines, circles and points in turn.
    void Fill(Sketch& sketch, int count, Vec2 around = {})
    {
        // A count of 1000 gives 334 lines, 333 circles and 333 points.
        for (int index = 0; index < count; ++index)
        {
            const Vec2 at = around + Point();
            if (index % 3 == 0)
                sketch.AddLine(at, at + Uniform(10, 60) * UnitVector(Uniform(0, ZUK2PI)));
            else if (index % 3 == 1)
                sketch.AddCircle(at, Uniform(5, 30));
            else
                sketch.AddPoint(at);
        }
    }

    std::vector<Vec2> Path()
    {
        std::vector<Vec2> path(256);
        std::generate(path.begin(), path.end(), [this] { return Point(); });
        return path;
    }

    /// Beside the nodes of a lattice that starts in the view's corner.
    std::vector<Vec2> PathNearNodes(double pitch)
    {
        std::vector<Vec2> path = Path();
        // Rounds each point down to a node, then shifts it by up to 0.9 along each axis. With a
        // pitch of 31.25, an x of 100 becomes 3 * 31.25 = 93.75 before the shift, well inside the
        // tolerance of 10.
        for (Vec2& point : path)
            point = pitch * Vec2(std::floor(point.x() / pitch), std::floor(point.y() / pitch)) + Point(0.9);
        return path;
    }

private:
    std::mt19937_64 _Random{7};
};

// Puts the application in the middle of drawing a line, with the first end clicked, then times
// moves that cycle through the path. The sketch must be filled beforehand.
void TimeMoves(benchmark::State& state, Application& application, const std::vector<Vec2>& path)
{
    std::ostringstream unread;
    ScriptPlayer player(application, unread);
    for (const char* line : {"view 0 0 1000", "draw line", "click 3.7 -11.3 free"})
        player.Play(line);
    // One untimed lap, so that whatever is set up on first use counts neither as time nor as
    // growth.
    for (const Vec2 position : path)
        application.GetPointer().Move(position);

    std::size_t next = 0;
    const auto before = static_cast<double>(CountLiveBytes());
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state)
            application.GetPointer().Move(path[next++ % path.size()]);
    }
    // Both counts are converted before the subtraction, so shrinking memory shows as a negative
    // number instead of wrapping round.
    state.counters["growth_bytes"] = static_cast<double>(CountLiveBytes()) - before;
}

/// The yardstick: the nearest of as many segments, with nothing else.
void BareLoop(benchmark::State& state)
{
    Scatter scatter;
    std::vector<std::pair<Vec2, Vec2>> segments(state.range(0));
    for (auto& [start, span] : segments)
    {
        start = scatter.Point();
        span = scatter.Point(40);
    }
    const std::vector<Vec2> path = scatter.Path();
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const Vec2 position = path[next++ % path.size()];
        double nearest = ZUKMathInfinite;
        for (const auto& [start, span] : segments)
        {
            // Projects the position on the segment and clamps to its ends. For start (0, 0), span
            // (10, 0) and position (15, 5), 150 / 100 = 1.5 becomes 1, so the distance is measured
            // to (10, 0) and is about 7.07.
            const double along = std::clamp(Dot(position - start, span) / Norm2(span), 0.0, 1.0);
            nearest = std::min(nearest, Distance(position, start + along * span));
        }
        // Without this the compiler could drop the whole search, since nothing else uses its
        // result.
        benchmark::DoNotOptimize(nearest);
    }
}

/// The arguments are the numbers of elements in the view and outside it.
void Scattered(benchmark::State& state)
{
    Application application;
    Scatter scatter;
    // Drawn before the sketch is filled, so the path is the same whatever the element counts are.
    const std::vector<Vec2> path = scatter.Path();
    scatter.Fill(application.GetSketch(), static_cast<int>(state.range(0)));
    // Centred on x = 5000, these start between 4500 and 5500, far from the view's edge at 500.
    scatter.Fill(application.GetSketch(), static_cast<int>(state.range(1)), {10 * Half, 0});
    TimeMoves(state, application, path);
}

void LatticeOfPoints(benchmark::State& state)
{
    constexpr double Pitch = 2 * Half / 32;
    Application application;
    // The pitch is 31.25, and nodes run from -16 to 15 each way, that is from -500 to 468.75.
    for (int index = 0; index < 32 * 32; ++index)
        application.GetSketch().AddPoint(Pitch * Vec2(index % 32 - 16, index / 32 - 16));
    TimeMoves(state, application, Scatter().PathNearNodes(Pitch));
}

void LatticeOfLines(benchmark::State& state)
{
    constexpr double Pitch = 2 * Half / 500;
    Application application;
    // Lines lie 2 apart in both directions, so about ten of each direction are within the
    // tolerance on either side of any position well inside the view.
    for (int index = -250; index < 250; ++index)
    {
        application.GetSketch().AddLine({-Half, Pitch * index}, {Half, Pitch * index});
        application.GetSketch().AddLine({Pitch * index, -Half}, {Pitch * index, Half});
    }
    TimeMoves(state, application, Scatter().PathNearNodes(Pitch));
}

void BuildSketch(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state)
    {
        Application application;
        const std::size_t before = CountLiveBytes();
        // A fresh Scatter each time builds the same sketch in every iteration. Making and
        // destroying the application is part of the measured time.
        Scatter().Fill(application.GetSketch(), count);
        state.counters["bytes_each"] = static_cast<double>(CountLiveBytes() - before) / count;
    }
}

BENCHMARK(BareLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);
// The second and fourth rows have equally many elements in view; comparing them shows what 99,000
// elements outside it cost.
BENCHMARK(Scattered)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({10'000, 0})
    ->Args({1000, 99'000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LatticeOfPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatticeOfLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scattered)->Name("MillionMoves")->Args({30, 0})->Iterations(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildSketch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
