// The sites and plants of "pgenhy": the SITIO and USINA readers, the chain of downstream sites,
// the plant checks and their messages, the stored values and the two listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "generators/genhy/genhy_interno.h"
#include "genhy_prueba.h"
#include "support/consola_captura.h"

namespace vorda::prueba {
namespace {

using Lineas = std::vector<std::string>;
using SitiosGenhy = CasoGenhy;

// The lines of `log` from the first that equals `primera`, `n` of them.
Lineas Bloque(const Lineas& log, const std::string& primera, std::size_t n) {
  // The comparison is exact, trailing blanks included. A heading that is missing gives an empty
  // vector, and a block at the end of the log is cut short instead of read past its end, so a lost
  // message shows up as a failed comparison.
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i] != primera) continue;
    const std::size_t fin = std::min(log.size(), i + n);
    return Lineas(log.begin() + static_cast<long>(i), log.begin() + static_cast<long>(fin));
  }
  return {};
}

// A loop message is expected once for every site whose walk downstream meets a loop, not once for
// each loop. With A to B, B to C and C to B there is one loop but three messages, because the walk
// from A runs into it as well.
TEST_F(SitiosGenhy, ChainOfDownstreamSitesAndTheLoopCheck) {
  const struct {
    const char* nombre;
    const char* sitios;  // SITIO groups
    std::vector<int32_t> aguasAbajo;
    int lazos;           // loop messages
  } casos[] = {
      {"a cascade through all the sites is valid",
       "&SITIO ASH='AAA', ASHAVA='BBB' /\n&SITIO ASH='BBB', ASHAVA='CCC' /\n&SITIO ASH='CCC' /", {2, 3, 0}, 0},
      {"two sites into a third", "&SITIO ASH='AAA', ASHAVA='CCC' /\n&SITIO ASH='BBB', ASHAVA='CCC' /\n&SITIO ASH='CCC' /",
       {3, 3, 0}, 0},
      {"a site that names itself", "&SITIO ASH='AAA', ASHAVA='AAA' /", {1}, 1},
      {"A to B to A: once for each", "&SITIO ASH='AAA', ASHAVA='BBB' /\n&SITIO ASH='BBB', ASHAVA='AAA' /", {2, 1}, 2},
      {"a loop below the first site is met from every site",
       "&SITIO ASH='AAA', ASHAVA='BBB' /\n&SITIO ASH='BBB', ASHAVA='CCC' /\n&SITIO ASH='CCC', ASHAVA='BBB' /",
       {2, 3, 2}, 3},
      {"the first site of a repeated code is taken",
       "&SITIO ASH='AAA', ASHAVA='BBB' /\n&SITIO ASH='BBB' /\n&SITIO ASH='BBB', ASHAVA='AAA' /", {2, 0, 1}, 0},
  };
  // Every case opens a new pgenhy and reads the sites again, so ISHAVA is compared against the
  // sites of that case alone. The log is not compared here, since it runs on from case to case.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbrirPgenhy(c.sitios);
    ASSERT_EQ(LeerSitios(60), 0);
    // What the reader printed is dropped before the chaining, so that the count below belongs to
    // EncadenarSitios and to this case.
    OlvidarConsola();
    EncadenarSitios();
    std::vector<int32_t> abajo;
    // Sites are numbered from 1 in the order read, and 0 means no downstream site. In the last
    // case the two BBB entries stay as sites 2 and 3: AAA links to 2, while 3 links to 1, and the
    // walk 3, 1, 2 ends there without a loop.
    for (int s = 1; s <= datosHidro.NSH; ++s) abajo.push_back(datosHidro.ISHAVA(s));
    EXPECT_EQ(abajo, c.aguasAbajo);
    // A free-form line, so one more leading blank; to the console and the log, with the note.
    int enConsola = 0;
    for (const auto& l : Consola())
      if (SinBlancosFinales(l) == "  ERREUR DE CHAINAGE DES USINES") ++enConsola;
    EXPECT_EQ(enConsola, c.lazos);
  }
  const Lineas log = Log();
  // The log gathers the messages of the whole table: 0 + 0 + 1 + 2 + 3 + 0 = 6. A case added to
  // the table changes this total and the count of notes below.
  EXPECT_EQ(ContarLineas(log, "  ERREUR DE CHAINAGE DES USINES"), 6);
  EXPECT_EQ(ContarLineas(log, " ERROR EN GENHY"), 6);
}

TEST_F(SitiosGenhy, UnknownDownstreamSiteIsReportedAndLeavesNone) {
  // The second group is empty on purpose: it still counts as a site, and its code shows what a
  // group holds when nothing is given.
  AbrirPgenhy("&SITIO ASH='AAA', ASHAVA='XYZ' /\n&SITIO /");
  ASSERT_EQ(LeerSitios(60), 0);
  EncadenarSitios();
  // An unknown code is treated like no code at all once it has been reported, so later walks end
  // at this site.
  EXPECT_EQ(datosHidro.ISHAVA(1), 0);
  EXPECT_EQ(datosHidro.ASH(2), "???") << "a SITIO group without ASH keeps its default code";
  const Lineas log = Log();
  EXPECT_EQ(Bloque(log, " ERREUR EN LECTURE : NAMELIST PARHYD", 5),
            (Lineas{" ERREUR EN LECTURE : NAMELIST PARHYD", " ANNEE LUE         :    0",
                    " NOM DU SITE       : AAA", " ASHAVA INCONNU    : XYZ", " ERROR EN GENHY"}));
}

// One file holds four sites that differ in storage flag and table, so each check is seen both
// acting and staying quiet. The errors found are logged and reading goes on: LeerSitios still
// returns 0 and all four sites are kept.
TEST_F(SitiosGenhy, EvaporationTablesTheirChecksAndTheWeekCount) {
  AbrirPgenhy(
      // A storage site without a table is no evaporation site and does not set NTE.
      "&SITIO ASH='S0', BSHSTO=1, NFCEVA=0, NTEEVA=40 /\n"
      // VSLEVA 10, 10 is not increasing; SSLEVA 5, 5 is accepted.
      "&SITIO ASH='S1', BSHSTO=1, NFCEVA=2, VSLEVA=10., 10., SSLEVA=5., 5., NTEEVA=3, EVAPOR=1., 2., 3. /\n"
      // A table without storage flag is not kept.
      "&SITIO ASH='S2', BSHSTO=0, NFCEVA=2, VSLEVA=-1., 2., NTEEVA=5 /\n"
      // A negative first volume; a surface that falls; a week count that disagrees.
      "&SITIO ASH='S3', BSHSTO=1, NFCEVA=3, VSLEVA=-1., 2., 3., SSLEVA=4., 3., 5., NTEEVA=4 /\n");
  ASSERT_EQ(LeerSitios(60), 0);
  const DatosHidro& d = datosHidro;
  EXPECT_EQ(d.NSH, 4);
  EXPECT_EQ(d.NEV, 2);
  EXPECT_EQ(d.NTE, 3) << "the first storage site with a table sets NTE; a later one only checks it";
  // IEVSH goes from site to evaporation site and ISHEV goes back. Only S1 and S3 have both the
  // storage flag and a table, so they become evaporation sites 1 and 2, and the others hold 0.
  EXPECT_EQ((std::vector<int32_t>{d.IEVSH(1), d.IEVSH(2), d.IEVSH(3), d.IEVSH(4)}), (std::vector<int32_t>{0, 1, 0, 2}));
  EXPECT_EQ(d.ISHEV(1), 2);
  EXPECT_EQ(d.ISHEV(2), 4);
  EXPECT_EQ(d.NFCEVA(2), 3);
  // The first index is the point of the curve and the second the evaporation site, not the site:
  // S3 is site 4 but column 2. Its surfaces 4 and 3 are stored as 400 and 300, even though the
  // fall was reported.
  EXPECT_FLOAT_EQ(d.SSLEVA(1, 2), 4.0f * 100.0f);
  EXPECT_FLOAT_EQ(d.SSLEVA(2, 2), 3.0f * 100.0f);
  EXPECT_FLOAT_EQ(d.VSLEVA(1, 2), -1.0f) << "the values are kept as read";
  // Week 3 of evaporation site 1, which is S1: the 3 read is stored multiplied by 4.167e-07, about
  // 1.25e-06.
  EXPECT_FLOAT_EQ(d.EVAPOR(3, 1), 3.0f * 4.167e-07f);
  EXPECT_EQ(d.BSHSTO(1), 1);

  const Lineas log = Log();
  // The table is printed whole, 16 points in two rows of eight, each value 9 characters wide with
  // no separator. The points not given appear as zeros, so the 10, 10 of S1 fills just the first
  // two fields.
  EXPECT_EQ(Bloque(log, " ERREUR - NAMELIST SITIO  : VSLEVA NON CROISSANT ", 6),
            (Lineas{" ERREUR - NAMELIST SITIO  : VSLEVA NON CROISSANT ", " NOM DU SITE HYDRAULIQUE  : S1 ",
                    " VSLEVA EN HM**3          : ",
                    "0.100E+020.100E+020.000E+000.000E+000.000E+000.000E+000.000E+000.000E+00",
                    "0.000E+000.000E+000.000E+000.000E+000.000E+000.000E+000.000E+000.000E+00",
                    " ERROR EN GENHY"}));
  // A negative number drops its leading zero to stay within the 9 characters, hence -.100E+01.
  EXPECT_EQ(Bloque(log, " ERREUR - NAMELIST SITIO  : VSLEVA NEGATIF ", 4),
            (Lineas{" ERREUR - NAMELIST SITIO  : VSLEVA NEGATIF ", " NOM DU SITE HYDRAULIQUE  : S3 ",
                    " VSLEVA  NEGATIF          : -.100E+01", " ERROR EN GENHY"}));
  // The surfaces of the block are those read, before the factor 100.
  const Lineas superficies = Bloque(log, " ERREUR - NAMELIST SITIO  : SSLEVA NON CROISSANT ", 4);
  // This has to stop the test, because the next line indexes element 3 and Bloque returns fewer
  // lines when the heading is missing.
  ASSERT_EQ(superficies.size(), 4u);
  // Three fields of 9 characters make 27, which covers the three surfaces given for S3.
  EXPECT_EQ(superficies[3].substr(0, 27), "0.400E+010.300E+010.500E+01");
  EXPECT_EQ(ContarLineas(log, "VSLEVA NON CROISSANT"), 1) << "S3's volumes do increase; S2 is not checked";
  EXPECT_EQ(ContarLineas(log, "SSLEVA NON CROISSANT"), 1);
  // S2 also starts at -1, but without the storage flag its table is dropped before any check, so
  // the single message is S3's.
  EXPECT_EQ(ContarLineas(log, "VSLEVA NEGATIF"), 1);
  // S1 sets the week count to 3 and S3 then gives 4, which is reported once with both values. The
  // 40 weeks of S0 would have caused a further mismatch if a site without a table took part.
  EXPECT_EQ(ContarLineas(log, "ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES"), 1);
  EXPECT_EQ(ContarLineas(log, "VALEUR INITIALE   :    3"), 1);
  EXPECT_EQ(ContarLineas(log, "VALEUR LUE        :    4"), 1);
}

TEST_F(SitiosGenhy, NoSiteIsReported) {
  // The file has a plant and no SITIO group, so the reader meets the end of the input without
  // storing a site.
  AbrirPgenhy("&USINA AHY='ABC' /\n");
  testing::internal::CaptureStdout();
  ASSERT_EQ(LeerSitios(60), 0);
  // The console gets the message alone, while the log also gets the note line. An empty list of
  // sites is not a failure for the caller: the return value stays 0.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "  PARC HYDRAULIQUE VIDE : NSH = 0\n");
  EXPECT_EQ(datosHidro.NSH, 0);
  EXPECT_EQ(Log(), (Lineas{"  PARC HYDRAULIQUE VIDE : NSH = 0", " ERROR EN GENHY"}));
}

// ---------------------------------------------------------------------------------------------
// Plants

using UsinasGenhy = CasoGenhy;

// EMB has storage and PAS has none. The plant tests put these groups before their own, and
// LeerSitios runs before LeerUsinas, so that ASHHY1 can be matched to a site.
constexpr const char* kSitiosUsinas =
    "&SITIO ASH='EMB', BSHSTO=1 /\n&SITIO ASH='PAS' /\n";

TEST_F(UsinasGenhy, StoredValuesAndTheirUnits) {
  AbrirPgenhy(std::string(kSitiosUsinas) +
              // PHYMAX left at its default: NTU x QTUMAX.
              "&USINA AHY='T1', ASHHY1='PAS', NTU=2, PTU=100., QTUMAX=50., PHYBAS=10., ZHY=0.3 /\n"
              // PHYMAX 0 is a maximum of 0; FR reduces PTU; ZHY raised to 1e-5.
              "&USINA AHY='T2', ASHHY1='PAS', NTU=1, PTU=100., FR=10., QTUMAX=5., PHYMAX=0., ZHY=0. /\n"
              "&USINA AHY='T3', ASHHY1='PAS', NTU=1, QTUMAX=5., PHYMAX=20. /\n"
              // A fictitious plant's flows are its powers, and its ZHY 1 whatever is given.
              "&USINA AHY='F1', ASHHY1='PAS', AHYTYP='FIC', NTU=3, PTU=40., QTUMAX=99., PHYMAX=99., PHYBAS=2.,"
              " ZHY=0.2, JANDEB=2015, JANFIN=2016, QDERIV=3.5 /\n");
  ASSERT_EQ(LeerSitios(60), 0);
  int32_t n = 0;
  // LeerUsinas writes the machine list to unit 1205, so the caller has to open that unit first,
  // even in a test that does not read the list.
  ASSERT_EQ(textio::Abrir(1205, "maquinas", "replace"), 0);
  ASSERT_EQ(LeerUsinas(60, n), 0);
  ASSERT_EQ(n, 4);
  const UsinasHidro& u = usinasHidro;
  const struct {
    int p;
    float ptu, qtu, phymax, phybas, zhy;
  } esperados[] = {
      {1, 100.0f * 0.001f, 50.0f * 0.0036f, 2.0f * 0.0036f * 50.0f, 10.0f * 0.0036f, 0.3f},
      {2, 0.9f * 100.0f * 0.001f, 5.0f * 0.0036f, 0.0f, 0.0f, 1.0e-5f},
      {3, 0.0f, 5.0f * 0.0036f, 20.0f * 0.0036f, 0.0f, 1.0e-5f},
      {4, 40.0f * 0.001f, 40.0f * 0.001f, 3.0f * 0.001f * 40.0f, 2.0f * 0.001f, 1.0f},
  };
  // Powers are multiplied by 0.001 and flows by 0.0036. T1 gets PHYMAX 2 x 50 x 0.0036 = 0.36. F1
  // is fictitious, so its flow limits come from PTU with the power factor: QTUMAX is 0.04 and
  // PHYMAX 3 x 0.04 = 0.12, and the 99 given for both is ignored.
  for (const auto& e : esperados) {
    SCOPED_TRACE(u.AHY(e.p).str());
    EXPECT_FLOAT_EQ(u.PTU(e.p), e.ptu);
    EXPECT_FLOAT_EQ(u.QTUMAX(e.p), e.qtu);
    EXPECT_FLOAT_EQ(u.PHYMAX(e.p), e.phymax);
    EXPECT_FLOAT_EQ(u.PHYBAS(e.p), e.phybas);
    EXPECT_FLOAT_EQ(u.ZHY(e.p), e.zhy);
  }
  EXPECT_FLOAT_EQ(u.PTU(2), 0.09f) << "FR = 10 on PTU = 100: 90 MW x 0.001";
  EXPECT_EQ(u.JANDEB(4), 2015);
  EXPECT_EQ(u.JANFIN(4), 2016);
  EXPECT_FLOAT_EQ(u.QDERIV(4), 3.5f);
  EXPECT_EQ(u.AHYTYP(1), "TUR") << "the default type";
  EXPECT_EQ(u.ARGHY(1), "???") << "the default region";
  EXPECT_FLOAT_EQ(u.XTUDIS(1), 1.0f);
  EXPECT_FLOAT_EQ(u.XHYPOI(1), 1.0f);
  EXPECT_FLOAT_EQ(u.XPEHY(1), 0.0f);
  // Raising ZHY to its minimum and replacing the values of a fictitious plant are silent
  // corrections, so nothing may reach the log.
  EXPECT_EQ(ContarLineas(Log(), "ERROR EN"), 0);
}

TEST_F(UsinasGenhy, FactorsOutsideZeroToOneAreReportedAndKept) {
  AbrirPgenhy(std::string(kSitiosUsinas) +
              "&USINA JANDEB=2030, JANFIN=2035, AHY='ABC', ASHHY1='PAS', XTUDIS=1.5, XPEHY=-0.25, XHYPOI=0.5,"
              " XHYARG=2. /\n");
  ASSERT_EQ(LeerSitios(60), 0);
  ASSERT_EQ(textio::Abrir(1205, "maquinas", "replace"), 0);
  int32_t n = 0;
  ASSERT_EQ(LeerUsinas(60, n), 0);
  // The check only reports: 1.5 and -0.25 are stored as given, not clamped to the range.
  EXPECT_FLOAT_EQ(usinasHidro.XTUDIS(1), 1.5f);
  EXPECT_FLOAT_EQ(usinasHidro.XPEHY(1), -0.25f);
  const Lineas log = Log();
  const Lineas primero = Bloque(log, " ERREUR EN LECTURE  - NAMELIST USINA ", 10);
  EXPECT_EQ(primero, (Lineas{" ERREUR EN LECTURE  - NAMELIST USINA ", " FICHIER NO         :   60",
                             " ANNEE DE DEBUT     : 2030", " ANNEE DE FIN       : 2035", " NOM D USINE        : ABC",
                             " NOM DE LA VARIABLE : XTUDIS", " VALEUR MINIMALE    :    0.",
                             " VALEUR MAXIMALE    :    1.", " VALEUR LUE         :  0.150E+01", " ERROR EN GENHY"}));
  // In the order XTUDIS, XPEHY, XHYPOI, XHYARG; XHYPOI is inside its range.
  Lineas variables;
  // The search is limited to position 0, which makes it a test for a prefix. The label is 22
  // characters long, and what follows is the name padded to six, hence the blank after XPEHY.
  for (const auto& l : log)
    if (l.rfind(" NOM DE LA VARIABLE : ", 0) == 0) variables.push_back(l.substr(22));
  EXPECT_EQ(variables, (Lineas{"XTUDIS", "XPEHY ", "XHYARG"}));
  EXPECT_EQ(ContarLineas(log, " VALEUR LUE         : -0.250E+00"), 1);
}

TEST_F(UsinasGenhy, CurveChecks) {
  AbrirPgenhy(std::string(kSitiosUsinas) +
              // Both counts: a console warning only, and the flow curve is not checked.
              "&USINA AHY='AMB', ASHHY1='PAS', NFCVSL=2, VFCZHY=1., 2., ZFCZHY=1., 1., NFCQAP=2, QFCZHY=5., 1. /\n"
              "&USINA AHY='VOL', ASHHY1='PAS', NFCVSL=3, VFCZHY=-1., 2., 2., ZFCZHY=3., 2., 2. /\n"
              "&USINA AHY='CAU', ASHHY1='PAS', NFCQAP=2, QFCZHY=-5., -5. /\n");
  ASSERT_EQ(LeerSitios(60), 0);
  ASSERT_EQ(textio::Abrir(1205, "maquinas", "replace"), 0);
  int32_t n = 0;
  testing::internal::CaptureStdout();
  ASSERT_EQ(LeerUsinas(60, n), 0);
  const std::string salida = testing::internal::GetCapturedStdout();
  // The text is searched for, not compared with the whole output, so other console messages may
  // stand around it. The line breaks inside it still fix the order of the lines.
  EXPECT_NE(salida.find(" WARNING  - NAMELIST USINA \n FICHIER NO         :   60\n ANNEE DE DEBUT     :    0\n"
                        " ANNEE DE FIN       :    0\n NOM D USINE        : AMB\n"
                        " NFCVSL ET NFCQAP SONT NON NULS SIMULTANEMENT :\n QFCZHY EST IGNORE\n"),
            std::string::npos);
  const Lineas log = Log();
  EXPECT_EQ(ContarLineas(log, "WARNING"), 0) << "the warning goes to the console only";
  // The flows 5, 1 of AMB would fail the check for increasing values, so their absence from the
  // log shows that the curve was skipped.
  EXPECT_EQ(ContarLineas(log, "NOM DU SITE HYDRAULIQUE  : AMB"), 0) << "AMB's flow curve is not checked";
  EXPECT_EQ(Bloque(log, " ERREUR - NAMELIST USINA  : VFCZHY NEGATIF ", 3),
            (Lineas{" ERREUR - NAMELIST USINA  : VFCZHY NEGATIF ", " NOM DU SITE HYDRAULIQUE  : VOL",
                    " VFCZHY  NEGATIF          : -.100E+01"}));
  EXPECT_EQ(ContarLineas(log, " ERREUR - NAMELIST USINA : VFCZHY NON CROISSANT "), 1) << "2, 2 at point 3";
  // Volumes and flows must rise strictly, whereas ZFCZHY may stay level: VOL's 2, 2 at the end and
  // AMB's 1, 1 are accepted, and only the fall from 3 to 2 is reported.
  EXPECT_EQ(ContarLineas(log, " ERREUR - NAMELIST USINA : ZFCZHY NON CROISSANT "), 1) << "3 to 2 at point 2";
  EXPECT_EQ(ContarLineas(log, " ZFCZHY EN KWH/M**3       : "), 1);
  EXPECT_EQ(ContarLineas(log, " ERREUR - NAMELIST USINA  : QFCZHY NEGATIF "), 1);
  EXPECT_EQ(ContarLineas(log, " ERREUR - NAMELIST USINA  : QFCZHY NON CROISSANT "), 1);
  EXPECT_EQ(ContarLineas(log, " QFCZHY EN M**3/S         : "), 1);
  // Three notes come from VOL (negative volume, level volumes, falling ZFCZHY) and two from CAU
  // (negative flow, level flows). AMB adds none.
  EXPECT_EQ(ContarLineas(log, " ERROR EN GENHY"), 5);
}

TEST_F(UsinasGenhy, NamesListingAndMachineList) {
  AbrirPgenhy(std::string(kSitiosUsinas) +
              "&USINA AHY='ABC', ASHHY1='PAS' /\n"
              "&USINA AHY='DEF', ASHHY1='EMB', ACENTRAL='CENTRAL1', AEMPRESA='EMPRESA S.A.', ARGHY='NOR',"
              " ATIPO='HE', AREPORTE='R1', 'R2', 'R3', 'R4', 'R5', AHYTYP='POP', NEMO='MNEMO1' /\n"
              // A second plant with an existing code adds no line to either file.
              "&USINA AHY='ABC', ASHHY1='EMB', ACENTRAL='OTRA' /\n"
              // ASHHY1 names no site: "Pas".
              "&USINA AHY='GHI', ASHHY1='XXX', ACENTRAL='LARGONOMBRE' /\n");
  ASSERT_EQ(LeerSitios(60), 0);
  ASSERT_EQ(textio::Abrir(1205, "maquinas", "replace"), 0);
  int32_t n = 0;
  ASSERT_EQ(LeerUsinas(60, n), 0);
  EXPECT_EQ(n, 4);
  // Both units are closed before their files are read back, so that everything written has reached
  // the files.
  textio::Cerrar(1205);
  textio::Cerrar(158);
  EXPECT_EQ(usinasHidro.AHYNOM(1), "HABC    ") << "NEMO from the default station name";
  EXPECT_EQ(usinasHidro.AHYNOM(2), "MNEMO1  ");
  EXPECT_EQ(usinasHidro.AHYNOM(4), "LARGON  ") << "the first 6 characters of ACENTRAL";
  // The repeated ABC counts as a plant, which is why n is 4, but it gets no line here. The names
  // are cut to six characters, as LARGON shows.
  EXPECT_EQ(LeerArchivo("maquinas"), " ABC HABC  \n DEF MNEMO1\n GHI LARGON\n");
  const Lineas listado = LineasArchivo("report/DES_HID.CSV");
  ASSERT_EQ(listado.size(), 3u);
  // The station name is cut to 8 characters, so LARGONOMBRE becomes LARGONOM. Of the five AREPORTE
  // values only the first, fourth and fifth are listed. Emb marks a plant on a storage site and
  // Pas any other, an unknown site included.
  EXPECT_EQ(listado, (Lineas{"HID;     ABC;HABC    ;                                  ;???;--;---;TUR;Pas;---;---;",
                             "HID;     DEF;CENTRAL1;EMPRESA S.A.                      ;NOR;HE;R1 ;POP;Emb;R4 ;R5 ;",
                             "HID;     GHI;LARGONOM;                                  ;???;--;---;TUR;Pas;---;---;"}));
  // The columns have fixed widths, so short or missing values are padded and a row keeps its 84
  // characters.
  EXPECT_EQ(listado[0].size(), 84u);
}

}  // namespace
}  // namespace vorda::prueba
