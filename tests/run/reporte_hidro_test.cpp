// The hydro plant and reservoir tables of the series report, on two plants: "HB1", a pumping
// plant of region 1 on a site without reservoir and without "INT" loads, and "HAL", a lake plant
// of region 2 with "INT" loads whose reservoir lies at site "SAL" (a code that no plant carries).
// The values are worked by hand from the units of the tables: hm3 per hour / 0.0036 in m3/s,
// x 168 hours in hm3, "INT" loads x 1000 in MW, block powers x hours x 0.001 in GWh, water values
// x 1000 in $/MWh, levels from the site's level/volume table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/caso.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "run/archivos_reporte.h"
#include "run/reporte_marco.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

class ReporteHidro : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    prueba::PrepararSerieDeReporte();
    parametrosCorrida.KQVREPORT = 1;
    parametrosCorrida.KHIMPVAG = 1;
    SemanaInicial = 1;
    SemanaFinal = 52;
    DatosDemanda& d = datosDemanda;
    d.NPO = 4;
    d.NHE(1) = 5, d.NHE(2) = 40, d.NHE(3) = 60, d.NHE(4) = 63;
    d.HorasPaso = 168;

    DatosHidro& h = datosHidro;
    h.NHY = 2, h.NSY = 2, h.NSH = 2, h.NSL = 1;
    h.AHY(1) = "HB1", h.ITYHY(1) = 3, h.ISYHY(1) = 1, h.ISLSY(1) = 0, h.IHYSY(1, 1) = 1;
    h.AHY(2) = "HAL", h.ITYHY(2) = 2, h.ISYHY(2) = 2, h.ISLSY(2) = 1, h.IHYSY(1, 2) = 2;
    h.ASH(1) = "SB1", h.ASH(2) = "SAL", h.ISHSL(1) = 2;
    // Site 2: 0 hm3 at 100 m, 100 hm3 at 200 m.
    tablaCotaVolumen.Cotas(0, 2) = tablaCotaVolumen.Volumenes(0, 2) = 2.0f;
    tablaCotaVolumen.Volumenes(1, 2) = 0.0f, tablaCotaVolumen.Cotas(1, 2) = 100.0f;
    tablaCotaVolumen.Volumenes(2, 2) = 100.0f, tablaCotaVolumen.Cotas(2, 2) = 200.0f;
    datosSistema.NSS = 2, datosSistema.ASS(1) = "NOR", datosSistema.ASS(2) = "SUR";
    indicesRegion.IRGHY(1) = 1, indicesRegion.IRGHY(2) = 2;
    indicesRegion.ISSRG(1) = 1, indicesRegion.ISSRG(2) = 2;
    for (int32_t w = 1; w <= 52; ++w) tablaInter.XINTHY(1, w) = -1.0f, tablaInter.XINTHY(2, w) = 0.0f;
    LimpiarMediasReporte();
    Serie1();
  }
  void TearDown() override {
    prueba::CerrarArchivosReporte();
    EnCorrida::TearDown();
  }

  static void Serie1() {
    ResultadosCronica& r = resultadosCronica;
    AcumuladosAnuales& a = acumuladosAnuales;
    r.AporteSemana(3, 1) = 0.36f;
    r.EnergiaHidro(3, 1) = 2.5f;
    for (int32_t b = 1; b <= 4; ++b) a.PotenciaHidroBloque(b, 1, 3) = -50.0f;
    a.PotenciaHidroBloque(2, 2, 5) = 100.0f;
    CargaInterCentral(1, 5, 2) = 0.25f;
    for (int32_t b = 1; b <= 5; ++b) r.CaudalVertidoBloque(7, b, 2) = 0.0072f;
    r.CaudalVertidoBloque(7, 0, 2) = 1.2096f;
    r.CaudalTurbinadoBloque(7, 2, 2) = 0.018f;
    r.CaudalTurbinadoBloque(7, 0, 2) = 0.72f;
    ReporteReglasHidro& g = reporteReglasHidro;
    for (int32_t w = 1; w <= 52; ++w) {
      costosMarginales.ValorAguaCentral(w, 2) = 0.05f;
      volumenesEmbalses.VE(w, 1, 1) = 50.0f;
      g.NivelMinimoCentral(w, 2) = 120.0f, g.NivelAteCentral(w, 2) = 130.0f;
      g.VolumenMinimoCentral(w, 2) = 20.0f, g.VolumenAteCentral(w, 2) = 30.0f;
    }
  }

  static void Serie2() {
    CronicaActual = 2;
    ResultadosCronica& r = resultadosCronica;
    r.AporteSemana(3, 1) = 0.72f;
    r.EnergiaHidro(3, 1) = 4.5f;
    acumuladosAnuales.PotenciaHidroBloque(2, 2, 5) = 200.0f;
    CargaInterCentral(1, 5, 2) = 0.5f;
    for (int32_t w = 1; w <= 52; ++w) {
      costosMarginales.ValorAguaCentral(w, 2) = 0.09f;
      volumenesEmbalses.VE(w, 1, 2) = 80.0f;
    }
  }

  static void Escribir(bool qv = true, bool aportes = true) {
    prueba::AbrirArchivosReporte(qv, aportes);
    EscribirTablasHidro(FormarMarcoReporte(AnioActual));
  }
  static void EscribirDosSeries() {
    prueba::AbrirArchivosReporte(true, true);
    EscribirTablasHidro(FormarMarcoReporte(AnioActual));
    Serie2();
    EscribirTablasHidro(FormarMarcoReporte(AnioActual));
    prueba::CerrarArchivosReporte();
  }
};

// Field of week w of a row form that starts at `primero`.
std::string Semana(const Campos& f, std::size_t primero, int32_t w) { return f.at(primero + w - 1); }

TEST_F(ReporteHidro, FilasDeUnaSerie) {
  Escribir();
  prueba::CerrarArchivosReporte();
  const auto idbh = FilasDe(prueba::kRIDBH);
  const auto tot = FilasDe(prueba::kRTOT);
  const auto gwh = FilasDe(prueba::kRGWH);
  const auto se = FilasDe(prueba::kRSE);
  const auto bh = FilasDe(prueba::kRBH);

  // A pumping plant: "BOM" rows; its block powers as they stand, 0.36 hm3/h as 100 m3/s in every
  // block, 60.48 hm3 in the week.
  for (const std::string b : {"1", "2", "3", "4"}) {
    EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "BOM", "HB1", "POT", b, "MW", "NOR"}), kSemana1, 3), "-50.000");
    EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "BOM", "HB1", "APORTE", b, "m3/seg", "NOR"}), kSemana1, 3),
              "100.000");
    EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "BOM", "HB1", "--", "--", "POT", "MW", "NOR", b}), kTotal1, 3),
              "-50.000");
  }
  EXPECT_EQ(Buscar(idbh, {"007", "2017", "1", "BOM", "HB1", "POT"}).size(), 4u);
  const Campos potBH = Una(bh, {"007", "2017", "1", "BOM", "HB1", "POT", "MW", "---", "NOR"});
  for (std::size_t b = 0; b < 4; ++b) EXPECT_EQ(potBH.at(kSemana1 + 2 * 4 + b), "-50.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "BOM", "HB1", "--", "--", "APORTE", "m3/seg", "NOR"}), kTotal1, 3),
            "100.000");
  const Campos aporte = Una(se, {"007", "2017", "1", "BOM", "HB1", "APORTE", "Hm3", "---", "NOR"});
  EXPECT_EQ(Semana(aporte, kSemana1, 3), "60.480");
  EXPECT_EQ(aporte.at(kAnual), "60.480");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "BOM", "HB1", "--", "--", "APORTE", "Hm3", "NOR", "0"}), kTotal1, 3),
            "60.480");
  // Without "INT" loads: no "INT" rows, and the energy of the week's results.
  EXPECT_TRUE(Buscar(idbh, {"007", "2017", "1", "BOM", "HB1", "INT"}).empty());
  EXPECT_TRUE(Buscar(gwh, {"007", "2017", "1", "BOM", "HB1", "ENERGIA", "INT(GWh)"}).empty());
  EXPECT_EQ(Semana(Una(gwh, {"007", "2017", "1", "BOM", "HB1", "ENERGIA", "GWh", "---", "NOR"}), kSemana1, 3), "2.500");
  // Without minimum levels: no rule rows.
  EXPECT_TRUE(Buscar(se, {"007", "2017", "1", "BOM", "HB1", "HMIN"}).empty());
  EXPECT_TRUE(Buscar(se, {"007", "2017", "1", "BOM", "HB1", "HATE"}).empty());

  // An "INT" plant with a week-1 value of 0.0: 0.25 as 250 MW; its energies from the block
  // powers (100 MW over 40 hours: 4 GWh) and from the "INT" loads (0.25 over 5 hours: 1.25 GWh).
  EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "HID", "HAL", "INT", "1", "MW", "SUR"}), kSemana1, 5), "250.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "INT", "MW", "SUR", "1"}), kTotal1, 5),
            "250.000");
  EXPECT_EQ(Semana(Una(bh, {"007", "2017", "1", "HID", "HAL", "INT", "MW", "---", "SUR"}), kSemana1, 4 * 4 + 1),
            "250.000");
  EXPECT_EQ(Semana(Una(gwh, {"007", "2017", "1", "HID", "HAL", "ENERGIA", "GWh", "---", "SUR"}), kSemana1, 5), "4.000");
  EXPECT_EQ(Semana(Una(gwh, {"007", "2017", "1", "HID", "HAL", "ENERGIA", "INT(GWh)", "---", "SUR"}), kSemana1, 5),
            "1.250");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "ENERGIA", "GWh", "SUR"}), kTotal1, 5),
            "4.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "ENERGIA-INT", "GWh", "SUR"}), kTotal1, 5),
            "1.250");
  // Flows: the turbined flow per block in rIDBH and rTOT; the spill flow in rIDBH per block and
  // once in rTOT, from block 1.
  EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "HID", "HAL", "TURBINAD", "2", "m3/seg"}), kSemana1, 7), "5.000");
  EXPECT_EQ(
      Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "TURBINAD", "m3/seg", "SUR", "2"}), kTotal1, 7),
      "5.000");
  EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "HID", "HAL", "VERTIDO", "3", "m3/seg"}), kSemana1, 7), "2.000");
  EXPECT_EQ(
      Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "VERTIDO", "m3/seg", "SUR", "0"}), kTotal1, 7),
      "2.000");
  EXPECT_EQ(Buscar(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "VERTIDO", "m3/seg"}).size(), 1u);
  EXPECT_EQ(Buscar(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "TURBINAD", "m3/seg"}).size(), 4u);
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "HID", "HAL", "TURBINAD", "Hm3"}), kSemana1, 7), "0.720");
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "HID", "HAL", "VERTIDO", "Hm3"}), kSemana1, 7), "1.210");

  // Rule levels, in their order.
  std::vector<std::string> reglas;
  for (const Campos& f : Buscar(se, {"007", "2017", "1", "HID", "HAL"})) {
    if (f[5] == "HMIN" || f[5] == "HATE") reglas.push_back(f[5] + " " + f[6] + " " + Semana(f, kSemana1, 9));
  }
  EXPECT_EQ(reglas,
            (std::vector<std::string>{"HMIN msnm 120.000", "HATE msnm 130.000", "HATE Hm3 30.000", "HMIN Hm3 20.000"}));
  EXPECT_EQ(Buscar(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "HMIN"}).size(), 2u);

  // The site rows: the group without reservoir has none; the lake's level comes from the table
  // of its site, 50 hm3 at 150 m.
  EXPECT_EQ(Buscar(se, {"007", "2017", "1", "HID", "HAL", "VAGUA"}).size(), 1u);
  EXPECT_TRUE(Buscar(se, {"007", "2017", "1", "BOM", "HB1", "VAGUA"}).empty());
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "HID", "HAL", "VAGUA", "$/MWh", "---", "SUR"}), kSemana1, 1), "50.000");
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "HID", "HAL", "COTA", "Hm3", "---", "SUR"}), kSemana1, 1), "50.000");
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "HID", "HAL", "COTA", "msnm", "---", "SUR"}), kSemana1, 52), "150.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "COTA", "msnm", "SUR", "0"}), kTotal1, 1),
            "150.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "HID", "HAL", "--", "--", "VAGUA", "$/MWh", "SUR", "0"}), kTotal1, 1),
            "50.000");
  // The lake volume itself is left as it was.
  EXPECT_EQ(volumenesEmbalses.VE(1, 1, 1), 50.0f);

  // Not the last series: no mean row anywhere.
  for (const std::string& archivo : {prueba::kRIDBH, prueba::kRTOT, prueba::kRGWH, prueba::kRSE, prueba::kQVHID})
    EXPECT_TRUE(Buscar(FilasDe(archivo), {"007", "2017", "0"}).empty()) << archivo;
}

TEST_F(ReporteHidro, FilasDeAportesYQV) {
  Escribir();
  prueba::CerrarArchivosReporte();
  // The inflow row: the pumping plant's type, its code followed by five blanks.
  const auto apo = prueba::LineasArchivo(prueba::kAPO);
  ASSERT_EQ(apo.size(), 2u);
  EXPECT_EQ(apo[0].substr(0, 45 + 3 * 15),
            "007;2017;   1;BOM;HB1     ;APORTE  ;Hm3     ;         0.000;         0.000;        60.480;");
  EXPECT_EQ(apo[1].substr(0, 45), "007;2017;   1;HID;HAL     ;APORTE  ;Hm3     ;");

  const auto hid = FilasDe(prueba::kQVHID);
  EXPECT_EQ(Buscar(hid, {"007", "2017", "1", "SAD", "HB1"}).size(), 52u);
  EXPECT_TRUE(Buscar(hid, {"007", "2017", "1", "INT", "HB1"}).empty());
  EXPECT_EQ(Buscar(hid, {"007", "2017", "1", "INT", "HAL"}).size(), 52u);
  // APORTE, COTA, TURBINADO, VAGUA, VERTIDO, ENERGIAH, NivMin, NivAte. No reservoir: COTA and
  // VAGUA 0; no rule: NivMin and NivAte 0. ENERGIAH is the energy of the block powers, -50 MW
  // over the 168 hours of the week, not the consumption of the week's results.
  const Campos hb1 = Una(hid, {"007", "2017", "1", "SAD", "HB1", "3"});
  EXPECT_EQ(std::vector<std::string>(hb1.begin() + kQV1, hb1.end()),
            (std::vector<std::string>{"60.480", "0.000", "0.000", "0.000", "0.000", "-8.400", "0.000", "0.000"}));
  // The lake plant: its level through its site's table, 0.05 as 50, its energies.
  const Campos hal = Una(hid, {"007", "2017", "1", "SAD", "HAL", "5"});
  EXPECT_EQ(std::vector<std::string>(hal.begin() + kQV1, hal.end()),
            (std::vector<std::string>{"0.000", "150.000", "0.000", "50.000", "0.000", "4.000", "120.000", "130.000"}));
  const Campos halInt = Una(hid, {"007", "2017", "1", "INT", "HAL", "5"});
  EXPECT_EQ(halInt.at(kQV1 + 5), "1.250");

  // Block rows: APORTE, TURBINADO, VERTIDO, POT; an "INT" row after the plant's own.
  const auto bhhi = FilasDe(prueba::kQVBHHI);
  const Campos b1 = Una(bhhi, {"007", "2017", "1", "SAD", "HB1", "3", "1"});
  EXPECT_EQ(std::vector<std::string>(b1.begin() + kQVBloque1, b1.end()),
            (std::vector<std::string>{"100.000", "0.000", "0.000", "-50.000"}));
  EXPECT_EQ(Una(bhhi, {"007", "2017", "1", "SAD", "HAL", "5", "2"}).at(kQVBloque1 + 3), "100.000");
  EXPECT_EQ(Una(bhhi, {"007", "2017", "1", "INT", "HAL", "5", "1"}).at(kQVBloque1 + 3), "250.000");
  EXPECT_EQ(Buscar(bhhi, {"007", "2017", "1", "SAD", "HB1"}).size(), 52u * 4u);
  EXPECT_TRUE(Buscar(bhhi, {"007", "2017", "1", "INT", "HB1"}).empty());
}

// The last series: the FZZ-weighted means (0.25 and 0.75) with series 0.
TEST_F(ReporteHidro, MediasDeLaUltimaSerie) {
  EscribirDosSeries();
  const auto tot = FilasDe(prueba::kRTOT);
  const auto se = FilasDe(prueba::kRSE);
  const auto gwh = FilasDe(prueba::kRGWH);
  // 60.48 and 120.96 hm3; 2.5 and 4.5 GWh.
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "0", "BOM", "HB1", "APORTE", "Hm3"}), kSemana1, 3), "105.840");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "0", "BOM", "HB1", "--", "--", "APORTE", "Hm3"}), kTotal1, 3), "105.840");
  EXPECT_EQ(Semana(Una(gwh, {"007", "2017", "0", "BOM", "HB1", "ENERGIA", "GWh"}), kSemana1, 3), "4.000");
  // E1 4 and 8 GWh, E2 1.25 and 2.5 GWh: the "INT" mean first.
  std::vector<std::string> medias;
  for (const Campos& f : Buscar(gwh, {"007", "2017", "0", "HID", "HAL", "ENERGIA"}))
    medias.push_back(f[6] + " " + Semana(f, kSemana1, 5));
  EXPECT_EQ(medias, (std::vector<std::string>{"INT(GWh) 2.188", "GWh 7.000"}));
  std::vector<std::string> totales;
  for (const Campos& f : Buscar(tot, {"007", "2017", "0", "HID", "HAL", "--", "--"}))
    if (f[7].starts_with("ENERGIA")) totales.push_back(f[7] + " " + Semana(f, kTotal1, 5));
  EXPECT_EQ(totales, (std::vector<std::string>{"ENERGIA-INT 2.188", "ENERGIA 7.000"}));
  // Water values 50 and 90; lake volumes 50 and 80 hm3, their mean 72.5 hm3 at 172.5 m, kept in
  // series 0 of the lake volumes.
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "0", "HID", "HAL", "VAGUA", "$/MWh"}), kSemana1, 1), "80.000");
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "0", "HID", "HAL", "COTA", "Hm3"}), kSemana1, 1), "72.500");
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "0", "HID", "HAL", "COTA", "msnm"}), kSemana1, 1), "172.500");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "0", "HID", "HAL", "--", "--", "COTA", "msnm"}), kTotal1, 1), "172.500");
  for (int32_t w = 1; w <= 52; ++w) EXPECT_EQ(volumenesEmbalses.VE(w, 1, 0), 72.5f) << w;
  // The rule levels have no mean; the inflow file no mean row.
  EXPECT_TRUE(Buscar(se, {"007", "2017", "0", "HID", "HAL", "HMIN"}).empty());
  EXPECT_TRUE(Buscar(se, {"007", "2017", "0", "HID", "HAL", "HATE"}).empty());
  const auto apo = FilasDe(prueba::kAPO);
  EXPECT_EQ(Buscar(apo, {"007", "2017", "2"}).size(), 2u);
  EXPECT_TRUE(Buscar(apo, {"007", "2017", "0"}).empty());

  // The mean QV rows: the level of the mean volume, zeros in NivMin and NivAte, zeros in COTA and
  // VAGUA without reservoir; no mean block rows.
  const auto hid = FilasDe(prueba::kQVHID);
  const Campos hal = Una(hid, {"007", "2017", "0", "SAD", "HAL", "5"});
  EXPECT_EQ(std::vector<std::string>(hal.begin() + kQV1, hal.end()),
            (std::vector<std::string>{"0.000", "172.500", "0.000", "80.000", "0.000", "7.000", "0.000", "0.000"}));
  EXPECT_EQ(Una(hid, {"007", "2017", "0", "INT", "HAL", "5"}).at(kQV1 + 5), "2.188");
  const Campos hb1 = Una(hid, {"007", "2017", "0", "SAD", "HB1", "3"});
  EXPECT_EQ(std::vector<std::string>(hb1.begin() + kQV1, hb1.end()),
            (std::vector<std::string>{"105.840", "0.000", "0.000", "0.000", "0.000", "-8.400", "0.000", "0.000"}));
  EXPECT_TRUE(Buscar(FilasDe(prueba::kQVBHHI), {"007", "2017", "0"}).empty());
}

// Five load blocks in a year of 48 weeks: five rIDBH rows per concept, four block columns in rBH,
// and no energy after week 48, whatever the block tables hold there.
TEST_F(ReporteHidro, CincoBloquesYAnioCorto) {
  DatosDemanda& d = datosDemanda;
  d.NPO = 5;
  d.NHE(1) = 5, d.NHE(2) = 30, d.NHE(3) = 40, d.NHE(4) = 50, d.NHE(5) = 43;
  dimensiones.NTE = 48;
  SemanaFinal = 48;
  acumuladosAnuales.PotenciaHidroBloque(5, 2, 10) = 10.0f;
  acumuladosAnuales.PotenciaHidroBloque(1, 2, 50) = 100.0f;
  CargaInterCentral(1, 50, 2) = 0.25f;
  Escribir();
  prueba::CerrarArchivosReporte();
  const auto idbh = FilasDe(prueba::kRIDBH);
  const auto gwh = FilasDe(prueba::kRGWH);
  EXPECT_EQ(Buscar(idbh, {"007", "2017", "1", "HID", "HAL", "POT"}).size(), 5u);
  EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "HID", "HAL", "POT", "5"}), kSemana1, 10), "10.000");
  EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "HID", "HAL", "POT", "1"}), kSemana1, 50), "100.000");
  EXPECT_EQ(Semana(Una(idbh, {"007", "2017", "1", "HID", "HAL", "INT", "1"}), kSemana1, 50), "250.000");
  const Campos bh = Una(FilasDe(prueba::kRBH), {"007", "2017", "1", "HID", "HAL", "POT"});
  EXPECT_EQ(bh.size(), kSemana1 + 52u * 4u);
  for (std::size_t b = 0; b < 4; ++b) EXPECT_EQ(bh.at(kSemana1 + 9 * 4 + b), "0.000");
  // 10 MW over the 43 hours of block 5: 0.43 GWh.
  const Campos e1 = Una(gwh, {"007", "2017", "1", "HID", "HAL", "ENERGIA", "GWh"});
  EXPECT_EQ(Semana(e1, kSemana1, 10), "0.430");
  EXPECT_EQ(Semana(e1, kSemana1, 50), "0.000");
  EXPECT_EQ(Semana(Una(gwh, {"007", "2017", "1", "HID", "HAL", "ENERGIA", "INT(GWh)"}), kSemana1, 50), "0.000");
}

// The QV rows follow the QV files: none without the QV option, none with the report flag off, and
// then no file appears for the block rows, whose writer does not look at the flag.
TEST_F(ReporteHidro, SinArchivosQV) {
  parametrosCorrida.KQVREPORT = 0;
  Escribir(false, true);
  prueba::CerrarArchivosReporte();
  EXPECT_FALSE(prueba::ExisteArchivo("fort.192"));
  EXPECT_FALSE(prueba::ExisteArchivo("fort.187"));
  EXPECT_EQ(Semana(Una(FilasDe(prueba::kRSE), {"007", "2017", "1", "HID", "HAL", "COTA", "msnm"}), kSemana1, 1),
            "150.000");

  parametrosCorrida.KQVREPORT = 1;
  ReportesActivos = false;
  unidadesReporte.rTOT = AbrirArchivoEscritura("report/C007_2017rTOT.csv");
  EscribirTablasHidro(FormarMarcoReporte(AnioActual));
  textio::Cerrar(unidadesReporte.rTOT);
  EXPECT_FALSE(prueba::ExisteArchivo("fort.192"));
  EXPECT_FALSE(prueba::ExisteArchivo("fort.187"));
  EXPECT_FALSE(prueba::ExisteArchivo("fort.169"));
  // The totals file is written whatever the flag says.
  EXPECT_EQ(
      Semana(Una(FilasDe(prueba::kRTOT), {"007", "2017", "1", "HID", "HAL", "--", "--", "COTA", "msnm"}), kTotal1, 1),
      "150.000");
}

}  // namespace
}  // namespace vorda::prueba
