#pragma once
// The texts of numbers on screens, in result files and in reports. Every formatter rounds the
// exact value half away from zero at its last decimal, but to no more than 10 significant
// digits (decimals beyond them are written as 0); "-" appears only when the rounded form is not
// zero. Texts never depend on the locale.
//
// The "raised" texts round a quantity up as soon as the rest beyond the last decimal exceeds
// 0.049 (1 decimal) or 0.0049 (2 decimals); the raised value passes through float precision.

#include <string>

namespace tesk {

std::string FloatToStr0(float x);
std::string DoubleToStr0(double x);
std::string FloatToStr3(float x);
std::string DoubleToStr3(double x);
std::string FloatToStr5(float x);

// 1 decimal, raised on the signed value: a negative value just beyond a half moves toward zero.
std::string FloatToStrUp1(float x);

// 2 decimals, raised on the magnitude; the sign stays once the magnitude reaches 0.0001, so
// -0.003 gives "-0.00".
std::string FloatToStrUp2(float x);
std::string DoubleToStrUp2(double x);

// 3 decimals without trailing zeros and without a trailing point: 2.500 gives "2.5".
std::string FloatToStrTrim(float x);

// The number form of a report: up to 10 significant digits (more integer digits are written
// in full, the last ones as 0), `decimals` decimals and "," between thousands: 1234.5 with 2
// decimals gives "1,234.50".
std::string FloatToStrF(double x, int decimals);

// x rounded to 2 decimals (not raised), as its 2-decimal text read back.
float RoundFloat2(float x);

}  // namespace tesk
