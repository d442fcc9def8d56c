// The remunerations per MWh of the thermal, hydro and renewable machines: their rows, their
// order and their values, and the variants that the run does not call.
#include "overcost/remuneraciones.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/clasificaciones.h"
#include "overcost/energias.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "overcost/sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

using prueba::ValoresFila;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using prueba::DesdeMayo;
using prueba::Doce;
// The same value in every month but December.
std::vector<float> Mensual(float mes, float diciembre) { return prueba::Meses(mes, mes, diciembre); }

// The classifications: CT (thermal: RAGD 2, RAFO 3, RPM 4, RINV 5), CH (hydro: the same and RCV 3),
// CR (renewable: the same, RCV 5 for wind, 6 for solar) and CR2 (renewable, RCV 7 and 8).
const char* const kClasif =
    "T\nCT 1 TER BASE 10 2 3 4 5 0 50 /\nCH 1 HID BASE 4 2 3 4 5 0 0 0 0 0 0 3 /\n"
    "CR 1 EOL BASE 6 2 3 4 5 0 0 0 0 0 0 0 5 6 /\nCR2 2 EOL BASE 6 2 3 4 5 0 0 0 0 0 0 0 7 8 /\n";

// Two years, two series. The palier PAL with MAQUINA_TER1 (classified CT in 2027 and from week
// 20 of 2028) and M2 (never); the plants ALTO (of its own), ###HPQ (fictitious) and CH1 (its
// small plant, a quarter), classified CH; the parks P1 (wind), S1 (solar) and R9 (of another
// type), classified CR. Energies a week: 10 MWh each thermal machine, ALTO 20, ###HPQ 40, CH1
// 10; P1 8 in series 1 and none in series 2, S1 4, R9 2.
class Remuneraciones : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    ModuloPaliers(2027, 2028, {"PAL"}, {{"MAQUINA_TER1", 1}, {"M2", 1}});
    Gvorda(2027, 2028, 7, 2);
    Entrada("sctdClasif", kClasif);
    ASSERT_EQ(LeerSctdClasif(), 0);
    Plantas({{"HAL", "ALTO", 1, 1.0f}, {"HPQ", "###HPQ", 0, 0.0f}, {"HPQ", "CH1", 2, 0.25f}});
    Parques({{"EOL", "P1"}, {"SOL", "S1"}, {"XYZ", "R9"}});
    for (int y = 1; y <= 2; ++y)
      for (int w = 1; w <= 52; ++w) {
        if (y == 1 || w >= 20) moduloVorda.ClasifMaqTer(y, w, 1) = 1;
        for (int i : {1, 3}) datosHidSctd.ClasifMaqHid(y, w, i) = 2;
        for (int j = 1; j <= 3; ++j) datosRenSctd.ClasifMaqRen(y, w, j) = 3;
      }
    Energias(2, 2);
    AbrirLogSctd(7);
    AbrirResultados();
  }
  static void Energias(int ny, int nzz) {
    EnergiasSctd& e = energiasSctd;
    auto llenar = [&](ArregloDinamico<float, 5>& t, int n, const std::function<float(int, int)>& v) {
      ASSERT_TRUE(t.Reservar({1, 1, 1, ny, 1, nzz, 1, 52, 1, n}));
      for (int y = 1; y <= ny; ++y)
        for (int s = 1; s <= nzz; ++s)
          for (int w = 1; w <= 52; ++w)
            for (int m = 1; m <= n; ++m) t(1, y, s, w, m) = v(s, m);
    };
    llenar(e.MWhMaqTer, 2, [](int, int) { return 10.0f; });
    llenar(e.MWhMaqHid, 3, [](int, int i) { return i == 1 ? 20.0f : i == 2 ? 40.0f : 10.0f; });
    llenar(e.MWhMaqRen, 3, [](int s, int j) { return j == 1 ? (s == 1 ? 8.0f : kNaN) : j == 2 ? 4.0f : 2.0f; });
  }
  static std::string Clave(const std::string& fila) { return fila.substr(0, 66); }
};

TEST_F(Remuneraciones, ThermalUnitValuesAndAmountsAWeekWithoutClassificationCounts0) {
  CapturarSalida();
  CalcularRemTerMWh();
  EXPECT_EQ(SalidaCapturada(), " CalcularRemTerMWh\n");
  const auto f = Resultados();
  // Per year and machine: 4 unit values, then 4 amounts in each series.
  ASSERT_EQ(f.size(), 2u * 2 * (4 + 2 * 4));
  EXPECT_EQ(Clave(f[0]), "   7;2027;   0;TER;MAQUINA_;-           ;RAGD        ;coRAGD-$/MWh");
  EXPECT_EQ(Clave(f[1]), "   7;2027;   0;TER;MAQUINA_;-           ;RAFO        ;coRAFO-$/MWh");
  EXPECT_EQ(Clave(f[2]), "   7;2027;   0;TER;MAQUINA_;-           ;RPM_        ;coRPM-$/MWh ");
  EXPECT_EQ(Clave(f[3]), "   7;2027;   0;TER;MAQUINA_;-           ;RINV        ;coRINV-$/MWh");
  EXPECT_EQ(Clave(f[4]), "   7;2027;   1;TER;MAQUINA_;-           ;RAGD        ;$RAGD       ");
  EXPECT_EQ(Clave(f[7]), "   7;2027;   1;TER;MAQUINA_;-           ;RINV        ;$RINV       ");
  EXPECT_EQ(Clave(f[8]), "   7;2027;   2;TER;MAQUINA_;-           ;RAGD        ;$RAGD       ");
  EXPECT_EQ(Clave(f[12]), "   7;2027;   0;TER;M2      ;-           ;RAGD        ;coRAGD-$/MWh");
  EXPECT_EQ(Clave(f[24]), "   7;2028;   0;TER;MAQUINA_;-           ;RAGD        ;coRAGD-$/MWh");
  EXPECT_EQ(ValoresFila(f[0]), Doce(2.0f));
  EXPECT_EQ(ValoresFila(f[3]), Doce(5.0f));
  EXPECT_EQ(ValoresFila(f[4]), Mensual(80.0f, 160.0f));  // 10 MWh x 2 $/MWh over 4 (December 8) weeks
  EXPECT_EQ(ValoresFila(f[11]), Mensual(200.0f, 400.0f));
  // After a classified machine, one without any: zeros.
  for (std::size_t i = 12; i < 24; ++i) EXPECT_EQ(ValoresFila(f[i]), Doce(0.0f)) << i;
  // Classified from week 20 of 2028: May holds one classified week of its four.
  EXPECT_EQ(ValoresFila(f[24]), DesdeMayo(0.0f, 0.5f, 2.0f, 2.0f));
  EXPECT_EQ(ValoresFila(f[28]), DesdeMayo(0.0f, 20.0f, 80.0f, 160.0f));
  EXPECT_TRUE(LogSctd().empty());
}

TEST_F(Remuneraciones, HydroSharesRotatedWithTheirSeriesAFictitiousPlantsEnergyOnly) {
  // Three series from 2017 on, rotated; CH1's share in share row k is k quarters.
  ModuloPaliers(2017, 2019, {"PAL"}, {{"M1", 1}});
  Gvorda(2017, 2019, 7, 3, true);
  Plantas({{"HAL", "ALTO", 1, 1.0f}, {"HPQ", "###HPQ", 0, 0.0f}, {"HPQ", "CH1", 2, 0.0f}});
  for (int k = 1; k <= 3; ++k)
    for (int w = 1; w <= 52; ++w) datosHidSctd.MaquinasHid(3).Proporcion(k, w) = 0.25f * static_cast<float>(k);
  for (int y = 1; y <= 3; ++y)
    for (int w = 1; w <= 52; ++w)
      for (int i : {1, 3}) datosHidSctd.ClasifMaqHid(y, w, i) = 2;
  Energias(3, 3);
  CapturarSalida();
  CalcularRemHidMWh();
  EXPECT_EQ(SalidaCapturada(), " CalcularRemHidMWh\n");
  const auto f = Resultados();
  // Per year: ALTO and CH1 5 unit values, then in each series energy, 5 amounts and share; the
  // fictitious plant its energy in each series.
  ASSERT_EQ(f.size(), 3u * (2 * (5 + 3 * 7) + 3));
  EXPECT_EQ(Clave(f[0]), "   7;2017;   0;HID;ALTO    ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(Clave(f[4]), "   7;2017;   0;HID;ALTO    ;-           ;RINV        ;coRINV-$/MWh");
  EXPECT_EQ(Clave(f[5]), "   7;2017;   1;HID;ALTO    ;HAL         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(Clave(f[6]), "   7;2017;   1;HID;ALTO    ;-           ;RCV_        ;$RCV        ");
  EXPECT_EQ(Clave(f[11]), "   7;2017;   1;HID;ALTO    ;HAL         ;Proporci\xF3n  ;%prop       ");
  EXPECT_EQ(Clave(f[26]), "   7;2017;   1;HID;###HPQ  ;HPQ         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(Clave(f[28]), "   7;2017;   3;HID;###HPQ  ;HPQ         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(Clave(f[29]), "   7;2017;   0;HID;CH1     ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(ValoresFila(f[0]), Doce(3.0f));
  EXPECT_EQ(ValoresFila(f[5]), Mensual(80.0f, 160.0f));
  EXPECT_EQ(ValoresFila(f[6]), Mensual(240.0f, 480.0f));
  EXPECT_EQ(ValoresFila(f[11]), Doce(1.0f));  // a machine of its own: all of it
  EXPECT_EQ(ValoresFila(f[26]), Mensual(160.0f, 320.0f));
  // CH1's shares: in 2017 series s takes row s; in 2019, two years on, rows 3, 1 and 2.
  const std::size_t ch1 = 29, anio = 55;
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(Clave(f[ch1 + 5 + 7 * (s - 1) + 6]).substr(15, 31), "HID;CH1     ;HPQ         ;Propo");
    EXPECT_EQ(ValoresFila(f[ch1 + 5 + 7 * (s - 1) + 6]), Doce(0.25f * static_cast<float>(s))) << s;
  }
  const float filas2019[] = {0.75f, 0.25f, 0.5f};
  for (int s = 1; s <= 3; ++s)
    EXPECT_EQ(ValoresFila(f[2 * anio + ch1 + 5 + 7 * (s - 1) + 6]), Doce(filas2019[s - 1])) << s;
  EXPECT_TRUE(LogSctd().empty());
}

TEST_F(Remuneraciones, ParksRowsASeriesWithoutEnergyHasNoneATypeWithoutRcvIsSaidOnce) {
  const int32_t u = resultadosSctd.UnidadRes, uv = resultadosSctd.UnidadResV;
  CapturarSalida();
  CalcularRemRenMWh(u, uv);
  const std::string consola = SalidaCapturada();
  const auto f = Resultados();
  // Per year: P1 5 unit values and series 1 (energy and 5 amounts); S1 5 and two series; R9 4
  // and two series of energy and 4 amounts.
  ASSERT_EQ(f.size(), 2u * ((5 + 6) + (5 + 2 * 6) + (4 + 2 * 5)));
  EXPECT_EQ(Clave(f[0]), "   7;2027;   0;EOL;P1      ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(Clave(f[5]), "   7;2027;   1;EOL;P1      ;-           ;MWhDesp     ;MWh         ");
  EXPECT_EQ(Clave(f[6]), "   7;2027;   1;EOL;P1      ;-           ;RCV_        ;$RCV        ");
  EXPECT_EQ(Clave(f[11]), "   7;2027;   0;SOL;S1      ;-           ;RCV_        ;coRCV-$/MWh ");
  EXPECT_EQ(Clave(f[28]), "   7;2027;   0;XYZ;R9      ;-           ;RAGD        ;coRAGD-$/MWh");
  EXPECT_EQ(Clave(f[32]), "   7;2027;   1;XYZ;R9      ;-           ;MWhDesp     ;MWh         ");
  EXPECT_EQ(Clave(f[33]), "   7;2027;   1;XYZ;R9      ;-           ;RAGD        ;$RAGD       ");
  EXPECT_EQ(ValoresFila(f[0]), Doce(5.0f));
  EXPECT_EQ(ValoresFila(f[11]), Doce(6.0f));
  EXPECT_EQ(ValoresFila(f[5]), Mensual(32.0f, 64.0f));
  EXPECT_EQ(ValoresFila(f[6]), Mensual(160.0f, 320.0f));
  const std::string aviso =
      " En sctd/internos/sctdGenDefMaqRen: el parque R9 es de tipo XYZ, ni EOL ni SOL: no tiene filas RCV_.";
  EXPECT_EQ(consola, aviso + "\n");
  EXPECT_EQ(LogSctd(), std::vector<std::string>{aviso});
}

struct SinSeries {
  const char* nombre;
  std::function<void()> preparar;
};

// Without series, or without energy rows (tables without cells), each member writes its
// unit-value rows only; the fictitious plant none.
TEST_F(Remuneraciones, WithoutSeriesOrEnergiesTheUnitValueRowsOnly) {
  const SinSeries casos[] = {
      {"NZZ 0",
       [] {
         Gvorda(2027, 2028, 7, 0);
         Energias(2, 0);
       }},
      {"no energy rows", [] { LiberarMWhHidRen(), LiberarTablasMWhTer(); }},
  };
  for (const SinSeries& c : casos) {
    c.preparar();
    AbrirResultados();
    CapturarSalida();
    CalcularRemTerMWh();
    CalcularRemHidMWh();
    CalcularRemRenMWh(resultadosSctd.UnidadRes, resultadosSctd.UnidadResV);
    SalidaCapturada();
    const auto f = Resultados();
    EXPECT_EQ(f.size(), 2u * (2 * 4 + 2 * 5 + 5 + 5 + 4)) << c.nombre;
    for (const auto& l : f) EXPECT_EQ(l.substr(10, 4), "   0") << c.nombre << ": " << l;
  }
}

TEST_F(Remuneraciones, ALastYearBeforeTheFirstWritesNoRowButTheConsoleLines) {
  Gvorda(2028, 2027, 7, 2);
  CapturarSalida();
  CalcularRemTerMWh();
  CalcularRemHidMWh();
  CalcularRemRenMWh(resultadosSctd.UnidadRes, resultadosSctd.UnidadResV);
  EXPECT_EQ(SalidaCapturada(), " CalcularRemTerMWh\n CalcularRemHidMWh\n En sctd/internos/sctdGenDefMaqRen: el parque R9 "
                               "es de tipo XYZ, ni EOL ni SOL: no tiene filas RCV_.\n");
  EXPECT_TRUE(Resultados().empty());
}

struct Variante {
  const char* nombre;
  std::function<void()> correr;
  std::vector<std::string> claves;  // the rows' leading fields, in order
  std::vector<std::vector<float>> valores;  // of the first rows
  std::vector<std::string> log;
};

TEST_F(Remuneraciones, TheVariantsThatTheRunDoesNotCall) {
  // One year, one series; P1 is CR in weeks 1 to 6, then CR2: January all CR, February half.
  Gvorda(2027, 2027, 7, 1);
  for (int w = 1; w <= 52; ++w) {
    datosRenSctd.ClasifMaqRen(1, w, 1) = w <= 6 ? 3 : 4;
    for (int j : {2, 3}) datosRenSctd.ClasifMaqRen(1, w, j) = -1;
  }
  float mwh[52], hid[52];
  for (float& v : mwh) v = 100.0f;
  for (float& v : hid) v = 20.0f;
  const std::string ter = "   7;2027;   3;TER;", eol = "   7;2027;   1;EOL;P1      ;-           ;";
  const Variante casos[] = {
      {"CalcularRemRenMWhClases",
       [] { CalcularRemRenMWhClases(resultadosSctd.UnidadRes, resultadosSctd.UnidadResV); },
       {eol + "MWhDesp     ;CR          ;MWh         ", eol + "MWhDesp     ;CR2         ;MWh         ",
        eol + "RCV_        ;CR          ;$RCV        ", eol + "RCV_        ;CR2         ;$RCV        ",
        eol + "RAGD        ;CR          ;$RAGD       ", eol + "RAGD        ;CR2         ;$RAGD       ",
        eol + "RAFO        ;CR          ;$RAFO       ", eol + "RAFO        ;CR2         ;$RAFO       ",
        eol + "RPM_        ;CR          ;$RPM        ", eol + "RPM_        ;CR2         ;$RPM        ",
        eol + "RINV        ;CR          ;$RINV       ", eol + "RINV        ;CR2         ;$RINV       "},
       // 8 MWh a week: January all CR, February half of its 32 MWh each; RCV 5 $/MWh in weeks 1
       // to 6, 7 later.
       {{32.0f, 16.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 16.0f, 32.0f, 32.0f, 32.0f, 32.0f, 32.0f, 32.0f, 32.0f, 32.0f, 32.0f, 64.0f},
        {160.0f, 96.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 96.0f, 224.0f, 224.0f, 224.0f, 224.0f, 224.0f, 224.0f, 224.0f, 224.0f, 224.0f, 448.0f}},
       {" En sctd/internos/sctdGenDefMaqRen: el parque R9 es de tipo XYZ, ni EOL ni SOL: no tiene filas RCV_."}},
      {"CalcularRemTerMWhPalier",
       [&] {
         CalcularRemTerMWhPalier(2027, 3, "TER", "PAL", mwh);
         CalcularRemTerMWhPalier(2027, 3, "TER", "PAL_X", mwh);
       },
       {ter + "MAQUINA_;-           ;RAGD        ;coRAGD-$/MWh", ter + "MAQUINA_;-           ;RAFO        ;coRAFO-$/MWh",
        ter + "MAQUINA_;-           ;RPM_        ;coRPM-$/MWh ", ter + "MAQUINA_;-           ;RINV        ;coRINV-$/MWh",
        ter + "MAQUINA_;-           ;RAGD        ;$RAGD       ", ter + "MAQUINA_;-           ;RAFO        ;$RAFO       ",
        ter + "MAQUINA_;-           ;RPM_        ;$RPM        ", ter + "MAQUINA_;-           ;RINV        ;$RINV       ",
        ter + "M2      ;-           ;RAGD        ;coRAGD-$/MWh", ter + "M2      ;-           ;RAFO        ;coRAFO-$/MWh",
        ter + "M2      ;-           ;RPM_        ;coRPM-$/MWh ", ter + "M2      ;-           ;RINV        ;coRINV-$/MWh",
        ter + "M2      ;-           ;RAGD        ;$RAGD       ", ter + "M2      ;-           ;RAFO        ;$RAFO       ",
        ter + "M2      ;-           ;RPM_        ;$RPM        ", ter + "M2      ;-           ;RINV        ;$RINV       "},
       {Doce(2.0f), Doce(3.0f), Doce(4.0f), Doce(5.0f), Mensual(800.0f, 1600.0f)},
       {" No existe el palier: PAL_X    en TERPAL/TDISPAM."}},
      {"CalcularRemHidMWhPlanta of a plant of its own",
       [&] {
         CalcularRemHidMWhPlanta(2027, 1, "HID", "ALTO", hid);
         CalcularRemHidMWhPlanta(2027, 1, "HID", "NADA", hid);
       },
       {"   7;2027;   1;HID;ALTO    ;HAL         ;MWhDesp     ;MWh         ",
        "   7;2027;   1;HID;ALTO    ;-           ;RCV_        ;$RCV        ",
        "   7;2027;   1;HID;ALTO    ;-           ;RAGD        ;$RAGD       ",
        "   7;2027;   1;HID;ALTO    ;-           ;RAFO        ;$RAFO       ",
        "   7;2027;   1;HID;ALTO    ;-           ;RPM_        ;$RPM        ",
        "   7;2027;   1;HID;ALTO    ;-           ;RINV        ;$RINV       ",
        "   7;2027;   1;HID;ALTO    ;-           ;RCV_        ;coRCV-$/MWh ",
        "   7;2027;   1;HID;ALTO    ;-           ;RAGD        ;coRAGD-$/MWh",
        "   7;2027;   1;HID;ALTO    ;-           ;RAFO        ;coRAFO-$/MWh",
        "   7;2027;   1;HID;ALTO    ;-           ;RPM_        ;coRPM-$/MWh ",
        "   7;2027;   1;HID;ALTO    ;-           ;RINV        ;coRINV-$/MWh"},
       {Mensual(80.0f, 160.0f), Mensual(240.0f, 480.0f)},
       {" CalcularRemHidMWhPlanta: no existe la central NADA."}},
      {"CalcularRemHidMWhPlanta of a fictitious plant: its small plants",
       [&] { CalcularRemHidMWhPlanta(2027, 1, "HID", "###HPQ", hid); },
       {"   7;2027;   1;HID;###HPQ  ;HPQ         ;MWhDesp     ;MWh         ",
        "   7;2027;   1;HID;CH1     ;HPQ         ;Proporci\xF3n  ;%prop       ",
        "   7;2027;   1;HID;CH1     ;HPQ         ;MWhDesp     ;MWh         ",
        "   7;2027;   1;HID;CH1     ;-           ;RCV_        ;$RCV        ",
        "   7;2027;   1;HID;CH1     ;-           ;RAGD        ;$RAGD       ",
        "   7;2027;   1;HID;CH1     ;-           ;RAFO        ;$RAFO       ",
        "   7;2027;   1;HID;CH1     ;-           ;RPM_        ;$RPM        ",
        "   7;2027;   1;HID;CH1     ;-           ;RINV        ;$RINV       ",
        "   7;2027;   1;HID;CH1     ;-           ;RCV_        ;coRCV-$/MWh ",
        "   7;2027;   1;HID;CH1     ;-           ;RAGD        ;coRAGD-$/MWh",
        "   7;2027;   1;HID;CH1     ;-           ;RAFO        ;coRAFO-$/MWh",
        "   7;2027;   1;HID;CH1     ;-           ;RPM_        ;coRPM-$/MWh ",
        "   7;2027;   1;HID;CH1     ;-           ;RINV        ;coRINV-$/MWh"},
       // A quarter of the plant's 20 MWh a week, at RCV 3 $/MWh.
       {Mensual(80.0f, 160.0f), Doce(0.25f), Mensual(20.0f, 40.0f), Mensual(60.0f, 120.0f)},
       {}},
  };
  CerrarLogSctdSilencioso();
  for (const Variante& c : casos) {
    AbrirLogSctd(7);
    AbrirResultados();
    c.correr();
    const auto f = Resultados();
    std::vector<std::string> claves;
    for (std::size_t i = 0; i < f.size(); ++i)
      claves.push_back(f[i].substr(0, i < c.claves.size() ? c.claves[i].size() : 66));
    EXPECT_EQ(claves, c.claves) << c.nombre;
    for (std::size_t i = 0; i < c.valores.size() && i < f.size(); ++i) {
      // The values follow the leading fields and their ';'.
      std::vector<float> v;
      for (const auto& campo : prueba::Campos(f[i].substr(c.claves[i].size() + 1))) v.push_back(std::stof(campo));
      EXPECT_EQ(v, c.valores[i]) << c.nombre << " " << i;
    }
    EXPECT_EQ(LogSctd(), c.log) << c.nombre;
  }
}

}  // namespace
}  // namespace vorda
