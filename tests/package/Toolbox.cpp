#include <ZUKSktGeometricToolbox.h>

#include <cstdio>

int main()
{
    const double a[] = {8, 1};
    const double b[] = {3, 6};
    const double c[] = {-2, 1};
    double centre[2] = {};
    double radius = 0;
    if (ZUKSktGeometricToolbox::ThreePtsCircle(a, b, c, centre, &radius) != S_OK)
        return 1;

    std::printf("centre (%g, %g), radius %g\n", centre[0], centre[1], radius);
    return std::abs(radius - 5) < 1e-12 ? 0 : 1;
}
