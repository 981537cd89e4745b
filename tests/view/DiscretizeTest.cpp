/*
 * Checks how curves are turned into polylines: a line needs just its two ends, and a bent curve
 * must stay within the sag without a flood of points. The second test samples each curve densely
 * and measures how far each sample lies from the nearest chord.
 */
#include "view/standin/Discretize.h"
#include "sketch/standin/Sketch.h"
#include "sketch/standin/SketchCurves.h"
#include "support/Checks.h"

using namespace plexor;

namespace
{

TEST(DiscretizeTest, ALineGivesTwoPointsEvenBeyondItsLimits)
{
    const auto sketch = ZUKNew<Sketch>();
    std::vector<Vec2> points;
    // The line is limited to 0 and 10, yet the range asked for, -5 to 30, is followed unclipped.
    ASSERT_EQ(Discretize(*ZUKQuery<QVDCurve2D>(sketch->AddLine({0, 0}, {1, 0}, 0, 10)), -5, 30, 0.001, points), S_OK);
    EXPECT_EQ(points, (std::vector<Vec2>{{-5, 0}, {30, 0}}));
}

TEST(DiscretizeTest, EveryPointOfACurveLiesWithinTheSagOfThePolyline)
{
    constexpr double sag = 0.05;
    const auto sketch = ZUKNew<Sketch>();
    const std::vector<IUnknown*> elements = {sketch->AddCircle({3, 4}, 50), sketch->AddEllipse({0, 0}, {1, 1}, 80, 2),
                                             sketch->AddSpline({{0, 0}, {10, 10}, {20, 0}, {30, -10}, {40, 0}})};
    for (IUnknown* element : elements)
    {
        const auto curve = ZUKQuery<QVDCurve2D>(element);
        double start = 0;
        double end = 0;
        curve->GetParamRange(&start, &end);
        std::vector<Vec2> points;
        ASSERT_EQ(Discretize(*curve, start, end, sag, points), S_OK);
        // Without this bound, a needlessly fine polyline would pass the distance check below.
        EXPECT_LT(points.size(), 300U);

        for (int step = 0; step <= 500; ++step)
        {
            const double parameter = start + (end - start) * step / 500;
            Vec2 point;
            curve->GetPointsFromParams(1, &parameter, point.data());
            double nearest = ZUKMathInfinite;
            for (std::size_t i = 1; i < points.size(); ++i)
            {
                const Vec2 chord = points[i] - points[i - 1];
                // The clamp keeps the foot on the chord: for a chord from (0, 0) to (10, 0) and
                // the point (12, 1), 120 / 100 = 1.2 becomes 1, the chord's end. The division
                // needs neighbouring points that differ.
                const double along = std::clamp(Dot(point - points[i - 1], chord) / Norm2(chord), 0.0, 1.0);
                nearest = std::min(nearest, Distance(point, points[i - 1] + along * chord));
            }
            // A tenth of slack makes the limit 0.055.
            ASSERT_LT(nearest, 1.1 * sag) << element->IsA() << " at " << parameter;
        }
    }
}

} // namespace
