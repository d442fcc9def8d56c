/*
 * Turns numbers into fixed-width digits, month names and serial days, steps through a stored cycle
 * of uniform numbers, and checks arrays, counts and repeated parameters. Nothing here remembers a
 * position or a value between calls: the random state and the parameter slot belong to the caller
 * and are changed through references, as are the numbers given to the digit functions. A failed
 * check writes to the run log, adds the note of LoguearErrorPrograma and returns normally, so the
 * caller has to decide whether to go on.
 */
#include "common/ayudas.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"

namespace vorda {

namespace {

constexpr std::string_view kDigitos = "0123456789";
// ObtenerNombreMes cuts the names out by position, so every entry must keep exactly three letters.
constexpr std::string_view kMeses = "ENEFEBMARABRMAYJUNJULAGOSETOCTNOVDIC";

// Days from the start of a four-year cycle (leap year first) to the first day of each month.
constexpr int32_t kInicioMes[4][12] = {
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
    {366, 397, 425, 456, 486, 517, 547, 578, 609, 639, 670, 700},
    {731, 762, 790, 821, 851, 882, 912, 943, 974, 1004, 1035, 1065},
    {1096, 1127, 1155, 1186, 1216, 1247, 1277, 1308, 1339, 1369, 1400, 1430},
};

// Standard normal quantiles at 0.1 .. 0.9 to two decimals, closed by -2 and 2 at the ends.
constexpr float kDeciles[11] = {-2.0f, -1.28f, -0.84f, -0.52f, -0.25f, 0.0f, 0.25f, 0.52f, 0.84f, 1.28f, 2.0f};

// k decimal digits of the magnitude of n; n itself is replaced by its remainder when it reaches
// 10^k. The remainder is taken in integers: the original's single-precision quotient gave the
// same digits only below 2^24; above it the rounded quotient could leave a negative remainder.
template <std::size_t K>
Texto<K> Digitos(int32_t& n) {
  // Any width other than 2 or 3 gets 10000, so a further width needs its own branch here first.
  constexpr int64_t kModulo = K == 2 ? 100 : K == 3 ? 1000 : 10000;
  // The reduced number stays with the caller: with K = 3, 1234 becomes 234, and 1000 becomes 0 and
  // is shown as "000".
  if (n >= kModulo) n = static_cast<int32_t>(n % kModulo);
  // Widening first keeps the magnitude of the lowest int32_t value in range. The remainder is
  // still needed for negative numbers, which the line above leaves alone: -1234 with K = 3 shows
  // "234" and n stays -1234.
  int64_t v = std::llabs(static_cast<int64_t>(n)) % kModulo;
  Texto<K> t;
  // Fills from the right, because v % 10 yields the units first; once v is 0 the remaining
  // positions get the leading zeros. With K = 4, 57 becomes "0057".
  for (std::size_t i = K; i-- > 0;) {
    t[i] = kDigitos[static_cast<std::size_t>(v % 10)];
    v /= 10;
  }
  return t;
}

}  // namespace

// Differs from the wider functions in dropping the last digit too: 12 gives "0" and leaves 0 in n.
// Among negative values, -7 shows "7" and -12 shows "0", which also keeps the index into kDigitos
// within 0 to 9.
Texto<1> ConvertirDigito(int32_t& n) {
  // A value of 10 or more resets the caller's variable to 0, not to its last digit.
  if (n >= 10) n = 0;
  const int64_t v = std::llabs(static_cast<int64_t>(n));
  Texto<1> t;
  t[0] = v >= 10 ? '0' : kDigitos[static_cast<std::size_t>(v)];
  return t;
}

// The order of calls on one variable matters: 1234 gives "34" here and leaves 34, so a later
// ConvertirCuatroDigitos on it gives "0034". Pass a copy when the full number is needed
// afterwards.
Texto<2> ConvertirDosDigitos(int32_t& n) { return Digitos<2>(n); }
Texto<3> ConvertirTresDigitos(int32_t& n) { return Digitos<3>(n); }
Texto<4> ConvertirCuatroDigitos(int32_t& n) { return Digitos<4>(n); }

// The range test must come first: month 0 would turn into a huge unsigned offset, on which substr
// throws. Month 9 reads from position 24, "SET".
Texto<3> ObtenerNombreMes(int32_t m) {
  if (m < 1 || m > 12) return Texto<3>();
  return Texto<3>(kMeses.substr(static_cast<std::size_t>(3 * m - 3), 3));
}

// Adds the day, the whole four-year cycles and the days before the month within its cycle. For
// 20240315 these are 15, 7 cycles of 1461 days and 60, together 10302.
int32_t CalcularDiaSerial(int32_t fecha) {
  const int32_t anio = fecha / 10000;
  const int32_t mes = (fecha % 10000) / 100;
  const int32_t dia = fecha % 100;
  if (mes < 1 || mes > 12) {
    // 0 is the connection date of a sector that gives none: day 0 without a word. Any other
    // date has no month start to add; a negative date always lands here (its month is <= 0).
    if (fecha != 0) {
      textio::ComponerLibre(BufferMensaje, "Fecha inv\xE1lida (mes fuera de 1 a 12): ", fecha);
      // This must precede LoguearErrorPrograma, which composes its note in the same buffer and
      // overwrites the message.
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
    }
    return 0;
  }
  // Shifts the year so that the leap year 1996 becomes 0 and opens a cycle; 2024 gives 28 and 1995
  // gives 99. Since 31 December 1995 is therefore day 36525 and the next day is 1, differences
  // between serials hold only within one such century.
  const int32_t r = (anio + 4) % 100;
  const int32_t ciclos = r / 4;
  const int32_t y = r % 4;
  // A cycle has 366 + 3 x 365 = 1461 days, and the table row already includes the cycle's earlier
  // years. 1 March 2025 has 7 cycles and y = 1, giving 1 + 10227 + 425 = 10653.
  return dia + 1461 * ciclos + kInicioMes[y][mes - 1];
}

// Entries 1..8, 85, 866 and 1001..1009 are the values the generators have always started and
// ended their cycle with. Every other entry k is floor(1001 x(k) / (2^31 - 1)) / 1000, with x the
// minimal standard generator x(k) = 16807 x(k-1) mod (2^31 - 1) from x(0) = 1009, one step per
// entry (the fixed entries take a step too). The literal below is the table: it must never be
// regenerated or changed, since every demand and hydro series drawn from it would change.
const Arreglo<float, 1, 1009> TablaAleatoria{{
    0.186f, 0.624f, 0.751f, 0.060f, 0.107f, 0.672f, 0.755f, 0.632f, 0.410f, 0.105f,  // 1
    0.954f, 0.091f, 0.444f, 0.884f, 0.943f, 0.467f, 0.189f, 0.768f, 0.867f, 0.444f,  // 11
    0.243f, 0.954f, 0.277f, 0.811f, 0.783f, 0.671f, 0.793f, 0.805f, 0.744f, 0.501f,  // 21
    0.514f, 0.057f, 0.815f, 0.892f, 0.707f, 0.188f, 0.332f, 0.218f, 0.957f, 0.627f,  // 31
    0.262f, 0.393f, 0.164f, 0.136f, 0.382f, 0.340f, 0.319f, 0.670f, 0.164f, 0.339f,  // 41
    0.393f, 0.031f, 0.915f, 0.381f, 0.498f, 0.005f, 0.896f, 0.735f, 0.391f, 0.109f,  // 51
    0.795f, 0.063f, 0.939f, 0.905f, 0.522f, 0.422f, 0.540f, 0.550f, 0.294f, 0.413f,  // 61
    0.213f, 0.600f, 0.576f, 0.041f, 0.515f, 0.626f, 0.449f, 0.535f, 0.368f, 0.136f,  // 71
    0.267f, 0.494f, 0.010f, 0.652f, 1.000f, 0.209f, 0.851f, 0.941f, 0.453f, 0.569f,  // 81
    0.293f, 0.078f, 0.174f, 0.894f, 0.434f, 0.595f, 0.790f, 0.084f, 0.741f, 0.133f,  // 91
    0.139f, 0.128f, 0.798f, 0.933f, 0.103f, 0.800f, 0.628f, 0.351f, 0.260f, 0.967f,  // 101
    0.959f, 0.027f, 0.575f, 0.754f, 0.473f, 0.618f, 0.205f, 0.666f, 0.142f, 0.601f,  // 111
    0.810f, 0.059f, 0.026f, 0.021f, 0.118f, 0.208f, 0.338f, 0.070f, 0.524f, 0.397f,  // 121
    0.974f, 0.928f, 0.688f, 0.478f, 0.287f, 0.215f, 0.238f, 0.861f, 0.471f, 0.186f,  // 131
    0.420f, 0.007f, 0.151f, 0.485f, 0.154f, 0.446f, 0.096f, 0.983f, 0.395f, 0.912f,  // 141
    0.207f, 0.745f, 0.165f, 0.555f, 0.123f, 0.933f, 0.853f, 0.115f, 0.228f, 0.300f,  // 151
    0.072f, 0.720f, 0.818f, 0.079f, 0.631f, 0.789f, 0.336f, 0.299f, 0.014f, 0.005f,  // 161
    0.369f, 0.619f, 0.003f, 0.658f, 0.703f, 0.627f, 0.335f, 0.325f, 0.201f, 0.405f,  // 171
    0.670f, 0.371f, 0.225f, 0.059f, 0.511f, 0.185f, 0.709f, 0.102f, 0.377f, 0.608f,  // 181
    0.504f, 0.509f, 0.798f, 0.920f, 0.646f, 0.405f, 0.930f, 0.433f, 0.284f, 0.119f,  // 191
    0.181f, 0.527f, 0.029f, 0.004f, 0.932f, 0.920f, 0.262f, 0.064f, 0.365f, 0.755f,  // 201
    0.907f, 0.455f, 1.000f, 0.315f, 0.087f, 0.083f, 0.927f, 0.895f, 0.391f, 0.264f,  // 211
    0.005f, 0.713f, 0.493f, 0.781f, 0.843f, 0.343f, 0.688f, 0.187f, 0.351f, 0.884f,  // 221
    0.676f, 0.028f, 0.844f, 0.448f, 0.400f, 0.267f, 0.472f, 0.037f, 0.574f, 0.291f,  // 231
    0.438f, 0.683f, 0.740f, 0.910f, 0.444f, 0.423f, 0.108f, 0.987f, 0.162f, 0.898f,  // 241
    0.600f, 0.887f, 0.312f, 0.881f, 0.050f, 0.483f, 0.637f, 0.687f, 0.109f, 0.948f,  // 251
    0.301f, 0.166f, 0.400f, 0.473f, 0.881f, 0.238f, 0.777f, 0.469f, 0.791f, 0.322f,  // 261
    0.729f, 0.073f, 0.362f, 0.638f, 0.398f, 0.591f, 0.858f, 0.920f, 0.262f, 0.695f,  // 271
    0.713f, 0.418f, 0.550f, 0.085f, 0.250f, 0.103f, 0.683f, 0.727f, 0.419f, 0.472f,  // 281
    0.810f, 0.150f, 0.829f, 0.483f, 0.702f, 0.552f, 0.385f, 0.430f, 0.271f, 0.923f,  // 291
    0.509f, 0.717f, 0.546f, 0.130f, 0.949f, 0.601f, 0.050f, 0.647f, 0.133f, 0.494f,  // 301
    0.434f, 0.859f, 0.897f, 0.281f, 0.634f, 0.316f, 0.333f, 0.143f, 0.693f, 0.968f,  // 311
    0.585f, 0.848f, 0.648f, 0.852f, 0.550f, 0.305f, 0.536f, 0.412f, 0.747f, 0.726f,  // 321
    0.172f, 0.558f, 0.555f, 0.888f, 0.179f, 0.322f, 0.807f, 0.968f, 0.069f, 0.207f,  // 331
    0.831f, 0.323f, 0.562f, 0.166f, 0.254f, 0.255f, 0.844f, 0.625f, 0.454f, 0.578f,  // 341
    0.800f, 0.308f, 0.449f, 0.090f, 0.381f, 0.748f, 0.129f, 0.912f, 0.586f, 0.513f,  // 351
    0.702f, 0.085f, 0.678f, 0.766f, 0.051f, 0.108f, 0.012f, 0.818f, 0.954f, 0.571f,  // 361
    0.270f, 0.854f, 0.455f, 0.282f, 0.195f, 0.312f, 0.196f, 0.568f, 0.663f, 0.475f,  // 371
    0.457f, 0.941f, 0.027f, 0.648f, 0.720f, 0.292f, 0.152f, 0.636f, 0.549f, 0.431f,  // 381
    0.038f, 0.399f, 0.353f, 0.399f, 0.050f, 0.144f, 0.451f, 0.919f, 0.239f, 0.769f,  // 391
    0.241f, 0.503f, 0.985f, 0.704f, 0.509f, 0.812f, 0.275f, 0.257f, 0.276f, 0.961f,  // 401
    0.432f, 0.732f, 0.649f, 0.864f, 0.671f, 0.777f, 0.270f, 0.717f, 0.277f, 0.696f,  // 411
    0.058f, 0.104f, 0.276f, 0.669f, 0.508f, 0.665f, 0.516f, 0.185f, 0.899f, 0.976f,  // 421
    0.295f, 0.155f, 0.993f, 0.765f, 0.274f, 0.673f, 0.899f, 0.620f, 0.949f, 0.058f,  // 431
    0.358f, 0.609f, 0.446f, 0.093f, 0.908f, 0.610f, 0.115f, 0.971f, 0.481f, 0.653f,  // 441
    0.080f, 0.066f, 0.838f, 0.615f, 0.137f, 0.645f, 0.020f, 0.345f, 0.792f, 0.155f,  // 451
    0.365f, 0.996f, 0.788f, 0.463f, 0.110f, 0.918f, 0.993f, 0.493f, 0.620f, 0.448f,  // 461
    0.699f, 0.898f, 0.134f, 0.558f, 0.754f, 0.796f, 0.249f, 0.601f, 0.688f, 0.733f,  // 471
    0.750f, 0.106f, 0.902f, 0.076f, 0.693f, 0.362f, 0.437f, 0.407f, 0.895f, 0.036f,  // 481
    0.455f, 0.995f, 0.951f, 0.801f, 0.581f, 0.695f, 0.647f, 0.662f, 0.666f, 0.496f,  // 491
    0.160f, 0.809f, 0.825f, 0.795f, 0.889f, 0.421f, 0.801f, 0.195f, 0.067f, 0.952f,  // 501
    0.069f, 0.700f, 0.538f, 0.635f, 0.251f, 0.106f, 0.888f, 0.368f, 0.051f, 0.177f,  // 511
    0.607f, 0.848f, 0.892f, 0.945f, 0.776f, 0.975f, 0.951f, 0.017f, 0.944f, 0.964f,  // 521
    0.189f, 0.922f, 0.873f, 0.183f, 0.535f, 0.252f, 0.969f, 0.964f, 0.074f, 0.524f,  // 531
    0.366f, 0.131f, 0.150f, 0.880f, 0.706f, 0.172f, 0.969f, 0.967f, 0.731f, 0.070f,  // 541
    0.127f, 0.089f, 0.562f, 0.659f, 0.053f, 0.342f, 0.360f, 0.168f, 0.307f, 0.605f,  // 551
    0.834f, 0.373f, 0.631f, 0.374f, 0.914f, 0.333f, 0.237f, 0.186f, 0.840f, 0.415f,  // 561
    0.945f, 0.969f, 0.035f, 0.267f, 0.735f, 0.901f, 0.963f, 0.511f, 0.765f, 0.258f,  // 571
    0.514f, 0.671f, 0.017f, 0.506f, 0.147f, 0.245f, 0.018f, 0.559f, 0.696f, 0.455f,  // 581
    0.378f, 0.619f, 0.100f, 0.245f, 0.269f, 0.848f, 0.982f, 0.399f, 0.303f, 0.449f,  // 591
    0.749f, 0.794f, 0.695f, 0.969f, 0.287f, 0.977f, 0.512f, 0.500f, 0.404f, 0.794f,  // 601
    0.989f, 0.820f, 0.082f, 0.134f, 0.976f, 0.772f, 0.450f, 0.701f, 0.021f, 0.724f,  // 611
    0.939f, 0.033f, 0.520f, 0.551f, 0.486f, 0.924f, 0.953f, 0.913f, 0.297f, 0.545f,  // 621
    0.166f, 0.357f, 0.494f, 0.213f, 0.210f, 0.612f, 0.185f, 0.322f, 0.410f, 0.726f,  // 631
    0.577f, 0.279f, 0.287f, 0.302f, 0.990f, 0.746f, 0.408f, 0.962f, 0.649f, 0.758f,  // 641
    0.726f, 0.813f, 0.444f, 0.706f, 0.009f, 0.407f, 0.442f, 0.607f, 0.537f, 0.588f,  // 651
    0.560f, 0.596f, 0.810f, 0.747f, 0.004f, 0.712f, 0.029f, 0.985f, 0.887f, 0.977f,  // 661
    0.407f, 0.652f, 0.536f, 0.290f, 0.819f, 0.577f, 0.346f, 0.205f, 0.118f, 0.020f,  // 671
    0.117f, 0.833f, 0.065f, 0.320f, 0.523f, 0.738f, 0.509f, 0.052f, 0.351f, 0.010f,  // 681
    0.234f, 0.873f, 0.901f, 0.530f, 0.711f, 0.210f, 0.846f, 0.052f, 0.309f, 0.675f,  // 691
    0.234f, 0.978f, 0.582f, 0.727f, 0.188f, 0.285f, 0.578f, 0.795f, 0.947f, 0.942f,  // 701
    0.081f, 0.762f, 0.528f, 0.375f, 0.348f, 0.145f, 0.415f, 0.796f, 0.543f, 0.611f,  // 711
    0.669f, 0.979f, 0.767f, 0.061f, 0.979f, 0.268f, 0.205f, 0.231f, 0.101f, 0.844f,  // 721
    0.006f, 0.136f, 0.989f, 0.625f, 0.700f, 0.264f, 0.699f, 0.521f, 0.215f, 0.854f,  // 731
    0.049f, 0.535f, 0.625f, 0.568f, 0.159f, 0.342f, 0.978f, 0.617f, 0.685f, 0.378f,  // 741
    0.859f, 0.359f, 0.832f, 0.495f, 0.439f, 0.002f, 0.381f, 0.056f, 0.223f, 0.794f,  // 751
    0.420f, 0.709f, 0.070f, 0.765f, 0.236f, 0.678f, 0.738f, 0.440f, 0.556f, 0.735f,  // 761
    0.106f, 0.341f, 0.654f, 0.304f, 0.505f, 0.117f, 0.391f, 0.267f, 0.702f, 0.156f,  // 771
    0.664f, 0.016f, 0.242f, 0.595f, 0.314f, 0.033f, 0.658f, 0.951f, 0.959f, 0.156f,  // 781
    0.102f, 0.684f, 0.746f, 0.736f, 0.768f, 0.329f, 0.977f, 0.333f, 0.594f, 0.687f,  // 791
    0.497f, 0.915f, 0.376f, 0.693f, 0.319f, 0.143f, 0.675f, 0.202f, 0.401f, 0.330f,  // 801
    0.819f, 0.081f, 0.888f, 0.711f, 0.127f, 0.254f, 0.814f, 0.390f, 0.074f, 0.525f,  // 811
    0.505f, 0.972f, 0.614f, 0.662f, 0.478f, 0.548f, 0.296f, 0.765f, 0.675f, 0.364f,  // 821
    0.095f, 0.284f, 0.923f, 0.593f, 0.318f, 0.849f, 0.088f, 0.882f, 0.063f, 0.766f,  // 831
    0.836f, 0.513f, 0.592f, 0.940f, 0.966f, 0.161f, 0.485f, 0.664f, 0.425f, 0.329f,  // 841
    0.869f, 0.662f, 0.946f, 0.426f, 0.733f, 0.172f, 0.118f, 0.227f, 0.792f, 0.154f,  // 851
    0.426f, 0.239f, 0.823f, 0.511f, 0.008f, 0.000f, 0.228f, 0.851f, 0.556f, 0.829f,  // 861
    0.976f, 0.863f, 0.647f, 0.074f, 0.171f, 0.861f, 0.230f, 0.946f, 0.773f, 0.517f,  // 871
    0.758f, 0.534f, 0.338f, 0.126f, 0.228f, 0.359f, 0.349f, 0.364f, 0.922f, 0.903f,  // 881
    0.523f, 0.618f, 0.695f, 0.096f, 0.810f, 0.313f, 0.702f, 0.226f, 0.761f, 0.891f,  // 891
    0.005f, 0.315f, 0.831f, 0.201f, 0.149f, 0.858f, 0.054f, 0.531f, 0.440f, 0.670f,  // 901
    0.639f, 0.117f, 0.392f, 0.180f, 0.556f, 0.511f, 0.619f, 0.151f, 0.510f, 0.331f,  // 911
    0.135f, 0.168f, 0.208f, 0.276f, 0.659f, 0.967f, 0.635f, 0.034f, 0.963f, 0.252f,  // 921
    0.300f, 0.497f, 0.221f, 0.628f, 0.622f, 0.983f, 0.192f, 0.720f, 0.493f, 0.515f,  // 931
    0.271f, 0.278f, 0.007f, 0.355f, 0.104f, 0.681f, 0.827f, 0.744f, 0.517f, 0.724f,  // 941
    0.362f, 0.226f, 0.481f, 0.953f, 0.438f, 0.936f, 0.854f, 0.290f, 0.045f, 0.950f,  // 951
    0.202f, 0.521f, 0.296f, 0.879f, 0.517f, 0.521f, 0.871f, 0.086f, 0.766f, 0.431f,  // 961
    0.433f, 0.780f, 0.305f, 0.273f, 0.773f, 0.616f, 0.203f, 0.827f, 0.022f, 0.814f,  // 971
    0.675f, 0.690f, 0.124f, 0.340f, 0.010f, 0.352f, 0.229f, 0.157f, 0.319f, 0.293f,  // 981
    0.752f, 0.903f, 0.198f, 0.925f, 0.918f, 0.780f, 0.470f, 0.259f, 0.859f, 0.417f,  // 991
    0.800f, 0.532f, 0.878f, 0.424f, 0.480f, 0.651f, 0.511f, 0.438f, 0.000f,  // 1001
}};

// Moves first and reads afterwards, so the state names the entry just returned. Callers with equal
// states draw the same numbers, and a series repeats after 1009 draws.
float ObtenerSiguienteAleatorio(int32_t& estado) {
  // A negative state (which callers never pass) still lands inside the cycle.
  int32_t r = estado % 1009;
  if (r < 0) r += 1009;
  // Taking the remainder before adding 1 sends 1009 back to entry 1, keeps the index within 1 to
  // 1009 and cannot overflow. A state of 2000 leaves 991 and reads entry 992.
  estado = r + 1;
  return TablaAleatoria(estado);
}

float CalcularDesvioNormal(int32_t& estado) {
  float u = ObtenerSiguienteAleatorio(estado);
  // Uncapped, a table entry of 1.000 would give i = 10 and read kDeciles[11], past the end. At the
  // cap the result is 0.01 x 1.28 + 0.99 x 2.0 = 1.9928, the largest returned; an entry of 0.000
  // gives -2.0.
  if (u > 0.999f) u = 0.999f;  // u = 1 stays in the upper decile's interval
  const float p = 10.0f * u;
  const int32_t i = static_cast<int32_t>(p);
  const float f = p - static_cast<float>(i);
  return (1.0f - f) * kDeciles[i] + f * kDeciles[i + 1];
}

// The first element that is a number ends the search with false. For an empty array the pointer is
// not read at all. The 64-bit k keeps the product with paso from overflowing.
bool VerificarTodosNaN(const float* primero, int32_t cuantos, int32_t paso) {
  for (int64_t k = 0; k < cuantos; ++k) {
    if (!std::isnan(primero[k * paso])) return false;
  }
  return true;
}

// The same walk as VerificarTodosNaN, but here a single NaN gives false, so only an empty array
// passes both tests.
bool VerificarTodosCero(const float* primero, int32_t cuantos, int32_t paso) {
  for (int64_t k = 0; k < cuantos; ++k) {
    if (!(primero[k * paso] == 0.0f)) return false;  // -0.0 is zero, NaN is not
  }
  return true;
}

// Neither check changes a value or stops the program. With a limit of 50, both 0 and 50 are
// silent, 51 logs the excess line and -1 the negative one.
void VerificarDimension(int32_t valor, int32_t limite, std::string_view nombre) {
  // Both checks are made: a negative limit with a value between it and 0 gets both lines.
  if (valor > limite) {
    static const textio::Formato kExceso("(1X,'ERREUR DE DIMENSION SUR LA VARIABLE ',A6,' VALEUR=',I4,' > DIMENSION=',I4)");
    textio::Escritor e(BufferMensaje, kExceso);
    e << nombre << valor << limite;
    e.Terminar();
    EscribirLineaLog(BufferMensaje.vista());
    LoguearErrorPrograma();
  }
  if (valor < 0) {
    static const textio::Formato kNegativo("(1X,'ERREUR DE DIMENSION SUR LA VARIABLE ',A6,' VALEUR=',I4,' NEGATIVE ')");
    textio::Escritor e(BufferMensaje, kNegativo);
    e << nombre << valor;
    e.Terminar();
    EscribirLineaLog(BufferMensaje.vista());
    LoguearErrorPrograma();
  }
}

// With files giving 24, 24 and 12, the first sets the slot, the second agrees and the third is
// reported while the slot stays 24. Nothing is returned, so a caller that must stop on a mismatch
// has to compare slot and valor itself.
void FijarOVerificarParametro(int32_t unidad, int32_t anio, int32_t& slot, int32_t valor, std::string_view nombre) {
  // 0 stands for "not given yet", so a first value of 0 still lets the next file set the slot; a 0
  // arriving after 24 is a mismatch.
  if (slot == 0) {
    slot = valor;
    return;
  }
  if (slot == valor) return;
  static const textio::Formato kUnidad("('FICHIER NO        : ',I4)");
  static const textio::Formato kAnio("('ANNEE   NO        : ',I4)");
  static const textio::Formato kNombre("('NOM DU PARAMETRE  :  ',A3)");
  static const textio::Formato kInicial("('VALEUR INITIALE   : ',I4)");
  static const textio::Formato kLeido("('VALEUR LUE        : ',I4)");
  // The lines are composed in a local string, so BufferMensaje keeps its content until the closing
  // LoguearErrorPrograma overwrites it.
  std::string r;
  // The records of this block reach the log unit even with logging off and are not counted; the
  // closing note passes through EscribirLineaLog and obeys both rules.
  EscribirDirectoLog("ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES");
  textio::ComponerFormato(r, kUnidad, unidad);
  EscribirDirectoLog(r);
  textio::ComponerFormato(r, kAnio, anio);
  EscribirDirectoLog(r);
  textio::ComponerFormato(r, kNombre, nombre);
  EscribirDirectoLog(r);
  textio::ComponerFormato(r, kInicial, slot);
  EscribirDirectoLog(r);
  textio::ComponerFormato(r, kLeido, valor);
  EscribirDirectoLog(r);
  LoguearErrorPrograma();
}

void MostrarForma(int32_t inferior, int32_t superior) {
  static const textio::Formato kLimites("(1X,'The bounds are: (',I6,':',I6,')')");
  static const textio::Formato kForma("('The shape is: ',I6)");
  static const textio::Formato kTamano("('The size is: ',I6)");
  // Both bounds belong to the table, hence the + 1: 1 to 1009 gives 1009. An upper bound below the
  // lower one means an empty table and gives 0.
  const int32_t n = superior >= inferior ? superior - inferior + 1 : 0;
  textio::EscribirFormato(6, kLimites, inferior, superior);
  textio::EscribirFormato(6, kForma, n);
  textio::EscribirFormato(6, kTamano, n);
}

}  // namespace vorda
