#pragma once

#include <QtNumeric>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

// Arithmetic for numbers nothing bounds (from the server, a file or the
// settings): integer sums, differences and products that stop at the ends of
// the type's range instead of overflowing, and conversions into a narrower
// type that give its nearest value.
class Saturating
{
public:
    Saturating() = delete;

    template <typename T>
    static T add(T a, T b)
    {
        T sum;
        if (!qAddOverflow(a, b, &sum))
            return sum;
        return b > 0 ? max<T>() : min<T>();
    }

    template <typename T>
    static T sub(T a, T b)
    {
        T difference;
        if (!qSubOverflow(a, b, &difference))
            return difference;
        return b < 0 ? max<T>() : min<T>();
    }

    template <typename T>
    static T mul(T a, T b)
    {
        T product;
        if (!qMulOverflow(a, b, &product))
            return product;
        return (a < 0) != (b < 0) ? min<T>() : max<T>();
    }

    // The value of To nearest to the integer.
    template <typename To, typename From>
    static To narrowed(From value)
    {
        static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
        if (std::cmp_less(value, min<To>()))
            return min<To>();
        if (std::cmp_greater(value, max<To>()))
            return max<To>();
        return To(value);
    }

    // The value rounded to the nearest integer (halves away from zero, as
    // qRound), then brought into To's range; NaN gives 0.
    template <typename To>
    static To rounded(double value)
    {
        static_assert(std::is_integral_v<To>);
        if (std::isnan(value))
            return 0;
        const double whole = std::round(value);
        // A 64-bit maximum becomes 2^63 as a double, one past it: the
        // comparison still gives the maximum.
        if (whole <= double(min<To>()))
            return min<To>();
        if (whole >= double(max<To>()))
            return max<To>();
        return To(whole);
    }

private:
    template <typename T>
    static constexpr T min()
    {
        return std::numeric_limits<T>::min();
    }
    template <typename T>
    static constexpr T max()
    {
        return std::numeric_limits<T>::max();
    }
};
