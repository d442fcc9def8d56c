// Demand that follows temperature (BADETE = 2): the temperature series of "temphi", the
// coefficients of "cofcua" (or "agcofcua" in the agents variant), the factors derived from them
// once per run, and the yearly series built with them on the hours of the sorted order.
#include <string>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace u = unidades_gendm;
using textio::LectorLibre;

// Builds demand series that respond to the week's temperature. LeerEntradasTemperatura fills the
// shared modeloTemperatura with temperatures and with coefficients by season and sector;
// CalcularFactoresTemperatura turns them into two multipliers per week, sector and series;
// ConstruirSeriesTemperatura applies these to the hourly values and averages the result into
// DemandaBloque. They depend on each other in that order, and the last one also needs the sorted
// hours and BloqueHora that CalcularAnio prepares first. A return of -1 refuses the input, while
// milder faults are logged and the reading goes on.
ModeloTemperatura modeloTemperatura;

namespace {

// Lets a reader log and leave in one statement; the -1 is what the callers test for.
int32_t Rechazar(const std::string& mensaje) {
  LoguearErrorGendm(mensaje);
  return -1;
}

// Taken from the unit's own record counter, so it must be called before another read moves it.
std::string Linea(int unidad) { return std::to_string(textio::NumeroRegistro(unidad)); }

// Reads a title and then rows of chronicle, temperature series and one value per week, and finally
// forms the mean chronicle. Returns -1 for an unreadable row or an index out of range; a wrong
// number of chronicles does not stop the run here.
int32_t LeerTemphi() {
  auto& M = modeloTemperatura;
  const auto& D = datosDemanda;
  // Series of this run only; the mean (chronicle 0) is built from them below.
  M.TemperaturaSerie.Llenar(0.0f);
  int32_t ultima = 0;
  std::string titulo;
  // The model's temperatures come only from here: an empty file is named before the count's
  // message, and the run goes on to fail at its end.
  int32_t leidos = 0;
  if (textio::LeerRegistro(u::kTemphi, titulo) == 0) {
    Arreglo<float, 1, 52> v;
    for (;; ++leidos) {
      int32_t c = 0, i = 0;
      LectorLibre l(u::kTemphi);
      l >> c >> i >> std::span<float>(v.data(), static_cast<std::size_t>(D.NTEDM));
      const int st = l.Terminar();
      // A negative status is the end of the file, the normal way out; a positive one is a read
      // error.
      if (st < 0) break;
      if (st > 0) return Rechazar("GENDM: Error al leer 'temphi' en la linea " + Linea(u::kTemphi) + ".");
      // Both indices address TemperaturaSerie directly, so they are checked before the row is
      // stored.
      if (c < 1 || c > 100)
        return Rechazar("GENDM: 'temphi' linea " + Linea(u::kTemphi) + ": la cronica " + std::to_string(c) +
                        " esta fuera de 1 a 100.");
      if (i < 1 || i > 300)
        return Rechazar("GENDM: 'temphi' linea " + Linea(u::kTemphi) + ": la serie de temperatura " +
                        std::to_string(i) + " esta fuera de 1 a 300.");
      // A second row for the same series and chronicle replaces the first.
      for (int32_t w = 1; w <= D.NTEDM; ++w) M.TemperaturaSerie(i, c, w) = v(w);
      ultima = c;
    }
  }
  if (leidos == 0) ArchivoVacioConFallaPendiente("temphi");
  // The comparison uses the chronicle number of the last row, not a count of rows, so the file has
  // to end with chronicle NZD: with NZD = 50, a last row of chronicle 40 is reported.
  if (ultima != D.NZD) {
    // The run goes on, as ever, but chronicles without temperatures are data lost.
    estadoGendm.FallaPendiente = true;
    textio::EscribirLibre(u::kErrores, "Error en cant. de cr\xF3n. de desv\xEDo de temperatura temphi.dat ", ultima,
                          D.NZD);
    textio::ComponerLibre(BufferMensaje, "Error en cant. de cr\xF3n. de desv\xEDo de temperatura  temphi.dat ", ultima,
                          D.NZD);
    EscribirLineaLog(BufferMensaje.vista());
    LoguearErrorPrograma();
  }
  // Each term is divided as it is added, which relies on chronicle 0 having been cleared above.
  // With NZD = 0 there is no mean to form and no division by zero.
  if (D.NZD > 0)
    for (int32_t i = 1; i <= 300; ++i)
      for (int32_t w = 1; w <= D.NTEDM; ++w)
        for (int32_t c = 1; c <= D.NZD; ++c)
          M.TemperaturaSerie(i, 0, w) += M.TemperaturaSerie(i, c, w) / static_cast<float>(D.NZD);
  return 0;
}

// Each row gives the coefficients of one sector in one season, stored directly under those two
// indices. A season that the file leaves out keeps the zeros set by LeerEntradasTemperatura, and
// CalcularFactoresTemperatura then refuses the sector for lack of a series if a week falls in it.
int32_t LeerCofcua() {
  auto& M = modeloTemperatura;
  const auto& P = parametrosGendm;
  std::string titulo;
  // Without coefficients no sector has a temperature series: the file at fault is named before
  // the sectors are refused.
  if (textio::LeerRegistro(u::kCofcua, titulo) != 0) {
    ArchivoVacioConFallaPendiente("cofcua");
    return 0;
  }
  for (int32_t leidos = 0;; ++leidos) {
    Texto<8> nombre;
    int32_t serie = 0, temporada = 0;
    float a = 0, b = 0, r = 0, d = 0, t = 0, f = 0;
    LectorLibre l(u::kCofcua);
    l >> nombre >> serie >> temporada >> a >> b >> r >> d >> t >> f;
    const int st = l.Terminar();
    if (st < 0 && leidos == 0) ArchivoVacioConFallaPendiente("cofcua");
    if (st < 0) break;
    if (st > 0) {
      EscribirLineaLog("GENDM: Error al leer 'cofcua'.");
      InformarErrorLectura("cofcua", textio::NumeroRegistro(u::kCofcua), st);
      return -1;
    }
    int32_t s = 0;
    // The search stops at the first sector with that name; 0 means that none matched.
    for (int32_t k = 1; k <= P.NSR && s == 0; ++k)
      if (P.ASR(k) == nombre) s = k;
    if (s == 0) {
      textio::ComponerLibre(BufferMensaje, "error en region. ", "cofcua", u::kCofcua, nombre.trim());
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
      // A name that is no sector of this run is logged and its row dropped, without ending the
      // read. The row still counts as read, so the file is not taken for an empty one.
      continue;
    }
    if (temporada < 1 || temporada > 12)
      return Rechazar("GENDM: 'cofcua' linea " + Linea(u::kCofcua) + ": la temporada " + std::to_string(temporada) +
                      " esta fuera de 1 a 12.");
    if (serie < 1 || serie > 300)
      return Rechazar("GENDM: 'cofcua' linea " + Linea(u::kCofcua) + ": la serie de temperatura " +
                      std::to_string(serie) + " esta fuera de 1 a 300.");
    // A repeated sector and season overwrites the earlier row.
    M.SerieTemperaturaSector(temporada, s) = serie;
    M.CoeficienteCuadratico(temporada, s) = a;
    M.CoeficienteLineal(temporada, s) = b;
    M.TemperaturaReferencia(temporada, s) = r;
    M.DivisorCoeficientes(temporada, s) = d;
    M.UmbralTemperatura(temporada, s) = t;
    M.FactorSobreUmbral(temporada, s) = f;
  }
  return 0;
}

// The agents variant goes through numbered sets: the file defines coefficients by set and season,
// and each sector then copies the set that its agent data names. Several sectors can thus share
// one set.
int32_t LeerAgcofcua() {
  auto& M = modeloTemperatura;
  const auto& P = parametrosGendm;
  const auto& A = agentesDemanda;
  // The marks belong to this read alone; a set left marked from before would pass as defined.
  M.CoeficienteDefinido.Llenar(0.0f);
  std::string titulo;
  int32_t leidos = 0;
  if (textio::LeerRegistro(u::kAgcofcua, titulo) == 0) {
    for (;; ++leidos) {
      Texto<8> nombre;
      int32_t k = 0, j = 0;
      float a = 0, b = 0, r = 0, d = 0;
      LectorLibre l(u::kAgcofcua);
      l >> nombre >> k >> j >> a >> b >> r >> d;
      const int st = l.Terminar();
      if (st < 0) break;
      if (st > 0) return Rechazar("GENDM: Error al leer 'agcofcua' en la linea " + Linea(u::kAgcofcua) + ".");
      if (k < 1 || k > 300)
        return Rechazar("GENDM: 'agcofcua' linea " + Linea(u::kAgcofcua) + ": el conjunto " + std::to_string(k) +
                        " esta fuera de 1 a 300.");
      if (j < 1 || j > 12)
        return Rechazar("GENDM: 'agcofcua' linea " + Linea(u::kAgcofcua) + ": la temporada " + std::to_string(j) +
                        " esta fuera de 1 a 12.");
      // The mark is per set, not per season, so seasons 2 to 12 normally find it at 1 already.
      // That is why only a season 1 row is tested for repetition. The repeated row is logged and
      // its values still replace the earlier ones.
      if (M.CoeficienteDefinido(k) == 1.0f && j == 1) {
        textio::ComponerLibre(BufferMensaje, "Coeficiente repetido: ", k, "agcofcua 140");
        EscribirLineaLog(BufferMensaje.vista());
        LoguearErrorPrograma();
      }
      M.CoeficienteDefinido(k) = 1.0f;
      M.CoeficientesConjunto(1, k, j) = a;
      M.CoeficientesConjunto(2, k, j) = b;
      M.CoeficientesConjunto(3, k, j) = r;
      M.CoeficientesConjunto(4, k, j) = d;
    }
  }
  // The sets not given are named below, set by set; the file at fault first.
  if (leidos == 0) ArchivoVacioConFallaPendiente("agcofcua");
  for (int32_t s = 1; s <= P.NSR; ++s) {
    const int32_t k = A.IndiceCoeficienteSector(s);
    // The set number comes from the agents' data and indexes the tables below, so it is checked
    // here even though the file's own set numbers were checked above.
    if (k < 1 || k > 300)
      return Rechazar("GENDM: el sector " + std::string(P.ASR(s).trim()) + " de 'agentes' tiene el conjunto " +
                      std::to_string(k) + ", fuera de 1 a 300.");
    // An undefined set is logged but not refused. Its coefficients are the zeros from the
    // clearing, so the divisor is 0 and the sector's temperature factor ends at 0.
    if (M.CoeficienteDefinido(k) != 1.0f) {
      textio::ComponerLibre(BufferMensaje, "Coeficiente no definido: ", k, "agcofcua 140");
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
    }
    for (int32_t j = 1; j <= 12; ++j) {
      // The agents' data give one temperature series per sector, so all twelve seasons receive the
      // same number.
      M.SerieTemperaturaSector(j, s) = A.NumeroSerieTemperatura(s);
      M.CoeficienteCuadratico(j, s) = M.CoeficientesConjunto(1, k, j);
      M.CoeficienteLineal(j, s) = M.CoeficientesConjunto(2, k, j);
      M.TemperaturaReferencia(j, s) = M.CoeficientesConjunto(3, k, j);
      M.DivisorCoeficientes(j, s) = M.CoeficientesConjunto(4, k, j);
    }
  }
  return 0;
}

}  // namespace

// Runs once before the factors are formed. The temperatures are read first, and a refusal there
// leaves before the coefficients are cleared.
int32_t LeerEntradasTemperatura() {
  auto& M = modeloTemperatura;
  if (LeerTemphi() != 0) return -1;
  // Coefficients of this run only: what the file leaves out is 0, and the agents variant, which
  // gives no threshold, has the multiplier 1.0.
  M.SerieTemperaturaSector.Llenar(0);
  M.CoeficienteCuadratico.Llenar(0.0f);
  M.CoeficienteLineal.Llenar(0.0f);
  M.TemperaturaReferencia.Llenar(0.0f);
  M.DivisorCoeficientes.Llenar(0.0f);
  M.UmbralTemperatura.Llenar(0.0f);
  M.FactorSobreUmbral.Llenar(0.0f);
  M.CoeficientesConjunto.Llenar(0.0f);
  return parametrosGendm.KAGENTES == 1 ? LeerAgcofcua() : LeerCofcua();
}

// Must follow the reading and needs the season of each week from the calendar. The factors are
// kept for the run, so the yearly builder only multiplies. Without series there is nothing to
// derive, and the sectors are then not checked either.
int32_t CalcularFactoresTemperatura() {
  auto& M = modeloTemperatura;
  const auto& P = parametrosGendm;
  const auto& D = datosDemanda;
  const auto& C = calendarioDemanda;
  if (D.NZD < 1) return 0;
  // The coefficients change by season, not by week, so one message per season and sector is enough
  // for a zero divisor.
  Arreglo<bool, 1, 12, 1, 300> avisado;
  for (int32_t j = 1; j <= P.NSR; ++j)
    for (int32_t w = 1; w <= D.NTEDM; ++w) {
      const int32_t q = C.TemporadaSemana(w);
      const int32_t i = M.SerieTemperaturaSector(q, j);
      // This stops an unfilled season before its number is used to index TemperaturaSerie.
      if (i < 1 || i > 300)
        return Rechazar("GENDM: el sector " + std::string(P.ASR(j).trim()) + " no tiene serie de temperatura (" +
                        std::to_string(i) + ") en la temporada " + std::to_string(q) + ".");
      const float a = M.CoeficienteCuadratico(q, j), b = M.CoeficienteLineal(q, j);
      const float r = M.TemperaturaReferencia(q, j), d = M.DivisorCoeficientes(q, j);
      const float t = M.UmbralTemperatura(q, j), f = M.FactorSobreUmbral(q, j);
      if (d == 0.0f && !avisado(q, j)) {
        avisado(q, j) = true;
        EscribirLineaLog("GENDM: DivisorCoeficientes es 0 en el sector " + std::string(P.ASR(j).trim()) +
                         ", temporada " + std::to_string(q) + ": su factor de temperatura queda en 0.");
      }
      for (int32_t s = 1; s <= D.NZD; ++s) {
        const float x = M.TemperaturaSerie(i, s, w);
        // The slope 2ax + b of a quadratic at temperature x, times the distance from the reference
        // r, over the divisor d. With a = 0.5, b = -20, x = 30, r = 25 and d = 200 it is (30 - 20)
        // x 5 / 200 = 0.25, which the builder applies as a multiplier of 1.25. At x = r the factor
        // is 0 and demand stays at its mean.
        M.FactorTemperatura(w, j, s) = d != 0.0f ? ((2.0f * a * x + b) * (x - r)) / d : 0.0f;
        // The comparison is strict: a temperature equal to the threshold leaves the multiplier at
        // 1. With f = 0.1, anything above gives 1.1.
        M.FactorUmbral(w, j, s) = x > t ? 1.0f + f : 1.0f;
      }
    }
  return 0;
}

// Fills series 1 to NZD for every step of the year and leaves series 0, the mean, as it was. With
// conAgentes it also adds to the agents' sums, which CalcularAnio has cleared beforehand.
void ConstruirSeriesTemperatura(bool conAgentes) {
  const auto& P = parametrosGendm;
  const auto& S = sectoresDemanda;
  const auto& A = agentesDemanda;
  const auto& M = modeloTemperatura;
  auto& D = datosDemanda;
  auto& H = horasDemanda;
  // The same condition that FormarBloques uses for the mean; both must choose the same way, or the
  // series and their mean would describe different blocks.
  const bool horasFijas = P.BMONOT == 0 && (D.NPO == 3 || D.NPO == 4);

  // The hour's value of sector j in series s, in double precision and stored in single.
  const auto valor = [&](int32_t n, int32_t j, int32_t w, int32_t s, bool punta) {
    // The factor is a relative deviation, hence the 1 added to it. The threshold multiplier comes
    // on top, just for hours that the caller marks as peak.
    double v = static_cast<double>(1.0f + M.FactorTemperatura(w, j, s)) * static_cast<double>(ValorHora(n, j));
    if (punta) v *= static_cast<double>(M.FactorUmbral(w, j, s));
    return static_cast<float>(v);
  };
  const auto agregarAgente = [&](int32_t n, int32_t j, int32_t w, int32_t s, float v) {
    if (!conAgentes) return;
    const float divisor = 1.0f + A.DivisorSector(j);
    // n is the hour of the year from 1, so the flat array is read at n - 1. The block is the one
    // recorded from the sorted order, also when the regions use the fixed hours of day.
    const int32_t b = H.BloqueHora.d[n - 1];
    // A divisor of 0 would divide by zero, and an hour in no block has no cell to go to; both add
    // nothing. Otherwise a sector value of 0.05 makes the divisor 1.05, so 21 becomes 20.
    if (divisor == 0.0f || b < 1) return;
    H.DemandaAgenteBloque(A.AgenteSector(j), w, b, s) += v / divisor;
  };

  for (int32_t w = 1; w <= D.NTEDM; ++w) {
    // With 168 hours per step, step 2 starts at hour 169.
    const int32_t primera = (w - 1) * D.HorasPaso + 1;
    // The blocks are built by adding, so they must start at 0 each year.
    for (int32_t s = 1; s <= D.NZD; ++s)
      for (int32_t r = 1; r <= D.NRG; ++r)
        for (int32_t p = 1; p <= D.NPO; ++p) D.DemandaBloque(w, p, r, s) = 0.0f;

    if (!horasFijas) {
      // pos marks where the current block starts in the sorted order: with 5 hours in block 1,
      // block 2 starts at primera + 5.
      int32_t pos = primera;
      for (int32_t p = 1; p <= D.NPO; ++p) {
        for (int32_t s = 1; s <= D.NZD; ++s)
          for (int32_t k = 0; k < D.NHE(p); ++k) {
            const int32_t n = H.OrdenHorasSemana(pos + k);
            for (int32_t j = 1; j <= P.NSR; ++j) {
              // Only the peak block's hours take the factor above the threshold.
              const float v = valor(n, j, w, s, p == 1);
              const int32_t r = S.RegionSector(j);
              if (r >= 1) {
                float& db = D.DemandaBloque(w, p, r, s);
                // The sum is made in double but rounded to single at each term, so the result
                // depends on the order of the loops.
                db = static_cast<float>(static_cast<double>(db) + static_cast<double>(v));
              }
              agregarAgente(n, j, w, s, v);
            }
          }
        // Advances only after all the series, because they share the same hours.
        pos += D.NHE(p);
      }
      for (int32_t s = 1; s <= D.NZD; ++s)
        for (int32_t r = 1; r <= D.NRG; ++r)
          for (int32_t p = 1; p <= D.NPO; ++p) {
            float& db = D.DemandaBloque(w, p, r, s);
            // Turns the block's sum into a mean per hour; a block without hours gets 0.
            db = D.NHE(p) != 0 ? db / static_cast<float>(D.NHE(p)) : 0.0f;
          }
      continue;
    }

    // Three or four blocks by the hours of day, as the mean: block 1 is the evening (with
    // three blocks) or the highest evening hours moved out of block 2 (with four).
    const auto bloqueFijo = [&](int32_t n) {
      const int32_t h = (n - 1) % 24 + 1;
      int32_t b = 2;
      if (h >= 19 && h <= 23) b = 1;
      else if (h <= 5 || h == 24) b = 3;
      return D.NPO == 4 ? b + 1 : b;
    };
    const auto dividir = [](float v, int32_t horas) { return horas != 0 ? v / static_cast<float>(horas) : 0.0f; };
    for (int32_t s = 1; s <= D.NZD; ++s) {
      for (int32_t n = primera; n < primera + D.HorasPaso; ++n) {
        const int32_t b = bloqueFijo(n);
        for (int32_t j = 1; j <= P.NSR; ++j) {
          // With four blocks the numbers here run from 2 to 4, so no hour is taken as peak yet;
          // the threshold multiplier enters when hours are moved to block 1 below.
          const float v = valor(n, j, w, s, b == 1);
          const int32_t r = S.RegionSector(j);
          if (r >= 1) D.DemandaBloque(w, b, r, s) += dividir(v, D.NHE(b));
          agregarAgente(n, j, w, s, v);
        }
      }
      if (D.NPO == 4) {
        int32_t movidas = 0;
        // Walks the step in sorted order and stops once block 1 has its NHE(1) hours, or at the
        // end of the step if it has fewer evening hours.
        for (int32_t i = primera; i < primera + D.HorasPaso && movidas < D.NHE(1); ++i) {
          const int32_t n = H.OrdenHorasSemana(i);
          const int32_t h = (n - 1) % 24 + 1;
          if (h < 19 || h > 23) continue;
          ++movidas;
          for (int32_t j = 1; j <= P.NSR; ++j) {
            const int32_t r = S.RegionSector(j);
            if (r < 1) continue;
            D.DemandaBloque(w, 1, r, s) += dividir(valor(n, j, w, s, true), D.NHE(1));
            // Takes out what the loop above put into block 2: the value without the threshold
            // multiplier, over the hours of block 2. Using the peak value here would remove more
            // or less than was added.
            D.DemandaBloque(w, 2, r, s) -= dividir(valor(n, j, w, s, false), D.NHE(2));
          }
        }
      }
    }
  }
}

}  // namespace vorda
