// The main model's year and run files on the example case after the generators: the series
// records of each year, the per-case files at the run end, "gvorda" as the over-cost program
// reads it, and the closes of every return.
#include <cstdio>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "run/archivos_anio.h"
#include "run/caso_vorda.h"
#include "run/vorda.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

using VordaArchivos = CasoVorda;

// The units still connected after a return, the run log and the standard units aside.
std::vector<int32_t> UnidadesConectadas() {
  std::vector<int32_t> v;
  for (int32_t u = 10; u <= 2100; ++u)
    if (u != 999 && textio::EstaConectada(u)) v.push_back(u);
  return v;
}

// Files written to a unit that no open named (the generators leave one of their own).
std::vector<std::string> ArchivosFort() {
  std::vector<std::string> v;
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.path().filename().string().rfind("fort.", 0) == 0) v.push_back(e.path().filename().string());
  return v;
}

std::string Series(std::initializer_list<int> s) {
  std::string t;
  for (int i : s) t += "            " + std::to_string(i) + "\n";  // a blank and 12 characters
  return t;
}

// Two years, five series, every report: each year's rNZZ lists its series, the per-case files
// keep their headers, the zone codes of the last year close the run, and nothing stays open.
TEST_F(VordaArchivos, ReportesDeDosAnios) {
  ReportesActivos = true;
  const auto fort = ArchivosFort();
  EXPECT_EQ(Correr(), 0);
  for (const char* anio : {"2027", "2028"}) {
    const std::string id = std::string("007_") + anio;
    EXPECT_EQ(LeerArchivo("report/C" + id + "rNZZ.csv"), Series({1, 2, 3, 4, 5})) << anio;
    for (const char* x : {"rBH", "rIDBH", "rSE", "rCBT", "rPRE", "rGWH", "rTOT"})
      EXPECT_TRUE(ExisteArchivo("report/C" + id + x + ".csv")) << id << x;
    EXPECT_TRUE(ExisteArchivo("report/QV_C" + id + "QVrBHTE.csv")) << id;
    // Both year logs are complete: each holds the progress of its own series.
    const auto log = LineasArchivo("logs/VO_C" + id + ".log");
    EXPECT_TRUE(Contiene(log, std::string("VORDA:   1  ") + anio)) << anio;
    EXPECT_TRUE(Contiene(log, std::string("VORDA:   5  ") + anio)) << anio;
  }
  EXPECT_TRUE(ArchivosQVAbiertos);
  EXPECT_EQ(LineasArchivo("report/C007_VORD.csv").size(), 1u);
  // The inflow file: its header, then the hydro report's row of each of the four plants, for
  // each of the five series of both years.
  EXPECT_EQ(LineasArchivo("report/C007_APO.csv").size(), 1u + 4u * 5u * 2u);
  EXPECT_EQ(LeerArchivo("report/C007_RCAL.csv"), " MER\n AIS\n");
  EXPECT_EQ(UnidadesConectadas(), std::vector<int32_t>{});
  EXPECT_EQ(ArchivosFort(), fort);
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

// The files of a folder with their bytes.
std::map<std::string, std::string> Contenidos(const std::string& carpeta) {
  std::map<std::string, std::string> m;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
    const std::string n = carpeta + "/" + e.path().filename().string();
    if (n != "logs/log.log") m[n] = LeerArchivo(n);
  }
  return m;
}

// A second call in the same process starts clean: the same files with the same bytes (the
// clock of these weeks stands still, so the year logs are equal too).
TEST_F(VordaArchivos, DosLlamadasConReportes) {
  ReportesActivos = true;
  EXPECT_EQ(Correr(), 0);
  const auto informes = Contenidos("report");
  const auto logs = Contenidos("logs");
  EXPECT_EQ(informes.count("report/C007_2028rNZZ.csv"), 1u);
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(Contenidos("report"), informes);
  EXPECT_EQ(Contenidos("logs"), logs);
  EXPECT_EQ(UnidadesConectadas(), std::vector<int32_t>{});
}

// A sub-case lists its one series each year; the totals file does not carry it and the
// catalogues are not asked for.
TEST_F(VordaArchivos, SubcasoEnLasSeries) {
  ReportesActivos = true;
  datosCaso.subcaso = 3;
  const auto fort = ArchivosFort();
  EXPECT_EQ(Correr(), 0);
  for (const char* anio : {"2027", "2028"}) {
    EXPECT_EQ(LeerArchivo(std::string("report/C007_003_") + anio + "rNZZ.csv"), Series({3})) << anio;
    EXPECT_TRUE(ExisteArchivo(std::string("report/C007_") + anio + "rTOT.csv")) << anio;
  }
  // The QV files were opened, but a sub-case run writes no catalogue of their entities.
  EXPECT_TRUE(ExisteArchivo("report/QV_C007_003_2027QVrCBT.csv"));
  EXPECT_FALSE(ArchivosQVAbiertos);
  for (const char* f : {"report/QVterAux.csv", "report/QVhidAux.csv", "report/QVLinAux.csv"})
    EXPECT_FALSE(ExisteArchivo(f)) << f;
  EXPECT_EQ(LeerArchivo("report/C007_RCAL.csv"), " MER\n AIS\n");  // KHIMPVAG 1
  EXPECT_EQ(ArchivosFort(), fort);
}

// The TER series rows of each of the example's five series, one per thermal unit at least, in a
// year's totals file.
void ExpectFilasTerDeCadaSerie(const std::string& archivo, const std::string& anio) {
  const auto tot = LineasArchivo(archivo);
  ASSERT_GE(tot.size(), 3u);
  for (int s = 1; s <= 5; ++s) {
    char serie[16];
    std::snprintf(serie, sizeof serie, "%12d;", s);
    const std::string cabeza = "007;        " + anio + ";" + serie + "TER;";
    int filas = 0;
    for (const auto& l : tot)
      if (l.compare(0, cabeza.size(), cabeza) == 0) ++filas;
    EXPECT_GE(filas, dimensiones.NTH) << archivo << " series " << s;
  }
}

// Without the report flag no series record is written anywhere.
TEST_F(VordaArchivos, SinReportesNiSeries) {
  const auto fort = ArchivosFort();
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"report/C007_2027rNZZ.csv", "report/C007_2027rBH.csv", "report/QV_C007_2027QVrCBT.csv"})
    EXPECT_FALSE(ExisteArchivo(f)) << f;
  // Without the flag the totals file still gets every series' rows.
  ExpectFilasTerDeCadaSerie("report/C007_2028rTOT.csv", "2028");
  EXPECT_FALSE(ArchivosQVAbiertos);
  EXPECT_EQ(ArchivosFort(), fort);
}

// Case 1007 names its files by its last three digits and is 7 in "gvorda", as the over-cost
// program reads it back.
TEST_F(VordaArchivos, Caso1007) {
  datosCaso.caso = 1007;
  const auto fort = ArchivosFort();
  EXPECT_EQ(Correr(), 0);
  EXPECT_TRUE(ExisteArchivo("logs/VO_C007_2027.log"));
  EXPECT_TRUE(ExisteArchivo("report/C007_2028rTOT.csv"));
  ASSERT_EQ(LeerGvorda(), 0);
  EXPECT_EQ(datosGvorda.AnioInicial, 2027);
  EXPECT_EQ(datosGvorda.AnioFinal, 2028);
  EXPECT_EQ(datosGvorda.Caso, 7);
  EXPECT_EQ(datosGvorda.NZZ, 5);
  EXPECT_TRUE(datosGvorda.RotarSeries);
  EXPECT_EQ(ArchivosFort(), fort);
}

// A report of the second year that cannot be created ends the run there: its line, the error
// note, status 1; the first year's files are complete and every unit of both years is closed.
TEST_F(VordaArchivos, AperturaFallidaEnElSegundoAnio) {
  ReportesActivos = true;
  std::filesystem::create_directory("report/C007_2028rSE.csv");
  const auto fort = ArchivosFort();
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "Error abriendo archivo: report/C007_2028rSE.csv"), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
  EXPECT_EQ(LeerArchivo("report/C007_2027rNZZ.csv"), Series({1, 2, 3, 4, 5}));
  ExpectFilasTerDeCadaSerie("report/C007_2027rTOT.csv", "2027");
  EXPECT_TRUE(Contiene(LineasArchivo("logs/VO_C007_2027.log"), "VORDA:   5  2027"));
  EXPECT_EQ(UnidadesConectadas(), std::vector<int32_t>{});
  EXPECT_EQ(ArchivosFort(), fort);
}

}  // namespace
}  // namespace vorda::prueba
