#include "common/numericos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/arreglo.h"
#include "common/consola.h"
#include "common/textio/libre.h"
#include "base/texto.h"
#include "records/demanda.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {

namespace {

// One merge step of the sort: the run perm(inicio .. mid) with the run perm(mid + 1 .. hi), each
// already in decreasing key order. Taking the left element on equal keys keeps the sort stable.
// Right-run elements that are never taken are already in their place.
void MezclarTramos(std::span<const float> clave, std::span<int32_t> perm, int64_t inicio, int64_t ultimo,
                   int64_t ancho, std::vector<int32_t>& buffer) {
  const auto p = [&](int64_t i) -> int32_t& { return perm[static_cast<std::size_t>(i - 1)]; };
  const auto k = [&](int32_t i) { return clave[static_cast<std::size_t>(i - 1)]; };
  const int64_t mid = std::min(inicio + ancho - 1, ultimo);
  const int64_t hi = std::min(inicio + 2 * ancho - 1, ultimo);
  if (mid == hi) return;
  int64_t i = inicio;
  int64_t j = mid + 1;
  std::size_t m = 0;
  while (i <= mid) {
    if (j > hi || k(p(i)) >= k(p(j))) {
      buffer[m++] = p(i++);
    } else {
      buffer[m++] = p(j++);
    }
  }
  for (std::size_t t = 0; t < m; ++t) p(inicio + static_cast<int64_t>(t)) = buffer[t];
}

// Codes already reported by ConvertirVolumenCota in this run. Beyond the table's room a code is
// reported on every call rather than never.
struct AvisosCotaVolumen {
  int32_t cuantos = 0;
  Arreglo<Texto<3>, 1, 100> codigos;
};
constinit AvisosCotaVolumen avisosCotaVolumen;

bool PrimerAviso(const Texto<3>& codigo) {
  for (int32_t i = 1; i <= avisosCotaVolumen.cuantos; ++i) {
    if (avisosCotaVolumen.codigos(i) == codigo) return false;
  }
  if (avisosCotaVolumen.cuantos < 100) avisosCotaVolumen.codigos(++avisosCotaVolumen.cuantos) = codigo;
  return true;
}

void AvisarCotaVolumen() {
  EscribirLineaLog(BufferMensaje.vista());
  LoguearErrorPrograma();
}

}  // namespace

void OrdenarIndices(std::span<const float> clave, std::span<int32_t> perm, int32_t primero, int32_t n) {
  if (n < 1 || primero < 1) return;
  const int64_t ultimo = static_cast<int64_t>(primero) + n - 1;
  if (ultimo > static_cast<int64_t>(perm.size()) || ultimo > static_cast<int64_t>(clave.size())) return;
  for (int64_t i = primero; i <= ultimo; ++i) perm[static_cast<std::size_t>(i - 1)] = static_cast<int32_t>(i);
  if (n < 2) return;
  // Kept between calls to spare an allocation per week; sized to the longest list met, so any
  // length sorts (the original's fixed 8784 entries bounded the list to one leap year of hours).
  static std::vector<int32_t> buffer;
  if (buffer.size() < static_cast<std::size_t>(n)) {
    try {
      buffer.resize(static_cast<std::size_t>(n));
    } catch (...) {
      return;  // no room for the merge: the indices stay in their own order
    }
  }
  for (int64_t ancho = 1; ancho < n; ancho *= 2) {
    for (int64_t s = primero; s < ultimo; s += 2 * ancho) MezclarTramos(clave, perm, s, ultimo, ancho, buffer);
  }
}

void ConvertirVolumenCota(float& cota, float& volumen, std::string_view sitio, std::string_view modo) {
  const Texto<3> codigo(sitio);
  const int32_t nsh = std::min<int32_t>(datosHidro.NSH, 36);
  int32_t s = 0;
  for (int32_t i = 1; i <= nsh; ++i) {
    if (datosHidro.ASH(i) == codigo) {
      s = i;
      break;
    }
  }
  // Without a table there is nothing to interpolate: both arguments keep what they hold, and
  // the caller's loop over weeks and series reports the code only once.
  if (s == 0) {
    if (PrimerAviso(codigo)) {
      textio::ComponerLibre(BufferMensaje, "Tabla cota-volumen: sitio desconocido ", codigo);
      AvisarCotaVolumen();
    }
    return;
  }
  const float cuenta = tablaCotaVolumen.Cotas(0, s);
  if (!(cuenta >= 1.0f)) {
    if (PrimerAviso(codigo)) {
      textio::ComponerLibre(BufferMensaje, "Tabla cota-volumen: sitio ", codigo, " sin puntos");
      AvisarCotaVolumen();
    }
    return;
  }
  if (cuenta >= 101.0f) {
    if (PrimerAviso(codigo)) {
      const int32_t n = cuenta < 2.0e9f ? static_cast<int32_t>(cuenta) : std::numeric_limits<int32_t>::max();
      textio::ComponerLibre(BufferMensaje, "Tabla cota-volumen: sitio ", codigo, " con m\xE1s de 100 puntos:", n);
      AvisarCotaVolumen();
    }
    return;
  }
  const int32_t n = static_cast<int32_t>(cuenta);

  const Texto<3> m(modo);
  const bool haciaVolumen = m == "COV";
  if (!haciaVolumen && !(m == "VOC")) return;
  const auto& X = haciaVolumen ? tablaCotaVolumen.Cotas : tablaCotaVolumen.Volumenes;
  const auto& Y = haciaVolumen ? tablaCotaVolumen.Volumenes : tablaCotaVolumen.Cotas;
  // Read before writing: callers pass one variable as both level and volume.
  const float x = haciaVolumen ? cota : volumen;
  float y;
  if (x >= X(n, s)) {
    y = Y(n, s);
  } else if (x <= X(1, s)) {
    y = Y(1, s);
  } else {
    // Only a NaN argument finds no interval; it gives NaN rather than an arbitrary value.
    y = std::numeric_limits<float>::quiet_NaN();
    for (int32_t k = 2; k <= n; ++k) {
      if (x < X(k, s)) {
        y = (Y(k, s) - Y(k - 1, s)) / (X(k, s) - X(k - 1, s)) * (x - X(k - 1, s)) + Y(k - 1, s);
        break;
      }
    }
  }
  if (haciaVolumen) {
    volumen = y;
  } else {
    cota = y;
  }
}

void OlvidarAvisosCotaVolumen() { avisosCotaVolumen.cuantos = 0; }

int32_t TruncarEntero(float x) {
  if (!(x == x)) return 0;
  const double t = std::trunc(static_cast<double>(x));
  return static_cast<int32_t>(std::clamp(t, -2147483648.0, 2147483647.0));
}

void RepartirEnergiaBloques(std::span<const float> niveles, float energia, std::span<const float> topes,
                            std::span<float> resultado, float& sobrante) {
  // No more blocks than the demand data holds and than the caller's tables have.
  int64_t nb = std::min<int64_t>(datosDemanda.NPO, 5);
  nb = std::min<int64_t>({nb, static_cast<int64_t>(niveles.size()), static_cast<int64_t>(topes.size()),
                          static_cast<int64_t>(resultado.size())});
  const int32_t B = nb > 0 ? static_cast<int32_t>(nb) : 0;
  const auto P = [&](int32_t b) { return niveles[static_cast<std::size_t>(b - 1)]; };
  const auto C = [&](int32_t b) { return topes[static_cast<std::size_t>(b - 1)]; };
  const auto X = [&](int32_t b) -> float& { return resultado[static_cast<std::size_t>(b - 1)]; };
  const auto H = [&](int32_t b) { return datosDemanda.NHE(b); };

  sobrante = energia;
  float& R = sobrante;
  for (int32_t b = 1; b <= B; ++b) X(b) = 0.0f;
  if (B == 0) return;
  // D(b): the layer between block b's load and the next block's.
  Arreglo<float, 1, 5> D;
  for (int32_t b = 1; b < B; ++b) D(b) = P(b) - P(b + 1);
  D(B) = P(B);
  if (energia < 0.001f) return;

  float semana = 0.0f;
  for (int32_t b = 1; b <= B; ++b) semana += static_cast<float>(H(b)) * P(b);
  if (energia >= semana) {
    float colocada = 0.0f;
    for (int32_t b = 1; b <= B; ++b) {
      X(b) = std::min(P(b), C(b));
      colocada += static_cast<float>(H(b)) * X(b);
    }
    R = energia - colocada;
    return;
  }

  // Shave the peak layer by layer. A block that reaches its cap leaves the layer; with caps in
  // the order of the loads that is always the top open block i. With caps in another order a
  // lower block may reach its cap first: it alone is set to its cap and charged, and the layer
  // is tried again without it, so that every rise placed is charged to R exactly once.
  Arreglo<bool, 1, 5> alTope;
  int32_t i = 1;
  int32_t k = 1;
  while (k <= B) {
    if (D(k) <= 0.001f) {
      ++k;
      continue;
    }
    if (R <= 0.001f) return;
    int32_t horas = 0;
    for (int32_t b = i; b <= k; ++b) {
      if (!alTope(b)) horas += H(b);
    }
    const float inc = horas > 0 ? std::min(R / static_cast<float>(horas), D(k)) : D(k);
    int32_t lleno = 0;
    for (int32_t b = i; b <= k; ++b) {
      if (!alTope(b) && C(b) <= X(b) + inc) {
        lleno = b;
        break;
      }
    }
    if (lleno != 0) {
      R = R - (C(lleno) - X(lleno)) * static_cast<float>(H(lleno));
      X(lleno) = C(lleno);
      alTope(lleno) = true;
      while (i <= k && alTope(i)) ++i;
      if (i > k) k = k + 1;
      continue;
    }
    for (int32_t b = i; b <= k; ++b) {
      if (!alTope(b)) X(b) += inc;
    }
    R = R - static_cast<float>(horas) * inc;
    k = k + 1;
  }
}

}  // namespace vorda
