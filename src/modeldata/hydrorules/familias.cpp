// The weekly production coefficient of a plant from its curve family, and the weekly evaporation
// of a storage site from its volume/surface table.
#include <algorithm>

#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {

namespace {

// Piecewise linear over the points X(1..n) with values Y(1..n), without extrapolation: below the
// first point the first value, at or beyond the last point the last value.
template <class FX, class FY>
float InterpolarPuntos(float x, int32_t n, FX X, FY Y) {
  if (x < X(1)) return Y(1);
  for (int32_t k = 2; k <= n; ++k) {
    // X(k - 1) <= x < X(k) here, so the interval is never empty.
    if (X(k) > x) {
      const float t = (x - X(k - 1)) / (X(k) - X(k - 1));
      return Y(k) * t + (1.0f - t) * Y(k - 1);
    }
  }
  return Y(n);
}

}  // namespace

void InterpolarFamiliaCurvas(int32_t p, float volumen, float aporte, float volumenRelacionado, float aporteRelacionado) {
  if (p < 1 || p > kReglasCentrales) return;
  const auto& f = familiasRendimiento;
  const bool porVolumen = f.NumPuntosVolumen(p) >= 1;
  if (!porVolumen && f.NumPuntosCaudal(p) < 1) return;
  const int32_t n = std::min(porVolumen ? f.NumPuntosVolumen(p) : f.NumPuntosCaudal(p), kPuntosFamilia);
  const auto& puntos = porVolumen ? f.PuntosVolumen : f.PuntosCaudal;
  const auto& limites = porVolumen ? f.LimiteCurvaVolumen : f.LimiteCurvaCaudal;
  const float x = porVolumen ? volumen : aporte;
  const float y = porVolumen ? volumenRelacionado : aporteRelacionado;
  const int32_t curvas = std::min(f.NumCurvas(p), kCurvasFamilia);
  // Points without a curve would select curve 0, whose coefficients are the 1.0e-5 of a plant
  // that produces nothing: the plant keeps to its fixed coefficient instead.
  if (curvas < 1) {
    CoeficienteSemanal(p) = datosHidro.ZHY(p);
    return;
  }
  int32_t c = curvas;
  if (curvas <= 1 || y <= limites(1, p)) {
    c = 1;
  } else {
    for (int32_t k = 2; k <= curvas; ++k) {
      if (limites(k, p) >= y) {
        c = k;
        break;
      }
    }
  }
  CoeficienteSemanal(p) = InterpolarPuntos(
      x, n, [&](int32_t k) { return puntos(k, p); }, [&](int32_t k) { return f.Coeficientes(k, c, p); });
}

void EvaporacionSemanal(int32_t semana, int32_t e, float volumen, float& resultado) {
  resultado = 0.0f;
  if (e < 1 || e > kMaxSitiosEvaporacion || semana < 1 || semana > kSemanasHidro) return;
  const auto& d = datosHidro;
  // A site without points has no surface to evaporate from.
  const int32_t n = std::min(d.NFCEVA(e), kMaxPuntosCurva);
  if (n < 1) return;
  const float superficie = InterpolarPuntos(
      volumen, n, [&](int32_t k) { return d.VSLEVA(k, e); }, [&](int32_t k) { return d.SSLEVA(k, e); });
  resultado = superficie * d.EVAPOR(semana, e);
}

}  // namespace vorda
