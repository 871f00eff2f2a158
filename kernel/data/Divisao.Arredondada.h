#pragma once

// A whole-number quotient rounded once to the nearest, halves to even (the
// banker's rounding of amounts): 5/2 is 2, 7/2 is 4, -5/2 is -2. The money
// type, the interest and the late charges divide their exact ratios so;
// what a quotient beyond their type means stays with each caller. The
// divisor is not 0.
namespace DivisaoArredondada {
constexpr __int128 quociente(__int128 num, __int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0)
        r = -r;
    if (r * 2 > den || (r * 2 == den && q % 2 != 0))
        q += num < 0 ? -1 : 1;
    return q;
}
} // namespace DivisaoArredondada
