// The rule curves of the CHO/PIE pair and of PBA, and the bilinear table they read.
#include <algorithm>
#include <cstdint>
#include <span>

#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {

namespace {

using TablaNiveles = Arreglo<float, 1, 13, 1, kCurvasNivel>;

int32_t SemanaSiguiente(int32_t w) { return w >= kReglasSemanas ? 1 : w + 1; }

// Level of curve k of a period table at week w, between the levels at the starts of the week's
// period and of the next one. Two periods that start in the same week give the first level.
float NivelCurva(const TablaNiveles& H, int32_t w, int32_t k) {
  if (w < 1 || w > kReglasSemanas) return 0.0f;
  const int32_t m = restriccionesHidro.IMOTE(w);
  if (m < 1 || m > kReglasPeriodos) return 0.0f;
  const auto& e = reglasEmbalses;
  const int64_t s0 = e.NRSM(m);
  const int64_t s1 = e.NRSM(m + 1);
  if (s1 == s0) return H(m, k);
  return H(m, k) + (H(m + 1, k) - H(m, k)) * static_cast<float>(w - s0) / static_cast<float>(s1 - s0);
}

// Where v falls on the axis E(1..n), its value held to the axis' ends: the two points around it
// and its fraction between them.
void UbicarEnEje(float v, std::span<const float> E, int32_t n, int32_t& a, int32_t& b, float& t) {
  const auto P = [&](int32_t i) { return E[static_cast<std::size_t>(i - 1)]; };
  if (n == 1) {
    a = b = 1;
    t = 0.0f;
    return;
  }
  const float vc = std::min(std::max(v, P(1)), P(n));
  int32_t i = n;
  if (vc <= P(1)) {
    i = 2;
  } else if (!(vc >= P(n))) {
    for (int32_t k = 2; k <= n; ++k) {
      if (vc < P(k)) {
        i = k;
        break;
      }
    }
  }
  a = i - 1;
  b = i;
  t = P(i) == P(i - 1) ? 0.0f : (vc - P(i - 1)) / (P(i) - P(i - 1));
}

}  // namespace

float InterpolarTabla2D(float x, float y, std::span<const float> X, std::span<const float> Y,
                        std::span<const float> T, int32_t nx, int32_t ny, int32_t ld) {
  if (nx < 1 || ny < 1 || ld < nx || static_cast<std::size_t>(nx) > X.size() ||
      static_cast<std::size_t>(ny) > Y.size() ||
      static_cast<int64_t>(ny - 1) * ld + nx > static_cast<int64_t>(T.size()))
    return 0.0f;
  int32_t ia, ib, ja, jb;
  float tx, ty;
  UbicarEnEje(x, X, nx, ia, ib, tx);
  UbicarEnEje(y, Y, ny, ja, jb, ty);
  const auto V = [&](int32_t a, int32_t b) {
    return T[static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(b - 1) * static_cast<std::size_t>(ld)];
  };
  return (V(ia, ja) * (1.0f - ty) + V(ia, jb) * ty) * (1.0f - tx) + (V(ib, ja) * (1.0f - ty) + V(ib, jb) * ty) * tx;
}

void ReglaChocPie(float cotaCho, float cotaPie, int32_t w, int32_t anio, float& caudal, int32_t& choBajo,
                  int32_t& pieBajo, float& cotaSiguienteCho, float& cotaSiguientePie) {
  const auto& e = reglasEmbalses;
  const int32_t nch = std::clamp(e.NCHNIV, 0, kCurvasNivel);
  const int32_t npa = std::clamp(e.NPANIV, 0, kCurvasNivel);
  // The second set of PIE curves holds from the second half of 1995 on.
  const TablaNiveles& hpa = anio < 1995 || (anio == 1995 && w <= 26) ? e.HPALIM : e.HPALI2;
  Arreglo<float, 1, kCurvasNivel> CH;
  Arreglo<float, 1, kCurvasNivel> PA;
  for (int32_t k = 1; k <= nch; ++k) CH(k) = NivelCurva(e.HCHLIM, w, k);
  for (int32_t l = 1; l <= npa; ++l) PA(l) = NivelCurva(hpa, w, l);
  choBajo = cotaCho < CH(1) ? -1 : 0;
  pieBajo = cotaPie < PA(1) ? -1 : 0;
  cotaSiguienteCho = NivelCurva(e.HCHLIM, SemanaSiguiente(w), 1);
  cotaSiguientePie = NivelCurva(hpa, SemanaSiguiente(w), 1);
  if (choBajo == -1 && pieBajo == -1) {
    caudal = -1.0f;
    return;
  }
  const auto* T = &e.QSLCHV;
  if (w >= 9 && w <= 44) {
    T = &e.QSLCHO;
  } else if (w == 45) {
    T = &e.QSLCH2;
  } else if (w == 46) {
    T = &e.QSLCH3;
  } else if (w == 47) {
    T = &e.QSLCH4;
  }
  // A lake below its lowest curve is taken at that curve.
  caudal = InterpolarTabla2D(cotaCho, cotaPie, CH.d, PA.d, T->d, nch, npa, kCurvasNivel);
}

void ReglaPba(float cota, int32_t w, float& caudal, float& cotaSiguiente) {
  const auto& e = reglasEmbalses;
  const int32_t n = std::clamp(e.NPBNIV, 0, kCurvasNivel);
  Arreglo<float, 1, kCurvasNivel> L;
  for (int32_t k = 1; k <= n; ++k) L(k) = NivelCurva(e.HPBLIM, w, k);
  cotaSiguiente = NivelCurva(e.HPBLIM, SemanaSiguiente(w), 1);
  if (n < 1 || cota < L(1)) {
    caudal = -1.0f;
    return;
  }
  caudal = e.QSLPBA(n);
  if (cota >= L(n)) return;
  for (int32_t k = 2; k <= n; ++k) {
    // L(k - 1) <= cota < L(k) here, so the interval is never empty.
    if (cota < L(k)) {
      caudal = e.QSLPBA(k - 1) + (e.QSLPBA(k) - e.QSLPBA(k - 1)) * (cota - L(k - 1)) / (L(k) - L(k - 1));
      break;
    }
  }
}

}  // namespace vorda
