// The permutation sort of the commitment stages and the fuel coverage check of a unit that they
// want to commit.
#include <algorithm>
#include <cmath>

#include "dispatch/driver/despachar_semana.h"
#include "dispatch/driver/despacho_interno.h"
#include "dispatch/lp/carga_interna.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {

namespace {

// Whether value x goes before value y in decreasing order: a NaN below every number.
bool VaAntesOIgual(float x, float y) {
  if (std::isnan(y)) return true;
  if (std::isnan(x)) return false;
  return x >= y;
}

}  // namespace

void OrdenarConPermutacion(int32_t n, std::span<const float> valores, std::span<int32_t> perm, int32_t ascendente) {
  if (n < 1 || valores.size() < static_cast<std::size_t>(n) || perm.size() < static_cast<std::size_t>(n)) return;
  // Each position goes before the first one placed so far whose value it reaches, so a later
  // position comes first among equals. For values of 0 and above this is the insertion into
  // zero-filled slots that the stages were built on; it stays a permutation for any value.
  for (int32_t k = 1; k <= n; ++k) {
    const float x = valores[k - 1];
    int32_t j = 1;
    while (j < k && !VaAntesOIgual(x, valores[perm[j - 1] - 1])) ++j;
    for (int32_t q = k; q > j; --q) perm[q - 1] = perm[q - 2];
    perm[j - 1] = k;
  }
  if (ascendente == -1) std::reverse(perm.begin(), perm.begin() + n);
}

namespace despacho {

void CuplasMasBaratas(int32_t u, int32_t& primera, float& coste1, int32_t& segunda, float& coste2) {
  const DatosTermicos& T = datosTermicos;
  const int32_t w = SemanaActual;
  primera = segunda = 0;
  coste1 = coste2 = kCosteSinCupla;
  for (int32_t m = 1; m <= Cuplas(); ++m) {
    if (T.IPCUP(m) != u) continue;
    const float c = T.XCUP1M(m, w);
    if (c <= coste1) {
      segunda = primera;
      coste2 = coste1;
      primera = m;
      coste1 = c;
    } else if (c <= coste2) {
      segunda = m;
      coste2 = c;
    }
  }
}

}  // namespace despacho

int32_t VerificarCoberturaReserva(int32_t u, int32_t consumir) {
  using carga::Cociente;
  const DatosTermicos& T = datosTermicos;
  const IndicesProblemaLP& I = indicesProblemaLP;
  Arreglo<float, 1, kCombustiblesCobertura>& S = coberturaReserva.StockCoberturaCombustible;
  int32_t j1 = 0, j2 = 0;
  float c1 = 0.0f, c2 = 0.0f;
  despacho::CuplasMasBaratas(u, j1, c1, j2, c2);
  const float rth = T.RTH(u);
  const float REQ = despacho::HorasPaso() * coberturaReserva.RequerimientoUnidad(u);
  // A unit without a priced cupla has neither energy nor stock to count on.
  float E = 0.0f;
  if (j1 != 0) E += Cociente(despacho::Flujo(I.IACUP(j1)), rth);
  if (j2 != 0) E += Cociente(despacho::Flujo(I.IACUP(j2)), rth);
  if (consumir == 0) return REQ > E ? 1 : 0;

  // A cupla's fuel outside the fuel table has no stock.
  const auto fuel = [&T](int32_t m) {
    const int32_t f = m != 0 ? T.ICBCUP(m) : 0;
    return f >= 1 && f <= kCombustiblesCobertura ? f : 0;
  };
  const int32_t f1 = fuel(j1), f2 = fuel(j2);
  const auto stock = [&S](int32_t f) { return f != 0 ? S(f) : 0.0f; };
  const float S1 = stock(f1);
  int32_t resultado = 0;
  if (E < REQ) {
    const float D = REQ - E;
    if (f1 != 0 && Cociente(S1, rth) >= D) {
      S(f1) = S1 - rth * D;
    } else {
      const float D2 = D - Cociente(S1, rth);
      if (j2 == 0) {
        resultado = 2;
      } else if (f2 != 0 && Cociente(S(f2), rth) >= D2) {
        if (f1 != 0) S(f1) = 0.0f;
        S(f2) = S(f2) - rth * D2;
      } else {
        resultado = 1;
      }
    }
  }
  if (f1 != 0 && S(f1) < 1e-6f) S(f1) = 0.0f;
  if (f2 != 0 && S(f2) < 1e-6f) S(f2) = 0.0f;
  return resultado;
}

}  // namespace vorda
