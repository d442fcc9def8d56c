// The energies handed to the over-cost program after a series: two thermal paliers (one of them
// "INT"), a park, two thermal pairs and a park pair, two hydro plants (one "INT"), with load
// blocks of 10, 30, 40 and 88 hours. Every row of "sctd/internos/sctdGenMWh" is read back in the
// layout of the over-cost program's reader.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "run/caso_vorda.h"
#include "run/gen_mwh.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

constexpr int32_t kUnidadTot = 1001;
constexpr int32_t kAnio = 2027;

// A row as the over-cost program reads it: columns 1 to 44, then the rest from column 46.
struct Leida {
  Texto<3> caso, tipo;
  int32_t anio = 0, serie = 0;
  Texto<8> id1, id2, id3, id4, id5;
  float semanas[52] = {}, meses[12] = {}, total = 0.0f;
};

bool Leer(const std::string& registro, Leida& f) {
  static const textio::Formato cabeza("(A3,1X,I4,1X,I4,1X,A3,3(1X,A8))");
  static const textio::Formato valores("(45X,2(A8,1X),52(F15.3,1X),13(F16.3,1X))");
  if (textio::LeerFormatoTexto(registro, cabeza, f.caso, f.anio, f.serie, f.tipo, f.id1, f.id2, f.id3) != 0)
    return false;
  textio::Lector l(registro, valores);
  l >> f.id4 >> f.id5 >> std::span<float>(f.semanas, 52) >> std::span<float>(f.meses, 12) >> f.total;
  return l.Terminar() == 0;
}

class GenMWh : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    Dimensiones& d = dimensiones;
    d.NTH = 2;
    d.NTC = 2;
    d.NTE = 50;  // weeks 51 and 52 of an "INT" row carry nothing
    datosRenovables.NEO = 1;
    datosDemanda.NPO = 4;
    const int32_t horas[4] = {10, 30, 40, 88};
    for (int32_t b = 1; b <= 4; ++b) datosDemanda.NHE(b) = horas[b - 1];
    datosSistema.NSS = 2;
    datosSistema.ASS(1) = "MER";
    datosSistema.ASS(2) = "AIS";
    indicesRegion.ISSRG(1) = 1;
    indicesRegion.ISSRG(2) = 2;

    DatosTermicos& t = datosTermicos;
    t.ATT(1) = "TV";
    t.ATT(2) = "TG";
    t.ANTH(1) = "CENTRALLARGA";  // 12 characters: the file keeps the first 8
    t.ITTH(1) = 1;
    t.ANTH(2) = "TG1";
    t.ITTH(2) = 2;
    t.ANTH(3) = "PARQUE01";
    t.ATIRTH(3) = "EOL";
    indicesRegion.IRGMAQ(1) = 1;
    indicesRegion.IRGMAQ(2) = 2;
    indicesRegion.IRGMAQ(3) = 2;
    t.ACB(1) = "GAS";
    t.ACB(2) = "FOI";
    t.IPCUP(1) = 1, t.ICBCUP(1) = 1;
    t.IPCUP(2) = 1, t.ICBCUP(2) = 2;
    t.IPCUP(3) = 3, t.ICBCUP(3) = 1;  // the park's pair, after the NTC thermal pairs

    DatosHidro& h = datosHidro;
    h.NHY = 2;
    h.AHY(1) = "HA1";
    h.AHY(2) = "HB2";
    // What the year's table holds by position: another year's mnemonics.
    h.AHYNOM(1) = "OTRO01";
    h.AHYNOM(2) = "OTRO02";
    indicesRegion.IRGHY(1) = 1;
    indicesRegion.IRGHY(2) = 2;
    UsinasHidro& u = usinasHidro;
    u.NUS = 3;
    u.AHY(1) = "HB2", u.JANDEB(1) = 2020, u.JANFIN(1) = 2026, u.AHYNOM(1) = "VIEJO2";
    u.AHY(2) = "HA1", u.JANDEB(2) = 2020, u.JANFIN(2) = 2040, u.AHYNOM(2) = "NEMOA1";
    u.AHY(3) = "HB2", u.JANDEB(3) = 2027, u.JANFIN(3) = 2040, u.AHYNOM(3) = "NEMOB2";

    for (int32_t w = 1; w <= 52; ++w) {
      for (int32_t m = 1; m <= 200; ++m) tablaInter.XINTTH(m, w) = -1.0f;
      for (int32_t p = 1; p <= 36; ++p) tablaInter.XINTHY(p, w) = -1.0f;
    }
    tablaInter.XINTTH(2, 1) = 0.0f;   // 0 or more: "INT"
    tablaInter.XINTHY(2, 1) = 0.25f;
    tablaInter.XINTTH(1, 2) = 5.0f;   // only week 1 marks an "INT" entity

    ResultadosCronica& r = resultadosCronica;
    AcumuladosAnuales& a = acumuladosAnuales;
    const float potencia[4] = {100.0f, 50.0f, 25.0f, 10.0f};  // MW
    for (int32_t w = 1; w <= 52; ++w) {
      r.EnergiaMaquina(w, 1) = 1.5f;
      r.EnergiaMaquina(w, 2) = 9.0f;  // not read: the "INT" palier's energy comes from its blocks
      r.EnergiaMaquina(w, 3) = 0.25f;
      r.EnergiaCupla(w, 1) = 1.0f;
      r.EnergiaCupla(w, 2) = 0.5f;
      r.EnergiaCupla(w, 3) = 7.0f;
      r.EnergiaHidro(w, 1) = 2.0f;
      r.EnergiaHidro(w, 2) = 9.0f;
      for (int32_t b = 1; b <= 4; ++b) {
        a.PotenciaMaquinaBloque(b, 2, w) = potencia[b - 1];
        a.PotenciaHidroBloque(b, 2, w) = 10.0f;
      }
    }
    IdentificadorCaso = "007_2027____";
    CronicaActual = 2;
    ReportesActivos = true;
  }

  void Correr() {
    ASSERT_EQ(textio::Abrir(unidadesReporte.EnergiasSctd, "sctd/internos/sctdGenMWh", "replace", textio::Para::Escribir), 0);
    ASSERT_EQ(textio::Abrir(kUnidadTot, "rTOT.csv", "replace", textio::Para::Escribir), 0);
    unidadesReporte.rTOT = kUnidadTot;
    EscribirGenMWh(kAnio);
    EXPECT_EQ(textio::Cerrar(unidadesReporte.EnergiasSctd), 0);
    EXPECT_EQ(textio::Cerrar(kUnidadTot), 0);
    sctd = prueba::LineasArchivo("sctd/internos/sctdGenMWh");
    tot = prueba::LineasArchivo("rTOT.csv");
  }

  std::vector<std::string> sctd, tot;
};

TEST_F(GenMWh, FilasLeidasPorElSobrecosto) {
  Correr();
  ASSERT_EQ(sctd.size(), 7u);  // 2 paliers, 1 park, 2 thermal pairs, 2 plants
  struct Esperada {
    const char* tipo;
    const char* id1;
    const char* id2;
    const char* id3;
    const char* id4;
    const char* id5;
    float semana1, semana51;
  };
  // The "INT" palier: (100 x 10 + 50 x 30 + 25 x 40 + 10 x 88) x 0.001 GWh = 4380 MWh, until
  // week NTE = 50; the "INT" plant 10 MW x 168 h = 1680 MWh.
  const Esperada esperadas[] = {
      {"TER", "CENTRALL", "ENERGIA", "MWh", "TV", "MER", 1500.0f, 1500.0f},
      {"TER", "TG1", "ENERGIA", "MWh", "TG", "AIS", 4380.0f, 0.0f},
      {"EOL", "PARQUE01", "ENERGIA", "MWh", "--", "AIS", 250.0f, 250.0f},
      {"TER", "CENTRALL", "GAS", "MWhCup", "TV", "MER", 1000.0f, 1000.0f},
      {"TER", "CENTRALL", "FOI", "MWhCup", "TV", "MER", 500.0f, 500.0f},
      {"HID", "NEMOA1", "ENERGIA", "MWh", "---", "MER", 2000.0f, 2000.0f},
      {"HID", "NEMOB2", "ENERGIA", "MWh", "---", "AIS", 1680.0f, 0.0f},
  };
  for (std::size_t i = 0; i < sctd.size(); ++i) {
    Leida f;
    ASSERT_TRUE(Leer(sctd[i], f)) << sctd[i];
    const Esperada& e = esperadas[i];
    EXPECT_EQ(f.caso, Texto<3>("007")) << i;
    EXPECT_EQ(f.anio, kAnio) << i;
    EXPECT_EQ(f.serie, 2) << i;
    EXPECT_EQ(f.tipo, Texto<3>(e.tipo)) << i;
    EXPECT_EQ(f.id1, Texto<8>(e.id1)) << i;
    EXPECT_EQ(f.id2, Texto<8>(e.id2)) << i;
    EXPECT_EQ(f.id3, Texto<8>(e.id3)) << i;
    EXPECT_EQ(f.id4, Texto<8>(e.id4)) << i;
    EXPECT_EQ(f.id5, Texto<8>(e.id5)) << i;
    EXPECT_FLOAT_EQ(f.semanas[0], e.semana1) << i;
    EXPECT_FLOAT_EQ(f.semanas[49], e.semana1) << i;
    EXPECT_FLOAT_EQ(f.semanas[50], e.semana51) << i;
    EXPECT_FLOAT_EQ(f.semanas[51], e.semana51) << i;
    // Monthly and annual sums: the annual one is the sum of the weeks.
    EXPECT_NEAR(f.total, e.semana1 * 50 + e.semana51 * 2, 0.01) << i;
  }
  // The over-cost program finds a plant by the first 6 characters of label 1.
  EXPECT_EQ(sctd[5].substr(0, 36), "007;2027;   2;HID;NEMOA1  ;ENERGIA ;");
  EXPECT_EQ(sctd[0].substr(0, 54), "007;2027;   2;TER;CENTRALL;ENERGIA ;MWh     ;TV      ;");
}

// The totals file gets one row per thermal pair, with the full name, whatever the report flag;
// without the flag the energy file gets nothing.
TEST_F(GenMWh, SinBanderaSoloElTotal) {
  for (bool bandera : {true, false}) {
    ReportesActivos = bandera;
    Correr();
    EXPECT_EQ(sctd.size(), bandera ? 7u : 0u);
    ASSERT_EQ(tot.size(), 2u) << bandera;
    std::string semanas1000, semanas500;
    for (int32_t w = 1; w <= 52; ++w) {
      semanas1000 += "       1000.000;";
      semanas500 += "        500.000;";
    }
    const std::string cabeza = "007;        2027;           2;TER;CENTRALLARGA;";
    EXPECT_EQ(tot[0], cabeza + "GAS;TV;MWhCup;MWh;MER;           0;" + semanas1000);
    EXPECT_EQ(tot[1], cabeza + "FOI;TV;MWhCup;MWh;MER;           0;" + semanas500);
  }
}

}  // namespace
}  // namespace vorda

namespace vorda::prueba {
namespace {

// The example's two years with the system's own weekly steps and the report flag: each year's
// totals file holds the price rows of two sub-systems and five series, and the energy file the
// rows of every series (10 paliers, 3 parks, 11 thermal pairs, 4 plants), all read back, a
// palier's energy the sum of its pairs' and no number overflowed or undefined.
TEST_F(CasoVorda, PreciosYEnergiasDelEjemplo) {
  FijarPasosParaPruebas(nullptr);
  ReportesActivos = true;
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"report/C007_2027rTOT.csv", "report/C007_2028rTOT.csv"}) {
    const std::vector<std::string> tot = LineasArchivo(f);
    int32_t pr3 = 0, sistema = 0;
    for (const std::string& l : tot) {
      if (l.find(";PR3;") == std::string::npos) continue;
      ++pr3;
      if (l.find(";PR3;SYS;") != std::string::npos) ++sistema;
    }
    EXPECT_EQ(pr3, 144) << f;
    EXPECT_EQ(sistema, 48) << f;
    for (const std::string& l : tot) {
      EXPECT_EQ(l.find("**"), std::string::npos) << f << ": " << l;
      EXPECT_EQ(l.find("NaN"), std::string::npos) << f << ": " << l;
      EXPECT_EQ(l.find("Inf"), std::string::npos) << f << ": " << l;
    }
  }
  // Each year's price file: its header and 236 rows (two sub-systems, five series).
  for (const char* f : {"report/C007_2027rPRE.csv", "report/C007_2028rPRE.csv"}) EXPECT_EQ(LineasArchivo(f).size(), 237u) << f;
  const std::vector<std::string> sctd = LineasArchivo("sctd/internos/sctdGenMWh");
  ASSERT_EQ(sctd.size(), 281u);
  // Per year, series and palier: its "MWh" row and the sum of its "MWhCup" rows.
  struct Suma {
    std::string clave;
    float mwh[52] = {};
    float cuplas[52] = {};
    bool tieneCuplas = false;
  };
  std::vector<Suma> sumas;
  auto buscar = [&](const std::string& clave) -> Suma& {
    for (Suma& s : sumas)
      if (s.clave == clave) return s;
    sumas.push_back(Suma{clave});
    return sumas.back();
  };
  for (std::size_t i = 1; i < sctd.size(); ++i) {
    const std::string& l = sctd[i];
    EXPECT_EQ(l.find("**"), std::string::npos) << l;
    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
    Leida f;
    ASSERT_TRUE(Leer(l, f)) << l;
    if (!(f.tipo == Texto<3>("TER"))) continue;
    Suma& s = buscar(std::to_string(f.anio) + "/" + std::to_string(f.serie) + "/" + f.id1.str());
    const bool cupla = f.id3 == Texto<8>("MWhCup");
    for (int32_t w = 0; w < 52; ++w) (cupla ? s.cuplas : s.mwh)[w] += f.semanas[w];
    s.tieneCuplas = s.tieneCuplas || cupla;
  }
  int32_t comparadas = 0;
  for (const Suma& s : sumas) {
    // The "INT" palier's row comes from its block powers, without its "INT" part.
    if (s.clave.find("CC_CENTR") != std::string::npos || !s.tieneCuplas) continue;
    ++comparadas;
    for (int32_t w = 0; w < 52; ++w) EXPECT_NEAR(s.mwh[w], s.cuplas[w], 1.5) << s.clave << " semana " << w + 1;
  }
  EXPECT_GT(comparadas, 0);
}

}  // namespace
}  // namespace vorda::prueba
