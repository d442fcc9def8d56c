// The calendar of a demand year, the sector preparation before the first year, and the hourly
// demand of a sector in a year. Energies in GWh, hourly demands in GW; single precision.
#include <cmath>
#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace {

// Days from the start of a four-year cycle (the first a leap year) to each month's first day.
constexpr int32_t kInicioMes[48] = {
    0,    31,   60,   91,   121,  152,  182,  213,  244,  274,  305,  335,
    366,  397,  425,  456,  486,  517,  547,  578,  609,  639,  670,  700,
    731,  762,  790,  821,  851,  882,  912,  943,  974,  1004, 1035, 1065,
    1096, 1127, 1155, 1186, 1216, 1247, 1277, 1308, 1339, 1369, 1400, 1430};

constexpr int32_t kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int32_t Modulo(int32_t a, int32_t m) {
  const int32_t r = a % m;
  return r < 0 ? r + m : r;
}

}  // namespace

void ArmarCalendario(int32_t primerDia) {
  auto& C = calendarioDemanda;
  const auto& P = parametrosGendm;
  const int32_t x = Modulo(primerDia - 1, 1461);
  int32_t m = 1;
  for (int32_t k = 1; k <= 48; ++k)
    if (kInicioMes[k - 1] <= x) m = k;
  // The twelve months from the first day hold a 29 February.
  C.DiasAnio = (m <= 2 || m >= 39) ? 366 : 365;
  for (int32_t d = 1; d <= 366; ++d) C.SemanaDia(d) = d <= 364 ? (d - 1) / 7 + 1 : 52;
  // Serial day 1 was a Monday: JTYOR(1) is the type of Mondays, JTYOR(7) that of Sundays.
  for (int32_t d = 1; d <= 366; ++d)
    C.TipoDia(d) = d <= C.DiasAnio ? P.JTYOR(Modulo(primerDia + d - 2, 7) + 1) : 0;
  for (int32_t i = 1; i <= C.NumeroDiasLDAFE; ++i) {
    const int32_t d = C.DiasLDAFE(i) - primerDia + 1;
    if (d >= 1 && d <= C.DiasAnio) C.TipoDia(d) = P.JTYFE;
  }
  for (int32_t i = 1; i <= C.NumeroDiasLDASL; ++i) {
    const int32_t d = C.DiasLDASL(i) - primerDia + 1;
    if (d >= 1 && d <= C.DiasAnio) C.TipoDia(d) = P.JTYSL;
  }
}

void CalcularSemanasConexion(int32_t primerDia) {
  auto& S = sectoresDemanda;
  for (int32_t j = 1; j <= parametrosGendm.NSR; ++j) {
    // The week that holds the connection day counts in full; 53 is no demand in the year.
    int32_t k = (S.DiaConexionSector(j) - primerDia) / 7 + 1;
    if (k < 1) k = 1;
    if (k > 52) k = 53;
    S.SemanaConexionSector(j) = k;
  }
}

int32_t PrepararSectores() {
  const auto& P = parametrosGendm;
  const auto& C = calendarioDemanda;
  auto& S = sectoresDemanda;
  const int32_t primerAnio = datosDemanda.PrimerAnio;

  for (int32_t j = 1; j <= P.NSR; ++j) {
    // Deflation of the typical days towards the middle of the year's seasons.
    if (P.BTSEAN == 0) {
      const float base = 1.0f + P.XDMTYP(j);
      if (!(base > 0.0f) && P.NSA >= 1) {
        EscribirLineaLog("GENDM: 1 + XDMTYP no es positivo en el sector " + std::string(P.ASR(j).trim()) +
                         ": sus perfiles quedan en 0.");
      }
      for (int32_t s = 1; s <= P.NSA; ++s) {
        const float divisor = base > 0.0f ? std::pow(base, static_cast<float>(s) / static_cast<float>(P.NSA) - 0.5f)
                                          : 0.0f;
        for (int32_t t = 1; t <= P.NTY; ++t)
          for (int h = 1; h <= 24; ++h) {
            float& v = S.PerfilTipicoSector(h, t, s, j);
            v = divisor > 0.0f ? v / divisor : 0.0f;
          }
      }
    }

    Arreglo<float, 1, 12, 1, 7> sump;
    for (int32_t s = 1; s <= P.NSA; ++s)
      for (int32_t t = 1; t <= P.NTY; ++t) {
        float suma = 0.0f;
        for (int h = 1; h <= 24; ++h) suma += S.PerfilTipicoSector(h, t, s, j);
        sump(s, t) = suma;
      }

    if (P.BTSEAN == 0) {
      float suma = 0.0f;
      for (int w = 1; w <= 52; ++w) {
        S.CoeficienteSemana(w, j) = sump(C.TemporadaSemana(w), 1);
        suma += S.CoeficienteSemana(w, j);
      }
      const float media = suma / 52.0f;
      for (int w = 1; w <= 52; ++w) S.CoeficienteSemana(w, j) = media > 0.0f ? S.CoeficienteSemana(w, j) / media : 0.0f;
      // Centred circular moving average over the length of a season.
      if (P.NSA >= 1) {
        const int32_t L = 52 / P.NSA;
        Arreglo<float, 1, 52> viejo;
        for (int w = 1; w <= 52; ++w) viejo(w) = S.CoeficienteSemana(w, j);
        for (int32_t w0 = 0; w0 <= 51; ++w0) {
          float s = 0.0f;
          for (int32_t i = 0; i <= L - 1; ++i) s += viejo((w0 + i) % 52 + 1);
          S.CoeficienteSemana((w0 + L / 2) % 52 + 1, j) = s / static_cast<float>(L);
        }
      } else {
        for (int w = 1; w <= 52; ++w) S.CoeficienteSemana(w, j) = 0.0f;
      }
    }

    for (int32_t t = 1; t <= P.NTY; ++t)
      for (int w = 1; w <= 52; ++w) {
        const int32_t q = C.TemporadaSemana(w);
        S.CoeficienteTipoDia(w, t, j) =
            sump(q, 1) > 0.0f ? static_cast<float>(static_cast<double>(sump(q, t)) / static_cast<double>(sump(q, 1)))
                              : 0.0f;
      }

    for (int32_t s = 1; s <= P.NSA; ++s)
      for (int32_t t = 1; t <= P.NTY; ++t)
        for (int h = 1; h <= 24; ++h)
          S.PerfilHorario(h, t, s, j) = sump(s, t) > 0.0f ? S.PerfilTipicoSector(h, t, s, j) * 24.0f / sump(s, t) : 0.0f;

    // Growth rates between consecutive years of "edm"; rates this run does not compute are 0.
    const int32_t nAnios = S.NumeroAniosEdm;
    for (int k = 1; k <= 16; ++k) S.TasaCrecimientoSector(k, j) = 0.0f;
    for (int32_t k = 2; k <= nAnios; ++k) {
      const float e0 = S.EnergiaAnualSector(k - 1, j), e1 = S.EnergiaAnualSector(k, j);
      // A year with at least twice its predecessor's energy, or after a year of at most 1 GWh,
      // gets no growth.
      float tasa = 0.0f;
      if (e0 > 0.5f * e1 && e0 > 1.0f) tasa = e1 / e0 - 1.0f;
      S.TasaCrecimientoSector(k, j) = tasa;
      if (tasa == -1.0f) {
        textio::ComponerLibre(BufferMensaje, "EMD, demanda nula en anio: \"", primerAnio + k - 1, "\" Sector o Agente: ",
                              P.ASR(j));
        EscribirLineaLog(BufferMensaje.vista());
      }
    }
    const float inicial = nAnios >= 3 ? S.TasaCrecimientoSector(3, j)
                                      : (nAnios == 2 ? S.TasaCrecimientoSector(2, j) : 0.0f);
    S.TasaCrecimientoSector(1, j) = inicial;
    S.TasaCrecimientoSector(2, j) = inicial;
    if (nAnios == 1) {
      S.TasaCrecimientoSector(1, j) = P.XDMTYP(j);
      S.TasaCrecimientoSector(2, j) = P.XDMTYP(j);
    }
    for (int k = 1; k <= 16; ++k)
      if (S.TasaCrecimientoSector(k, j) < -1.0f)
        EscribirLineaLog("GENDM: tasa de crecimiento menor que -1 (anio " + std::to_string(primerAnio + k - 1) +
                         ", sector " + std::string(P.ASR(j).trim()) + "): sus semanas quedan en 0.");
  }
  return 0;
}

void CalcularFactoresCrecimiento(int32_t iy, int32_t ie, int32_t j) {
  const auto& P = parametrosGendm;
  const auto& C = calendarioDemanda;
  const auto& E = entradasAnuales;
  auto& S = sectoresDemanda;

  Arreglo<float, 1, 52> factorSemana;
  if (P.BCOUPE == 1) {
    factorSemana.Llenar(1.0f);
  } else {
    // The annual energy stands for the middle of the year: the first half is deflated with the
    // growth into the year, the second half inflated with the growth out of it.
    const float b1 = 1.0f + S.TasaCrecimientoSector(ie, j);
    const float b2 = 1.0f + S.TasaCrecimientoSector(ie + 1, j);
    for (int w = 1; w <= 52; ++w) {
      const float e = static_cast<float>(w) / 52.0f - 0.5f;
      const float b = w <= 26 ? b1 : b2;
      // A base of 0 gives 0 either way; a negative one, a rate below -1, has no power: 0.
      factorSemana(w) = b > 0.0f ? std::pow(b, e) : 0.0f;
    }
  }

  Arreglo<float, 1, 366> pesoDia;
  float suma = 0.0f;
  for (int32_t d = 1; d <= C.DiasAnio; ++d) {
    const int32_t w = C.SemanaDia(d);
    pesoDia(d) = factorSemana(w) * S.CoeficienteSemana(w, j) * S.CoeficienteTipoDia(w, C.TipoDia(d), j);
    suma += pesoDia(d);
  }
  // The energy is spread as if the sector were connected all year; the days before its
  // connection are then dropped.
  for (int32_t d = 1; d <= C.DiasAnio; ++d)
    if (C.SemanaDia(d) < S.SemanaConexionSector(j)) pesoDia(d) = 0.0f;
  const float f = suma > 0.0f ? S.EnergiaAnualSector(ie, j) / suma : 0.0f;

  for (int32_t d = 1; d <= C.DiasAnio; ++d) {
    const int32_t t = C.TipoDia(d);
    const int32_t q = C.TemporadaSemana(C.SemanaDia(d));
    const float base = f * pesoDia(d) / 24.0f;
    for (int h = 1; h <= 24; ++h) S.DemandaHorariaSector(h, d, j) = base * S.PerfilHorario(h, t, q, j);
  }
  for (int32_t d = C.DiasAnio + 1; d <= 366; ++d)
    for (int h = 1; h <= 24; ++h) S.DemandaHorariaSector(h, d, j) = 0.0f;

  // Monthly energies of the year, grown by the year's demand factor.
  if (P.BMOENE == 1) {
    int32_t d0 = 1;
    for (int32_t m = 1; m <= E.MesesEnergia; ++m) {
      const int32_t largo = (m == 2 && C.DiasAnio != 365) ? 29 : kDiasMes[m - 1];
      float sm = 0.0f;
      for (int32_t d = d0; d < d0 + largo; ++d)
        for (int h = 1; h <= 24; ++h) sm += S.DemandaHorariaSector(h, d, j);
      if (sm > 0.001f) {
        const float factor = E.EnergiaMensualSector(m, j) * (1.0f + E.FactorDemandaSemana(0)) / sm;
        for (int32_t d = d0; d < d0 + largo; ++d)
          for (int h = 1; h <= 24; ++h) S.DemandaHorariaSector(h, d, j) *= factor;
      }
      d0 += largo;
    }
  }
}

}  // namespace vorda
