/*
 * Turns the many output arguments of the polygon assistant into one object that is filled on
 * construction.
 */
#pragma once

#include <ZUKSktAssistantPolygon.h>

#include <vector>

namespace plexor
{

/// What `ZUKSktAssistantPolygon::GetPolygonData` reports; zero or empty where it reports nothing.
struct PendingPolygon
{
    explicit PendingPolygon(const ZUKSktAssistantPolygon& polygon)
    {
        ZUKRawColldouble coords;
        int sideMiddleFlag = 0;
        polygon.GetPolygonData(centre.data(), radius, apothem, nbSides, coords, sideMiddleFlag, currentGP);
        sideMiddle = sideMiddleFlag != 0;
        // The coordinates are a flat list counted from 1: with six values, i runs through 1, 3 and
        // 5 and gives three vertices.
        for (int i = 1; i < coords.Size(); i += 2)
            vertices.emplace_back(coords[i], coords[i + 1]);
    }

    Vec2 centre;
    double radius = 0;
    double apothem = 0;
    int nbSides = 0;
    std::vector<Vec2> vertices;
    bool sideMiddle = false;
    int currentGP = 0;
};

} // namespace plexor
