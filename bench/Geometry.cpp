// The operations that a pointer move runs many times: closed forms, projections on conics and interface queries.
#include "Allocations.h"
#include "sketch/standin/Sketch.h"

#include <ZUKISktConstraintQuery.h>
#include <ZUKSktGeometricToolbox.h>

#include <random>

using namespace plexor;
using Geometry = ZUKSktGeometricToolbox;

namespace
{

struct Input
{
    Vec2 a, b, c, dir;
    double angle, r1, r2;
};

std::vector<Input> RandomInputs()
{
    std::mt19937_64 random(1);
    const auto uniform = [&random](double low, double high)
    { return std::uniform_real_distribution(low, high)(random); };
    const auto point = [&] { return Vec2{uniform(-50, 50), uniform(-50, 50)}; };
    std::vector<Input> inputs(1024);
    for (Input& input : inputs)
        input = {point(),         point(),        point(), UnitVector(uniform(0, ZUK2PI)), uniform(0, ZUK2PI),
                 uniform(30, 90), uniform(30, 90)};
    return inputs;
}

using Operation = HRESULT (*)(const Input& in, int& nb, double out[4]);

void Toolbox(benchmark::State& state, Operation operation)
{
    const std::vector<Input> inputs = RandomInputs();
    std::size_t next = 0;
    int nb = 0;
    double out[4] = {};
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(operation(inputs[next++ % 1024], nb, out));
}

#define TOOLBOX(name, ...)                                                                                             \
    BENCHMARK_CAPTURE(Toolbox, name,                                                                                   \
                      [](const Input& in, [[maybe_unused]] int& nb, double* out)                                       \
                      { return Geometry::name(__VA_ARGS__); })

TOOLBOX(IntersectLnCir, in.a.data(), in.dir.data(), in.c.data(), in.r1, nb, out);
TOOLBOX(IntersectCirCir, in.a.data(), in.r1, in.c.data(), in.r2, nb, out);
TOOLBOX(IntersectLnEll, in.a.data(), in.dir.data(), in.c.data(), in.angle, in.r1, in.r2, nb, out);
TOOLBOX(IntersectLnHyp, in.a.data(), in.dir.data(), in.c.data(), in.angle, in.r1, in.r2, nb, out);
TOOLBOX(IntersectLnPar, in.a.data(), in.dir.data(), in.b.data(), in.c.data(), nb, out);
TOOLBOX(ThreePtsCircle, in.a.data(), in.b.data(), in.c.data(), out, out + 2);
TOOLBOX(CircleTgtToCirAnd2Pts, in.c.data(), 5, in.a.data(), in.b.data(), in.dir.data(), out, out[2]);
TOOLBOX(ProjectPtOnEll, in.c.data(), in.angle, in.r1, in.r2, in.a.data(), out);
TOOLBOX(ProjectPtOnHyp, in.c.data(), in.angle, in.r1, in.r2, in.a.data(), out);
TOOLBOX(ProjectPtOnPar, in.b.data(), in.c.data(), in.a.data(), out);

template <class Interface>
void RepeatedQuery(benchmark::State& state)
{
    const auto sketch = ZUKNew<Sketch>();
    IUnknown* const line = sketch->AddLine({0, 0}, {1, 1});
    ZUKQuery<Interface>(line);
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(ZUKQuery<Interface>(line).Get());
}

BENCHMARK_TEMPLATE(RepeatedQuery, QVDLine2D);              // the element's own
BENCHMARK_TEMPLATE(RepeatedQuery, ZUKISktConstraintQuery); // an extension's
BENCHMARK_TEMPLATE(RepeatedQuery, QVDPoint2D);             // refused

} // namespace
