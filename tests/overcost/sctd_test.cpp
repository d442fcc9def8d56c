// The over-cost run on a small case: its files and row order, its refusals (each leaving an
// earlier result of the case as it was), and two runs in one process.
#include "overcost/sctd.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "generators/handover/modulo_vorda.h"
#include "overcost/log_sctd.h"
#include "sctd_prueba.h"
#include "support/energias_sctd.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

std::string Doce(const char* v) { return prueba::Repetido(v, 12) + "\n"; }

class CorridaSctd : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    EscribirCaso();
  }
  // The case's files in the current directory.
  static void EscribirCaso() {
    for (const char* d : {"sctd/input", "sctd/output", "sctd/internos", "sctd/logs"}) fs::create_directories(d);
    // The hand-over as the thermal generator leaves it: two machines, 100 MW, each the whole of
    // its palier.
    Modulo(2027, 2028, {"T1", "T2"}, 100.0f);
    for (std::size_t i = 0; i < moduloVorda.ParticipacionMaquina.size(); ++i)
      moduloVorda.ParticipacionMaquina.data()[i] = 1.0f;
    ASSERT_EQ(EscribirDatosLibres(), 0);
    LiberarMemoriaModuloVorda();
    LiberarListaAnios();
    EscribirArchivo("gvorda", " 2027\n 2028\n 12\n 2\n F\n");
    // Fixed costs 10, 4 and 6 $/MWh; RAGD 2, CVGN 50, the hydro RCV 3 and the wind RCV 5.
    Entrada("sctdClasif",
            "T\nTB 1 TER BASE 10 2 3 4 5 0 50 /\nHB 1 HID BASE 4 2 3 4 5 0 0 0 0 0 0 3 /\n"
            "RB 1 EOL BASE 6 2 3 4 5 0 0 0 0 0 0 0 5 /\n");
    Entrada("sctdClasifMaqTer", "T\nT1 2027 1 TB 1 TER BASE\nT2 2027 1 TB 1 TER BASE\n");
    Entrada("sctdClasifMaqHid", "T\nHAL ALTO 2027 1 HB 1 HID BASE\nHPQ CHICA 2027 1 HB 1 HID BASE\n");
    Entrada("sctdClasifMaqRen", "T\nP1 2027 1 RB 1 EOL BASE\n");
    Entrada("sctdHRP", "T\n2027" + Doce("100") + "2028" + Doce("100"));
    Entrada("sctdDispMaqHid", "T\nALTO 2027" + Doce("50") + "CHICA 2027" + Doce("5"));
    Entrada("sctdDispMaqRen", "T\nP1 2027" + Doce("10") + "P1 2028" + Doce("10"));
    Entrada("sctd/internos/sctdGenDefMaqHid", " HAL ALTO  \n HPQ ###HPQ\n");
    Entrada("sctd/internos/sctdGenDefMaqRen", " EOL P1      \n");
    EscribirArchivo("hyfic", "NUM SITIO CENTRAL\n1 HPQ CHICA 'CANAL' 0 1" + prueba::Repetido("1.0", 52) + "\n");
    Entrada("sctd/internos/sctdGenDefMaqTer", " T1          GNA CVGN\n T2          GNA CVGN\n");
    // The main model's energies in both years and series: T1 on gas (T2 none), the two plants
    // and the park, 100 MWh a week each.
    std::vector<prueba::FilaEnergia> filas;
    for (int anio : {2027, 2028})
      for (int serie : {1, 2})
        for (auto [tipo, id1, id2, id3] :
             std::vector<std::array<const char*, 4>>{{"TER", "T1", "ENERGIA", "MWh"}, {"TER", "T1", "GNA", "MWhCup"},
                                                     {"HID", "ALTO", "ENERGIA", "MWh"},
                                                     {"HID", "###HPQ", "ENERGIA", "MWh"},
                                                     {"EOL", "P1", "ENERGIA", "MWh"}}) {
          prueba::FilaEnergia f{"012", anio, serie, tipo, id1, id2, id3, {}};
          f.semanas.fill(100.0f);
          filas.push_back(f);
        }
    prueba::EscribirGenMWh(filas);
  }
  // The run, its status and what it wrote to standard output.
  static int32_t Correr(std::string* salida = nullptr) {
    CapturarSalida();
    const int32_t st = EjecutarSctd();
    const std::string s = SalidaCapturada();
    if (salida) *salida = s;
    return st;
  }
};

TEST_F(CorridaSctd, TheFilesAndTheOrderOfTheRows) {
  std::string salida;
  ASSERT_EQ(Correr(&salida), 0);
  EXPECT_EQ(salida, " CalcularCVterCupla\n CalcularRemTerMWh\n CalcularRemHidMWh\n");
  const auto filas = LineasArchivo("sctd/output/C012_sctdRes.csv");
  // 32 rows of fixed costs and HRP; T1's gas: 1 + 2 x 2 rows a year; the thermal remunerations:
  // 4 + 2 x 4 a year and machine; the hydro ones of ALTO and CHICA: 5 + 2 x 7, of the fictitious
  // plant 2; the park's: 5 + 2 x 6.
  ASSERT_EQ(filas.size(), 33u + 10 + 48 + 80 + 34);
  EXPECT_EQ(filas[0].substr(0, 9), "Caso;A\xF1o;");
  auto clave = [&](std::size_t i) { return filas[i].substr(0, 66); };
  EXPECT_EQ(clave(1), "  12;2027;   0;EOL;P1      ;-           ;PDisp       ;MW          ");
  EXPECT_EQ(clave(4), "  12;2028;   0;EOL;P1      ;-           ;PDisp       ;MW          ");
  EXPECT_EQ(clave(7), "  12;2027;   0;TER;T1      ;-           ;CF          ;$FIJOS      ");
  EXPECT_EQ(clave(19), "  12;2027;   0;HID;ALTO    ;-           ;PDisp       ;MW          ");
  EXPECT_EQ(clave(22), "  12;2027;   0;HID;CHICA   ;-           ;PDisp       ;MW          ");
  EXPECT_EQ(clave(31), "   0;2027;   0;HRP;HRP     ;HRP         ;HRP         ;HRP         ");
  EXPECT_EQ(clave(32), "   0;2028;   0;HRP;HRP     ;HRP         ;HRP         ;HRP         ");
  EXPECT_EQ(clave(33), "  12;2027;   0;TER;T1      ;GNA         ;CV          ;coCV-$/MWh  ");
  EXPECT_EQ(clave(43), "  12;2027;   0;TER;T1      ;-           ;RAGD        ;coRAGD-$/MWh");
  EXPECT_EQ(clave(91), "  12;2027;   0;HID;ALTO    ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(clave(171), "  12;2027;   0;EOL;P1      ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(clave(204), "  12;2028;   2;EOL;P1      ;-           ;RINV        ;$RINV       ");
  EXPECT_EQ(prueba::ValoresFila(filas[7])[0], 100.0f * 10 * 100);
  EXPECT_EQ(prueba::ValoresFila(filas[24])[11], 5.0f * 100 * 4);
  // January is weeks 1 to 4: T1's gas, 400 MWh at 50 $/MWh; its RAGD at 2 $/MWh; ALTO's RCV at
  // 3; the small plant takes the whole of its fictitious plant; the park's RCV at 5.
  EXPECT_EQ(clave(35), "  12;2027;   1;TER;T1      ;GNA         ;CV          ;$CV         ");
  EXPECT_EQ(prueba::ValoresFila(filas[34])[0], 400.0f);
  EXPECT_EQ(prueba::ValoresFila(filas[35])[0], 20000.0f);
  EXPECT_EQ(clave(47), "  12;2027;   1;TER;T1      ;-           ;RAGD        ;$RAGD       ");
  EXPECT_EQ(prueba::ValoresFila(filas[47])[0], 800.0f);
  EXPECT_EQ(clave(97), "  12;2027;   1;HID;ALTO    ;-           ;RCV_        ;$RCV        ");
  EXPECT_EQ(prueba::ValoresFila(filas[97])[0], 1200.0f);
  EXPECT_EQ(clave(110), "  12;2027;   1;HID;###HPQ  ;HPQ         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(clave(117), "  12;2027;   1;HID;CHICA   ;HPQ         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(prueba::ValoresFila(filas[117])[11], 800.0f);
  EXPECT_EQ(clave(177), "  12;2027;   1;EOL;P1      ;-           ;RCV_        ;$RCV        ");
  EXPECT_EQ(prueba::ValoresFila(filas[177])[0], 2000.0f);
  EXPECT_EQ(LeerArchivo("sctd/output/sctdResV.csv"), "Caso;A\xF1o;izz;Tipo; Maquina;id1;id2; id3;Mes;Valor\n");
  EXPECT_EQ(LeerArchivo("sctd/logs/C012_sctdLogs.log"), "");
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqHidChicas"), " HPQ CHICA \n");
  // Nothing stays open or allocated.
  EXPECT_EQ(estadoLogSctd.Unidad, -1);
  EXPECT_EQ(moduloVorda.ClasifMaqTer.size(), 0u);
}

TEST_F(CorridaSctd, WithoutHyficTheFictitiousPlantHasNoSmallPlants) {
  fs::remove("hyfic");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(LineasArchivo("sctd/output/C012_sctdRes.csv").size(), 27u + 10 + 48 + 42 + 34);
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqHidChicas"), "");
}

TEST_F(CorridaSctd, TwoRunsInOneProcessWriteTheSameFilesAnotherCaseKeepsTheFirst) {
  ASSERT_EQ(Correr(), 0);
  const std::string res = LeerArchivo("sctd/output/C012_sctdRes.csv");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("sctd/output/C012_sctdRes.csv"), res);
  EscribirArchivo("gvorda", " 2027\n 2028\n 13\n 2\n F\n");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("sctd/output/C012_sctdRes.csv"), res);
  EXPECT_TRUE(fs::exists("sctd/logs/C012_sctdLogs.log"));
  const std::string res13 = LeerArchivo("sctd/output/C013_sctdRes.csv");
  EXPECT_EQ(res13.size(), res.size());
  EXPECT_EQ(res13.substr(res13.find('\n') + 1, 4), "  13");
}

struct Rechazo {
  const char* nombre;
  std::function<void()> preparar;
  std::string salida;              // standard output
  std::vector<std::string> log;    // the case's log (none when the run has no log)
};

TEST_F(CorridaSctd, EachRefusalEndsWithStatus1AndLeavesTheEarlierResult) {
  const std::string sinLibres = " Error abriendo archivo: sctd/internos/sctdGenDatosLibres";
  const Rechazo casos[] = {
      {"no gvorda", [] { fs::remove("gvorda"); }, " Error abriendo archivo: gvorda\n", {}},
      {"gvorda unreadable", [] { EscribirArchivo("gvorda", " 2027\n x\n"); },
       " Error al querer leer datos de gvorda\n", {}},
      {"no log", [] { fs::remove_all("sctd/logs"); EscribirArchivo("sctd/logs", "un archivo"); },
       " Error abriendo archivo: sctd/logs/C012_sctdLogs.log\n", {}},
      {"no hand-over", [] { fs::remove("sctd/internos/sctdGenDatosLibres"); }, sinLibres + "\n", {sinLibres}},
      {"NZZ above 100", [] { EscribirArchivo("gvorda", " 2027\n 2028\n 12\n 101\n F\n"); },
       " En gvorda: NZZ = 101 fuera de 0 a 100.\n", {" En gvorda: NZZ = 101 fuera de 0 a 100."}},
      {"a year outside the hand-over", [] { EscribirArchivo("gvorda", " 2027\n 2029\n 12\n 2\n F\n"); },
       " En gvorda: el anio 2029 no esta entre los anios 2027 a 2028 de sctd/internos/sctdGenDatosLibres.\n",
       {" En gvorda: el anio 2029 no esta entre los anios 2027 a 2028 de sctd/internos/sctdGenDatosLibres."}},
      {"NZZ above 100 and an input missing: both logged",
       [] {
         EscribirArchivo("gvorda", " 2027\n 2028\n 12\n 101\n F\n");
         fs::remove("sctd/input/sctdClasif");
       },
       " En gvorda: NZZ = 101 fuera de 0 a 100.\n Error abriendo archivo: sctd/input/sctdClasif\n",
       {" En gvorda: NZZ = 101 fuera de 0 a 100.", " Error abriendo archivo: sctd/input/sctdClasif"}},
      {"two inputs missing",
       [] {
         fs::remove("sctd/input/sctdHRP");
         fs::remove("sctd/internos/sctdGenDefMaqRen");
       },
       " Error abriendo archivo: sctd/input/sctdHRP\n Error abriendo archivo: sctd/internos/sctdGenDefMaqRen\n",
       {" Error abriendo archivo: sctd/input/sctdHRP", " Error abriendo archivo: sctd/internos/sctdGenDefMaqRen"}},
      {"no thermal machine list, no energies",
       [] {
         fs::remove("sctd/internos/sctdGenDefMaqTer");
         fs::remove("sctd/internos/sctdGenMWh");
       },
       " Error abriendo archivo: sctd/internos/sctdGenDefMaqTer\n Error abriendo archivo: sctd/internos/sctdGenMWh\n",
       {" Error abriendo archivo: sctd/internos/sctdGenDefMaqTer", " Error abriendo archivo: sctd/internos/sctdGenMWh"}},
      {"a record that cannot be read", [] { Entrada("sctdDispMaqHid", "T\nALTO 2027 1 2 3 x\n"); },
       " Error al querer leer datos de sctd/input/sctdDispMaqHid en la linea 2\n",
       {" Error al querer leer datos de sctd/input/sctdDispMaqHid en la linea 2"}},
      {"a small plant's record cut", [] { EscribirArchivo("hyfic", "T\n1 HPQ CHICA 'C' 0 1 1 2 3\n"); },
       " Error. 'Fin de archivo' al querer leer datos de hyfic en la linea 2\n",
       {" Error. 'Fin de archivo' al querer leer datos de hyfic en la linea 2"}},
  };
  const fs::path inicio = fs::current_path();
  int n = 0;
  for (const auto& c : casos) {
    // Each case in a folder of its own.
    const fs::path dir = inicio / ("caso" + std::to_string(++n));
    fs::create_directories(dir);
    fs::current_path(dir);
    EscribirCaso();
    EscribirArchivo("sctd/output/C012_sctdRes.csv", "anterior\n");
    c.preparar();
    std::string salida;
    EXPECT_EQ(Correr(&salida), 1) << c.nombre;
    EXPECT_EQ(salida, c.salida) << c.nombre;
    if (fs::is_regular_file("sctd/logs/C012_sctdLogs.log"))
      EXPECT_EQ(LineasArchivo("sctd/logs/C012_sctdLogs.log"), c.log) << c.nombre;
    else
      EXPECT_TRUE(c.log.empty()) << c.nombre;
    EXPECT_EQ(LeerArchivo("sctd/output/C012_sctdRes.csv"), "anterior\n") << c.nombre;
    EXPECT_FALSE(fs::exists("sctd/output/sctdResV.csv")) << c.nombre;
    fs::current_path(inicio);
  }
}

// An energy row that does not fit its layout ends the run once the results are open: the rows
// written so far stay, the status says the run is not complete.
TEST_F(CorridaSctd, AnEnergyRowThatDoesNotFitEndsTheRunWithStatus1) {
  std::string texto = LeerArchivo("sctd/internos/sctdGenMWh");
  // Line 4, T1's 2027 series 1 row of the hydro plant ALTO: week 1 is no number.
  std::size_t p = 0;
  for (int i = 0; i < 3; ++i) p = texto.find('\n', p) + 1;
  ASSERT_EQ(texto.substr(p, 27), "012;2027;   1;HID;ALTO    ;");
  texto.replace(p + 63, 15, "        12,5.00");
  EscribirArchivo("sctd/internos/sctdGenMWh", texto);
  std::string salida;
  EXPECT_EQ(Correr(&salida), 1);
  EXPECT_EQ(LineasArchivo("sctd/logs/C012_sctdLogs.log"),
            std::vector<std::string>{" Error al querer leer datos de sctd/internos/sctdGenMWh en la linea 4"});
  EXPECT_EQ(salida, " CalcularCVterCupla\n CalcularRemTerMWh\n"
                    " Error al querer leer datos de sctd/internos/sctdGenMWh en la linea 4\n");
  // The thermal rows are there, the hydro and renewable ones are not.
  const auto filas = LineasArchivo("sctd/output/C012_sctdRes.csv");
  EXPECT_EQ(filas.size(), 33u + 10 + 48);
}

}  // namespace
}  // namespace vorda
