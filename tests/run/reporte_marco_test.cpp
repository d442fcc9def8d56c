// The frame of the series report, seen through the total-losses rows that every call writes: the
// mean rows after the last series only, the QV switches and their week window, and the load
// blocks of the block rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/estado_corrida.h"
#include "run/reporte_marco.h"
#include "run/reporte_filas.h"

namespace vorda {
namespace {

using prueba::Campos;

// Every block of every week at the given MW: with blocks of 10, 50 and 108 hours the week's
// energy is 0.168 GWh per MW.
void PerdidasEn(float mw) {
  // All five blocks are filled whatever number of load blocks is in use, so a report that reads
  // too many or too few of them shows up in the totals.
  for (int32_t b = 1; b <= 5; ++b)
    for (int32_t w = 1; w <= 52; ++w) acumuladosAnuales.PerdidaTotalBloque(b, w) = mw;
}

class ReporteMarco : public prueba::EnReporte {
 protected:
  // Each call overwrites the losses of the series before it, so anything a mean row knows of an
  // earlier series was gathered while that series was written. The year stays at 2017; the
  // week-window cases move JANDEB and JANFIN around it.
  void Serie(int32_t s, float mw) {
    CronicaActual = s;
    PerdidasEn(mw);
    int32_t anio = 2017;
    EscribirResultadosCronica(anio);
  }
  // A Fortran runtime names a file "fort.N" when a unit is written without having been opened. The
  // rfind from position 0 matches the prefix only at the start of the name.
  static bool HayFort() {
    for (const auto& e : std::filesystem::directory_iterator("."))
      if (e.path().filename().string().rfind("fort.", 0) == 0) return true;
    return false;
  }
};

TEST_F(ReporteMarco, MeanRowsFollowTheLastSeriesOnly) {
  struct Corrida {
    int32_t serie;
    float mw;
  };
  struct Caso {
    const char* nombre;
    int32_t nzz;
    std::vector<double> fzz;
    std::vector<Corrida> series;
    std::vector<std::string> filas;  // series column of the "PER" "TOT" energy rows, in order
    // Empty when no mean row is expected, which is also what the loop below leaves when it finds
    // none.
    std::string media;               // week 1 of the mean row
  };
  // The weight of a series is used as given and not rescaled to the series that ran: series 3
  // alone gives 0.5 x 16.8 = 8.400. The mean hangs on the series number equalling NZZ, so series 2
  // of 3 writes none.
  const Caso casos[] = {
      // 0.25 x 16.8 + 0.75 x 33.6
      {"two series: the mean after the second", 2, {0.25, 0.75}, {{1, 100.0f}, {2, 200.0f}}, {"1", "2", "0"}, "29.400"},
      {"one series: the mean is the series times 1", 1, {1.0}, {{1, 100.0f}}, {"1", "0"}, "16.800"},
      {"a sub-case run of the last series alone", 3, {0.2, 0.3, 0.5}, {{3, 100.0f}}, {"3", "0"}, "8.400"},
      {"a sub-case run of another series: no mean", 3, {0.2, 0.3, 0.5}, {{2, 100.0f}}, {"2"}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    dimensiones.NZZ = c.nzz;
    for (std::size_t s = 0; s < c.fzz.size(); ++s) dimensiones.FZZ(static_cast<int32_t>(s + 1)) = c.fzz[s];
    // The means build up over the calls of Serie, so they are cleared to keep the weighted sums of
    // one case out of the next.
    LimpiarMediasReporte();
    Abrir();
    for (const Corrida& s : c.series) Serie(s.serie, s.mw);
    Cerrar();
    for (const char* archivo : {"rGWH.csv", "rTOT.csv"}) {
      SCOPED_TRACE(archivo);
      // The rows of rTOT carry two more label fields ("--", "--") after the name, which moves
      // "ENERGIA" from field 5 to field 7 and the weeks along with it.
      const bool total = std::string(archivo) == "rTOT.csv";
      std::vector<std::string> series;
      std::string media;
      for (const Campos& f : Filas(archivo)) {
        if (Campo(f, 3) != "PER" || Campo(f, 4) != "TOT" || Campo(f, total ? 7 : 5) != "ENERGIA") continue;
        series.push_back(f[2]);
        // Series "0" marks the mean row.
        if (f[2] == "0") media = Campo(f, total ? prueba::kPrimeraSemanaTot : prueba::kPrimeraSemana);
      }
      EXPECT_EQ(series, c.filas);
      EXPECT_EQ(media, c.media);
    }
  }
}

TEST_F(ReporteMarco, QvWeekWindowFollowsTheFirstAndLastYear) {
  struct Caso {
    const char* nombre;
    int32_t jandeb, janfin, semanaInicial, semanaFinal;
    int32_t primera, ultima;
  };
  // Serie writes 2017, so a week limit counts only when 2017 is the year it belongs to. In the
  // first case weeks 10 to 52 give 43 rows; in the last one 10 and 40 are set but have no effect.
  const Caso casos[] = {
      {"first study year: from its first week", 2017, 2019, 10, 52, 10, 52},
      {"last study year: to its last week", 2015, 2017, 1, 40, 1, 40},
      {"a year between: all weeks", 2015, 2019, 10, 40, 1, 52},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    parametrosCorrida.JANDEB = c.jandeb;
    parametrosCorrida.JANFIN = c.janfin;
    SemanaInicial = c.semanaInicial;
    SemanaFinal = c.semanaFinal;
    Abrir();
    Serie(1, 100.0f);
    Cerrar();
    for (const char* archivo : {"QVrGWH.csv", "QVrBHRE.csv"}) {
      SCOPED_TRACE(archivo);
      std::vector<std::string> semanas;
      // QVrBHRE has a row per week and block, with the block in field 6; keeping block 1 leaves
      // one entry per week, as in QVrGWH. The fourth letter of the name tells the two files apart.
      for (const Campos& f : Filas(archivo))
        if (Campo(f, 3) == "PER" && (archivo[3] == 'G' || Campo(f, 6) == "1")) semanas.push_back(f[5]);
      // Stops here on an empty list, because front() and back() below need at least one element.
      ASSERT_FALSE(semanas.empty());
      EXPECT_EQ(semanas.size(), static_cast<std::size_t>(c.ultima - c.primera + 1));
      EXPECT_EQ(semanas.front(), std::to_string(c.primera));
      EXPECT_EQ(semanas.back(), std::to_string(c.ultima));
    }
  }
}

TEST_F(ReporteMarco, QvRowsOnlyWhileTheQvFilesAreOpen) {
  struct Caso {
    const char* nombre;
    int32_t kqv;
    bool reportes;
    bool qv;
  };
  const Caso casos[] = {
      {"QV option and report flag: QV rows", 1, true, true},
      {"QV option 0: no QV row, the other rows as usual", 0, true, false},
      {"QV option with the report flag off: no QV row and no stray file", 1, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    parametrosCorrida.KQVREPORT = c.kqv;
    ReportesActivos = c.reportes;
    Abrir();
    Serie(1, 100.0f);
    Cerrar();
    EXPECT_FALSE(HayFort());
    EXPECT_EQ(prueba::ExisteArchivo("QVrGWH.csv"), c.qv);
    if (c.qv) {
      EXPECT_FALSE(Filas("QVrGWH.csv").empty());
      EXPECT_FALSE(Filas("QVrBHRE.csv").empty());
    }
    // rTOT always; rIDBH, rBH and rGWH with the report flag.
    const Campos energia = Fila("rTOT.csv", 2, 10, "1|PER|TOT|--|--|ENERGIA|GWh|TOT|0");
    EXPECT_EQ(Campo(energia, prueba::kPrimeraSemanaTot), "16.800");
    // Three block rows and one energy row for each of the two tables; series 1 gets no mean row in
    // this setup.
    EXPECT_EQ(Filas("rTOT.csv").size(), 3u + 1u + 3u + 1u);  // losses, then the total demand
    EXPECT_EQ(prueba::ExisteArchivo("rGWH.csv"), c.reportes);
    if (c.reportes) {
      EXPECT_EQ(Filas("rIDBH.csv").size(), 3u + 3u);
    }
    // Files left behind would answer the existence checks of the next case: the second expects no
    // QVrGWH.csv, which the first has written.
    for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
  }
}

TEST_F(ReporteMarco, BlockRowsFollowTheLoadBlocks) {
  struct Caso {
    const char* nombre;
    int32_t npo;
    std::vector<std::string> bloques;  // rBH week 1, blocks 1 to 4
  };
  const Caso casos[] = {
      {"five blocks: five rows, the block row the first four", 5, {"10.000", "20.000", "30.000", "40.000"}},
      {"two blocks: the block row holds 0 above them", 2, {"10.000", "20.000", "0.000", "0.000"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    datosDemanda.NPO = c.npo;
    Abrir();
    CronicaActual = 1;
    // Five blocks hold values even when NPO is 2, so the zeros expected for blocks 3 and 4 must
    // come from the report and not from an empty record.
    for (int32_t b = 1; b <= 5; ++b)
      for (int32_t w = 1; w <= 52; ++w) acumuladosAnuales.PerdidaTotalBloque(b, w) = 10.0f * static_cast<float>(b);
    EscribirTablasPerdidas(Marco());
    Cerrar();
    std::vector<std::string> esperadas, totales;
    for (int32_t b = 1; b <= c.npo; ++b) {
      esperadas.push_back("1|PER|TOT|POT|" + std::to_string(b) + "|MW|TOT");
      totales.push_back("1|PER|TOT|--|--|POT|MW|TOT|" + std::to_string(b));
    }
    EXPECT_EQ(Claves("rIDBH.csv", 2, 8), esperadas);
    std::vector<std::string> bloquesTot;
    // rTOT also holds energy rows, which have no block of their own; only the "POT" rows are
    // compared.
    for (const std::string& k : Claves("rTOT.csv", 2, 10))
      if (k.find("|POT|") != std::string::npos) bloquesTot.push_back(k);
    EXPECT_EQ(bloquesTot, totales);
    const auto bh = Filas("rBH.csv");
    ASSERT_EQ(bh.size(), 1u);
    // 9 label fields and 52 weeks of 4 blocks: 9 + 208 = 217, with five load blocks as with two.
    EXPECT_EQ(bh[0].size(), 217u);
    EXPECT_EQ(prueba::Clave(bh[0], 2, 8), "1|PER|TOT|POT|MW|---|TOT");
    EXPECT_EQ(std::vector<std::string>(bh[0].begin() + 9, bh[0].begin() + 13), c.bloques);
    // Weeks lie one after another, four fields each, so week 52 starts at 9 + 204 = 213 and its
    // block 2 is field 214.
    EXPECT_EQ(Campo(bh[0], 9 + 51 * 4 + 1), c.bloques[1]);  // week 52, block 2
  }
}

}  // namespace
}  // namespace vorda
