/// Points, vectors and directions of the plane and of space. A point and a vector are the same type.
#pragma once

#include <ZUKList.h>

#include <cmath>
#include <type_traits>

inline constexpr double ZUKPI = 3.14159265358979323846;
inline constexpr double ZUK2PI = 2 * ZUKPI;
/// Stands for a distance or a value that does not exist.
inline constexpr double ZUKMathInfinite = 1e30;

namespace plexor
{

/// Zero unless given. `data()` is the plain array that exported operations take.
template <class T>
class BasicVec2
{
public:
    constexpr BasicVec2() = default;
    constexpr BasicVec2(T x, T y) : _Coords{x, y} {}
    // Reads two elements, so the pointer must not be null and must reach that far. Being explicit,
    // it keeps a bare pointer from turning into a vector unnoticed.
    template <class U>
    constexpr explicit BasicVec2(const U* coords) : BasicVec2(static_cast<T>(coords[0]), static_cast<T>(coords[1]))
    {
    }
    // Changes precision, and going from double to float rounds: 0.1 becomes about 0.100000001. For
    // the same precision the implicit copy constructor is chosen instead, so plain copies need no
    // cast.
    template <class U>
    constexpr explicit BasicVec2(const BasicVec2<U>& other) : BasicVec2(other.data())
    {
    }

    constexpr T x() const { return _Coords[0]; }
    constexpr T y() const { return _Coords[1]; }
    constexpr T& x() { return _Coords[0]; }
    constexpr T& y() { return _Coords[1]; }
    // The axis is 0 or 1 and is not checked.
    constexpr T operator[](int axis) const { return _Coords[axis]; }
    constexpr T& operator[](int axis) { return _Coords[axis]; }
    constexpr const T* data() const { return _Coords; }
    constexpr T* data() { return _Coords; }

    /// The angle that turns this vector onto the other, counter-clockwise positive, in [-pi, pi].
    T GetAngleTo(BasicVec2 other) const { return std::atan2(Cross(*this, other), Dot(*this, other)); }

    // The compound forms go through the binary operators and take their argument by value, so `v
    // -= v` gives zero and does not read half-changed coordinates.
    constexpr BasicVec2& operator+=(BasicVec2 v) { return *this = *this + v; }
    constexpr BasicVec2& operator-=(BasicVec2 v) { return *this = *this - v; }
    constexpr BasicVec2& operator*=(T k) { return *this = *this * k; }
    constexpr BasicVec2& operator/=(T k) { return *this = *this / k; }

    // These friends are found through their arguments. A Direction is accepted as its base class,
    // and the result is a plain vector: the sum of two unit directions is not scaled back to
    // length 1.
    friend constexpr BasicVec2 operator+(BasicVec2 a, BasicVec2 b) { return {a.x() + b.x(), a.y() + b.y()}; }
    friend constexpr BasicVec2 operator-(BasicVec2 a, BasicVec2 b) { return {a.x() - b.x(), a.y() - b.y()}; }
    friend constexpr BasicVec2 operator-(BasicVec2 v) { return {-v.x(), -v.y()}; }
    friend constexpr BasicVec2 operator*(BasicVec2 v, T k) { return {v.x() * k, v.y() * k}; }
    friend constexpr BasicVec2 operator*(T k, BasicVec2 v) { return v * k; }
    // Zero is not caught: the coordinates become infinite or NaN.
    friend constexpr BasicVec2 operator/(BasicVec2 v, T k) { return {v.x() / k, v.y() / k}; }
    // Exact, without tolerance: 0.1 + 0.2 does not equal 0.3 in double, and a NaN coordinate makes
    // a vector differ from itself.
    friend constexpr bool operator==(BasicVec2 a, BasicVec2 b) { return a.x() == b.x() && a.y() == b.y(); }

    // Zero for perpendicular vectors, negative when the angle between them exceeds a quarter turn.
    friend constexpr T Dot(BasicVec2 a, BasicVec2 b) { return a.x() * b.x() + a.y() * b.y(); }
    /// Positive when `b` points to the left of `a`.
    friend constexpr T Cross(BasicVec2 a, BasicVec2 b) { return a.x() * b.y() - a.y() * b.x(); }
    // Saves the square root where lengths are only compared. The squares overflow in double when a
    // coordinate exceeds about 1e154, and Norm then gives infinity too.
    friend constexpr T Norm2(BasicVec2 v) { return Dot(v, v); }
    friend T Norm(BasicVec2 v) { return std::sqrt(Norm2(v)); }
    friend constexpr T Distance2(BasicVec2 a, BasicVec2 b) { return Norm2(a - b); }
    friend T Distance(BasicVec2 a, BasicVec2 b) { return Norm(a - b); }
    friend constexpr BasicVec2 Midpoint(BasicVec2 a, BasicVec2 b) { return (a + b) / 2; }
    /// The vector must not be zero.
    friend BasicVec2 Normalized(BasicVec2 v) { return v / Norm(v); }
    /// A quarter turn counter-clockwise.
    friend constexpr BasicVec2 Perpendicular(BasicVec2 v) { return {-v.y(), v.x()}; }
    // Mixes the vector with its quarter turn: (1, 0) by pi/2 gives 0 * (1, 0) + 1 * (0, 1), which
    // is (0, 1) up to rounding.
    friend BasicVec2 Rotated(BasicVec2 v, T angle) { return std::cos(angle) * v + std::sin(angle) * Perpendicular(v); }
    /// From the x axis, in [-pi, pi].
    friend T AngleOf(BasicVec2 v) { return std::atan2(v.y(), v.x()); }
    // False as soon as one coordinate is infinite or NaN.
    friend bool IsFinite(BasicVec2 v) { return std::isfinite(v.x()) && std::isfinite(v.y()); }

private:
    T _Coords[2] = {};
};

// The same design with three coordinates, but here x(), y() and z() only read: writing goes
// through operator[] or data(). Scaling in place is not offered.
template <class T>
class BasicVec3
{
public:
    constexpr BasicVec3() = default;
    constexpr BasicVec3(T x, T y, T z) : _Coords{x, y, z} {}
    // Reads three elements, which the pointer must reach.
    template <class U>
    constexpr explicit BasicVec3(const U* coords)
        : BasicVec3(static_cast<T>(coords[0]), static_cast<T>(coords[1]), static_cast<T>(coords[2]))
    {
    }
    template <class U>
    constexpr explicit BasicVec3(const BasicVec3<U>& other) : BasicVec3(other.data())
    {
    }

    constexpr T x() const { return _Coords[0]; }
    constexpr T y() const { return _Coords[1]; }
    constexpr T z() const { return _Coords[2]; }
    constexpr T operator[](int axis) const { return _Coords[axis]; }
    constexpr T& operator[](int axis) { return _Coords[axis]; }
    constexpr const T* data() const { return _Coords; }
    constexpr T* data() { return _Coords; }

    constexpr BasicVec3& operator+=(BasicVec3 v) { return *this = *this + v; }
    constexpr BasicVec3& operator-=(BasicVec3 v) { return *this = *this - v; }

    friend constexpr BasicVec3 operator+(BasicVec3 a, BasicVec3 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
    friend constexpr BasicVec3 operator-(BasicVec3 a, BasicVec3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
    friend constexpr BasicVec3 operator-(BasicVec3 v) { return {-v[0], -v[1], -v[2]}; }
    friend constexpr BasicVec3 operator*(BasicVec3 v, T k) { return {v[0] * k, v[1] * k, v[2] * k}; }
    friend constexpr BasicVec3 operator*(T k, BasicVec3 v) { return v * k; }
    friend constexpr BasicVec3 operator/(BasicVec3 v, T k) { return {v[0] / k, v[1] / k, v[2] / k}; }
    friend constexpr bool operator==(BasicVec3 a, BasicVec3 b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

    friend constexpr T Dot(BasicVec3 a, BasicVec3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
    // Perpendicular to both by the right-hand rule: x axis by y axis gives 1 * 1 - 0 * 0 in the
    // last place, so the z axis. Swapping the arguments flips the sign. The length is the product
    // of both lengths and the sine of their angle, so parallel vectors give zero.
    friend constexpr BasicVec3 Cross(BasicVec3 a, BasicVec3 b)
    {
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    friend constexpr T Norm2(BasicVec3 v) { return Dot(v, v); }
    friend T Norm(BasicVec3 v) { return std::sqrt(Norm2(v)); }
    friend constexpr T Distance2(BasicVec3 a, BasicVec3 b) { return Norm2(a - b); }
    friend T Distance(BasicVec3 a, BasicVec3 b) { return Norm(a - b); }
    /// The vector must not be zero.
    friend BasicVec3 Normalized(BasicVec3 v) { return v / Norm(v); }
    friend bool IsFinite(BasicVec3 v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

private:
    T _Coords[3] = {};
};

using Vec2 = BasicVec2<double>;
using Vec3 = BasicVec3<double>;
using Vec2f = BasicVec2<float>;
using Vec3f = BasicVec3<float>;

/// A vector that is scaled to length 1 when it is made. The default, and what a zero vector gives, is the x axis.
template <class Vector>
class Direction : public Vector
{
public:
    // The base zeroes its coordinates, so setting the first is enough for the x axis in the plane
    // and in space. Only construction scales: inherited operations that write coordinates do not
    // restore the length.
    constexpr Direction() { (*this)[0] = 1; }
    // Left implicit, so a plain vector can be passed where a direction is wanted, as
    // ZUKMathLine::Set does.
    Direction(const Vector& v) : Direction()
    {
        // (3, 4) becomes (0.6, 0.8). A NaN coordinate fails the test as well, and so does a vector
        // so short that its square underflows to zero; both keep the x axis.
        if (Norm2(v) > 0)
            Vector::operator=(Normalized(v));
    }
    // Members of a template are compiled only when used, so this one can stand beside the next
    // although each fits just one dimension. The coordinates start as double and are then
    // converted to the vector's precision.
    Direction(double x, double y) : Direction(Vector(Vec2(x, y))) {}
    Direction(double x, double y, double z) : Direction(Vector(Vec3(x, y, z))) {}
};

/// The unit vector at that angle from the x axis.
inline Vec2 UnitVector(double angle)
{
    // The angle is in radians: pi/2 gives (0, 1) up to rounding.
    return {std::cos(angle), std::sin(angle)};
}

constexpr double Square(double value)
{
    return value * value;
}

/// Writes an output that the caller may have left null.
template <class T>
void Store(T* out, std::type_identity_t<T> value)
{
    // T is taken from the pointer alone, because type_identity_t blocks deduction from the value.
    // A double can therefore be stored through a float pointer.
    if (out)
        *out = value;
}

template <class T>
void Store(T* out, const BasicVec2<T>& value)
{
    // The null test sits in the loop condition, so a null output ends the loop before the first
    // write. Otherwise the caller's array must hold two elements.
    for (int axis = 0; out && axis < 2; ++axis)
        out[axis] = value[axis];
}

template <class T>
void Store(T* out, const BasicVec3<T>& value)
{
    // As for two coordinates, but the array must hold three.
    for (int axis = 0; out && axis < 3; ++axis)
        out[axis] = value[axis];
}

} // namespace plexor

using ZUKMathPoint2D = plexor::Vec2;
using ZUKMathVector2D = plexor::Vec2;
using ZUKMathDirection2D = plexor::Direction<plexor::Vec2>;
using ZUKMathPoint2Df = plexor::Vec2f;
using ZUKMathPoint = plexor::Vec3;
using ZUKMathVector = plexor::Vec3;
using ZUKMathDirection = plexor::Direction<plexor::Vec3>;
using ZUKMathPointf = plexor::Vec3f;
using ZUKMathDirectionf = plexor::Direction<plexor::Vec3f>;
using ZUKListValZUKMathPoint2D = ZUKList<ZUKMathPoint2D>;
using ZUKListValZUKMathPoint = ZUKList<ZUKMathPoint>;
