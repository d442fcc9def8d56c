// The reader of "calqhy" and "atechopba".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "reglas_prueba.h"
#include "records/restricciones_hidro.h"

namespace vorda {
namespace {

using prueba::kNota;

// Two storage reservoirs in cascade with their plants and a run-of-river plant below them:
// ALT (site 1, position 1, plant HAL 1), MED (site 2, position 2, plant HME 2), BAJ (site 3, HBA 3).
class Lectura : public prueba::CasoReglas {
 protected:
  // The base set-up runs first, then the cascade is built. The list order fixes the numbers used
  // below: 1 for ALT and HAL, 2 for MED and HME, 3 for BAJ and HBA. The false flag makes BAJ the
  // one that is not a storage reservoir, so lines that need such a reservoir do not accept it.
  void SetUp() override {
    CasoReglas::SetUp();
    ArmarHidro({{"ALT", true, "HAL"}, {"MED", true, "HME"}, {"BAJ", false, "HBA"}});
  }
};

// These are references to the global records, not copies, so an expectation sees what the latest
// call of LeerRestriccionesHidro left there. A test can therefore call the reader twice and
// compare.
const auto& R = restriccionesHidro;
const auto& F = familiasRendimiento;
const auto& E = reglasEmbalses;
const auto& CV = tablaCotaVolumen;

// Year 0 becomes 2001, from the first VAR line after the blank one. That year then selects lines
// in both files: ALT's 2000-2001 line covers it, MED's 2002-2003 line does not, and NCHNIV comes
// out as 3.
TEST_F(Lectura, YearZeroTakesTheFirstNonZeroFirstYearOfCalqhyForBothFilesAndEachCallRebuildsTheTables) {
  Archivos(
      "\n"
      "VAR PORC - 2001 2005 1 0.25\n"
      "VAR PORC - 2006 2010 1 0.5\n"
      "QXC ALT - 2000 2001 2 10.0 20.0\n"
      "QXC MED - 2002 2003 1 30.0\n",
      "NCHNIV 2001 2001 -1 3\n"
      "NCHNIV 2002 2009 -1 7\n"
      "NPBNIV 0 0 -1 9\n");
  EXPECT_EQ(LeerRestriccionesHidro(0), 0);
  EXPECT_FLOAT_EQ(R.PORC, 0.25f);
  // Flows given in m3/s are stored times 0.0036, so 10 becomes 0.036. The same factor applies to
  // CAU points and to the bounds of flow curves.
  EXPECT_FLOAT_EQ(R.CaudalMaximoEmbalse(1, 1), 10.0f * 0.0036f);
  EXPECT_FLOAT_EQ(R.CaudalMaximoEmbalse(1, 2), 20.0f * 0.0036f);
  EXPECT_EQ(R.CaudalMaximoEmbalse(2, 1), 0.0f);
  EXPECT_EQ(E.NCHNIV, 3);
  EXPECT_EQ(E.NPBNIV, 0);  // "atechopba" adopts no year of its own

  // No QXC line covers 2006, so ALT's value must fall back to 0. A reader that only wrote over the
  // old tables would still show 0.036 from the first call.
  EXPECT_EQ(LeerRestriccionesHidro(2006), 0);
  EXPECT_FLOAT_EQ(R.PORC, 0.5f);
  EXPECT_EQ(R.CaudalMaximoEmbalse(1, 1), 0.0f);
  EXPECT_EQ(E.NCHNIV, 7);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

TEST_F(Lectura, VarLinesFillTheWeeklyAndPeriodValuesAndMissingValuesAreMinusOne) {
  Archivos(
      "VAR IMOTE - 2027 2028 50 13*1 13*2 13*3 11*4.7\n"
      "VAR QMINEXPI - 2027 2028 40 40*12.5\n"
      "VAR HCHMIN - 2027 2028 52 52*705.0\n"
      "VAR QMAXPI - 2027 2028 12 1 2 3 4 5 6 7 8 9 10 11 12\n"
      "VAR QMINPI - 2027 2028 3 12*7\n"
      "VAR PORC - 2027 2028 1 0.15\n"
      "VAR hpbmin - 2027 2028 52 52*300.0\n"
      "VAR QMINZZ - 2027 2028 12 12*9\n"
      "ZZZ QMINLI - 2027 2028 12 12*9\n"
      "VAR QMINNQ - 2029 2030 12 12*9\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  // A repeat count such as 13*1 stands for thirteen values. The line gives 13 + 13 + 13 + 11 = 50
  // values: weeks 1-13 hold 1, weeks 14-26 hold 2, weeks 27-39 hold 3 and weeks 40-50 hold 4.
  // Weeks 51 and 52 get no value and become -1.
  EXPECT_EQ(R.IMOTE(1), 1);
  EXPECT_EQ(R.IMOTE(26), 2);
  EXPECT_EQ(R.IMOTE(40), 4);  // 4.7 truncated
  EXPECT_EQ(R.IMOTE(50), 4);
  EXPECT_EQ(R.IMOTE(51), -1);
  EXPECT_EQ(R.IMOTE(52), -1);
  EXPECT_FLOAT_EQ(R.QMINEXPI(40), 12.5f);
  for (int w = 41; w <= 52; ++w) EXPECT_FLOAT_EQ(R.QMINEXPI(w), -1.0f) << w;
  EXPECT_FLOAT_EQ(R.HCHMIN(52), 705.0f);
  // HPAMIN has a default of its own, 576 in all 52 weeks, where QMINLI and QMINNQ below stay at 0
  // when no line is taken for them.
  for (int w = 1; w <= 52; ++w) EXPECT_FLOAT_EQ(R.HPAMIN(w), 576.0f) << w;  // no HPAMIN line
  EXPECT_FLOAT_EQ(R.QMAXPI(12), 12.0f);
  EXPECT_FLOAT_EQ(R.QMINPI(12), 7.0f);  // the count plays no part in a VAR line
  EXPECT_FLOAT_EQ(R.PORC, 0.15f);
  EXPECT_EQ(R.HPBMIN(1), 0.0f);  // keys compare exactly
  // The QMINLI line starts with ZZZ instead of VAR, and the QMINNQ line covers only 2029 and 2030.
  // Both are passed over, and neither they nor the unknown name QMINZZ leave a log entry.
  EXPECT_EQ(R.QMINLI(1), 0.0f);
  EXPECT_EQ(R.QMINNQ(1), 0.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

TEST_F(Lectura, WeeklyReservoirLinesLaterLinesOverwriteTheWeeksTheyGive) {
  Archivos(
      "QXC ALT - 2027 2028 52 52*100.0\n"
      "QXC ALT - 2027 2028 3 3*200.0\n"
      "VXC MED - 2027 2028 2 1500.0 1400.0\n"
      "QXC HAL - 2027 2028 52 52*1.0\n"
      "QXC BAJ - 2027 2028 52 52*1.0\n"
      "VXC ALT - 2027 2028 0 5.0\n");
  EXPECT_EQ(LeerRestriccionesHidro(2028), 0);
  // The second QXC line gives three values and touches only weeks 1 to 3; weeks 4 to 52 keep the
  // 100 of the first line. A VAR line differs here, since it sets the values it lacks to -1.
  for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(R.CaudalMaximoEmbalse(1, w), 200.0f * 0.0036f) << w;
  for (int w = 4; w <= 52; ++w) EXPECT_FLOAT_EQ(R.CaudalMaximoEmbalse(1, w), 100.0f * 0.0036f) << w;
  EXPECT_FLOAT_EQ(R.VolumenMetaEmbalse(2, 1), 1500.0f);
  EXPECT_FLOAT_EQ(R.VolumenMetaEmbalse(2, 2), 1400.0f);
  EXPECT_EQ(R.VolumenMetaEmbalse(2, 3), 0.0f);
  // With a count of 0 nothing is stored, although a value of 5.0 stands on the line.
  EXPECT_EQ(R.VolumenMetaEmbalse(1, 1), 0.0f);
  // HAL is a plant code and BAJ is not a storage reservoir, so their QXC lines set no position,
  // and MED has no QXC line at all.
  for (int j = 2; j <= 3; ++j) EXPECT_EQ(R.CaudalMaximoEmbalse(j, 1), 0.0f) << j;
}

TEST_F(Lectura, LevelVolumeAndFlowPointsCountsOfZeroOrLessAreStored) {
  Archivos(
      "COT ALT - 2027 2028 3 600.0 620.0 640.0\n"
      "VOL ALT - 2027 2028 3 0.0 1000.0 2400.0\n"
      "COT MED - 2027 2028 0\n"
      "VOL MED - 2027 2028 0\n"
      "CAU HBA - 2027 2028 2 100.0 250.0\n"
      "CAU HME - 2027 2028\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  // Index 0 of both tables holds the number of points, as a float; the points themselves start at
  // index 1.
  EXPECT_FLOAT_EQ(CV.Cotas(0, 1), 3.0f);
  EXPECT_FLOAT_EQ(CV.Cotas(3, 1), 640.0f);
  EXPECT_FLOAT_EQ(CV.Volumenes(0, 1), 3.0f);
  EXPECT_FLOAT_EQ(CV.Volumenes(2, 1), 1000.0f);
  // One VOL line serves two tables: the level-volume table of the site, and the volume points of
  // the plant at that reservoir, here HAL.
  EXPECT_EQ(F.NumPuntosVolumen(1), 3);
  EXPECT_FLOAT_EQ(F.PuntosVolumen(3, 1), 2400.0f);
  EXPECT_EQ(CV.Cotas(0, 2), 0.0f);  // the site has no points
  EXPECT_EQ(F.NumPuntosVolumen(2), 0);
  EXPECT_EQ(F.NumPuntosCaudal(3), 2);
  EXPECT_FLOAT_EQ(F.PuntosCaudal(1, 3), 100.0f * 0.0036f);
  EXPECT_FLOAT_EQ(F.PuntosCaudal(2, 3), 250.0f * 0.0036f);
  EXPECT_EQ(F.NumPuntosCaudal(2), -1);  // a count not given
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

TEST_F(Lectura, CurveLinesAddVolumeAndFlowCurvesAndTheRelatedCodeCarriesOver) {
  Archivos(
      "COT ALT - 2027 2028 3 600.0 620.0 640.0\n"
      "VOL ALT - 2027 2028 3 0.0 1000.0 2400.0\n"
      "COT MED - 2027 2028 2 420.0 445.0\n"
      "VOL MED - 2027 2028 2 0.0 900.0\n"
      "REN ALT MED 2027 2028 3 450.0 0.20 0.22 0.24\n"
      "REN ALT,, 2027 2028 3 900.0 0.19 0.21 0.23\n"
      "REN ALT MED 2027 2028 3 -1.0 0.18 0.20 0.22\n"
      "CAU HBA - 2027 2028 2 100.0 250.0\n"
      "REN HBA HME 2027 2028 2 150.0 0.030 0.034\n"
      "REN ZZZ HME 2027 2028 2 1.0 2.0 3.0\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  // Each accepted REN line appends a curve, in file order, so the bounds 450, 900 and -1 become
  // curves 1, 2 and 3. The second line leaves its related code empty between two commas, which
  // keeps MED from the line before.
  EXPECT_EQ(F.NumCurvas(1), 3);
  EXPECT_EQ(F.EmbalseRelacionado(1), 2);
  EXPECT_FLOAT_EQ(F.LimiteCurvaVolumen(1, 1), 450.0f);
  EXPECT_FLOAT_EQ(F.LimiteCurvaVolumen(2, 1), 900.0f);
  EXPECT_FLOAT_EQ(F.LimiteCurvaVolumen(3, 1), -1.0f);  // a volume curve has no order check
  EXPECT_FLOAT_EQ(F.Coeficientes(1, 1, 1), 0.20f);
  EXPECT_FLOAT_EQ(F.Coeficientes(3, 1, 1), 0.24f);
  EXPECT_FLOAT_EQ(F.Coeficientes(2, 2, 1), 0.21f);
  // Coefficients that no line gives hold 1.0e-5 rather than 0. This applies both to point 4 of a
  // curve with three points and to curve 4, which was not given.
  EXPECT_FLOAT_EQ(F.Coeficientes(4, 1, 1), 1.0e-5f);
  EXPECT_FLOAT_EQ(F.Coeficientes(1, 4, 1), 1.0e-5f);
  EXPECT_EQ(F.NumCurvas(2), 0);
  EXPECT_EQ(F.NumCurvas(3), 1);
  // HBA is a plant code, so its REN line makes a flow curve whose related code must be a plant.
  // HME goes into CentralRelacionada, and EmbalseRelacionado stays 0.
  EXPECT_EQ(F.CentralRelacionada(3), 2);
  EXPECT_EQ(F.EmbalseRelacionado(3), 0);
  EXPECT_FLOAT_EQ(F.LimiteCurvaCaudal(1, 3), 150.0f * 0.0036f);
  EXPECT_FLOAT_EQ(F.LimiteCurvaCaudal(2, 3), -1.0f);
  EXPECT_FLOAT_EQ(F.Coeficientes(2, 1, 3), 0.034f);
  EXPECT_EQ(Log(), std::vector<std::string>{});  // a code that is neither a reservoir nor a plant is passed over
}

// The lines of a file and the message they give.
struct CasoLineas {
  const char* nombre;
  // RechazoDeCurva puts this text between two other lines without adding a line break, so its
  // cases must end in one. LineaFueraDeTabla and FilaFueraDeTabla add the break themselves. The
  // first two suites write the text to "calqhy", the third to "atechopba".
  const char* lineas;
  // For RechazoDeCurva this is the text after the "ERROR EN VORDA. Mensaje: " prefix; for the
  // other two suites it is the whole log entry.
  const char* mensaje;
};

// Lectura already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class RechazoDeCurva : public Lectura, public testing::WithParamInterface<CasoLineas> {};

// The case stands between two good lines to show where reading stops. PORC, before it, is kept;
// FALRNE, after it, stays 0; and "atechopba" is not read, so NCHNIV stays 0.
TEST_P(RechazoDeCurva, EndsTheReadingWithStatusOneAndKeepsWhatWasLoaded) {
  const CasoLineas& c = GetParam();
  Archivos(std::string("VAR PORC - 2027 2028 1 0.3\n") + c.lineas + "VAR FALRNE - 2027 2028 12 12*1\n",
           "NCHNIV 2027 2028 -1 3\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 1);
  EXPECT_FLOAT_EQ(R.PORC, 0.3f);
  EXPECT_EQ(R.FALRNE(1), 0.0f);
  EXPECT_EQ(E.NCHNIV, 0);
  EXPECT_LE(F.NumCurvas(1), 5);
  // A rejected curve leaves a single entry, without the kNota entry that follows the message of a
  // skipped line.
  EXPECT_EQ(Log(), std::vector<std::string>{std::string("ERROR EN VORDA. Mensaje: ") + c.mensaje});
}

// A REN line must give as many coefficients as the points already loaded, so its VOL or CAU line
// has to come first: in CurveBeforeItsVolumeLine, 5 values meet a plant with no points yet. A
// quoted blank counts as a given code and does not carry over the previous one. A flow bound that
// is not given reads as -1 and fails like an explicit -1.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoDeCurva,
    testing::Values(
        CasoLineas{"RelatedCodeBlank", "VOL ALT - 2027 2028 2 0 10\nREN ALT ' ' 2027 2028 2 5.0 0.1 0.2\n",
                    "ERROR  falta emb rel en REND en ALT"},
        CasoLineas{"RelatedSiteNotAStorageReservoir", "VOL ALT - 2027 2028 2 0 10\nREN ALT BAJ 2027 2028 2 5.0 0.1 0.2\n",
                    "ERROR  nombre emb rel en REND en ALT"},
        CasoLineas{"RelatedCodeNotAPlant", "CAU HBA - 2027 2028 2 100 250\nREN HBA ALT 2027 2028 2 150 0.03 0.034\n",
                    "ERROR  nombre emb rel en REND en HBA"},
        CasoLineas{"CurveBeforeItsVolumeLine",
                    "REN ALT MED 2027 2028 5 450.0 0.200 0.222 0.236 0.246 0.252\n"
                    "VOL ALT - 2027 2028 5 0.0 600.0 1200.0 1800.0 2400.0\n",
                    "ERROR  midim en rend <> \tNFCVSL EN ALT"},
        CasoLineas{"SixthCurve",
                    "VOL ALT - 2027 2028 2 0 10\n"
                    "REN ALT MED 2027 2028 2 1 0.1 0.2\nREN ALT MED 2027 2028 2 2 0.1 0.2\n"
                    "REN ALT MED 2027 2028 2 3 0.1 0.2\nREN ALT MED 2027 2028 2 4 0.1 0.2\n"
                    "REN ALT MED 2027 2028 2 5 0.1 0.2\nREN ALT MED 2027 2028 2 6 0.1 0.2\n",
                    "ERROR  en cantidad de niveles en tabla relacionada en ALT"},
        CasoLineas{"FlowCurveBoundOfMinusOne",
                    "CAU HBA - 2027 2028 2 100 250\nREN HBA HME 2027 2028 2 -1.0 0.03 0.034\n",
                    "ERROR en volu.tabla relacionada fuera de orden  en HBA"},
        CasoLineas{"FlowCurveBoundNotGiven", "CAU HBA - 2027 2028 2 100 250\nREN HBA HME 2027 2028 2\n",
                    "ERROR en volu.tabla relacionada fuera de orden  en HBA"}),
    prueba::NombreDeCaso());

// The sixth line carries bound 6 and coefficients 0.7 and 0.8. The fifth bound still being 5 shows
// that the line was refused before it could replace the last curve.
TEST_F(Lectura, ARejectedSixthCurveLeavesFiveCurves) {
  Archivos(
      "VOL ALT - 2027 2028 2 0 10\n"
      "REN ALT MED 2027 2028 2 1 0.1 0.2\nREN ALT MED 2027 2028 2 2 0.1 0.2\n"
      "REN ALT MED 2027 2028 2 3 0.1 0.2\nREN ALT MED 2027 2028 2 4 0.1 0.2\n"
      "REN ALT MED 2027 2028 2 5 0.1 0.2\nREN ALT MED 2027 2028 2 6 0.7 0.8\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 1);
  EXPECT_EQ(F.NumCurvas(1), 5);
  EXPECT_FLOAT_EQ(F.LimiteCurvaVolumen(5, 1), 5.0f);
}

class LineaFueraDeTabla : public Lectura, public testing::WithParamInterface<CasoLineas> {};

// Unlike a rejected curve, a line with too many values costs only itself: the status is 0 and the
// PORC line after it is read. The zero checks cover the table of each case in turn, counts
// included, so no part of such a line was stored.
TEST_P(LineaFueraDeTabla, IsReportedAndSkippedAndTheReadingGoesOn) {
  const CasoLineas& c = GetParam();
  Archivos(std::string(c.lineas) + "\nVAR PORC - 2027 2028 1 0.3\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  EXPECT_FLOAT_EQ(R.PORC, 0.3f);
  EXPECT_EQ(R.CaudalMaximoEmbalse(1, 1), 0.0f);
  EXPECT_EQ(R.VolumenMetaEmbalse(2, 1), 0.0f);
  EXPECT_EQ(F.NumPuntosCaudal(3), 0);
  EXPECT_EQ(CV.Cotas(0, 1), 0.0f);
  EXPECT_EQ(CV.Volumenes(0, 1), 0.0f);
  EXPECT_EQ(Log(), (std::vector<std::string>{c.mensaje, kNota}));
}

// The limits are 52 weeks, 40 flow points and 100 level or volume points. Repeat counts such as
// 101*1.0 keep these lines far below the 500 characters at which a "calqhy" line is cut.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaFueraDeTabla,
    testing::Values(
        CasoLineas{"MaximumOutflowOf53Weeks", "QXC ALT - 2027 2028 53 53*1.0",
                   "'calqhy' linea 1: QXC ALT da 53 valores, mas que los 52 de su tabla; se ignora la linea"},
        CasoLineas{"TargetVolumeOf60Weeks", "VXC MED - 2027 2028 60 60*1.0",
                   "'calqhy' linea 1: VXC MED da 60 valores, mas que los 52 de su tabla; se ignora la linea"},
        CasoLineas{"FlowPointsAbove40", "CAU HBA - 2027 2028 41 41*1.0",
                   "'calqhy' linea 1: CAU HBA da 41 valores, mas que los 40 de su tabla; se ignora la linea"},
        CasoLineas{"LevelPointsAbove100", "COT ALT - 2027 2028 101 101*1.0",
                   "'calqhy' linea 1: COT ALT da 101 valores, mas que los 100 de su tabla; se ignora la linea"},
        CasoLineas{"VolumePointsAbove100", "VOL ALT - 2027 2028 101 101*1.0",
                   "'calqhy' linea 1: VOL ALT da 101 valores, mas que los 100 de su tabla; se ignora la linea"}),
    prueba::NombreDeCaso());

// Sixty points lie between the two limits: over the 40 of a plant, within the 100 of a site. The
// plant then takes none of them, not the first 40.
TEST_F(Lectura, AVolumeLineOf60PointsFillsTheSiteTableButNotThePlantsCurveFamily) {
  std::string cotas = "COT ALT - 2027 2028 60";
  std::string volumenes = "VOL ALT - 2027 2028 60";
  // Levels run from 601 to 660 and volumes from 40 to 2400. The volume line is the longer one,
  // with 22 + 2 x 3 + 22 x 4 + 36 x 5 = 296 characters, so it is read whole.
  for (int k = 1; k <= 60; ++k) {
    cotas += " " + std::to_string(600 + k);
    volumenes += " " + std::to_string(40 * k);
  }
  Archivos(cotas + "\n" + volumenes + "\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  EXPECT_FLOAT_EQ(CV.Volumenes(0, 1), 60.0f);
  EXPECT_FLOAT_EQ(CV.Volumenes(60, 1), 2400.0f);
  EXPECT_FLOAT_EQ(CV.Cotas(60, 1), 660.0f);
  EXPECT_EQ(F.NumPuntosVolumen(1), 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"'calqhy' linea 2: VOL ALT da 60 valores, mas que los 40 de su tabla; la "
                                             "central no toma sus puntos, solo la tabla cota-volumen del sitio",
                                             kNota}));
}

// Each table keeps its own count, 5 and 4, and the call still returns 0. MED has two points in
// both lines and gets no entry. This message comes without kNota.
TEST_F(Lectura, LevelAndVolumeCountsThatDifferGetOneLogLine) {
  Archivos(
      "COT ALT - 2027 2028 5 610.0 625.0 638.0 650.0 660.0\n"
      "VOL ALT - 2027 2028 4 0.0 600.0 1200.0 1800.0\n"
      "COT MED - 2027 2028 2 420.0 445.0\n"
      "VOL MED - 2027 2028 2 0.0 900.0\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  EXPECT_FLOAT_EQ(CV.Cotas(0, 1), 5.0f);
  EXPECT_FLOAT_EQ(CV.Volumenes(0, 1), 4.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{
                       "Sitio ALT de 'calqhy': COT da 5 puntos y VOL 4; la tabla cota-volumen toma los de COT"});
}

TEST_F(Lectura, AnUnparsableCalqhyLineEndsThatFileWithAMessageAndAtechopbaIsStillRead) {
  Archivos(
      "VAR PORC - 2027 2028 1 0.3\n"
      "VAR FALRNE - 2027 2O28 12 12*1\n"
      "VAR QMAXPI - 2027 2028 12 12*5\n",
      "NCHNIV 2027 2028 -1 3\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  EXPECT_FLOAT_EQ(R.PORC, 0.3f);
  EXPECT_EQ(R.FALRNE(1), 0.0f);
  EXPECT_EQ(R.QMAXPI(1), 0.0f);
  EXPECT_EQ(E.NCHNIV, 3);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"Error al leer 'calqhy' en la linea 2; no se lee el resto del archivo", kNota}));
}

TEST_F(Lectura, AnUnparsableAtechopbaLineEndsTheReadingOnlyInTheYearsItCovers) {
  Archivos("",
           "NCHNIV 2027 2028 -1 3\n"
           "NPANIV 2030 2031 X 2\n"
           "NPBNIV 2027 2028 -1 4\n"
           "HCHLIM 2027 2028 Z 1.0\n"
           "NPANIV 2027 2028 -1 5\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  EXPECT_EQ(E.NCHNIV, 3);
  EXPECT_EQ(E.NPBNIV, 4);
  EXPECT_EQ(E.NPANIV, 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Error al leer 'atechopba' en la linea 4; no se lee el resto del archivo",
                                             kNota}));
}

TEST_F(Lectura, AtechopbaFillsCurvesByPeriodAndOutflowTablesByPieCurve) {
  Archivos("",
           "NRSM 2027 2028 -1 1 5.9 9 14 18 22 27 31 36 40 45 49 53\n"
           "NCHNIV 2027 2028 -1 3.0\n"
           "NPANIV 2027 2028 -1 2\n"
           "NPBNIV 2027 2028 -1 3\n"
           "HCHLIM 2027 2028 1 705 710 715\n"
           "HCHLIM 2027 2028 1 706 711 716\n"
           "HPALI2 2027 2028 13 540 550\n"
           "QSLCHO 2027 2028 2 150 250 350\n"
           "QSLPBA 2027 2028 -1 10 20 40\n"
           "hchlim 2027 2028 2 1 2 3\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  // Integer tables drop the fraction, so 5.9 becomes 5 and the 3.0 of NCHNIV becomes 3. The -1 in
  // the third field of these lines stands where other names have a row number.
  EXPECT_EQ(E.NRSM(1), 1);
  EXPECT_EQ(E.NRSM(2), 5);
  EXPECT_EQ(E.NRSM(13), 53);
  EXPECT_EQ(E.NCHNIV, 3);
  EXPECT_EQ(E.NPANIV, 2);
  EXPECT_EQ(E.NPBNIV, 3);
  // The second line for row 1 replaces the first. Row 2 stays at 0 because its only line has the
  // name in lower case, which does not match.
  EXPECT_FLOAT_EQ(E.HCHLIM(1, 1), 706.0f);
  EXPECT_FLOAT_EQ(E.HCHLIM(1, 3), 716.0f);
  EXPECT_FLOAT_EQ(E.HCHLIM(1, 4), -1.0f);
  EXPECT_EQ(E.HCHLIM(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(E.HPALI2(13, 2), 550.0f);
  // The row of an outflow line is the second index, the PIE curve, and its values run along the
  // CHO curves: row 2 fills (1,2), (2,2) and (3,2). In HCHLIM and HPALI2 the row is the first
  // index, the period.
  EXPECT_FLOAT_EQ(E.QSLCHO(1, 2), 150.0f);
  EXPECT_FLOAT_EQ(E.QSLCHO(3, 2), 350.0f);
  EXPECT_EQ(E.QSLCHO(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(E.QSLPBA(3), 40.0f);
  EXPECT_FLOAT_EQ(E.QSLPBA(4), -1.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

class FilaFueraDeTabla : public Lectura, public testing::WithParamInterface<CasoLineas> {};

// The NPBNIV line after the case shows that reading goes on past the skipped row.
TEST_P(FilaFueraDeTabla, IsReportedAndSkipped) {
  Archivos("", std::string(GetParam().lineas) + "\nNPBNIV 2027 2028 -1 3\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  EXPECT_EQ(E.NPBNIV, 3);
  EXPECT_EQ(Log(), (std::vector<std::string>{GetParam().mensaje, kNota}));
}

// Level tables accept rows 1 to 13 and outflow tables rows 1 to 6. A row that is not given reads
// as -1, which suits names without rows such as NCHNIV but lies outside both ranges.
INSTANTIATE_TEST_SUITE_P(
    Casos, FilaFueraDeTabla,
    testing::Values(
        CasoLineas{"LevelRow14", "HCHLIM 2027 2028 14 20*1.0",
                 "'atechopba' linea 1: HCHLIM fila 14 fuera de 1 a 13; se ignora la linea"},
        CasoLineas{"LevelRowNotGiven", "HPBLIM 2027 2028",
                 "'atechopba' linea 1: HPBLIM fila -1 fuera de 1 a 13; se ignora la linea"},
        CasoLineas{"OutflowRow7", "QSLCHO 2027 2028 7 20*1.0",
                 "'atechopba' linea 1: QSLCHO fila 7 fuera de 1 a 6; se ignora la linea"},
        CasoLineas{"OutflowRow0", "QSLCHV 2027 2028 0 20*1.0",
                 "'atechopba' linea 1: QSLCHV fila 0 fuera de 1 a 6; se ignora la linea"}),
    prueba::NombreDeCaso());

// The "atechopba" line has 18 + 20 x 23 = 478 characters. It would fit the 500 of "calqhy" but not
// its own 250, so the two limits are tested apart.
TEST_F(Lectura, LongLinesAreCutAtTheirFilesLengthWithAMessage) {
  std::string calqhy = "VAR HCHMIN - 2027 2028 52";
  for (int k = 1; k <= 52; ++k) calqhy += std::string(40, ' ') + "100.0";
  std::string atechopba = "HCHLIM 2027 2028 1";
  for (int k = 1; k <= 20; ++k) atechopba += std::string(20, ' ') + "9.0";
  Archivos(calqhy + "\n", atechopba + "\n");
  EXPECT_EQ(LeerRestriccionesHidro(2027), 0);
  // 25 + 10 x 45 characters hold ten values; the cut falls in the blanks before the eleventh.
  EXPECT_FLOAT_EQ(R.HCHMIN(10), 100.0f);
  EXPECT_FLOAT_EQ(R.HCHMIN(11), -1.0f);
  // 18 + 10 x 23 characters.
  EXPECT_FLOAT_EQ(E.HCHLIM(1, 10), 9.0f);
  EXPECT_FLOAT_EQ(E.HCHLIM(1, 11), -1.0f);
  EXPECT_EQ(Log(), (std::vector<std::string>{"'calqhy' linea 1: mas de 500 caracteres; se leen los primeros 500", kNota,
                                             "'atechopba' linea 1: mas de 250 caracteres; se leen los primeros 250",
                                             kNota}));
}

// A file that cannot be read at all gives status 1, while a line that cannot be parsed gives 0.
TEST_F(Lectura, AFileThatCannotBeReadGivesStatusOne) {
  Archivos("VAR PORC - 2027 2028 1 0.3\n");
  textio::Cerrar(kUnidadCalqhy);  // nothing on the unit, and no default file to read
  EXPECT_EQ(LeerRestriccionesHidro(2027), 1);
  const auto log = Log();
  // This has to stop the test when it fails, because the lines below index both entries.
  ASSERT_EQ(log.size(), 2u);
  // Only the start of the entry is compared, since the text after it depends on the error met.
  EXPECT_EQ(log[0].rfind("Error al leer 'calqhy' en la linea 1, con error: ", 0), 0u) << log[0];
  EXPECT_EQ(log[1], kNota);
}

}  // namespace
}  // namespace vorda
