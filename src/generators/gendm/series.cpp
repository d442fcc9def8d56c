// The year's demand: from the sectors' hourly demand to the block means of each week, region and
// series, and the sorted hour order left for the wind and solar generator.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/numericos.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

HorasDemanda horasDemanda;

namespace {

int32_t& Bloque(int32_t n) {
  auto& b = horasDemanda.BloqueHora;
  VORDA_INDICE(1, n, 1, 8784);
  return b.d[n - 1];
}

// Step 4.3: with three or four blocks, the hours of day decide the blocks of the mean.
int32_t BloqueFijo(int32_t n, int32_t npo) {
  const int32_t h = (n - 1) % 24 + 1;
  int32_t b = 2;
  if (h >= 19 && h <= 23) b = 1;
  else if (h <= 5 || h == 24) b = 3;
  return npo == 4 ? b + 1 : b;
}

float Dividir(float v, int32_t horas) { return horas != 0 ? v / static_cast<float>(horas) : 0.0f; }

void FormarTotal(int32_t iy, float& etot) {
  const auto& P = parametrosGendm;
  const auto& C = calendarioDemanda;
  auto& H = horasDemanda;
  H.DemandaHorariaTotal.Llenar(0.0f);
  etot = 0.0f;
  const int32_t n = 24 * C.DiasAnio;
  for (int32_t j = 1; j <= P.NSR; ++j) {
    etot += sectoresDemanda.EnergiaAnualSector(iy, j);
    CalcularFactoresCrecimiento(iy, iy, j);
    const float* v = &ValorHora(1, j);
    float* t = H.DemandaHorariaTotal.data();
    for (int32_t k = 0; k < n; ++k) t[k] += v[k];
  }
}

void ForzarPunta(int32_t anio, int32_t iy, float etot) {
  auto& P = parametrosGendm;
  const auto& C = calendarioDemanda;
  const auto& H = horasDemanda;
  const int32_t n = 24 * C.DiasAnio;
  float pmax = H.DemandaHorariaTotal(1);
  for (int32_t k = 2; k <= n; ++k)
    if (H.DemandaHorariaTotal(k) > pmax) pmax = H.DemandaHorariaTotal(k);
  // The forecast peak grows year by year from the value given.
  if (iy > 1) P.PDMPRV = static_cast<float>(static_cast<double>(P.PDMPRV) * (1.0 + static_cast<double>(P.XDMPRV)));
  if (!(static_cast<double>(etot) / n < static_cast<double>(P.PDMPRV))) return;

  // The map T -> alpha T + beta takes the year's peak to PDMPRV and keeps the year's energy.
  const double denominador = static_cast<double>(n) * pmax - etot;
  float alfa = 0.0f;
  if (denominador != 0.0)
    alfa = static_cast<float>((static_cast<double>(n) * P.PDMPRV - etot) / denominador);
  else
    EscribirLineaLog("GENDM: demanda plana en el anio " + std::to_string(anio) +
                     " (N x Pmax = Etot): la punta forzada usa alfa 0.");
  const float beta = P.PDMPRV - pmax * alfa;
  std::vector<float> factor(static_cast<std::size_t>(n));
  int32_t nulas = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const float t = H.DemandaHorariaTotal(k);
    if (t != 0.0f) {
      factor[k - 1] = alfa + beta / t;
    } else {
      factor[k - 1] = 0.0f;
      ++nulas;
    }
  }
  if (nulas > 0)
    EscribirLineaLog("GENDM: " + std::to_string(nulas) + " horas del anio " + std::to_string(anio) +
                     " con demanda total 0: quedan en 0 en la punta forzada.");
  for (int32_t j = 1; j <= P.NSR; ++j) {
    float* v = &ValorHora(1, j);
    for (int32_t k = 0; k < n; ++k) v[k] = v[k] * factor[k];
  }
}

// The energy of the day or days after the last step goes evenly onto the steps' hours.
void RepartirHorasFinales() {
  const auto& C = calendarioDemanda;
  const int32_t n = 24 * C.DiasAnio;
  const int32_t ha = C.HorasAnio;
  if (ha >= n || ha <= 0) return;
  for (int32_t j = 1; j <= parametrosGendm.NSR; ++j) {
    float* v = &ValorHora(1, j);
    float suma = 0.0f;
    for (int32_t k = ha; k < n; ++k) suma += v[k];
    const float x = suma / static_cast<float>(ha);
    for (int32_t k = 0; k < ha; ++k) v[k] += x;
  }
}

void FormarBloques() {
  const auto& P = parametrosGendm;
  const auto& S = sectoresDemanda;
  auto& D = datosDemanda;
  auto& H = horasDemanda;
  Arreglo<float, 0, 30> acumulado;  // region 0 gathers the sectors of no region
  for (int32_t w = 1; w <= D.NTEDM; ++w) {
    const int32_t primera = (w - 1) * D.HorasPaso + 1;
    OrdenarIndices(std::span<const float>(H.DemandaHorariaTotal.data(), H.DemandaHorariaTotal.size()),
                   std::span<int32_t>(H.OrdenHorasSemana.data(), H.OrdenHorasSemana.size()), primera, D.HorasPaso);
    int32_t pos = primera;
    for (int32_t p = 1; p <= D.NPO; ++p) {
      acumulado.Llenar(0.0f);
      for (int32_t k = 1; k <= D.NHE(p); ++k, ++pos) {
        const int32_t n = H.OrdenHorasSemana(pos);
        Bloque(n) = p;
        for (int32_t j = 1; j <= P.NSR; ++j) acumulado(S.RegionSector(j)) += ValorHora(n, j);
      }
      for (int32_t r = 1; r <= D.NRG; ++r) D.DemandaBloque(w, p, r, 0) = Dividir(acumulado(r), D.NHE(p));
    }

    if (P.BMONOT == 0 && (D.NPO == 3 || D.NPO == 4)) {
      for (int32_t p = 1; p <= D.NPO; ++p)
        for (int32_t r = 1; r <= D.NRG; ++r) D.DemandaBloque(w, p, r, 0) = 0.0f;
      for (int32_t n = primera; n < primera + D.HorasPaso; ++n) {
        const int32_t b = BloqueFijo(n, D.NPO);
        for (int32_t j = 1; j <= P.NSR; ++j) {
          const int32_t r = S.RegionSector(j);
          if (r >= 1) D.DemandaBloque(w, b, r, 0) += Dividir(ValorHora(n, j), D.NHE(b));
        }
      }
      if (D.NPO == 4) {
        // The highest evening hours of the step make the peak block.
        int32_t movidas = 0;
        for (int32_t i = primera; i < primera + D.HorasPaso && movidas < D.NHE(1); ++i) {
          const int32_t n = H.OrdenHorasSemana(i);
          const int32_t h = (n - 1) % 24 + 1;
          if (h < 19 || h > 23) continue;
          ++movidas;
          for (int32_t j = 1; j <= P.NSR; ++j) {
            const int32_t r = S.RegionSector(j);
            if (r < 1) continue;
            D.DemandaBloque(w, 1, r, 0) += Dividir(ValorHora(n, j), D.NHE(1));
            D.DemandaBloque(w, 2, r, 0) -= Dividir(ValorHora(n, j), D.NHE(2));
          }
        }
      }
    }
  }
}

void GuardarOrdenHoras(int32_t anio, int32_t iy) {
  const auto& D = datosDemanda;
  const auto& C = calendarioDemanda;
  auto& H = horasDemanda;
  auto& O = ordenHorasDemanda;
  const int32_t n = 24 * C.DiasAnio;
  for (int32_t i = 1; i <= 8784; ++i) O.HoraPosicion(iy, i) = i <= n ? static_cast<float>(H.OrdenHorasSemana(i)) : 0.0f;
  O.Anios(iy) = anio;
  O.NumeroAnios = D.UltimoAnio - D.PrimerAnio + 1;
  // The hours after the last step take the block of the same hour one week earlier.
  for (int32_t k = C.HorasAnio + 1; k <= n; ++k) Bloque(k) = k > 168 ? Bloque(k - 168) : 0;
}

void CalcularDesvios(int32_t iy) {
  const auto& P = parametrosGendm;
  const auto& S = sectoresDemanda;
  auto& D = datosDemanda;
  for (int32_t r = 1; r <= D.NRG; ++r) {
    float a = 0.0f, q = 0.0f;
    for (int32_t j = 1; j <= P.NSR; ++j) {
      if (S.RegionSector(j) != r) continue;
      const float e = S.EnergiaAnualSector(iy, j);
      const float x = e * P.XDMSIG(j);
      a += e;
      q += x * x;
    }
    // The sectors' relative deviations combined as independent errors.
    D.DesvioRegion(r) = a > 1.0f ? std::sqrt(q) / a : 0.0f;
  }
}

// The per-agent block sums of the random series, week by week. A cell takes its terms in the
// order of the draws' nesting (regions, then the region's sectors, then the week's days and
// hours), since a single-precision sum depends on its order; only the layout differs: one week at
// a time, with the series innermost, so that each hour adds one contiguous row of series.
class SumasAgentes {
 public:
  // Series are padded to whole groups of kGrupo, so that the row loop has a fixed length the
  // compiler turns into vector code; the padded lanes carry factor 0 and are never stored.
  static constexpr int32_t kGrupo = 8;
  static constexpr int32_t kAgentes = decltype(HorasDemanda::DemandaAgenteBloque)::Hi(0);
  static constexpr int32_t kBloques = decltype(HorasDemanda::DemandaAgenteBloque)::Hi(2);

  SumasAgentes(int32_t series, int32_t semanas, int32_t regiones)
      : series_(series),
        grupos_((series + kGrupo - 1) / kGrupo),
        ancho_(grupos_ * kGrupo),
        regiones_(regiones),
        factores_(static_cast<std::size_t>(semanas) * regiones * ancho_, 0.0f),
        semana_(static_cast<std::size_t>(kAgentes) * kBloques * ancho_, 0.0f) {}

  // The factor of series s, week w and region r, as the draw gave it.
  void Factor(int32_t s, int32_t w, int32_t r, float f) { Fila(w, r)[s - 1] = f; }

  void SumarSemana(int32_t w, const std::vector<std::vector<int32_t>>& sectoresRegion) {
    const auto& S = sectoresDemanda;
    const auto& A = agentesDemanda;
    auto& H = horasDemanda;
    std::fill(semana_.begin(), semana_.end(), 0.0f);
    bool conSumas[kAgentes + 1] = {};
    for (int32_t r = 1; r <= regiones_; ++r) {
      const float* f = Fila(w, r);
      for (int32_t j : sectoresRegion[r]) {
        const float divisor = 1.0f + A.DivisorSector(j);
        if (divisor == 0.0f) continue;
        const int32_t a = A.AgenteSector(j);
        // An agent beyond the table's agents has no place in it.
        if (a < 1 || a > kAgentes) continue;
        conSumas[a] = true;
        float* cuenta = Agente(a);
        const float* v = &S.DemandaHorariaSector(1, 7 * (w - 1) + 1, j);
        const int32_t* bloques = &H.BloqueHora(1, 7 * (w - 1) + 1);
        for (int32_t k = 0; k < 7 * 24; ++k) {
          const int32_t b = bloques[k];
          if (b < 1 || b > kBloques) continue;
          SumarFila(cuenta + static_cast<std::size_t>(b - 1) * ancho_, f, v[k], divisor);
        }
      }
    }
    for (int32_t s = 1; s <= series_; ++s)
      for (int32_t b = 1; b <= kBloques; ++b) {
        float* destino = &H.DemandaAgenteBloque(1, w, b, s);
        for (int32_t a = 1; a <= kAgentes; ++a)
          if (conSumas[a]) destino[a - 1] = Agente(a)[static_cast<std::size_t>(b - 1) * ancho_ + (s - 1)];
      }
  }

 private:
  float* Fila(int32_t w, int32_t r) {
    return factores_.data() + (static_cast<std::size_t>(w - 1) * regiones_ + (r - 1)) * ancho_;
  }
  float* Agente(int32_t a) { return semana_.data() + static_cast<std::size_t>(a - 1) * kBloques * ancho_; }

  // The term of each series is (value x factor) / divisor. The division stays even for the
  // divisor 1, where it is exact, so that no target's multiply-add can fuse the product into the
  // sum and skip its rounding. The rows of sums and of factors never overlap: saying so lets the
  // compiler vectorise the loop.
  void SumarFila(float* __restrict cuenta, const float* __restrict f, float x, float divisor) const {
    for (int32_t g = 0; g < grupos_; ++g) {
      float* __restrict c = cuenta + g * kGrupo;
      const float* __restrict q = f + g * kGrupo;
      for (int32_t i = 0; i < kGrupo; ++i) c[i] += x * q[i] / divisor;
    }
  }

  int32_t series_, grupos_, ancho_, regiones_;
  std::vector<float> factores_;  // (series, region, week), series fastest
  std::vector<float> semana_;    // the week's sums: (series, block, agent), series fastest
};

// Random series around the mean: one normal draw per series, week and region (or per series
// and week for all regions together), taken from the stored table in order across the run.
void ConstruirSeriesAleatorias(bool conAgentes) {
  const auto& P = parametrosGendm;
  const auto& S = sectoresDemanda;
  auto& D = datosDemanda;
  auto& H = horasDemanda;
  std::vector<std::vector<int32_t>> sectoresRegion(static_cast<std::size_t>(D.NRG) + 1);
  for (int32_t j = 1; j <= P.NSR; ++j)
    if (S.RegionSector(j) >= 1) sectoresRegion[S.RegionSector(j)].push_back(j);
  // The agents' sums need every series' factor of a week at once: the draws keep their order and
  // the factors are kept for the sums that follow.
  std::unique_ptr<SumasAgentes> sumas;
  if (conAgentes && D.NZD >= 1) sumas = std::make_unique<SumasAgentes>(D.NZD, D.NTEDM, D.NRG);
  for (int32_t s = 1; s <= D.NZD; ++s)
    for (int32_t w = 1; w <= D.NTEDM; ++w) {
      float z = 0.0f;
      if (P.BSORTO != 0) z = CalcularDesvioNormal(H.EstadoAleatorio);
      for (int32_t r = 1; r <= D.NRG; ++r) {
        if (P.BSORTO == 0) z = CalcularDesvioNormal(H.EstadoAleatorio);
        const float f = static_cast<float>(1.0 + static_cast<double>(z) * static_cast<double>(D.DesvioRegion(r)));
        for (int32_t p = 1; p <= D.NPO; ++p) D.DemandaBloque(w, p, r, s) = D.DemandaBloque(w, p, r, 0) * f;
        if (sumas) sumas->Factor(s, w, r, f);
      }
    }
  if (sumas)
    for (int32_t w = 1; w <= D.NTEDM; ++w) sumas->SumarSemana(w, sectoresRegion);
}

void SumarHistorico(int32_t anio) {
  const auto& P = parametrosGendm;
  const auto& C = calendarioDemanda;
  auto& D = datosDemanda;
  if (P.BOPTIM == 0) return;
  LeerHistorico(anio);
  const int32_t c = C.RegionComahue;
  if (c < 1) return;
  for (int32_t w = 1; w <= D.NTEDM; ++w)
    for (int32_t p = 1; p <= D.NPO; ++p) D.DemandaBloque(w, p, c, 0) += entradasAnuales.HistoricoSemanaBloque(w, p);
}

void AplicarFactoresSemanales() {
  const auto& E = entradasAnuales;
  auto& D = datosDemanda;
  // A non-zero position 0 acts on the monthly energies instead.
  if (E.FactorDemandaSemana(0) != 0.0f) return;
  for (int32_t w = 1; w <= D.NTEDM; ++w) {
    if (E.FactorDemandaSemana(w) == 0.0f) continue;
    const float f = static_cast<float>(1.0 + static_cast<double>(E.FactorDemandaSemana(w)));
    for (int32_t s = 0; s <= D.NZD; ++s)
      for (int32_t r = 1; r <= D.NRG; ++r)
        for (int32_t p = 1; p <= D.NPO; ++p) D.DemandaBloque(w, p, r, s) *= f;
  }
}

}  // namespace

int32_t CalcularAnio(int32_t anio, int32_t iy) {
  const auto& P = parametrosGendm;
  auto& H = horasDemanda;

  // Positions that no step sorts keep their own hour; hours that no step reaches are in no block.
  for (int32_t i = 1; i <= 8784; ++i) H.OrdenHorasSemana(i) = i;
  H.BloqueHora.Llenar(0);

  float etot = 0.0f;
  FormarTotal(iy, etot);
  ForzarPunta(anio, iy, etot);
  RepartirHorasFinales();
  FormarBloques();
  GuardarOrdenHoras(anio, iy);
  CalcularDesvios(iy);

  // Only the per-agent block report reads the agents' sums.
  const bool conAgentes = ReportePorAgenteActivo(anio);
  if (conAgentes) H.DemandaAgenteBloque.Llenar(0.0f);
  if (P.BADETE == 0) ConstruirSeriesAleatorias(conAgentes);
  else if (P.BADETE == 2) ConstruirSeriesTemperatura(conAgentes);

  SumarHistorico(anio);

  if (estadoGendm.ReportesBloque) EscribirReportesBloque(anio);
  if (conAgentes) EscribirReportePorAgente(anio);

  AplicarFactoresSemanales();

  EscribirGendm(estadoGendm.UnidadInternos, anio, P.BCOUPE);
  if (P.KHIMPZLK == 1) EscribirGendmCsv(anio);
  return 0;
}

}  // namespace vorda
