/*
 * Tests the conic assistant, which builds an arc from a start, an end and further conditions set
 * at numbered grip points. Draw fixes all the clicks but the last, so a test can hand that last
 * position over as the pointer, and Sample reads nine points of the arc that would result. The
 * tests cover complete conics, provisional arcs with conditions still missing, refused positions,
 * the typed excentricity, the preview and calls with missing data.
 */
#include "display/Drawing.h"
#include "shapes/ShapeFixture.h"

#include <ZUKISktModelAccess.h>
#include <ZUKISktParamModifier.h>
#include <ZUKSktAssistantConic.h>

using namespace plexor;

namespace
{

using Conic = ZUKSktAssistantConic;

class AssistantConicTest : public ShapeTest
{
protected:
    using Clicks = std::vector<std::pair<int, Vec2>>;

    /// Every click but the last is fixed; that one's grip point is left current.
    Conic& Draw(const Clicks& clicks, Vec2 offset = {})
    {
        // The list must not be empty, since its last entry is read without a check.
        Conic& conic = Make<Conic>();
        for (std::size_t i = 0; i + 1 < clicks.size(); ++i)
            Place(conic, clicks[i].first, clicks[i].second + offset);
        conic.ActivateGripPoint(clicks.back().first);
        return conic;
    }

    /// Empty where there is no arc.
    static std::vector<Vec2> Sample(const Conic& conic, Vec2 pointer)
    {
        // Nine points of two coordinates each.
        double coords[18];
        std::vector<Vec2> points;
        if (conic.GetPossibleConicData(pointer.data(), 9, coords) == S_OK)
        {
            for (std::size_t i = 0; i < std::size(coords); i += 2)
                points.emplace_back(&coords[i]);
        }
        return points;
    }
};

// Each order sets the five conditions that fix a conic, all taken from the circle of radius 5
// around the centre. Grip points 6 and 7 aim the tangents: from (-4, 3) to (-1, 7) runs (3, 4),
// which is square to the radius. Grip point 8 is the corner where both tangents meet and so counts
// as two conditions; the tangent at (4, 3) is 4x + 3y = 25, which gives y = 25/3 at x = 0.
TEST_F(AssistantConicTest, EveryOrderOfConditionsOfACircleGivesThatCircleAnywhere)
{
    const Vec2 start(-4, 3);
    const Vec2 end(4, 3);
    const Vec2 corner(0, 25.0 / 3);
    const Clicks orders[] = {{{1, start}, {6, {-1, 7}}, {2, end}, {7, {7, -1}}, {9, {3, 4}}},
                             {{1, start}, {2, end}, {8, corner}, {9, {-3, 4}}},
                             {{1, start}, {6, {-1, 7}}, {2, end}, {3, {0, 5}}, {4, {3, 4}}},
                             {{1, start}, {2, end}, {7, {1, 7}}, {3, {0, 5}}, {4, {-3, 4}}},
                             {{1, start}, {2, end}, {3, {0, -5}}, {4, {5, 0}}, {5, {-3, -4}}}};
    for (const Vec2 centre : {Vec2(0, 0), Vec2(-700, 450)})
    {
        for (const Clicks& clicks : orders)
        {
            Conic& conic = Draw(clicks, centre);
            const Vec2 last = clicks.back().second + centre;
            ASSERT_EQ(conic.IsAValidPos(last.data()), S_OK);
            for (const Vec2 point : Sample(conic, last))
                EXPECT_NEAR(Distance(point, centre), 5, 1e-6);

            // Draw left the last grip point open, so it has to be fixed here before the model can
            // be made.
            conic.UpdateParamPos(last.data());
            conic.SetGripPointData(nullptr, last.data());
            ZUKListValZUKBaseUnknown_var created;
            // S_FALSE is no failure here: the curve arrives in the list.
            EXPECT_EQ(ZUKQuery<ZUKISktModelAccess>(&conic)->ValidateModel(&created), S_FALSE);
            ASSERT_EQ(created.Size(), 1);
            const auto curve = ZUKQuery<ZUKI2DCurve>(created[1]);
            double from = 0;
            double to = 0;
            curve->GetParamRange(&from, &to);
            // The ends are on the circle through the clicks themselves, so a point between them is
            // what tests the shape.
            const double inside = from + 0.3 * (to - from);
            Vec2 point;
            curve->GetPointsFromParams(1, &inside, point.data());
            EXPECT_NEAR(Distance(point, centre), 5, 1e-6);
            // The curve must also run from the first click to the second, not the other way.
            EXPECT_LT(Distance(CoordsOf(*curve->GetStartPoint()), start + centre), 1e-9);
        }
    }
}

// These stages set two to four of the five conditions, and the assistant chooses the rest. The
// test does not say which arc it must choose, just that moving all the clicks by one offset moves
// the arc by the same offset.
TEST_F(AssistantConicTest, ProvisionalArcsDoNotDependOnTheOrigin)
{
    const Vec2 offset(300, -120);
    const Clicks stages[] = {{{1, {0, 0}}, {2, {4, 0}}},
                             {{1, {0, 0}}, {6, {1, 2}}, {2, {4, 0}}},
                             {{1, {0, 0}}, {2, {4, 0}}, {3, {1, 1}}},
                             {{1, {0, 0}}, {6, {1, 2}}, {2, {4, 0}}, {3, {2, 1}}},
                             {{1, {0, 0}}, {2, {4, 0}}, {7, {3, 2}}, {3, {2, 1}}},
                             {{1, {0, 0}}, {2, {4, 0}}, {7, {3, 2}}},
                             {{1, {0, 0}}, {6, {1, -1}}, {2, {4, 0}}, {7, {3, -1}}},
                             {{1, {0, 0}}, {2, {4, 0}}, {3, {2, 2}}, {4, {0.5, 1.2}}},
                             {{1, {0, 0}}, {2, {4, 0}}, {3, {2, 2}}, {4, {3.5, 1.2}}}};
    for (const Clicks& clicks : stages)
    {
        SCOPED_TRACE(&clicks - stages);
        const std::vector<Vec2> here = Sample(Draw(clicks), clicks.back().second);
        const std::vector<Vec2> there = Sample(Draw(clicks, offset), clicks.back().second + offset);
        // Two empty samples would agree without a single point being compared.
        ASSERT_FALSE(here.empty());
        ASSERT_EQ(here.size(), there.size());
        for (std::size_t i = 0; i < here.size(); ++i)
            EXPECT_LT(Distance(here[i] + offset, there[i]), 1e-6);
    }
}

TEST_F(AssistantConicTest, PositionsThatGiveNoArcAreRefused)
{
    // In order: an end on the start, a tangent without direction, a third point in line with the
    // ends, a fourth point across the chord from the third, a point outside the triangle of
    // tangents, a point below its base, and two parallel tangents that have no corner.
    const Clicks refused[] = {{{1, {0, 0}}, {2, {0, 0}}},
                              {{1, {0, 0}}, {6, {0, 0}}},
                              {{1, {0, 0}}, {2, {4, 0}}, {3, {2, 0}}},
                              {{1, {0, 0}}, {2, {4, 0}}, {3, {2, 2}}, {4, {2, -2}}},
                              {{1, {0, 0}}, {2, {4, 0}}, {8, {2, 2}}, {9, {5, 0.5}}},
                              {{1, {0, 0}}, {2, {4, 0}}, {8, {2, 2}}, {9, {2, -0.5}}},
                              {{1, {0, 0}}, {6, {0, 1}}, {2, {4, 0}}, {7, {4, 1}}, {9, {2, 1}}}};
    for (const Clicks& clicks : refused)
        EXPECT_EQ(Draw(clicks).IsAValidPos(clicks.back().second.data()), E_FAIL) << &clicks - refused;
}

TEST_F(AssistantConicTest, TheExcentricityIsFreeOnlyAtItsGripPointAndReplacesItWhenTyped)
{
    Conic& conic = Draw({{1, {0, 0}}, {2, {4, 0}}, {8, {2, 2}}});
    EXPECT_EQ(Accesses(conic), (ZUKRawCollint{6, 7, 8}));
    const auto param = ParamsOf(conic)[0];
    const auto mode = [&]
    {
        // Starts as Free, so the Constant expected first has to come from GetMode.
        auto now = ZUKSktParamMode::Free;
        ZUKQuery<ZUKISktParamModifier>(param)->GetMode(&now);
        return now;
    };
    EXPECT_EQ(mode(), ZUKSktParamMode::Constant);
    conic.SetGripPointData(nullptr, Vec2(2, 2).data());
    // With start, end and corner set, this point is the last condition. It and the excentricity
    // are alternatives: typing 4 below puts the excentricity in force and takes p3 out.
    Place(conic, 9, {2, 0.5});
    EXPECT_EQ(mode(), ZUKSktParamMode::Free);

    Conic::Conditions conditions;
    conic.GetConicData(conditions);
    EXPECT_TRUE(conditions.p3 && !conditions.excentricity);
    param->Assign(4, Status::Typed);
    conic.GetConicData(conditions);
    EXPECT_TRUE(!conditions.p3 && conditions.excentricity == 4);
}

TEST_F(AssistantConicTest, ThePreviewShowsTheTangentTriangleAndStaysWhileThePointerIsRefused)
{
    Play("draw conic-corner\n click 10 10\n click 90 10\n click 50 70");
    // The first pointer lies inside the triangle of tangents and the second outside it. The order
    // matters, because the valid move draws the arc that must survive the refused one.
    for (const char* move : {"move 50 50", "move 95 40"})
    {
        Play(move);
        const Drawing drawing(*this);
        EXPECT_TRUE(drawing.FindMarker({50, 70})) << move;
        EXPECT_TRUE(drawing.FindLine({10, 10}, {50, 70})) << move;
        // FindLine also finds a curve by its two ends; the 50 points tell this arc from a straight
        // line.
        const Figure* arc = drawing.FindLine({10, 10}, {90, 10});
        ASSERT_TRUE(arc) << move;
        EXPECT_EQ(arc->points.size(), 50U);
    }
}

TEST_F(AssistantConicTest, MissingDataAreErrors)
{
    Conic& conic = Draw({{1, {0, 0}}, {8, {}}});
    Vec2 pos(1, 1);
    ZUKSktGripPointState state = ZUKSktGripPointState::Fixed;
    // The outputs may all be null, but the position may not.
    EXPECT_EQ(conic.GetTrimData(2, pos.data(), nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(conic.GetTrimData(2, nullptr, nullptr, nullptr, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(conic.GetTrimData(3, pos.data(), nullptr, nullptr, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(conic.GetGPData(-1, pos.data(), nullptr, &state), E_INVALIDARG);
    EXPECT_EQ(conic.GetGPData(6, pos.data(), nullptr, &state), E_INVALIDARG);

    ZUKListValZUKBaseUnknown_var created;
    // A start alone is no conic, so nothing may reach the list either.
    EXPECT_EQ(ZUKQuery<ZUKISktModelAccess>(&conic)->ValidateModel(&created), E_FAIL);
    EXPECT_EQ(created.Size(), 0);
}

} // namespace
