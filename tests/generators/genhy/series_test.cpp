// The weekly data: the series rule of "qhyap" and "hyfic", the sums of fictitious plants, the
// inflow checks, the report of fictitious plants, availability, expected turbines and draws.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/ayudas.h"
#include "common/cronicas.h"
#include "records/caso.h"
#include "common/textio/unidades.h"
#include "generators/genhy/genhy_interno.h"
#include "genhy_prueba.h"
#include "support/consola_captura.h"

namespace vorda::prueba {
namespace {

using Lineas = std::vector<std::string>;

// The pair (0, 1) means that the record serves every series. A positive year with a series of 1 or
// more means one series, whatever the year, as (1, 7) shows. The remaining pairs listed are
// invalid, among them year 0 with series 2 and a year with series 0.
TEST(SeriesGenhy, RecordSeriesRule) {
  const struct {
    int32_t Y, S;
    SerieRegistro esperado;
  } casos[] = {
      {0, 1, SerieRegistro::Todas},     {1990, 1, SerieRegistro::Una}, {-1, 1, SerieRegistro::Invalida},
      {1990, 2, SerieRegistro::Una},    {0, 2, SerieRegistro::Invalida}, {1990, 0, SerieRegistro::Invalida},
      {1990, -3, SerieRegistro::Invalida}, {1, 7, SerieRegistro::Una},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ClasificarSerie(c.Y, c.S), c.esperado) << "Y " << c.Y << " S " << c.S;
}

// Fills the shared hydro data by hand and calls the readers directly, without going through the
// whole program. The checks can then look at single inflows in memory instead of at the interface
// file.
class AportesGenhy : public CasoGenhy {
 protected:
  // Three weeks, `nzh` series from 1990; sites of SITIO as given (codes and downstream sites).
  void Preparar(int32_t nzh, const std::string& hyfic, const std::string& qhyap) {
    DatosHidro& d = datosHidro;
    d.NTE = 3;
    d.NZH = nzh;
    d.JANDZH = 1990;
    // The files are written before the units are opened, since "old" requires qhyap to exist. The
    // tests then pass the same unit numbers, 66 and 61, to the readers.
    EscribirArchivo("hyfic", hyfic);
    EscribirArchivo("qhyap", qhyap);
    ASSERT_EQ(textio::Abrir(66, "hyfic", "unknown"), 0);
    ASSERT_EQ(textio::Abrir(61, "qhyap", "old"), 0);
  }
  // Site numbers start at 1, so 0 is free to mean that the code is not in the list of inflow
  // sites. That list is filled by the readers, so the lookup only works after they have run.
  static int Sitio(const char* codigo) {
    for (int k = 1; k <= datosHidro.NSHAP; ++k)
      if (datosHidro.ASHAP(k) == codigo) return k;
    return 0;
  }
  static std::vector<float> Q(const char* sitio, int z) {
    std::vector<float> v;
    for (int w = 1; w <= 3; ++w) v.push_back(datosHidro.QAP(w, Sitio(sitio), z));
    return v;
  }
};

TEST_F(AportesGenhy, QhyapSeriesAndRecordCounts) {
  Preparar(3, "",
           "titulo\n"
           "1 AAA 0 1 1 2 3\n"                                        // every series
           "2 BBB 1990 1 4 5 6\n3 BBB 1991 2 7 8 9\n4 BBB 1992 3 10 11 12\n"  // one record per series
           "5 CCC 1990 1 1 1 1\n6 CCC 1992 3 2 2 2\n"                  // two of three series
           "7 DDD 1990 0 9 9 9\n");                                    // series 0
  // Hyfic is read before qhyap, the order that lets a qhyap record replace a fictitious site's
  // sum. Here hyfic is empty and adds no site, so AAA to DDD become sites 1 to 4 in the order of
  // the file.
  ASSERT_EQ(LeerHyfic(66), 0);
  ASSERT_EQ(LeerQhyap(61), 0);
  const float f = 0.0036f;
  for (int z = 1; z <= 3; ++z) EXPECT_EQ(Q("AAA", z), (std::vector<float>{1 * f, 2 * f, 3 * f})) << z;
  EXPECT_EQ(Q("BBB", 2), (std::vector<float>{7 * f, 8 * f, 9 * f}));
  EXPECT_EQ(Q("CCC", 2), (std::vector<float>(3, kAporteFaltante))) << "a series no record gives stays missing";
  EXPECT_EQ(Q("DDD", 1), (std::vector<float>(3, kAporteFaltante))) << "the invalid record is not used";
  EXPECT_EQ(datosHidro.NSHAP, 4);
  EXPECT_EQ(EstadoLecturaCronica, 0);

  // Three count lines are expected in all: one for CCC, whose number of records is wrong, and two
  // for DDD, which fails both checks.
  const Lineas log = Log();
  // CCC: 2 records (its highest series 3 = NZH passes); DDD: no record used, both checks fire.
  EXPECT_EQ(ContarLineas(log, " ERROR DE LECTURA\t QHYAP    "), 3);
  EXPECT_EQ(ContarLineas(log, "   SITIO: CCC  max nzhap:     3  cant nzhap:     2"), 1);
  // DDD: 1 record but highest series 0, and a record of series 0 is reported as invalid.
  EXPECT_EQ(ContarLineas(log, "   SITIO: DDD  max nzhap:     0  cant nzhap:     0"), 2);
  EXPECT_EQ(ContarLineas(log, "   SITIO: AAA"), 0);
  EXPECT_EQ(ContarLineas(log, "   SITIO: BBB"), 0);
  // These five lines must follow one another, so they are looked for as a block. Site 4 is DDD,
  // and the period asked for ends at 1990 + 3 - 1 = 1992.
  const Lineas periodo = {" ERREUR EN LECTURE ", " SITE HYDRAULIQUE  :    4", " PERIODE DEMANDEE  : 1990 A 1992",
                          " PERIODE LUE       :    0 A   -1", " ERROR EN GENHY"};
  bool hallado = false;
  // Slides a window of five lines over the log. The bound is written as a sum because the sizes
  // are unsigned: subtracting from a log shorter than the block would wrap to a huge number.
  for (std::size_t i = 0; i + periodo.size() <= log.size(); ++i)
    if (Lineas(log.begin() + static_cast<long>(i), log.begin() + static_cast<long>(i + periodo.size())) == periodo)
      hallado = true;
  EXPECT_TRUE(hallado);
}

// Four small plants share the site FFF. MINI1 counts in all three series, and the single-series
// records are added to it: series 2 has 1 + 100 = 101 in its first week, before the 0.0036 factor.
TEST_F(AportesGenhy, FictitiousPlantsAreSummedAndQhyapReplacesTheirSum) {
  Preparar(3,
           "titulo\n"
           "1 FFF MINI1 'PRIMERA CENTRAL' 0 1 1 2 3\n"
           "2 FFF MINI2 'SEGUNDA' 1990 1 10 20 30\n"
           "3 FFF MINI2 'SEGUNDA' 1991 2 100 200 300\n"
           "4 FFF MINI3 'TERCERA' 1992 3 0.5 0.5 0.5\n"
           // An invalid pair: the name is kept, the record is not used.
           "5 FFF MINI4 'CUARTA' -1 1 9 9 9\n",
           "titulo\n1 FFF 1991 2 7 7 7\n");
  ASSERT_EQ(LeerHyfic(66), 0);
  const float f = 0.0036f;
  EXPECT_EQ(Q("FFF", 1), (std::vector<float>{(1.0f + 10.0f) * f, (2.0f + 20.0f) * f, (3.0f + 30.0f) * f}));
  EXPECT_EQ(Q("FFF", 2), (std::vector<float>{(1.0f + 100.0f) * f, (2.0f + 200.0f) * f, (3.0f + 300.0f) * f}));
  EXPECT_EQ(Q("FFF", 3), (std::vector<float>{(1.0f + 0.5f) * f, (2.0f + 0.5f) * f, (3.0f + 0.5f) * f}));
  EXPECT_EQ(Q("FFF", 4), (std::vector<float>{0.0f, 0.0f, 0.0f})) << "a fictitious site starts at 0 in every series";
  EXPECT_EQ(estadoGenhy.NFIC(1), 4);
  // MINI4 keeps its place as the fourth plant of the site, with a record count of 0, because its
  // only record has an invalid pair. Being listed and having data are two separate things.
  EXPECT_EQ(estadoGenhy.NREGFIC(4, 1), 0);
  EXPECT_EQ(estadoGenhy.BSHFIC(1), 1);
  ASSERT_EQ(LeerQhyap(61), 0);
  // The qhyap record is for series 2 only, so series 1 keeps the sum 1 + 10 = 11. In series 2 the
  // value becomes 7, not 101 + 7.
  EXPECT_EQ(Q("FFF", 1), (std::vector<float>{11 * f, 22 * f, 33 * f}));
  EXPECT_EQ(Q("FFF", 2), (std::vector<float>{7 * f, 7 * f, 7 * f})) << "set, not added";
  // The four count lines come from two plants, MINI2 and MINI4, with two lines each.
  const Lineas log = Log();
  // MINI2: 2 records, highest series 2, with NZH 3: both checks fire. MINI3 has 1 record of
  // series 3 and MINI1 one record for all series: they pass.
  EXPECT_EQ(ContarLineas(log, " ERROR DE LECTURA    HYFIC    "), 4);
  EXPECT_EQ(ContarLineas(log, "   SITIO: FFF  NOMBRE:       MINI2    max nzhap:     2  cant nzhap:     2"), 2);
  EXPECT_EQ(ContarLineas(log, "QHYAP"), 0) << "the fictitious site is not checked as a qhyap site";
  EXPECT_EQ(ContarLineas(log, " PERIODE LUE       :    0 A   -1"), 1);
  // MINI4 has no record used: both count checks fire for it too.
  EXPECT_EQ(ContarLineas(log, "   SITIO: FFF  NOMBRE:       MINI4    max nzhap:     0  cant nzhap:     0"), 2);
}

TEST_F(AportesGenhy, ReportOfFictitiousPlants) {
  Preparar(2,
           "titulo\n1 FFF MINI1 'PRIMERA CENTRAL' 0 1 1 2.5 3\n2 FFF MINI2 'SEGUNDA' 1990 1 10 20 30\n",
           "titulo\n");
  // A KFIC of 1 turns the report on, and the case number goes into the file name and the rows with
  // three digits: 7 gives C007.
  datosHidro.KFIC = 1.0f;
  datosCaso.caso = 7;
  ASSERT_EQ(LeerHyfic(66), 0);
  ASSERT_EQ(LeerQhyap(61), 0);
  ASSERT_EQ(EscribirReporteFicticias(), 0);
  EXPECT_FALSE(textio::EstaConectada(203));
  // The header names all 52 weeks, although the rows below hold only the three weeks of the case.
  std::string cabecera = "007; HID;M_MAQ_;M_MAQ_DESC;IZZ;";
  for (int w = 1; w <= 52; ++w) cabecera += std::string("PD") + (w < 10 ? "0" : "") + std::to_string(w) + ";";
  // MINI2 has no record for series 2, and its row is still written, with zeros. The other rows
  // show the values as they were in the file, 2.500 for instance, without the 0.0036 factor.
  const std::string v = "         0.000;";
  EXPECT_EQ(LineasArchivo("report/C007_DIHID.csv"),
            (Lineas{cabecera,
                    "007; FFF;MINI1 ;PRIMERA CENTRAL          ;001;         1.000;         2.500;         3.000;",
                    "007; FFF;MINI1 ;PRIMERA CENTRAL          ;002;         1.000;         2.500;         3.000;",
                    "007; FFF;MINI2 ;SEGUNDA                  ;001;        10.000;        20.000;        30.000;",
                    "007; FFF;MINI2 ;SEGUNDA                  ;002;" + v + v + v}));
}

TEST_F(AportesGenhy, NoReportWithoutKfic) {
  Preparar(1, "titulo\n1 FFF MINI1 'PRIMERA' 0 1 1 2 3\n", "titulo\n");
  datosHidro.KFIC = 0.0f;
  // Only the last three digits of the case number are kept, so 1234 becomes 234. With KFIC at 0
  // the call returns 0 and writes no file, but the number is shortened all the same.
  datosCaso.caso = 1234;
  ASSERT_EQ(LeerHyfic(66), 0);
  ASSERT_EQ(EscribirReporteFicticias(), 0);
  EXPECT_FALSE(ExisteArchivo("report/C234_DIHID.csv"));
  EXPECT_EQ(datosCaso.caso, 234) << "the digits are taken whether or not the report is written";
}

// AAA and CCC both drain into BBB, whose incremental inflow is its own less that of the sites
// above it. NUL has a record of zeros and is not reported, so a zero inflow is not the same as a
// site without a record.
TEST_F(AportesGenhy, SitesWithoutInflowsAndNegativeIncrementalInflows) {
  DatosHidro& d = datosHidro;
  d.NSH = 4;
  d.ASH(1) = "AAA";
  d.ASH(2) = "BBB";
  d.ASH(3) = "CCC";
  d.ASH(4) = "NUL";
  d.ISHAVA(1) = 2;  // A into B
  d.ISHAVA(2) = 0;
  d.ISHAVA(3) = 2;  // C into B, without inflows: no part in B's incremental inflow
  d.ISHAVA(4) = 0;
  Preparar(2, "", "titulo\n1 AAA 0 1 10 10 10\n2 BBB 1990 1 8 10 12\n3 BBB 1991 2 20 20 9.5\n4 NUL 0 1 0 0 0\n");
  d.ASH(3) = "CCC";
  ASSERT_EQ(LeerHyfic(66), 0);
  ASSERT_EQ(LeerQhyap(61), 0);
  // Drops the console lines written so far, so that the two counted below can only come from the
  // check itself.
  OlvidarConsola();
  VerificarAportes();
  EXPECT_EQ(d.ISHAP(1), 1);
  EXPECT_EQ(d.ISHAP(3), 0);
  const Lineas consola = Consola();
  auto linea = [](int semana, int anio, const char* valor) {
    return std::string(" ERREUR EN LECTURE : APPORTS HYDRAULIQUES  UNITE LOGIQUE         :   61 SITE HYDRAULIQUE      : BBB") +
           " PAS DE TEMPS          :   " + std::to_string(semana) + " ANNEE HISTORIQUE      : " +
           std::to_string(anio) + " APPORT INCREMENTAL    : " + valor;
  };
  // In 1990 BBB has 8, 10 and 12 against AAA's 10, so only week 1 is negative, at -2; the 0 of
  // week 2 is not reported. In 1991 only week 3 is, with 9.5 - 10 = -0.5. The values are shown
  // without the 0.0036 factor.
  ASSERT_EQ(consola.size(), 2u);
  EXPECT_EQ(SinBlancosFinales(consola[0]), linea(1, 1990, "     -2.00"));
  EXPECT_EQ(SinBlancosFinales(consola[1]), linea(3, 1991, "     -0.50"));
  const Lineas log = Log();
  EXPECT_EQ(ContarLineas(log, " ERREUR EN LECTURE : APPORTS MANQUANTS"), 1);
  EXPECT_EQ(ContarLineas(log, " SITE HYDRAULIQUE  : CCC"), 1);
  EXPECT_EQ(ContarLineas(log, " UNITE LOGIQUE     :  61 "), 1);
  EXPECT_EQ(ContarLineas(log, "APPORTS HYDRAULIQUES"), 2);
  EXPECT_EQ(ContarLineas(log, " ERROR EN GENHY"), 1) << "the incremental inflow lines take no note";
}

// ---------------------------------------------------------------------------------------------
// Availability and turbines

class TurbinasGenhy : public CasoGenhy {
 protected:
  // Plants of the year: codes, turbines, turbine availability; `nte` weeks.
  static void Plantas(std::initializer_list<std::tuple<const char*, int32_t, float>> plantas, int32_t nte) {
    DatosHidro& d = datosHidro;
    // The count restarts at 0, so a test can call this again to replace its plants. The tables are
    // filled from position 1 in the order given, and that position is the plant number used in the
    // checks.
    d.NHY = 0;
    for (const auto& [codigo, ntu, xtudis] : plantas) {
      ++d.NHY;
      d.AHY(d.NHY) = codigo;
      d.NTU(d.NHY) = ntu;
      d.XTUDIS(d.NHY) = xtudis;
    }
    d.NTE = nte;
  }
  // Builds one record with 52 weekly percentages, all 100 except week 10. A test therefore needs
  // at least 10 weeks to see the difference.
  static std::string Hdispam(const char* codigo, int32_t anio, float semana10) {
    std::string s = std::string(codigo) + " " + std::to_string(anio);
    for (int w = 1; w <= 52; ++w) s += w == 10 ? " " + std::to_string(semana10) : " 100";
    return s + "\n";
  }
};

TEST_F(TurbinasGenhy, AvailabilityOfHdispamAndTheExpectedTurbines) {
  Plantas({{"PA1", 4, 0.5f}, {"PB1", 2, 1.0f}}, 12);
  datosHidro.JPAM = 1;
  // With no sets of draws, only the expected values, stored under index 0, are computed.
  datosHidro.NZT = 0;
  // The four records cover a plant of the year, a plant whose only record is for another year, an
  // unknown code, and the first plant again for the next year.
  EscribirArchivo("hdispam", "USINA ANIO\n" + Hdispam("PA1", 2030, 50) + Hdispam("PB1", 2029, 10) +
                                 Hdispam("XYZ", 2030, 10) + Hdispam("PA1", 2031, 25));
  ASSERT_EQ(textio::Abrir(82, "hdispam", "old"), 0);
  OlvidarConsola();
  ASSERT_EQ(LeerDisponibilidad(2030), 0);
  CalcularTurbinas(2030);
  const DatosHidro& d = datosHidro;
  EXPECT_FLOAT_EQ(d.XNTUDI(10, 1, 0), 4.0f * 0.5f) << "NTU x the week's availability";
  EXPECT_FLOAT_EQ(d.XNTUDI(9, 1, 0), 4.0f);
  EXPECT_FLOAT_EQ(d.XNTUDI(10, 2, 0), 2.0f) << "PB1's record is of another year: full availability";
  const Lineas consola = Consola();
  ASSERT_EQ(consola.size(), 2u);
  EXPECT_EQ(SinBlancosFinales(consola[0]), " No encontre XYZ");
  EXPECT_EQ(SinBlancosFinales(consola[1]), "  GRUPO: PB1 A\xB7o:        2030 SIN % DISP. Le puse 100%");
  // Every year reads the file again from its start.
  OlvidarConsola();
  // For 2031 PA1 has 25 %, so week 10 gives 4 x 0.25 = 1. XYZ has no record for that year, and
  // this pass prints nothing about it, which leaves PB1's line alone on the console.
  ASSERT_EQ(LeerDisponibilidad(2031), 0);
  CalcularTurbinas(2031);
  EXPECT_FLOAT_EQ(d.XNTUDI(10, 1, 0), 1.0f);
  EXPECT_EQ(Consola().size(), 1u) << "PB1 again";
  const Lineas log = Log();
  EXPECT_EQ(ContarLineas(log, " No encontre XYZ"), 1);
  EXPECT_EQ(ContarLineas(log, "GRUPO"), 0) << "the plants without a record are shown on the console only";
  EXPECT_EQ(ContarLineas(log, " ERROR EN GENHY"), 1);
}

TEST_F(TurbinasGenhy, DrawsCountTheNumbersAtOrBelowXtudis) {
  // Entries 2 to 6 of the table: 0.624, 0.751, 0.060, 0.107, 0.672; three of them are at or below
  // 0.65. With one group the year's draws start after entry 1.
  Plantas({{"PA1", 5, 0.65f}, {"PB1", 3, 1.0f}, {"PC1", 0, 1.0f}}, 1);
  datosHidro.JPAM = 1;
  datosHidro.NZT = 1;
  // Full availability is set directly, without reading a file, so the results depend only on the
  // turbines and the draws.
  estadoGenhy.XDISP.Llenar(1.0f);
  estadoGenhy.GruposNumerados = 1;
  CalcularTurbinas(2030);
  const DatosHidro& d = datosHidro;
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 1), 3.0f);
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 2, 1), 3.0f) << "XTUDIS 1.0 keeps every turbine";
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 3, 1), 0.0f);
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 0), 5.0f) << "with JPAM the expected turbines ignore XTUDIS";
  // The next year starts again from the number of groups: the same draws.
  CalcularTurbinas(2031);
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 1), 3.0f);
  // Two groups: entries 3 to 7 (0.751, 0.060, 0.107, 0.672, 0.755): two of them.
  estadoGenhy.GruposNumerados = 2;
  // The number of groups moves the start of the draws: with 2, the entry 0.624 drops out and 0.755
  // comes in, so PA1 goes from three turbines to two.
  CalcularTurbinas(2032);
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 1), 2.0f);
  // XTUDIS 0 counts only the entries that are 0.
  Plantas({{"PA1", 7, 0.0f}}, 1);
  // The start is put back to 1, so PA1's seven draws begin at entry 2 again.
  estadoGenhy.GruposNumerados = 1;
  CalcularTurbinas(2030);
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 1), 0.0f);
}

TEST_F(TurbinasGenhy, MaintenanceOfNtuentWhenJpamIsZero) {
  Plantas({{"PA1", 3, 0.5f}, {"PB1", 2, 1.0f}, {"PC1", 1, 1.0f}}, 3);
  DatosHidro& d = datosHidro;
  d.JPAM = 0;
  d.NZT = 1;
  // With no reservoirs and no lake plants, the yearly reading needs none of the three limit files,
  // and only the maintenance file has to exist.
  d.NSL = 0;
  d.NHL = 0;
  EscribirArchivo("ntuent",
                  std::string(80, '*') + "\nMANTENIMIENTO\n2\n3\n4\n5\n6\n7\n8\n" + std::string(80, '*') +
                      "\nANNEE\n2030\nFORMAT DE LECTURE\n(12I6)\nPAS DE TEMPS\n   3\nUSINE\n   2\nALEA\n   1\n" +
                      std::string(80, '*') + "\n  1 <=== ALEA\nPA1 <=== USINE\n     0     1     0\n"
                                             "PB1 <=== USINE\n     0     0     3\n");
  estadoGenhy.anosNtuent = {2030, 2029};
  ASSERT_EQ(LeerLimitesAnuales(2030), 0);
  EXPECT_EQ(d.NENTUE, 2);
  EXPECT_EQ(d.IENTUE(1), 1);
  EXPECT_EQ(d.IENTUE(2), 2);
  EXPECT_EQ(d.IENTUE(3), 0) << "a plant without an entity has no maintenance, and no message";
  estadoGenhy.GruposNumerados = 0;
  CalcularTurbinas(2030);
  // With JPAM at 0 the expected value is the turbines left after maintenance times XTUDIS. For PA1
  // that is 3 x 0.5 = 1.5 in week 1 and (3 - 1) x 0.5 = 1 in week 2. PB1 in week 3 has 2 - 3 = -1,
  // which is kept and not cut to 0.
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 0), 3.0f * 0.5f);
  EXPECT_FLOAT_EQ(d.XNTUDI(2, 1, 0), (3.0f - 1.0f) * 0.5f);
  EXPECT_FLOAT_EQ(d.XNTUDI(3, 2, 0), -1.0f) << "the negative value is stored after the block";
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 3, 0), 1.0f);
  // Draws: weeks 1..3, plants in order, NTU - M numbers each, none where that is 0 or less; from
  // a state of 0 PA1 takes entries 1-3 (0.186, 0.624, 0.751), PB1 4-5, PC1 6, then week 2 PA1
  // takes entries 7-8 (0.755, 0.632).
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 1, 1), 1.0f);
  // Of PA1's numbers in week 1 only 0.186 is at or below 0.5, so one turbine is available. In week
  // 2 both 0.755 and 0.632 are above it, which leaves none.
  EXPECT_FLOAT_EQ(d.XNTUDI(2, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(d.XNTUDI(1, 2, 1), 2.0f);
  EXPECT_FLOAT_EQ(d.XNTUDI(3, 2, 1), 0.0f);
  const Lineas log = Log();
  EXPECT_EQ(ContarLineas(log, " ERREUR EN LECTURE : ENTRETIEN HYDRAULIQUE "), 1);
  const Lineas bloque = {" UNITE LOGIQUE         :   62", " ANNEE                 : 2030",
                         " SITE HYDRAULIQUE      : PB1", " PAS DE TEMPS          :   3",
                         " NOMBRE DE TURBINES    :    2", " NOMBRE DE TURBINES ENTRETENUES :    3"};
  // Each line of the message is counted on its own, so this proves that the six are there once
  // each, not that they stand together.
  for (const auto& l : bloque) EXPECT_EQ(ContarLineas(log, l), 1) << l;
}

// Builds a file of weekly values for two weeks and one draw. The values must be given in fields of
// six columns, as the format line says. The entity count is taken from the list and fills four
// columns for up to nine entities. `anios` goes in as it is, but only one block of data follows.
std::string Cronica(const char* anios, const char* nombre2, std::initializer_list<std::pair<const char*, const char*>> e) {
  std::string s = std::string(80, '*') + "\nT\n2\n3\n4\n5\n6\n7\n8\n" + std::string(80, '*') + "\nANNEE\n" + anios +
                  "\nFORMAT DE LECTURE\n(12(F6.0))\nPAS DE TEMPS\n   2\n" + nombre2 + "\n   " +
                  std::to_string(e.size()) + "\nALEA\n   1\n" + std::string(80, '*') + "\n  1 <=== ALEA\n";
  for (const auto& [codigo, valores] : e) s += std::string(codigo) + " <=== " + nombre2 + "\n" + valores + "\n";
  return s;
}

TEST_F(TurbinasGenhy, WeeklyLimitsOfReservoirsAndLakePlants) {
  DatosHidro& d = datosHidro;
  Plantas({{"PA1", 1, 1.0f}, {"PB1", 1, 1.0f}, {"PC1", 1, 1.0f}}, 2);
  d.JPAM = 1;
  d.NSH = 2;
  d.ASH(1) = "AAA";
  d.ASH(2) = "BBB";
  d.NSL = 2;
  d.ISHSL(1) = 1;
  d.ISHSL(2) = 2;
  // Three lake plants: PA1 asks for both limits, PB1 only for a maximum, PC1 for none.
  d.NHL = 3;
  for (int h = 1; h <= 3; ++h) d.IHYHL(h) = h;
  d.JHYMIN(1) = 1;
  d.JHYMAX(1) = 1;
  d.JHYMAX(2) = 1;
  // AAA appears twice with different values, to fix which of the two entities wins, while BBB has
  // no entity.
  EscribirArchivo("vslmax", Cronica("2030 2031", "LAC", {{"AAA", "    10    20"}, {"AAA", "    30    40"}}));
  EscribirArchivo("qhlmin", Cronica("2030", "USINE", {{"PA1", "     5     6"}}));
  EscribirArchivo("qhlmax", Cronica("2030", "USINE", {{"PA1", "   100   100"}, {"XXX", "     1     1"}}));
  for (const auto& [u, n] : {std::pair{63, "vslmax"}, std::pair{64, "qhlmin"}, std::pair{65, "qhlmax"}})
    ASSERT_EQ(textio::Abrir(u, n, "old"), 0);
  // The three year tables are set by hand in one chained assignment, so all of them hold the same
  // values before the yearly reading.
  estadoGenhy.anosVslmax = estadoGenhy.anosQhlmin = estadoGenhy.anosQhlmax = {2030, 2029};
  ASSERT_EQ(LeerLimitesAnuales(2030), 0);
  EXPECT_EQ(d.NENVSL, 2);
  EXPECT_EQ(d.IENVSL(1), 2) << "the last entity of a repeated code";
  EXPECT_EQ(d.IENVSL(2), 0);
  // Week 2 of entity 2 is the last value of the second AAA block. Both blocks are stored although
  // they have the same code; only the link from the reservoir picks the later one.
  EXPECT_FLOAT_EQ(d.VSLSEM(2, 2), 40.0f);
  EXPECT_EQ(d.NENQMN, 1);
  EXPECT_EQ((std::vector<int32_t>{d.IENQMN(1), d.IENQMN(2), d.IENQMN(3)}), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_FLOAT_EQ(d.QHLMIN(2, 1), 6.0f * 0.0036f);
  EXPECT_EQ(d.NENQMX, 2);
  // PB1 and PC1 both end with 0, for different reasons: PB1 asks for a maximum that the file does
  // not give, and PC1 asks for none. Only the first is reported. The entity XXX matches no plant,
  // yet it counts in the total of 2.
  EXPECT_EQ((std::vector<int32_t>{d.IENQMX(1), d.IENQMX(2), d.IENQMX(3)}), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_FLOAT_EQ(d.QHLMAX(1, 1), 100.0f * 0.0036f);
  const Lineas log = Log();
  EXPECT_EQ(ContarLineas(log, " ERREUR EN LECTURE : USINE DE LAC MANQUANTE"), 1) << "PB1 is not in qhlmax";
  EXPECT_EQ(ContarLineas(log, " UNITE LOGIQUE     :   65"), 1);
  EXPECT_EQ(ContarLineas(log, " ANNEE LUE         : 2030"), 1);
  EXPECT_EQ(ContarLineas(log, " USINE DE LAC      : PB1"), 1);
}

}  // namespace
}  // namespace vorda::prueba
