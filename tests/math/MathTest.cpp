#include <ZUKMathFunctionX.h>
#include <ZUKMathTransformation.h>

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::Pointwise;

namespace
{

class Function : public ZUKMathFunctionX
{
public:
    explicit Function(double (*formula)(double)) : _Formula(formula) {}

    const char* IsA() const override { return "Function"; }
    bool QueryCapability(int) const override { return true; }
    double Eval(const double& x) const override { return _Formula(x); }
    std::unique_ptr<ZUKMathFunctionX> Duplicate() const override { return std::make_unique<Function>(*this); }

private:
    double (*_Formula)(double);
};

} // namespace

TEST(Minimiser, FindsInteriorMinimaBelowTheLimit)
{
    const struct
    {
        double (*formula)(double);
        ZUKMathInterval interval;
        std::vector<double> minima;
    } cases[] = {
        {[](double x) { return std::pow(std::sin(x), 2); }, {0, 7}, {ZUKPI, ZUK2PI}},
        {[](double x) { return std::pow((x - 1e-9) * (x - 0.999999), 2); }, {0, 1}, {1e-9, 0.999999}},
        {[](double x) { return std::abs(x - 0.5) < 0.01 ? std::pow(x - 0.503, 2) : ZUKMathInfinite; }, {0, 1}, {0.503}},
        {[](double x) { return x * x + 1; }, {-1, 1}, {}},
        {[](double) { return std::nan(""); }, {-1, 1}, {}},
        {[](double x) { return x * x; }, {1, -1}, {}},
    };
    for (const auto& each : cases)
    {
        ZUKMathSetOfPointsND found;
        EXPECT_EQ(Function(each.formula).Minimize(each.interval, {1e-10, true}, found), ZUKMathDiagnostic::Success);
        EXPECT_THAT(found, Pointwise(DoubleNear(1e-13), each.minima));
    }
}

TEST(Space, APlacedPlaneIsMetWhereItsPointsGo)
{
    const ZUKMathPlane tilted({1, 2, 3}, {1, 1, 0}, {0, 1, 1});
    const ZUKMathTransformation placement(tilted);
    const ZUKMathPoint target = placement.ApplyToPoint({4, -5, 0});
    EXPECT_LT(Distance((placement.GetInverse() * placement).ApplyToPoint(target), target), 1e-12);

    ZUKMathLine ray;
    ASSERT_EQ(ray.Set({9, 9, 40}, target), S_OK);
    double u = 0;
    double v = 0;
    double along = 0;
    ASSERT_EQ(Intersect(placement.ApplyToPlane({}), ray, u, v, along, 1e-9), 1);
    EXPECT_NEAR(u, 4, 1e-12);
    EXPECT_NEAR(v, -5, 1e-12);
    EXPECT_EQ(Intersect(tilted, {{}, {1, 1, 0}}, u, v, along, 1e-9), 0);
    EXPECT_EQ(ZUKMathPlane().Set({}, {1, 0, 0}, {2, 0, 0}), E_FAIL);
}
