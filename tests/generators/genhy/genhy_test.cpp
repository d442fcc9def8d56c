// GENHY through its exported entry: the switch file, the files it needs, the interface file of a
// two-year case worked by hand, and the example case.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "common/textio/unidades.h"
#include "generators/genhy/genhy.h"
#include "genhy_prueba.h"
#include "support/consola_captura.h"

namespace vorda::prueba {
namespace {

namespace fs = std::filesystem;

using ProgramaGenhy = CasoGenhy;

// The switch file is written empty, so its presence alone stops the run. The old text in
// internos/genhy is a sentinel: if the program opened that output before looking for the switch,
// the text would be gone. A skipped run still returns 0, and it writes the same single line to the
// console and the log.
TEST_F(ProgramaGenhy, SwitchFileSkipsTheProgramAndLeavesTheInterfaceFile) {
  CopiarFixture("minimo");
  EscribirArchivo("Corre_GENHY.NO", "");
  EscribirArchivo("internos/genhy", "bloque anterior\n");
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("internos/genhy"), "bloque anterior\n");
  EXPECT_FALSE(ExisteArchivo("report/DES_HID.CSV"));
  EXPECT_FALSE(ExisteArchivo("sctd/internos/sctdGenDefMaqHid"));
  EXPECT_EQ(Consola(), std::vector<std::string>{"GENHY: ---"});
  EXPECT_EQ(Log(), std::vector<std::string>{"GENHY: ---"});
}

// The case of data/minimo: three weeks (NTEEVA of the one storage site AAA), two inflow
// series, plants PA1 on AAA (a lake plant) and PB1 on BBB below it (run-of-river), and from
// 2031 the fictitious plant PC1 alone on CCC (other plant). "hyfic" is absent.
TEST_F(ProgramaGenhy, TwoYearInterfaceFileReadBackRecordByRecord) {
  // The fixture must be in the working folder before Correr, because the program looks for its
  // inputs by relative name. The run is asserted rather than expected, since the record-by-record
  // reading below has no meaning if the interface file was not written.
  CopiarFixture("minimo");
  ASSERT_EQ(Correr(), 0);
  EXPECT_TRUE(ExisteArchivo("hyfic")) << "the optional file is created empty";
  EXPECT_EQ(LeerArchivo("hyfic"), "");

  // The reader moves forward through the file, so the calls below must stay in record order. The
  // number at the end of a line is the record number; a call dropped, added or given the wrong
  // length shifts what every later call receives.
  LectorInterfaz r("internos/genhy");
  using E = std::vector<int32_t>;
  using C = std::vector<std::string>;
  // Kept as a float so that the expected products are rounded in single precision, like the float
  // lists they are put in. For example, a flow of 10 is expected as 0.036.
  const float f36 = 0.0036f;

  // One pass for each yearly block. Both years go through the same checks up to record 74, and the
  // values that differ are chosen by `primero`, so a change to the fixture usually has to be made
  // in both branches.
  for (const int32_t anio : {2030, 2031}) {
    SCOPED_TRACE(anio);
    const bool primero = anio == 2030;
    // The number of plants in service sets the length of the per-plant records. PC1 enters in
    // 2031, so these records have two values in the first block and three in the second.
    const int nhy = primero ? 2 : 3;
    EXPECT_EQ(r.Enteros(3), (E{anio, 2030, 2031}));  // 1
    // NTE NSHAP NSH NSY NSL NHY NHL NHS NHF NVA NZH NZT NYY NVO
    EXPECT_EQ(r.Enteros(14), primero ? (E{3, 3, 3, 2, 1, 2, 1, 1, 0, 1, 2, 1, 1, 1})
                                     : (E{3, 3, 3, 3, 1, 3, 1, 1, 1, 2, 2, 1, 1, 1}));  // 2
    // The site list does not depend on the plants in service: CCC is already listed in 2030, when
    // no plant stands on it. Site positions are therefore the same in both blocks, while the plant
    // lists grow.
    EXPECT_EQ(r.Codigos(3), (C{"AAA", "BBB", "CCC"}));                            // 3
    EXPECT_EQ(r.Codigos(nhy), primero ? (C{"PA1", "PB1"}) : (C{"PA1", "PB1", "PC1"}));  // 4
    EXPECT_EQ(r.Codigos(nhy), primero ? (C{"TUR", "TUR"}) : (C{"TUR", "TUR", "FIC"}));  // 5
    EXPECT_EQ(r.Codigos(nhy), primero ? (C{"NOR", "NOR"}) : (C{"NOR", "NOR", "SUR"}));  // 6
    // The kind is 2 for the lake plant, 1 for the run-of-river plant and 0 for the other plant.
    // Records 41 to 43 and 46 to 48 split the plants along the same lines.
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{2, 1}) : (E{2, 1, 0}));                 // 7 kinds
    CompararReales(r.Reales(1), {5.0f}, "KSH");                                     // 8
    EXPECT_EQ(r.Enteros(3), (E{3, 1, 1}));                                          // 9 NSK
    CompararReales(r.Reales(1), {100.0f}, "VSHMAX");                                // 10
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 11
    EXPECT_EQ(r.Enteros(3), (E{1, 0, 0}));                                          // 12
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 13
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 0}) : (E{1, 0, 0}));                 // 14
    // One value per site, here the position of the site's plant. CCC has none in 2030 and gets 0;
    // with PC1 in service it gets 3.
    EXPECT_EQ(r.Enteros(3), primero ? (E{1, 2, 0}) : (E{1, 2, 3}));                // 15
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 16
    EXPECT_EQ(r.Enteros(3), (E{2, 0, 0}));                                          // 17
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{2, 0}) : (E{2, 0, 0}));                 // 18
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 19
    EXPECT_EQ(r.Enteros(1), (E{0}));                                                // 20
    EXPECT_EQ(r.Enteros(1), (E{0})) << "a lake plant that does not pump has no reservoir";  // 21
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 22
    EXPECT_EQ(r.Enteros(primero ? 1 : 2), primero ? (E{1}) : (E{1, 0}));           // 23
    // The sites other than the storage site carry three blanks, not an empty text. The comparison
    // is exact, so the blanks must stay.
    EXPECT_EQ(r.Codigos(3, 10), (C{"AAA", "   ", "   "}));                          // 24
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 1}) : (E{1, 1, 2}));                 // 25
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 1}) : (E{1, 1, 2}));                 // 26
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 27
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{2, 0}) : (E{2, 0, 0}));                 // 28
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{2, 0}) : (E{2, 0, 0}));                 // 29
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{2, 1}) : (E{2, 1, 1}));                 // 30 NTU
    // 31 power per turbine: 50 MW; 20 MW less 10 %; the fictitious plant's 4 MW.
    std::vector<float> ptu = {50.0f * 0.001f, (1.0f - 10.0f / 100.0f) * 20.0f * 0.001f};
    // PC1 exists only in the second block, so the expected lists get their third value only then.
    // The values here are 0.05 for PA1, 0.9 x 20 x 0.001 = 0.018 for PB1 and 0.004 for PC1.
    if (!primero) ptu.push_back(4.0f * 0.001f);
    CompararReales(r.Reales(nhy), ptu, "PTU");
    // PB1's 1.5 is expected as it stands, without the 0.0036 factor that the flows in the next
    // records carry.
    std::vector<float> v = {0.0f, 1.5f};
    if (!primero) v.push_back(0.0f);
    CompararReales(r.Reales(nhy), v, "QDERIV");  // 32
    // PA1 gives 10 x 0.0036 = 0.036 and PB1 gives 0.108. For the fictitious plant the expected
    // maximum flow is the same number as its power in record 31, 4 x 0.001, and the flow factor
    // takes no part.
    v = {10.0f * f36, 30.0f * f36};
    if (!primero) v.push_back(4.0f * 0.001f);
    CompararReales(r.Reales(nhy), v, "maximum flow per turbine");  // 33
    // PA1's maximum is its two turbines times the flow of one, 2 x 0.036 = 0.072. PB1 has a plant
    // limit of its own, 40 x 0.0036 = 0.144, which is not the 0.108 that its single turbine would
    // give. The fictitious plant again takes its number from its 4 MW.
    v = {2.0f * f36 * 10.0f, 40.0f * f36};
    if (!primero) v.push_back(1.0f * 0.001f * 4.0f);
    CompararReales(r.Reales(nhy), v, "plant maximum");  // 34
    v = {1.0f * f36, 0.0f};
    if (!primero) v.push_back(0.0f);
    CompararReales(r.Reales(nhy), v, "plant base");  // 35
    v = {0.5f, 1.0e-5f};
    if (!primero) v.push_back(1.0f);
    CompararReales(r.Reales(nhy), v, "ZHY");  // 36
    // `assign` replaces the whole list with `nhy` equal values, so the third plant needs no
    // separate push_back from here to record 39.
    v.assign(nhy, 1.0f);
    CompararReales(r.Reales(nhy), v, "XTUDIS");  // 37
    v.assign(nhy, 0.0f);
    v[0] = 0.1f;
    CompararReales(r.Reales(nhy), v, "XPEHY");  // 38
    v.assign(nhy, 1.0f);
    CompararReales(r.Reales(nhy), v, "XHYARG");                                     // 39
    CompararReales(r.Reales(1), {0.5f}, "XHYPOI of the run-of-river plants");       // 40
    // Records 41 to 43 give each plant its number within its own kind (lake, run-of-river, other)
    // and 0 in the two records of the other kinds. PC1 is the first of the other plants, so record
    // 43 ends in 1 in 2031.
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 0}) : (E{1, 0, 0}));                 // 41
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{0, 1}) : (E{0, 1, 0}));                 // 42
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{0, 0}) : (E{0, 0, 1}));                 // 43
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 44
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 45
    // Records 46 to 48 are the way back: for each kind, the positions of its plants in the year's
    // list. PC1, first in record 43, appears here as plant 3. With no other plant in 2030, record
    // 48 has no values, but its call must stay in the sequence.
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 46
    EXPECT_EQ(r.Enteros(1), (E{2}));                                                // 47
    EXPECT_EQ(r.Enteros(primero ? 0 : 1), primero ? (E{}) : (E{3}));               // 48
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 49
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 2}) : (E{1, 2, 3}));                 // 50
    // Records 51 and 52 hold plant positions without the lake plant, so PB1 is 2 and PC1 is 3, and
    // their length follows the year.
    EXPECT_EQ(r.Enteros(primero ? 1 : 2), primero ? (E{2}) : (E{2, 3}));           // 51
    EXPECT_EQ(r.Enteros(primero ? 1 : 2), primero ? (E{2}) : (E{2, 3}));           // 52
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{0, 0}) : (E{0, 0, 0}));                 // 53
    EXPECT_EQ(r.Enteros(nhy), primero ? (E{1, 0}) : (E{1, 0, 0}));                 // 54
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 55 NEV
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 56
    EXPECT_EQ(r.Enteros(3), (E{1, 0, 0}));                                          // 57
    // The evaporation table has two points, and this count fixes the length of the next two
    // records: two volumes, then two surfaces. Record 61 goes by weeks instead and has three
    // values.
    EXPECT_EQ(r.Enteros(1), (E{2}));                                                // 58
    CompararReales(r.Reales(2), {0.0f, 100.0f}, "evaporation volumes");             // 59
    CompararReales(r.Reales(2), {1.5f * 100.0f, 2.5f * 100.0f}, "surfaces x 100");  // 60
    CompararReales(r.Reales(3), {10.0f * 4.167e-07f, 20.0f * 4.167e-07f, 30.0f * 4.167e-07f}, "EVAPOR");  // 61
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 62
    EXPECT_EQ(r.Enteros(1), (E{1}));                                                // 63
    // 64: "vslmax" has a block per year, so the second year reads its own.
    CompararReales(r.Reales(3), primero ? std::vector<float>{90, 95, 100} : std::vector<float>{91, 96, 101},
                   "vslmax");
    EXPECT_EQ(r.Enteros(1), (E{0})) << "no plant asks for minimum flows: qhlmin is never read";  // 65
    EXPECT_EQ(r.Enteros(1), (E{0}));                                                // 66
    EXPECT_EQ(r.Enteros(0), (E{}));                                                 // 67
    // Two entities in qhlmax by three weeks make the six values of record 70, with the weeks
    // running fastest. PA1 is entity 2, so its limits are the last three, 100, 200 and 300; the
    // three sevens belong to the first entity.
    EXPECT_EQ(r.Enteros(1), (E{2}));                                                // 68
    EXPECT_EQ(r.Enteros(1), (E{2})) << "PA1 is the second entity of qhlmax";       // 69
    CompararReales(r.Reales(6), {7 * f36, 7 * f36, 7 * f36, 100 * f36, 200 * f36, 300 * f36}, "qhlmax");  // 70
    EXPECT_EQ(r.Enteros(1), (E{0})) << "with JPAM = 1 ntuent is not read";        // 71
    // Parentheses matter here: they build `nhy` zeros, whereas braces would build a list of two
    // numbers, `nhy` and 0.
    EXPECT_EQ(r.Enteros(nhy), E(static_cast<std::size_t>(nhy), 0));                // 72
    EXPECT_EQ(r.Enteros(0), (E{}));                                                 // 73
    // 74: expected turbines NTU x availability (PA1 at 50 % in week 2 of 2030, PB1 without a
    // record in 2030 and at 80 % in 2031, PC1 without a record), then the draws with XTUDIS 1.
    std::vector<float> t = primero ? std::vector<float>{2, 1, 2, 1, 1, 1, 2, 2, 2, 1, 1, 1}
                                   : std::vector<float>{2, 2, 2, 0.8f, 0.8f, 0.8f, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    // The length is plants x weeks x 2, the 2 being the expected values followed by one set of
    // draws: 12 in 2030 and 18 in 2031. Weeks run fastest, then plants. PA1 in week 2 of 2030
    // shows the difference between the halves: 2 x 0.5 = 1 expected, but 2 in the draws, which go
    // by XTUDIS alone.
    CompararReales(r.Reales(static_cast<int>(t.size())), t, "available turbines");
    // Records 75 to 78 are written once, after the first year's block. The second block ends at
    // record 74, so the end-of-file check below has to follow directly.
    if (!primero) break;
    EXPECT_EQ(r.Codigos(3), (C{"AAA", "BBB", "CCC"}));  // 75
    EXPECT_EQ(r.Enteros(3), (E{1, 2, 3}));              // 76
    EXPECT_EQ(r.Enteros(1), (E{1990}));                 // 77
    // 78: series 1 then 2, sites AAA, BBB, CCC, weeks 1..3, in m3/s x 0.0036.
    CompararReales(r.Reales(18),
                   {10 * f36, 20 * f36, 30 * f36, 15 * f36, 25 * f36, 35 * f36, 1 * f36, 2 * f36, 3 * f36,
                    10 * f36, 20 * f36, 30 * f36, 16 * f36, 26 * f36, 36 * f36, 1 * f36, 2 * f36, 3 * f36},
                   "inflows");
  }
  EXPECT_TRUE(r.AlFinal()) << "nothing after the second block (line " << r.Linea() << ")";

  // The console: "GENHY: " and the years on one line (texts without line end, the last year a
  // line), the plants without availability between them.
  const std::vector<std::string>& consola = LlamadasConsola();
  // Asserted because the lines below index the calls up to position 4. The five calls are the
  // title, then a year and a plant message for each of the two years.
  ASSERT_EQ(consola.size(), 5u);
  EXPECT_EQ(consola[0], "GENHY: ");
  EXPECT_EQ(consola[1], " 2030");
  EXPECT_EQ(consola[3], " 2031\r");
  // Each tuple holds the position of the console call, the plant and the year. PB1 is named only
  // for 2030, as it has a record in 2031, and PC1 only for 2031, when it comes into service.
  for (const auto& [i, planta, anio] : {std::tuple{2, "PB1", "2030"}, std::tuple{4, "PC1", "2031"}}) {
    const std::string linea = std::string("  GRUPO: ") + planta + " A\xB7o:        " + anio + " SIN % DISP. Le puse 100% ";
    // The message is expected padded with blanks to 256 characters before the carriage return, so
    // the padding is computed from the length of the text. The byte written as \xB7 counts as one
    // character; the escape ends there because the `o` after it is not a hexadecimal digit.
    EXPECT_EQ(consola[i], linea + std::string(256 - linea.size(), ' ') + "\r");
  }
  EXPECT_EQ(ContarLineas(Log(), "ERROR EN"), 0);
}

TEST_F(ProgramaGenhy, ListingAndMachineListOfTheCase) {
  CopiarFixture("minimo");
  ASSERT_EQ(Correr(), 0);
  // The listing covers the plants of the whole case, not of one year: PC1 has its line although it
  // starts in 2031. The lake plant is marked Emb and the two others Pas. Column widths and
  // trailing blanks are part of the expected text.
  EXPECT_EQ(LeerArchivo("report/DES_HID.CSV"),
            "HID;     PA1;HPA1    ;                                  ;NOR;--;---;TUR;Emb;---;---;\n"
            "HID;     PB1;HPB1    ;                                  ;NOR;--;---;TUR;Pas;---;---;\n"
            "HID;     PC1;HPC1    ;                                  ;SUR;--;---;FIC;Pas;---;---;\n");
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqHid"), " PA1 HPA1  \n PB1 HPB1  \n PC1 HPC1  \n");
}

// Each required input, missing: the status is 1, the open failure is reported by name, and no
// default file is written for a unit that did not open.
TEST_F(ProgramaGenhy, MissingRequiredInputEndsWithStatusOne) {
  // "hyfic" is not in the list because it is created when absent, and neither is "ntuent", which
  // is needed only with JPAM = 0 and has its own test below.
  const char* archivos[] = {"pgenhy", "qhyap", "vslmax", "qhlmin", "qhlmax", "hdispam"};
  for (const char* falta : archivos) {
    SCOPED_TRACE(falta);
    textio::Cerrar(999);  // an open file cannot be removed on Windows
    // Each input is tried in an emptied folder, so files from the previous round cannot satisfy
    // the checks. The folder tree goes too and must be created again before the log is opened and
    // the program is run.
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    for (const char* d : {"logs", "internos", "report", "sctd/internos"}) fs::create_directories(d);
    CopiarFixture("minimo");
    fs::remove(falta);
    ASSERT_EQ(textio::Abrir(999, "logs/log.log", "replace"), 0);
    EXPECT_EQ(Correr(), 1);
    // The log is closed before it is read back, so that nothing is still waiting to be written
    // when its lines are counted.
    textio::Cerrar(999);
    const auto log = LineasArchivo("logs/log.log");
    EXPECT_EQ(ContarLineas(log, std::string(" FICHIER           : ") + falta), 1);
    EXPECT_EQ(LeerArchivo("internos/genhy"), "");
    // `rfind` with position 0 tests only the start of the name, and a result of 0 means that it
    // begins with "fort.". That is the name Fortran runtimes commonly give to a file written
    // through a unit that was never connected.
    for (const auto& e : fs::directory_iterator("."))
      EXPECT_NE(e.path().filename().string().rfind("fort.", 0), 0u) << e.path();
  }
}

TEST_F(ProgramaGenhy, MaintenanceFileIsRequiredOnlyWhenJpamIsZero) {
  CopiarFixture("minimo");
  std::string p = LeerArchivo("pgenhy");
  // Both texts are 8 characters long, so the rest of the file stays in place. If the fixture no
  // longer contained the text, `find` would return npos and `replace` would throw, so the test
  // could not go on with an unchanged file.
  p.replace(p.find("JPAM = 1"), 8, "JPAM = 0");
  EscribirArchivo("pgenhy", p);
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(ContarLineas(log, " FICHIER           : ntuent"), 1);
  EXPECT_EQ(ContarLineas(log, "ERROR EN GENHY"), 1);
  // The topology of the first year was built before the maintenance was needed: no block.
  EXPECT_EQ(LeerArchivo("internos/genhy"), "");
}

TEST_F(ProgramaGenhy, KeywordGroupPgenhyMissingOrMalformed) {
  // In the first case a group of another name takes the place of PGENHY. In the second the group
  // is there with both years, and only the text given for NZH is wrong.
  const struct {
    const char* nombre;
    const char* primeraLinea;
    const char* mensaje;
  } casos[] = {
      {"no PGENHY group", " &OTRO JANDEB = 2030 /", " ERREUR EN LECTURE : NAMELIST PGENHY ABSENTE"},
      {"a text where a count goes", " &PGENHY JANDEB = 2030, JANFIN = 2031, NZH = 'DOS' /",
       " ERREUR EN LECTURE : NAMELIST PGENHY"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CopiarFixture("minimo");
    std::string p = LeerArchivo("pgenhy");
    // Replaces everything before the first SITIO group with the case's line. The -1 keeps the
    // character in front of the ampersand, and the SITIO groups and what follows them stay as in
    // the fixture.
    p = std::string(c.primeraLinea) + "\n" + p.substr(p.find("&SITIO") - 1);
    EscribirArchivo("pgenhy", p);
    textio::Cerrar(999);
    ASSERT_EQ(textio::Abrir(999, "logs/log.log", "replace"), 0);
    EXPECT_EQ(Correr(), 1);
    textio::Cerrar(999);
    EXPECT_EQ(ContarLineas(LineasArchivo("logs/log.log"), c.mensaje), 1);
    EXPECT_EQ(LeerArchivo("internos/genhy"), "");
  }
}

TEST_F(ProgramaGenhy, OutputsThatCannotBeOpenedEndWithStatusOne) {
  CopiarFixture("minimo");
  // One folder is removed at a time and put back before the next run, so each status of 1 comes
  // from a single output. The last run differs from the missing-input cases: its status is 1 too,
  // yet the interface file has content.
  fs::remove_all("internos");
  EXPECT_EQ(Correr(), 1) << "no folder for internos\\genhy";
  fs::create_directories("internos");
  fs::remove_all("sctd");
  EXPECT_EQ(Correr(), 1) << "no folder for the machine list";
  fs::create_directories("sctd/internos");
  fs::remove_all("report");
  EXPECT_EQ(Correr(), 1) << "no folder for the plant listing";
  EXPECT_NE(LeerArchivo("internos/genhy"), "") << "the interface file is still written";
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_NE(e.path().filename().string().rfind("fort.", 0), 0u) << e.path();
}

TEST_F(ProgramaGenhy, NoStudyYearWritesAnEmptyInterfaceFile) {
  CopiarFixture("minimo");
  std::string p = LeerArchivo("pgenhy");
  // The last year now comes before the first, 2030, so the loop over the years has nothing to do.
  // This counts as a normal end: status 0, an existing but empty interface file, and the console
  // title without a year after it.
  p.replace(p.find("JANFIN = 2031"), 13, "JANFIN = 2029");
  EscribirArchivo("pgenhy", p);
  EXPECT_EQ(Correr(), 0);
  EXPECT_TRUE(ExisteArchivo("internos/genhy"));
  EXPECT_EQ(LeerArchivo("internos/genhy"), "");
  EXPECT_EQ(Consola(), std::vector<std::string>{"GENHY: "});
}

TEST_F(ProgramaGenhy, WithoutStorageSiteWithEvaporationTableTheInflowsCannotBeReadStatusOne) {
  CopiarFixture("minimo");
  std::string p = LeerArchivo("pgenhy");
  // AAA is the fixture's only storage site, and the number of weeks comes from its evaporation
  // table. Without it there is no week count with which to read the weekly inflows.
  p.replace(p.find("BSHSTO = 1"), 10, "BSHSTO = 0");
  EscribirArchivo("pgenhy", p);
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(ContarLineas(log, " AUCUN SITE DE STOCKAGE AVEC TABLE D EVAPORATION"), 1);
  EXPECT_EQ(LeerArchivo("internos/genhy"), "");
}

TEST_F(ProgramaGenhy, EveryUnitIsClosedAtTheEndAndASecondRunRewritesTheSameFiles) {
  CopiarFixture("minimo");
  ASSERT_EQ(Correr(), 0);
  // Unit 999 is not in the list, because it is the log and belongs to the test. A unit left
  // connected would get in the way of the second run below, which opens the same files again.
  for (int u : {60, 61, 62, 63, 64, 65, 66, 82, 158, 203, 1205}) EXPECT_FALSE(textio::EstaConectada(u)) << u;
  const std::string genhy = LeerArchivo("internos/genhy");
  const std::string listado = LeerArchivo("report/DES_HID.CSV");
  const std::string maquinas = LeerArchivo("sctd/internos/sctdGenDefMaqHid");
  // The second run starts with whatever the first left in memory. Equal files show that counts and
  // sums do not carry over, for instance that sites are not added twice.
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("internos/genhy"), genhy);
  EXPECT_EQ(LeerArchivo("report/DES_HID.CSV"), listado);
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqHid"), maquinas);
}

// ---------------------------------------------------------------------------------------------
// The example case

const char* const kSalidasEjemplo[] = {"internos/genhy", "report/DES_HID.CSV", "report/C000_DIHID.csv",
                                       "sctd/internos/sctdGenDefMaqHid"};

// Checks the larger case by its structure rather than value by value. The report of fictitious
// plants must have a header and one line per small plant and series: 1 + 4 x 5 = 21 lines.
TEST_F(ProgramaGenhy, ExampleCaseWritesItsFilesWithoutErrors) {
  CopiarEjemplo();
  ASSERT_EQ(Correr(), 0);
  for (const char* f : kSalidasEjemplo) EXPECT_NE(LeerArchivo(f), "") << f;
  const auto log = Log();
  EXPECT_EQ(ContarLineas(log, "ERROR"), 0);
  EXPECT_EQ(ContarLineas(log, "ERREUR"), 0);

  // Records 1-78 in the first year, 1-74 in the second: the second block starts right after
  // the inflows of the first.
  LectorInterfaz r("internos/genhy");
  EXPECT_EQ(r.Enteros(3), (std::vector<int32_t>{2027, 2027, 2028}));
  const std::vector<int32_t> n = r.Enteros(14);
  // NTE NSHAP NSH NSY NSL NHY NHL NHS NHF NVA NZH NZT NYY NVO
  EXPECT_EQ(n, (std::vector<int32_t>{52, 4, 4, 4, 2, 4, 2, 2, 0, 2, 5, 1, 1, 1}));
  // The file is read again as plain lines because the reader above has taken only two records. A
  // block is recognised by its first record, matched with its exact spacing, and there must be one
  // for each study year.
  const auto lineas = LineasArchivo("internos/genhy");
  int bloques = 0;
  for (const auto& l : lineas)
    if (l == "         2027        2027        2028" || l == "         2028        2027        2028") ++bloques;
  EXPECT_EQ(bloques, 2);
  // The fictitious plant's site has no "qhyap" record: its inflows are the small plants' sums.
  EXPECT_EQ(LineasArchivo("report/C000_DIHID.csv").size(), 1u + 4u * 5u);
}

// A run in a fresh process (a child forked before anything ran), then two runs in this process:
// all three give the same bytes.
TEST_F(ProgramaGenhy, ExampleCaseGivesIdenticalFilesInTwoProcessesAndInOne) {
#if defined(_WIN32)
  GTEST_SKIP() << "fork: Windows has none; there each test case runs in a process of its own, "
                  "and the example case's tests compare two runs of the host";
#else
  for (const char* d : {"a", "b", "c"})
    for (const char* s : {"logs", "internos", "report", "sctd/internos"}) fs::create_directories(fs::path(d) / s);
  // The absolute start folder is kept because `preparar` changes the working folder. Without it,
  // going to "b" after "a" would look for a/b.
  const fs::path inicio = fs::current_path();
  auto preparar = [&](const char* d) {
    fs::current_path(inicio / d);
    CopiarEjemplo();
  };
  preparar("a");
  // The fork must come before any run in this process, so that the child starts from untouched
  // global data. The child inherits the working folder and so writes its files under "a".
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    int32_t numero = 3;
    // `_exit` leaves without running exit handlers or flushing stdio buffers, so the child neither
    // finishes the test program nor repeats output buffered by the parent. Any status from GENHY
    // other than 0 becomes exit code 3.
    _exit(::GENHY(&numero) == 0 ? 0 : 3);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  // The exit code has a meaning only if the child ended normally, so this is checked first; a
  // child killed by a signal fails here.
  ASSERT_TRUE(WIFEXITED(estado));
  ASSERT_EQ(WEXITSTATUS(estado), 0);
  preparar("b");
  ASSERT_EQ(Correr(), 0);
  preparar("c");
  ASSERT_EQ(Correr(), 0);
  // Back to the start folder, because the three results are read below through the relative paths
  // a/, b/ and c/.
  fs::current_path(inicio);
  for (const char* f : kSalidasEjemplo) {
    const std::string a = LeerArchivo(std::string("a/") + f);
    // Three empty texts would also be equal, so the reference must have content before it is
    // compared.
    EXPECT_NE(a, "") << f;
    EXPECT_EQ(LeerArchivo(std::string("b/") + f), a) << f << ": another process";
    EXPECT_EQ(LeerArchivo(std::string("c/") + f), a) << f << ": a second run in the same process";
  }
  // And the second run in this process describes the example's hydro system, with the counts
  // of its first run above: two study years, 4 sites, 4 plants, 5 inflow series.
  LectorInterfaz r("c/internos/genhy");
  EXPECT_EQ(r.Enteros(3), (std::vector<int32_t>{2027, 2027, 2028}));
  // NTE NSHAP NSH NSY NSL NHY NHL NHS NHF NVA NZH NZT NYY NVO
  EXPECT_EQ(r.Enteros(14), (std::vector<int32_t>{52, 4, 4, 4, 2, 4, 2, 2, 0, 2, 5, 1, 1, 1}));
#endif
}

}  // namespace
}  // namespace vorda::prueba
