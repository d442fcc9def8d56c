// GENDM's reports under "report": the run summary siniDM.csv, the demand rows of GENDM.CSV, the
// per-agent block demand rPDEMBH of each year and the hour-class counts BLOHOR.CSV and
// BLOHORV.CSV. Demands in MW (the GW of the blocks times 1000), energies in GWh.
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "records/caso.h"
#include "common/filas.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace u = unidades_gendm;

// Writes the year's demand, already computed by CalcularAnio, to CSV files for reading outside the
// models. AbrirReportesBloque opens two files and sets ReportesBloque; CalcularAnio tests that
// flag before calling EscribirReportesBloque, which counts hours into reportesDemanda and prints
// from there. The per-agent file lasts one year, and its writer depends on the unit that
// AbrirReportePorAgente left open. These yearly reports are written before
// AplicarFactoresSemanales and GENDM.CSV after it, so the weekly factors show in GENDM.CSV alone.
ReportesDemanda reportesDemanda;

namespace {

// A report that cannot be opened is reported and not written; the run then fails.
bool AbrirReporte(int unidad, const std::string& nombre) {
  if (textio::Abrir(unidad, nombre, "unknown", textio::Para::Escribir) == 0) return true;
  LoguearErrorGendm("GENDM: Error al abrir '" + nombre + "': el reporte no se escribe.");
  estadoGendm.FallaPendiente = true;
  return false;
}

// Class 1..3 of an hour of day by its BLOHOR letter; 0 for a letter of no class.
int32_t ClaseHora(int32_t h) {
  // The first character of the entry decides the class, in either case.
  switch (parametrosGendm.BLOHOR(h)[0]) {
    case 'p': case 'P': return 1;
    case 'r': case 'R': return 2;
    case 'v': case 'V': return 3;
    default: return 0;
  }
}

// Two-digit week labels "SE01" .. "SE52".
std::string Semana(int32_t w) {
  int32_t n = w;
  return "SE" + std::string(ConvertirDosDigitos(n).vista());
}

}  // namespace

void AbrirReportesBloque() {
  const auto& P = parametrosGendm;
  auto& G = estadoGendm;
  // The flag stays false until both files are open, so a failure on either one turns the whole
  // block report off for the run.
  G.ReportesBloque = false;
  if (!AbrirReporte(u::kBlohor, "report/BLOHOR.CSV")) return;
  if (!AbrirReporte(u::kBlohorv, "report/BLOHORV.CSV")) {
    // The two files are written as a pair, so the first is closed again when the second fails.
    CerrarSalidaGendm(u::kBlohor);
    return;
  }
  G.ReportesBloque = true;
  {
    static const textio::Formato f("(56(A4,'\t'))");
    textio::Escritor e(u::kBlohor, f);
    // \xD1 is one Latin-1 byte, and the escape ends there because the O after it is no hexadecimal
    // digit. The label is thus four bytes and fits A4. The 56 columns are these four labels and
    // the 52 weeks.
    e << "A\xD1O " << "BD14" << "BD13" << "TIPO";
    for (int32_t w = 1; w <= 52; ++w) e << Semana(w);
    e.Terminar();
  }
  {
    static const textio::Formato f("(A3,'\t',A2,'\t',A4,'\t',A4,'\t',A2,'\t')");
    textio::EscribirFormato(u::kBlohorv, f, "A\xD1O", "SE", "BD14", "BD13", "PP");
  }
  // Hours whose letter names no class are counted in none: one message per letter.
  std::string avisadas;
  for (int32_t h = 1; h <= 24; ++h) {
    const char c = P.BLOHOR(h)[0];
    if (ClaseHora(h) != 0 || avisadas.find(c) != std::string::npos) continue;
    avisadas += c;
    EscribirLineaLog("GENDM: BLOHOR con la letra '" + std::string(1, c) +
                     "', que no es p, r ni v: sus horas no se cuentan en ninguna clase.");
  }
}

void EscribirSiniDM() {
  const auto& D = datosDemanda;
  if (!AbrirReporte(u::kSiniDM, "report/siniDM.csv")) return;
  textio::EscribirLibre(u::kSiniDM, "XXX");
  textio::EscribirLibre(u::kSiniDM, D.PrimerAnio, 1, D.UltimoAnio, 52, 1, D.NZD);
  for (int32_t p = 1; p <= D.NPO; ++p) textio::EscribirLibre(u::kSiniDM, D.NHE(p));
  CerrarSalidaGendm(u::kSiniDM);
}

// Both end years are included. CalcularAnio uses the same answer to clear and fill
// DemandaAgenteBloque, so the report and its data are switched together.
bool ReportePorAgenteActivo(int32_t anio) {
  const auto& V = pvordaGendm;
  return parametrosGendm.KPDEMBH == 1 && V.JANDEB <= anio && anio <= V.JANFIN;
}

// The year is part of the name, so each year gets its own file: case 001 and year 2030 give
// report/C001_2030rPDEMBH.CSV.
void AbrirReportePorAgente(int32_t anio) {
  int32_t a = anio;
  const std::string nombre = "report/C" + std::string(estadoGendm.TextoCaso.vista()) + "_" +
                             std::string(ConvertirCuatroDigitos(a).vista()) + "rPDEMBH.CSV";
  if (!AbrirReporte(u::kPdembh, nombre)) return;
  static const textio::Formato f("(A4,';',A4,';',A3,';',A6,';',A6,';',A2,';',52(A4,';'))");
  textio::Escritor e(u::kPdembh, f);
  e << "CASO" << "ANIO " << "IZZ" << "AGENTE" << "REG" << "BH";
  for (int32_t w = 1; w <= 52; ++w) e << Semana(w);
  e.Terminar();
}

void EscribirReportePorAgente(int32_t anio) {
  const auto& D = datosDemanda;
  const auto& A = agentesDemanda;
  const auto& V = pvordaGendm;
  const auto& P = parametrosGendm;
  auto& H = horasDemanda;
  // An unopened unit means that the opening failed, which was reported there, or that it was not
  // asked for; there is nothing to write to.
  if (!textio::EstaConectada(u::kPdembh)) return;
  // The weeks the models do not simulate show 0.
  const auto borrar = [&](int32_t desde, int32_t hasta) {
    for (int32_t s = 0; s <= 100; ++s)
      for (int32_t b = 1; b <= 5; ++b)
        for (int32_t w = desde < 1 ? 1 : desde; w <= hasta && w <= 52; ++w)
          for (int32_t a = 1; a <= decltype(H.DemandaAgenteBloque)::Hi(0); ++a) H.DemandaAgenteBloque(a, w, b, s) = 0.0f;
  };
  // With JTEDEB = 10 the first year loses weeks 1 to 9; with JTEFIN = 40 and 52 steps the last
  // year loses weeks 41 to 52. The clearing acts on the agents' sums themselves, but
  // DemandaBloque, which the models' block is written from, is not touched.
  if (anio == V.JANDEB && V.JTEDEB > 1) borrar(1, V.JTEDEB - 1);
  if (anio == V.JANFIN && V.JTEFIN < 52) borrar(V.JTEFIN + 1, D.NTEDM);

  static const textio::Formato f("(A3,';',I4,';',I2,';',A8,';',A3,';',I1,';',52(F13.3,';'))");
  Arreglo<double, 1, 52> v;
  // The rows follow the model's own series count, not NZD. Series above NZD, which no builder
  // fills, show the zeros set by CalcularAnio, and series above 100 are printed as 0 without
  // reading the table.
  for (int32_t z = 1; z <= NumeroSeriesModelo(); ++z)
    for (int32_t a = 1; a <= A.NumeroAgentes; ++a)
      for (int32_t b = 1; b <= 4; ++b) {
        // A block beyond NPO, or one without hours, has no mean demand: 0.
        const bool conHoras = b <= D.NPO && D.NHE(b) > 0;
        // The sums are GWh over the block's hours, so dividing by hours times 0.001 gives mean MW:
        // 5 GWh in 20 hours is 5 / 0.02 = 250 MW.
        for (int32_t w = 1; w <= 52; ++w)
          v(w) = conHoras && z <= 100
                     ? static_cast<double>(H.DemandaAgenteBloque(a, w, b, z)) / (static_cast<double>(D.NHE(b)) * 0.001)
                     : 0.0;
        textio::Escritor e(u::kPdembh, f);
        e << estadoGendm.TextoCaso << anio << z << A.NombreAgente(a) << P.ARGSR(A.SectorAgente(a, 1)).Sub(1, 3) << b
          << std::span<const double>(v.data(), 52);
        e.Terminar();
      }
  // Closing frees the unit for the next year's file.
  CerrarSalidaGendm(u::kPdembh);
}

// Needs BloqueHora complete for the year. It counts the hours of each class by week and block,
// derives the totals and fractions, and then prints both files from the same table.
void EscribirReportesBloque(int32_t anio) {
  const auto& D = datosDemanda;
  const auto& H = horasDemanda;
  auto& R = reportesDemanda;
  // The counts below are increments, so last year's values must go first.
  R.HorasClaseBloque.Llenar(0);
  // Weeks are runs of seven days from day 1, so the 52 weeks end at day 364 and the days after it
  // are not counted.
  for (int32_t w = 1; w <= 52; ++w)
    for (int32_t d = 7 * (w - 1) + 1; d <= 7 * w; ++d)
      for (int32_t h = 1; h <= 24; ++h) {
        const int32_t c = ClaseHora(h);
        const int32_t b = H.BloqueHora(h, d);
        // Hours in no block are skipped also because block 0 of the table is kept for the class
        // total formed below.
        if (c == 0 || b < 1) continue;
        R.HorasClaseBloque(w, b, c) += 1;
      }
  Arreglo<int32_t, 1, 3> semanasSinHoras;
  for (int32_t w = 1; w <= 52; ++w)
    for (int32_t c = 1; c <= 3; ++c) {
      for (int32_t p = 1; p <= D.NPO; ++p) R.HorasClaseBloque(w, 0, c) += R.HorasClaseBloque(w, p, c);
      const int32_t total = R.HorasClaseBloque(w, 0, c);
      if (total == 0) ++semanasSinHoras(c);
      // The share of the class's hours that falls in the block: 7 of 35 hours give 0.2. The shares
      // of a class add up to 1 over the blocks, save for rounding, unless the class has no hours
      // that week.
      for (int32_t p = 1; p <= D.NPO; ++p)
        R.FraccionClaseBloque(w, p, c) =
            total != 0 ? static_cast<float>(R.HorasClaseBloque(w, p, c)) / static_cast<float>(total) : 0.0f;
    }
  for (int32_t c = 1; c <= 3; ++c)
    if (semanasSinHoras(c) > 0)
      EscribirLineaLog("GENDM: la clase " + std::to_string(c) + " de BLOHOR no tiene horas en " +
                       std::to_string(semanasSinHoras(c)) + " semanas del anio " + std::to_string(anio) +
                       ": su fraccion queda en 0.");

  static const textio::Formato fHoras("(I4,'\t',2(I2,'\t'),A1,'\t',52(I3,'\t'))");
  static const textio::Formato fFraccion("(I4,'\t',2(I2,'\t'),A1,'\t',52(F13.8,'\t'))");
  // The printed block and the table's block are separate arguments because the total is stored at
  // block 0 but printed as block NPO + 1.
  const auto filaHoras = [&](int32_t bloque, int32_t p, int32_t c, const char* tipo) {
    textio::Escritor e(u::kBlohor, fHoras);
    e << anio << bloque << c << tipo;
    for (int32_t w = 1; w <= 52; ++w) e << R.HorasClaseBloque(w, p, c);
    e.Terminar();
  };
  // Each block gives three rows of hours and three of fractions, and the totals close the year:
  // with five blocks, 5 x 6 + 3 = 33 rows.
  for (int32_t p = 1; p <= D.NPO; ++p) {
    for (int32_t c = 1; c <= 3; ++c) filaHoras(p, p, c, "H");
    for (int32_t c = 1; c <= 3; ++c) {
      textio::Escritor e(u::kBlohor, fFraccion);
      e << anio << p << c << "%";
      for (int32_t w = 1; w <= 52; ++w) e << R.FraccionClaseBloque(w, p, c);
      e.Terminar();
    }
  }
  for (int32_t c = 1; c <= 3; ++c) filaHoras(D.NPO + 1, 0, c, "T");

  static const textio::Formato fV("(I4,'\t',3(I2,'\t'),F13.8,'\t')");
  // The same fractions in long form, one value per row: five blocks give 52 x 5 x 3 = 780 rows a
  // year.
  for (int32_t w = 1; w <= 52; ++w)
    for (int32_t p = 1; p <= D.NPO; ++p)
      for (int32_t c = 1; c <= 3; ++c)
        textio::EscribirFormato(u::kBlohorv, fV, anio, w, p, c, R.FraccionClaseBloque(w, p, c));
}

void EscribirGendmCsv(int32_t anio) {
  const auto& D = datosDemanda;
  // The open is repeated every year: on the unit that holds the file it keeps its place, so the
  // rows of all the years follow each other.
  if (!AbrirReporte(u::kGendmCsv, "report/GENDM.CSV")) return;
  const std::string_view caso = estadoGendm.TextoCaso.vista();
  Arreglo<float, 1, 52> v;
  // Series 0, the mean, is not written, so with NZD = 0 the file gets no rows from this year.
  for (int32_t s = 1; s <= D.NZD; ++s) {
    for (int32_t p = 1; p <= D.NPO; ++p) {
      for (int32_t r = 1; r <= D.NRG; ++r) {
        // Weeks beyond the year's steps are filled with 0 so that the row keeps its 52 values.
        for (int32_t w = 1; w <= 52; ++w) v(w) = w <= D.NTEDM ? D.DemandaBloque(w, p, r, s) * 1000.0f : 0.0f;
        EscribirFila(u::kGendmCsv, caso, anio, s, "DEM", D.ARG(r).vista(), "--", "--", "POT", "MW", D.ARG(r).vista(), p,
                     v.data());
      }
      for (int32_t w = 1; w <= 52; ++w) {
        float suma = 0.0f;
        for (int32_t r = 1; r <= D.NRG; ++r) suma += D.DemandaBloque(w, p, r, s);
        v(w) = w <= D.NTEDM ? 1000.0f * suma : 0.0f;
      }
      EscribirFila(u::kGendmCsv, caso, anio, s, "DEM", "TOT", "--", "--", "POT", "MW", "--", p, v.data());
    }
    // Hours times GW, summed over the blocks, give GWh without a further factor: 20 hours at 10 GW
    // and 148 at 5 GW are 200 + 740 = 940 GWh. The row carries block 0 because it covers them all.
    for (int32_t w = 1; w <= 52; ++w) {
      float e = 0.0f;
      for (int32_t p = 1; p <= D.NPO; ++p) {
        float suma = 0.0f;
        for (int32_t r = 1; r <= D.NRG; ++r) suma += D.DemandaBloque(w, p, r, s);
        e += static_cast<float>(D.NHE(p)) * suma;
      }
      v(w) = w <= D.NTEDM ? e : 0.0f;
    }
    EscribirFila(u::kGendmCsv, caso, anio, s, "DEM", "TOT", "--", "--", "ENERGIA", "GWh", "--", 0, v.data());
  }
}

}  // namespace vorda
