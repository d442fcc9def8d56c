/*
 * Runs LeerParametrosCorrida on small &PVORDA groups and checks what it leaves in the global
 * records, on the console and in the run log. Leer writes the text to "pvorda", and LeerAbierto
 * opens it on unit 90, sets the program mode, calls the reader and closes the unit. The records
 * are global, so a second read within a test starts from what the first one left, and some items
 * are meant to survive it. The log can be compared only after it is ended, so Log comes last in a
 * test or is followed by ReiniciarLog.
 */
#include "common/parametros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "records/hidro.h"
#include "records/sistema.h"
#include "records/restricciones_hidro.h"
#include "records/estado_corrida.h"
#include "solver/orimal.h"
#include "support/consola_captura.h"
#include "support/fixture.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirArchivo;
using prueba::LineasArchivo;
using prueba::LlamadasConsola;

// Values for ModoPrograma: the main model and the water-value model. Under kTavir the reader also
// raises JANFIN to JANFOP and sets BSKINI to 0.
constexpr int32_t kVorda = 1;
constexpr int32_t kTavir = 0;

// Runs the reader as a model does: "pvorda" open on unit 90, the run log open, the program
// number of the main model for the error notes.
class Parametros : public prueba::EnDirectorioTemporal {
 protected:
  // The directory "logs" has to exist before the logger starts, since the log is written to
  // logs/log.log inside it. The program number 5 makes the error notes name VORDA, as kNota
  // expects.
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    fs::create_directories("logs");
    prueba::CapturarConsola();
    NumeroPrograma = 5;
    int32_t st = 0;
    LOGGER_mp_inicializarlogger(&st);
    ASSERT_EQ(st, 0);
  }
  // A test that called Log has already ended the logger, hence the check. The log is ended before
  // the base class does its own teardown.
  void TearDown() override {
    if (estadoLogger.activo) LOGGER_mp_finalizarlogger();
    EnDirectorioTemporal::TearDown();
  }

  int32_t Leer(std::string_view contenido, int32_t modo = kVorda) {
    EscribirArchivo("pvorda", contenido);
    return LeerAbierto(modo);
  }
  // Expects "pvorda" to be there already, because the unit is opened as "old". The mode is set
  // before the call, as the reader's results depend on it. EXPECT is used since gtest allows
  // ASSERT only in functions that return void.
  int32_t LeerAbierto(int32_t modo) {
    EXPECT_EQ(textio::Abrir(90, "pvorda", "old"), 0);
    parametrosCorrida.ModoPrograma = modo;
    const int32_t st = LeerParametrosCorrida();
    textio::Cerrar(90);
    return st;
  }
  // A fresh run log for the next case of a table.
  void ReiniciarLog() {
    // The old file is removed so that lines of the previous case cannot turn up among those of the
    // next one.
    if (estadoLogger.activo) LOGGER_mp_finalizarlogger();
    fs::remove("logs/log.log");
    int32_t st = 0;
    LOGGER_mp_inicializarlogger(&st);
    ASSERT_EQ(st, 0);
  }
  // The run log as written so far (the log is ended here).
  std::vector<std::string> Log() {
    // Ending the logger first makes sure that every line is in the file. A second call needs a
    // ReiniciarLog in between.
    LOGGER_mp_finalizarlogger();
    return LineasArchivo("logs/log.log");
  }
};

// The main model's error note.
const std::string kNota = " ERROR EN VORDA";

// The only item given is the number of series. The default weights of 1.0 are divided by their sum
// over the series in use, 1 / 3 each, and the weights past NZZ are not touched.
TEST_F(Parametros, OnlyNzzGivesEveryDefaultAndTheSeriesCompleted) {
  EXPECT_EQ(Leer(" &PVORDA NZZ = 3 /\n"), 0);
  const ParametrosCorrida& p = parametrosCorrida;
  const Dimensiones& d = dimensiones;

  EXPECT_EQ(d.NZZ, 3);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(d.FZZ(k), 1.0 / 3.0);
    EXPECT_EQ(d.JZZAP(k), k);
    EXPECT_EQ(d.JZZGA(k), 1);
    EXPECT_EQ(d.JZZCN(k), 1);
    EXPECT_EQ(d.JZZCX(k), 1);
    EXPECT_EQ(d.JZZVI(k), 1);
    EXPECT_EQ(d.JZZDM(k), 0);
    EXPECT_EQ(d.JZZTH(k), 0);
    EXPECT_EQ(d.JZZHY(k), 0);
  }
  // Past NZZ the defaults stand as set: weights 1.0, inflow chronicle k.
  EXPECT_EQ(d.FZZ(4), 1.0);
  EXPECT_EQ(d.FZZ(100), 1.0);
  EXPECT_EQ(d.JZZAP(100), 100);
  EXPECT_EQ(d.NCL, 1);
  EXPECT_EQ(d.FCL(1), 1.0);
  EXPECT_EQ(d.FCL(56), 1.0);
  EXPECT_EQ(d.NIT, 1);
  EXPECT_EQ(d.NK, 1);
  EXPECT_EQ(d.NDM, 20);
  EXPECT_EQ(d.NCN, 0);
  EXPECT_EQ(d.NSL, 0);
  EXPECT_EQ(d.NEM, 0);

  EXPECT_EQ(p.AVORDA.vista(), std::string(80, ' '));
  EXPECT_EQ(p.BCORTE, 0);
  EXPECT_EQ(p.BZZECR, 1);
  EXPECT_EQ(p.BSKINI, 0);
  EXPECT_EQ(p.BAPPRV, 0);
  EXPECT_EQ(p.JANDEB, 0);
  EXPECT_EQ(p.JANFIN, 0);
  EXPECT_EQ(p.JTEDEB, 0);
  EXPECT_EQ(p.JTEFIN, 0);
  EXPECT_EQ(p.TVOBLI, 0.0f);
  EXPECT_EQ(p.ACN(1).vista(), "???");
  EXPECT_EQ(p.ACN(20).vista(), "???");
  EXPECT_EQ(p.SCNDEB(1), 0.0f);
  EXPECT_EQ(p.ASL(10).vista(), "???");
  EXPECT_EQ(p.VSLDEB(1), 0.0f);
  EXPECT_EQ(p.JZKCB, 1);
  EXPECT_EQ(p.JZKENT, 1);
  EXPECT_EQ(p.JTRMAX, 0);
  EXPECT_EQ(p.ACBEXC.vista(), "DO ");
  EXPECT_EQ(p.NCBCB, 0);
  EXPECT_EQ(p.KHIMP_ALL, 1);
  EXPECT_EQ(p.KHIMPTOT, 1);
  EXPECT_EQ(p.KHIMP, 0);
  EXPECT_EQ(p.K240IMP, 0);
  EXPECT_EQ(p.KMES, 0);
  EXPECT_EQ(p.KFRIESGO, 0);
  EXPECT_EQ(p.NCN, 0);
  EXPECT_EQ(p.NSL, 0);

  // What the reader prepares for the rest of the run.
  EXPECT_EQ(IdentificadorCaso.vista(), "001_0000    ");
  EXPECT_EQ(datosSistema.MERCADO.vista(), "MER");
  EXPECT_EQ(datosSistema.FCMCMT, 1.08f);
  EXPECT_EQ(datosSistema.FHRVP, 3.8f);
  for (int s = 1; s <= 25; ++s) EXPECT_EQ(datosSistema.PMINPIASS(s), 1) << s;
  EXPECT_EQ(datosSistema.JANSSD, -1);
  EXPECT_EQ(datosSistema.JANSSF, -1);
  EXPECT_EQ(datosPardef.JANDED, -1);
  EXPECT_EQ(datosPardef.JANDEF, -1);
  EXPECT_EQ(datosInterconexion.JANCXD, -1);
  EXPECT_EQ(datosInterconexion.JANCXF, -1);
  const ControlOrimal& c = controlOrimal;
  EXPECT_EQ(c.NTDIM, 285);
  EXPECT_EQ(c.NBGTDIM, 1475);
  EXPECT_EQ(c.NBGHDIM, 3570);
  EXPECT_EQ(c.NDARC, 3570);
  EXPECT_EQ(c.NBLIQPDIM, 507);
  EXPECT_EQ(c.NSBLOCDIM, 1);
  EXPECT_EQ(c.NBLOCDIM, 38);
  EXPECT_EQ(c.NBSUPDIM, 5205);
  EXPECT_EQ(c.NDIM, 32760);
  EXPECT_EQ(c.NUIMP, 6);
  EXPECT_EQ(c.NUERR, 6);

  // A correct group leaves no message on the console and no line in the log.
  EXPECT_TRUE(LlamadasConsola().empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(Parametros, KeptItemsStartAsZeroAndNulsAtLoad) {
  ASSERT_EQ(Leer(" &PVORDA NZZ = 1 /\n"), 0);
  const ParametrosCorrida& p = parametrosCorrida;
  EXPECT_EQ(p.SEMAYU, 0);
  EXPECT_EQ(p.ANOAYU, 0);
  EXPECT_EQ(p.HRPMINPI, 0.0f);
  EXPECT_EQ(p.KQVREPORT, 0);
  for (int i : {1, 60}) EXPECT_EQ(p.AEM(i).vista(), std::string(3, '\0')) << i;
  for (int e : {1, 20}) {
    SCOPED_TRACE(e);
    EXPECT_EQ(p.ACBCB(e).vista(), std::string(3, '\0'));
    EXPECT_EQ(p.JSECBD(e), 0);
    EXPECT_EQ(p.JSECBH(e), 0);
    EXPECT_EQ(p.JANCBD(e), 0);
    EXPECT_EQ(p.JANCBH(e), 0);
    EXPECT_EQ(p.XCBCB(e), 0.0f);
  }
}

// The level/volume table of site "BBB" (site 2): levels 300 and 400 m hold 1000 and 2000 hm3.
void PonerTablaCotaVolumen() {
  // The row 0 of each site is set to 2, as many as the points that follow. Site 1 gets quite
  // different figures, so that a lookup under the wrong site cannot give the expected volume by
  // chance.
  datosHidro.NSH = 2;
  datosHidro.ASH(1) = "AAA";
  datosHidro.ASH(2) = "BBB";
  tablaCotaVolumen.Cotas(0, 1) = 2.0f;
  tablaCotaVolumen.Cotas(1, 1) = 10.0f;
  tablaCotaVolumen.Cotas(2, 1) = 20.0f;
  tablaCotaVolumen.Volumenes(1, 1) = 1.0f;
  tablaCotaVolumen.Volumenes(2, 1) = 2.0f;
  tablaCotaVolumen.Cotas(0, 2) = 2.0f;
  tablaCotaVolumen.Cotas(1, 2) = 300.0f;
  tablaCotaVolumen.Cotas(2, 2) = 400.0f;
  tablaCotaVolumen.Volumenes(1, 2) = 1000.0f;
  tablaCotaVolumen.Volumenes(2, 2) = 2000.0f;
}

// The first read fills both kinds of items under kTavir, the mode in which JANFOP counts: JANFIN
// goes from 2021 to 2025. The second gives few items, so what is still there afterwards has been
// kept.
TEST_F(Parametros, ASecondReadKeepsTheKeptItemsAndResetsTheOthers) {
  PonerTablaCotaVolumen();
  ASSERT_EQ(Leer(" &PVORDA\n"
                 "  AVORDA = 'Primera', BCORTE = 1, KHIMP = 3, JANDEB = 2020, JANFIN = 2021, JANFOP = 2025,\n"
                 "  SEMAYU = 10, ANOAYU = 2020, HRPMINPI = 4.5, KQVREPORT = 2,\n"
                 "  NEM = 2, AEM = 'R01', 'R02',\n"
                 "  NCBCB = 1, ACBCB = 'GN', JSECBD = 5, JSECBH = 9, JANCBD = 2020, JANCBH = 2021, XCBCB = 12.5,\n"
                 "  NSL = 2, ASL = 'AAA', 'BBB', VSLDEBM = 0.0, 350.0\n"
                 " /\n",
                 kTavir),
            0);
  EXPECT_EQ(parametrosCorrida.JANFIN, 2025);
  EXPECT_EQ(parametrosCorrida.VSLDEB(2), 1500.0f);

  // The second file gives none of the kept items.
  ASSERT_EQ(Leer(" &PVORDA JANDEB = 2010, JANFIN = 2011, NSL = 2, ASL = 'AAA', 'BBB' /\n", kTavir), 0);
  const ParametrosCorrida& p = parametrosCorrida;
  EXPECT_EQ(p.SEMAYU, 10);
  EXPECT_EQ(p.ANOAYU, 2020);
  EXPECT_EQ(p.HRPMINPI, 4.5f);
  EXPECT_EQ(p.KQVREPORT, 2);
  EXPECT_EQ(p.AEM(1).vista(), "R01");
  EXPECT_EQ(p.AEM(2).vista(), "R02");
  // Never given by either file, so still as loaded.
  EXPECT_EQ(p.AEM(3).vista(), std::string(3, '\0'));
  EXPECT_EQ(p.ACBCB(1).vista(), "GN ");
  EXPECT_EQ(p.JSECBD(1), 5);
  EXPECT_EQ(p.JSECBH(1), 9);
  EXPECT_EQ(p.JANCBD(1), 2020);
  EXPECT_EQ(p.JANCBH(1), 2021);
  EXPECT_EQ(p.XCBCB(1), 12.5f);
  // The initial levels are kept too: the second reservoir's volume comes from 350 m again.
  EXPECT_EQ(p.VSLDEB(1), 0.0f);
  // The volume itself has gone back to its default; it is computed again from the level of 350 m
  // that was kept.
  EXPECT_EQ(p.VSLDEB(2), 1500.0f);

  // The counts of the kept tables and every other item start again from their defaults, and
  // JANFOP from 0, so JANFIN is no longer raised to 2025.
  EXPECT_EQ(dimensiones.NEM, 0);
  EXPECT_EQ(p.NCBCB, 0);
  EXPECT_EQ(p.AVORDA.vista(), std::string(80, ' '));
  EXPECT_EQ(p.BCORTE, 0);
  EXPECT_EQ(p.KHIMP, 0);
  EXPECT_EQ(p.JANFIN, 2011);
}

// A level of 0 means that none was given, and the volume read for that reservoir, 11, stands. A
// level of 350 m replaces the 22 that was read. The reservoir is matched to its site by name.
TEST_F(Parametros, InitialLevelsBecomeVolumesOnlyWhereALevelIsGiven) {
  PonerTablaCotaVolumen();
  ASSERT_EQ(Leer(" &PVORDA NSL = 2, ASL = 'AAA', 'BBB', VSLDEB = 11.0, 22.0, VSLDEBM = 0.0, 350.0 /\n"), 0);
  EXPECT_EQ(parametrosCorrida.VSLDEB(1), 11.0f);
  EXPECT_EQ(parametrosCorrida.VSLDEB(2), 1500.0f);  // 1000 + (2000 - 1000) / (400 - 300) x (350 - 300)
  // This count stays in the parameter record and is not copied to the dimensions, unlike NCN,
  // which the fixture case finds in both.
  EXPECT_EQ(parametrosCorrida.NSL, 2);
  EXPECT_EQ(dimensiones.NSL, 0);
}

// Reads one and the same file in both modes; only JANFIN and BSKINI may differ between the two,
// and all other expectations are shared.
TEST_F(Parametros, TheFixtureUnderBothModels) {
  struct Caso {
    const char* nombre;
    int32_t modo;
    int32_t janfin;
    int32_t bskini;
  };
  const Caso casos[] = {
      {"main model: JANFIN raised to JANDEB", kVorda, 2027, 1},
      {"water-value model: JANFIN raised to JANFOP, no stock files", kTavir, 2030, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The file is copied from the fixture tree, so LeerAbierto is called directly and nothing
    // overwrites it.
    prueba::CopiarArbol(prueba::RutaFixture("common/parametros", "pvorda"), "pvorda");
    ASSERT_EQ(LeerAbierto(c.modo), 0);
    const ParametrosCorrida& p = parametrosCorrida;
    const Dimensiones& d = dimensiones;
    EXPECT_EQ(p.AVORDA.trim(), "Caso de prueba: dos anios, tres series");
    EXPECT_EQ(p.JANDEB, 2027);
    EXPECT_EQ(p.JANFIN, c.janfin);
    EXPECT_EQ(p.BSKINI, c.bskini);
    EXPECT_EQ(p.JTEFIN, 52);
    EXPECT_EQ(p.TVOBLI, 1.0f);
    EXPECT_EQ(p.ACN(1).vista(), "CAR");
    EXPECT_EQ(p.SCNDEB(1), 25000.0f);
    EXPECT_EQ(p.NCN, 1);
    EXPECT_EQ(d.NCN, 1);
    // Weights 2, 1, 1 over their sum 4.
    EXPECT_EQ(d.FZZ(1), 0.5);
    EXPECT_EQ(d.FZZ(2), 0.25);
    EXPECT_EQ(d.FZZ(3), 0.25);
    EXPECT_EQ(d.JZZDM(3), 3);
    EXPECT_EQ(d.JZZHY(2), 1);
    EXPECT_EQ(d.JZZCN(1), 1);
    EXPECT_EQ(d.JZZCN(2), 2);
    EXPECT_EQ(d.JZZCN(3), 1);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.JZZGA(k), 1) << k;
    EXPECT_EQ(d.JZZAP(1), 1);
    EXPECT_EQ(d.JZZAP(2), 5);
    EXPECT_EQ(d.JZZAP(3), 3);
    // Fractions 1, 2, 3, 2 over their sum 8; the classes past NCL keep the default.
    EXPECT_EQ(d.FCL(1), 0.125);
    EXPECT_EQ(d.FCL(2), 0.25);
    EXPECT_EQ(d.FCL(3), 0.375);
    EXPECT_EQ(d.FCL(4), 0.25);
    EXPECT_EQ(d.FCL(5), 1.0);
    EXPECT_EQ(d.NIT, 3);
    EXPECT_EQ(d.NK, 2);
    EXPECT_EQ(d.NEM, 3);
    EXPECT_EQ(p.AEM(3).vista(), "SUR");
    EXPECT_EQ(p.ACBCB(1).vista(), "FO ");
    EXPECT_EQ(p.XCBCB(1), 5.0f);
    EXPECT_EQ(p.ACBEXC.vista(), "GO ");
    EXPECT_EQ(p.HRPMINPI, 4.0f);
    EXPECT_EQ(p.KQVREPORT, 1);
    EXPECT_EQ(p.SEMAYU, 12);
  }
  // Neither of the two reads may have written to the log, which has been open since SetUp.
  EXPECT_TRUE(Log().empty());
}

TEST_F(Parametros, SeriesWeightsAndChronicleChoices) {
  struct Caso {
    const char* nombre;
    const char* items;
    std::vector<double> fzz;
  };
  const Caso casos[] = {
      {"weights over their sum", "NZZ = 2, FZZ = 1.0, 3.0", {0.25, 0.75}},
      {"all zero: the single-precision 1/3", "NZZ = 3, FZZ = 3*0.0", {0.3333333432674408, 0.3333333432674408,
                                                                        0.3333333432674408}},
      {"a sum below the threshold: equal weights", "NZZ = 2, FZZ = 0.00002, 0.00007", {0.5, 0.5}},
      // Above the single-precision threshold 9.99999975e-5, though below 0.0001.
      {"a sum just above the threshold", "NZZ = 2, FZZ = 3.33333333e-5, 6.66666666e-5",
       {3.33333333e-5 / (3.33333333e-5 + 6.66666666e-5), 6.66666666e-5 / (3.33333333e-5 + 6.66666666e-5)}},
      {"no series: nothing changes", "NZZ = 0, FZZ = 0.0, 0.0", {0.0, 0.0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_EQ(Leer(std::string(" &PVORDA ") + c.items + " /\n"), 0);
    // The list counts from 0, the table from 1.
    for (std::size_t k = 0; k < c.fzz.size(); ++k) EXPECT_DOUBLE_EQ(dimensiones.FZZ(k + 1), c.fzz[k]) << k + 1;
  }

  // A choice of 0 means "not given" for three of these tables: JZZGA and JZZCN turn it into 1,
  // JZZAP into the number of the series itself. So JZZAP = 0, 0, 7 becomes 1, 2, 7. Other values
  // stay as read.
  ASSERT_EQ(Leer(" &PVORDA NZZ = 3, JZZGA = 0, 5, 0, JZZAP = 0, 0, 7, JZZCN = 0, 0, 4,\n"
                 "  JZZCX = 3*0, JZZVI = 3*0, JZZAP(4) = 0 /\n"),
            0);
  const Dimensiones& d = dimensiones;
  EXPECT_EQ(d.JZZGA(1), 1);
  EXPECT_EQ(d.JZZGA(2), 5);
  EXPECT_EQ(d.JZZGA(3), 1);
  EXPECT_EQ(d.JZZAP(1), 1);
  EXPECT_EQ(d.JZZAP(2), 2);
  EXPECT_EQ(d.JZZAP(3), 7);
  EXPECT_EQ(d.JZZAP(4), 0);  // past NZZ: not completed
  EXPECT_EQ(d.JZZCN(1), 1);
  EXPECT_EQ(d.JZZCN(3), 4);
  EXPECT_EQ(d.JZZCX(1), 0);  // interconnection and wind choices of 0 stay 0
  EXPECT_EQ(d.JZZVI(2), 0);
}

// NK has only the outcomes 0, 1 and 2 here, since anything larger is brought down to 2. JANFIN
// ends as the largest of the years that count in the mode: from 2010 it goes to 2012 in the main
// model and to 2015 in the other, while 2020 is already above both.
TEST_F(Parametros, ValueIterationsYearsAndStockFiles) {
  struct Caso {
    const char* nombre;
    const char* items;
    int32_t modo;
    int32_t nk;
    int32_t janfin;
    int32_t bskini;
  };
  const Caso casos[] = {
      {"NK above 1 becomes 2", "NK = 5", kVorda, 2, 0, 0},
      {"NK 0 stays", "NK = 0", kVorda, 0, 0, 0},
      {"NK 1 stays", "NK = 1", kVorda, 1, 0, 0},
      {"JANFIN below JANDEB", "JANDEB = 2012, JANFIN = 2010, JANFOP = 2015, BSKINI = 1", kVorda, 1, 2012, 1},
      {"the water-value model takes JANFOP", "JANDEB = 2012, JANFIN = 2010, JANFOP = 2015, BSKINI = 1", kTavir, 1,
       2015, 0},
      {"JANFIN above both stays", "JANDEB = 2012, JANFIN = 2020, JANFOP = 2015", kTavir, 1, 2020, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_EQ(Leer(std::string(" &PVORDA ") + c.items + " /\n", c.modo), 0);
    EXPECT_EQ(dimensiones.NK, c.nk);
    EXPECT_EQ(parametrosCorrida.JANFIN, c.janfin);
    EXPECT_EQ(parametrosCorrida.BSKINI, c.bskini);
  }
}

// The quotients are compared exactly, so the type of the sum matters: added in double precision,
// 0.1 + 0.2 would be 0.30000000000000004 and give other fractions.
TEST_F(Parametros, ClassFractionsSumInSinglePrecision) {
  struct Caso {
    const char* nombre;
    const char* items;
    std::vector<double> fcl;
  };
  const Caso casos[] = {
      {"over their sum", "NCL = 2, FCL = 1.0, 3.0", {0.25, 0.75}},
      // The sum 0.1 + 0.2 is held as the single-precision 0.30000001192092896.
      {"single-precision sum", "NCL = 2, FCL = 0.1, 0.2", {0.1 / 0.30000001192092896, 0.2 / 0.30000001192092896}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_EQ(Leer(std::string(" &PVORDA ") + c.items + " /\n"), 0);
    for (std::size_t i = 0; i < c.fcl.size(); ++i) EXPECT_EQ(dimensiones.FCL(i + 1), c.fcl[i]) << i + 1;
  }
  EXPECT_TRUE(Log().empty());
}

// A sum of fractions that is too small is reported, but the reader still returns 0. There is no
// fallback to equal fractions as there is for the series weights: 0.00005 divided by its own
// single-precision sum gives about 1.000000025.
TEST_F(Parametros, ClassFractionsBelowTheThresholdGiveTheErrorBlock) {
  struct Caso {
    const char* nombre;
    const char* items;
    std::vector<double> fcl;
  };
  const Caso casos[] = {
      // A sum of exactly 0 leaves the fractions as given instead of dividing by it.
      {"all zero", "NCL = 2, FCL = 0.0, 0.0", {0.0, 0.0, 1.0}},
      {"no class: nothing changes", "NCL = 0", {1.0, 1.0}},
      // Below the threshold but not 0: divided by the single-precision 4.999999873689376e-05.
      {"a small sum is still divided", "NCL = 1, FCL = 0.00005", {0.00005 / 4.999999873689376e-05}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Captured anew in each case, so exactly one block per read is expected on the standard
    // output.
    testing::internal::CaptureStdout();
    ASSERT_EQ(Leer(std::string(" &PVORDA ") + c.items + " /\n"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "  ERREUR : NAMELIST PVORDA\n  FCL INCORRECT \n");
    for (std::size_t i = 0; i < c.fcl.size(); ++i) EXPECT_EQ(dimensiones.FCL(i + 1), c.fcl[i]) << i + 1;
  }
  // Each block is written straight to the log (blanks kept), then the counted error note.
  const std::vector<std::string> bloque = {"  ERREUR : NAMELIST PVORDA", "  FCL INCORRECT ", kNota};
  // The log is not restarted between the three cases, so their blocks follow one another in a
  // single file.
  std::vector<std::string> esperado;
  for (int i = 0; i < 3; ++i) esperado.insert(esperado.end(), bloque.begin(), bloque.end());
  EXPECT_EQ(Log(), esperado);
  // Nine lines were written, but only the three error notes add to the counter.
  EXPECT_EQ(estadoLogger.mensajes, 3);
}

// A count equal to the size of its table is accepted and the first one above it gives status 1,
// along with a line naming the variable, its value and the limit. For NCL the line says NCLD.
TEST_F(Parametros, CountsAtTheirLimitsPassAndAboveThemAreReported) {
  struct Caso {
    const char* nombre;
    const char* items;
    int32_t estado;
    const char* linea;  // the dimension line, or nullptr
  };
  const char* kInicio = " ERREUR DE DIMENSION SUR LA VARIABLE ";
  const Caso casos[] = {
      {"every count at its limit", "NCN = 20, NSL = 10, NZZ = 100, NCL = 56, NEM = 60, NCBCB = 20", 0, nullptr},
      {"NCN", "NCN = 21", 1, "  NCN  VALEUR=  21 > DIMENSION=  20"},
      {"NSL", "NSL = 11", 1, "  NSL  VALEUR=  11 > DIMENSION=  10"},
      {"NZZ", "NZZ = 101", 1, "  NZZ  VALEUR= 101 > DIMENSION= 100"},
      {"NCL", "NCL = 57", 1, "  NCLD VALEUR=  57 > DIMENSION=  56"},
      {"NEM", "NEM = 61", 1, "  NEM  VALEUR=  61 > DIMENSION=  60"},
      {"NCBCB", "NCBCB = 21", 1, " NCBCB VALEUR=  21 > DIMENSION=  20"},
      // A negative count reaches no table: reported, and the run goes on.
      {"negative NZZ", "NZZ = -1", 0, "  NZZ  VALEUR=  -1 NEGATIVE"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Every case compares the whole log, so it has to start with an empty one.
    ReiniciarLog();
    ASSERT_EQ(Leer(std::string(" &PVORDA ") + c.items + " /\n"), c.estado);
    std::vector<std::string> esperado;
    // A case without a line expects an empty log; otherwise the line is followed by the error
    // note.
    if (c.linea) esperado = {std::string(kInicio) + c.linea, kNota};
    EXPECT_EQ(Log(), esperado);
  }
}

TEST_F(Parametros, CountsAboveTheTablesAreUsedOnlyUpToTheTables) {
  PonerTablaCotaVolumen();
  // The full tables are given; the counts reach past them. Nothing beyond a table is touched
  // (the checked build stops at any index outside its bounds).
  ASSERT_EQ(Leer(" &PVORDA NZZ = 150, FZZ = 100*2.0, JZZAP = 100*0, NCL = 80, FCL = 56*1.0,\n"
                 "  NSL = 30, ASL = 10*'BBB', VSLDEBM = 10*350.0 /\n"),
            1);
  // The sums also stop at the end of the tables: 100 weights of 2.0 add up to 200, so each becomes
  // 0.01, and 56 fractions of 1.0 become 1 / 56, not 1 / 80.
  const Dimensiones& d = dimensiones;
  EXPECT_EQ(d.NZZ, 150);  // the values stay as read
  EXPECT_EQ(d.NCL, 80);
  EXPECT_EQ(parametrosCorrida.NSL, 30);
  EXPECT_EQ(d.FZZ(1), 0.01);
  EXPECT_EQ(d.FZZ(100), 0.01);
  EXPECT_EQ(d.JZZAP(100), 100);
  EXPECT_EQ(d.FCL(56), 1.0 / 56.0);
  EXPECT_EQ(parametrosCorrida.VSLDEB(10), 1500.0f);
}

// A read that fails returns 1 but does not stop halfway: items read before the fault keep their
// values, the others have their defaults, and the derived sizes and the clearing of the
// accumulators are still carried out.
TEST_F(Parametros, AMissingOrMalformedGroupIsReportedAndTheDefaultsHold) {
  struct Caso {
    const char* nombre;
    const char* contenido;
    std::string mensaje;
    int32_t nzz;
  };
  // The escape \xED is the single Latin-1 byte of the accented i. It ends there because the next
  // letter, n, is not a hexadecimal digit. As one byte it also counts as one character in the
  // padding computed below.
  const Caso casos[] = {
      {"no PVORDA group", " titulo\n &SYSTEM NSS = 2 /\n",
       "Error en pvorda: no hay grupo &PVORDA (fin de archivo tras 2 l\xEDneas)", 0},
      {"an empty file", "", "Error en pvorda: no hay grupo &PVORDA (fin de archivo tras 0 l\xEDneas)", 0},
      // What was read before the fault is kept.
      {"an index past the table", " &PVORDA NZZ = 3,\n  FZZ(101) = 1.0 /\n",
       "Error en pvorda: PVORDA: item FZZ(101): index outside 1..100 (line 2)", 3},
      {"a group without its end", " &PVORDA NZZ = 2,\n  NCL = 1\n",
       "Error en pvorda: PVORDA: item NCL: end of file before the end of the group (line 2)", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ReiniciarLog();
    // Earlier console calls are dropped, so that exactly one is expected for each case.
    prueba::OlvidarConsola();
    prueba::CapturarConsola();
    // A value that is not 0 is put in first; finding 0 afterwards proves that the clearing ran in
    // spite of the fault.
    acumuladosAnuales.PerdidaTotalBloque(5, 52) = 7.0f;
    ASSERT_EQ(Leer(c.contenido), 1);
    EXPECT_EQ(dimensiones.NZZ, c.nzz);
    // The rest of the reader has run on the defaults.
    EXPECT_EQ(dimensiones.NDM, 20);
    EXPECT_EQ(dimensiones.FCL(1), 1.0);
    EXPECT_EQ(controlOrimal.NDIM, 32760);
    EXPECT_EQ(acumuladosAnuales.PerdidaTotalBloque(5, 52), 0.0f);
    // The console line is the whole message buffer.
    ASSERT_EQ(LlamadasConsola().size(), 1u);
    // The console gets the text filled with blanks to 256 characters and a carriage return,
    // whereas the log line below ends with the text itself.
    EXPECT_EQ(LlamadasConsola()[0], c.mensaje + std::string(256 - c.mensaje.size(), ' ') + "\r");
    EXPECT_EQ(Log(), (std::vector<std::string>{c.mensaje, kNota}));
  }
}

// The group is empty, so the clearing depends on no item. Most of the marked elements lie at the
// upper bounds of their arrays, where a clearing that stops too early would leave them; each array
// has its own value, so a failure shows which one was left.
TEST_F(Parametros, TheYearlyAccumulatorsAreCleared) {
  // A reference to the global record, so the checks after the read see what the reader did to it.
  AcumuladosAnuales& a = acumuladosAnuales;
  a.PotenciaMaquinaBloque(5, 200, 52) = 1.0f;
  a.ExportacionBloque(1, 15, 2, 52) = 2.0f;
  a.ImportacionBloque(3, 7, 1, 1) = 3.0f;
  a.PotenciaHidroBloque(5, 36, 52) = 4.0f;
  a.DeficitTSBloque(5, 52) = 5.0f;
  a.DeficitBloque(5, 4, 25, 52) = 6.0f;
  a.FlujoLineaBloque(5, 25, 52) = 7.0f;
  a.PerdidaLineaBloque(1, 1, 1) = 8.0f;
  a.Area09(5, 25, 52) = 9.0f;
  a.DemandaRegionBloque(5, 30, 52) = 10.0f;
  a.PerdidaTotalBloque(1, 52) = 11.0f;
  a.Area12(5, 52) = 12.0f;
  a.Area13(52, 100) = 13.0f;
  a.Area14(1, 0) = 14.0f;
  ASSERT_EQ(Leer(" &PVORDA /\n"), 0);
  EXPECT_EQ(a.PotenciaMaquinaBloque(5, 200, 52), 0.0f);
  EXPECT_EQ(a.ExportacionBloque(1, 15, 2, 52), 0.0f);
  EXPECT_EQ(a.ImportacionBloque(3, 7, 1, 1), 0.0f);
  EXPECT_EQ(a.PotenciaHidroBloque(5, 36, 52), 0.0f);
  EXPECT_EQ(a.DeficitTSBloque(5, 52), 0.0f);
  EXPECT_EQ(a.DeficitBloque(5, 4, 25, 52), 0.0f);
  EXPECT_EQ(a.FlujoLineaBloque(5, 25, 52), 0.0f);
  EXPECT_EQ(a.PerdidaLineaBloque(1, 1, 1), 0.0f);
  EXPECT_EQ(a.Area09(5, 25, 52), 0.0f);
  EXPECT_EQ(a.DemandaRegionBloque(5, 30, 52), 0.0f);
  EXPECT_EQ(a.PerdidaTotalBloque(1, 52), 0.0f);
  EXPECT_EQ(a.Area12(5, 52), 0.0f);
  EXPECT_EQ(a.Area13(52, 100), 0.0f);
  EXPECT_EQ(a.Area14(1, 0), 0.0f);
}

}  // namespace
}  // namespace vorda
