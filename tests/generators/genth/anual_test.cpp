// The yearly thermal values on a small case worked by hand (tests/generators/genth/data/chico):
// palier PA01 (TG, NOR, 95 % usable) with M1 (100 MW, 2000 kcal/kWh, FN 1) and M2 (300 MW,
// 2400 kcal/kWh, FN 2), burning GX1 (gas, class GA) and DX1 (CN., class DO); palier PB02 (TV,
// SUR, 80 % usable) with M3 (50 MW, 2500 kcal/kWh, in service up to 2030), burning FX1 (CN., FO).
// Study years 2030 and 2031; "cvpd" gives 2030 week 1 lines for every machine and class and a
// 2031 week 27 line for M1 GA.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/parametros.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/genth_prueba.h"

namespace vorda {
namespace {

using prueba::Contiene;

// Reads a block of "internos\genth" the way the models' loader does: lists free-form by their
// counts, texts one formatted line each.
class LectorBloque {
 public:
  explicit LectorBloque(int unidad) : u_(unidad) {}
  std::vector<int32_t> Enteros(int n) {
    std::vector<int32_t> v(static_cast<std::size_t>(n));
    textio::LectorLibre l(u_);
    for (auto& x : v) l >> x;
    EXPECT_EQ(l.Terminar(), 0);
    return v;
  }
  std::vector<float> Reales(int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    textio::LectorLibre l(u_);
    for (auto& x : v) l >> x;
    EXPECT_EQ(l.Terminar(), 0);
    return v;
  }
  std::string Linea() {
    std::string r;
    EXPECT_EQ(textio::LeerRegistro(u_, r), 0);
    return r;
  }

 private:
  int u_;
};

struct Bloque {
  std::vector<int32_t> cabecera, cuentas, ilcb, itcb, kcbcn, kcbga, icbcn, icbga, itth, ngp, preq, ipcup, icbcup,
      kcupth, marcas0;
  std::vector<std::string> textos;  // records 3 to 7 and 16 to 19
  std::vector<float> wpci, scbmaxa, pgp, pthimp, pth4, rth, xgpdis, xthuso, xheuso, xthaux, xcup[6], xpal, xthmnt,
      pthuso, pthmnt, pthtd;
  std::string argth2, anth;
};

Bloque LeerBloque(LectorBloque& l) {
  Bloque b;
  b.cabecera = l.Enteros(4);
  b.cuentas = l.Enteros(10);
  const int ntet = b.cuentas[0], ncb = b.cuentas[1], ncn = b.cuentas[2], nga = b.cuentas[3], nth = b.cuentas[4],
            ntc = b.cuentas[5], nzo = b.cuentas[6], nze = b.cuentas[8];
  for (int i = 0; i < 5; ++i) b.textos.push_back(l.Linea());  // NTCM letters fit one line here
  b.ilcb = l.Enteros(ncb);
  b.wpci = l.Reales(ncb);
  b.scbmaxa = l.Reales(ncn);
  b.itcb = l.Enteros(ncb);
  b.kcbcn = l.Enteros(ncn);
  b.kcbga = l.Enteros(nga);
  b.icbcn = l.Enteros(ncb);
  b.icbga = l.Enteros(ncb);
  for (int i = 0; i < 4; ++i) b.textos.push_back(l.Linea());
  b.itth = l.Enteros(nth);
  b.ngp = l.Enteros(nth);
  b.pgp = l.Reales(nth);
  b.pthimp = l.Reales(nth);
  b.pth4 = l.Reales(nth);
  b.rth = l.Reales(nth);
  b.xgpdis = l.Reales(nth);
  b.xthuso = l.Reales(nth);
  b.preq = l.Enteros(nth);
  b.xheuso = l.Reales(nth);
  b.xthaux = l.Reales(nth);
  b.ipcup = l.Enteros(ntc);
  b.icbcup = l.Enteros(ntc);
  for (auto& t : b.xcup) t = l.Reales(ntc * ntet);
  b.xpal = l.Reales(nth * ntet * 3);
  b.kcupth = l.Enteros(nth + 1);
  b.marcas0 = l.Enteros(ncb);
  b.xthmnt = l.Reales(ntet * nth * nze);
  b.pthuso = l.Reales(ntet * nth * (nzo + 1) * nze);
  b.pthmnt = l.Reales(ntet * nth * nze);
  b.pthtd = l.Reales(ntet * nth);
  b.argth2 = l.Linea();
  b.anth = l.Linea();
  return b;
}

class GenthAnual : public prueba::CasoGenth {
 protected:
  void SetUp() override {
    CasoGenth::SetUp();
    CopiarCaso("chico");
    dimensiones.NTE = 52;
    ASSERT_EQ(Correr(), 0);
  }
};

TEST_F(GenthAnual, TheBlockOfTheFirstYear) {
  ASSERT_EQ(textio::Abrir(60, "internos\\genth", "old"), 0);
  LectorBloque l(60);
  const Bloque b = LeerBloque(l);
  EXPECT_EQ(b.cabecera, (std::vector<int32_t>{2030, 2030, 2031, 1}));
  // NTETH, NCB, NCN, NGA, NTH, NTC, NZO, NTT, NZE, NZK
  // The counts size every list read after them: a wrong count stops the test here.
  ASSERT_EQ(b.cuentas, (std::vector<int32_t>{52, 3, 2, 1, 2, 3, 2, 2, 1, 1}));
  // Fuels in the order of their COMBUS groups: GX1, FX1, DX1; letters G, F, D, then free.
  EXPECT_EQ(b.textos[0], "GX1FX1DX1");
  EXPECT_EQ(b.textos[1], "GASCN.CN.");
  EXPECT_EQ(b.textos[2], "dam3  t     m3    ");
  EXPECT_EQ(b.textos[4], "GFD--");
  EXPECT_EQ(b.ilcb, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FLOAT_EQ(b.wpci[2], 8.5e6f * 1.0e-9f);
  // Stock limit of DX1 in 2030: the period 2030..2031 holds it.
  EXPECT_EQ(b.scbmaxa, (std::vector<float>{0.0f, 10.0f}));
  EXPECT_EQ(b.itcb, (std::vector<int32_t>{1, 2, 2}));
  EXPECT_EQ(b.kcbcn, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(b.kcbga, (std::vector<int32_t>{1}));
  EXPECT_EQ(b.icbcn, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(b.icbga, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(b.textos[5], "TG TV ");
  EXPECT_EQ(b.textos[6], "TGTV");
  EXPECT_EQ(b.textos[7], "PA01PB02");
  EXPECT_EQ(b.textos[8], "NORSUR");
  EXPECT_EQ(b.itth, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(b.ngp, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(b.pgp, (std::vector<float>{0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(b.pthimp[0], 0.010f);
  EXPECT_FLOAT_EQ(b.pth4[0], 0.020f);
  // RTH = (2.0 x 0.1 + 2.4 x 0.3) / 0.4 = 2.3; PB02 2.5.
  EXPECT_FLOAT_EQ(b.rth[0], 2.3f);
  EXPECT_FLOAT_EQ(b.rth[1], 2.5f);
  EXPECT_EQ(b.xgpdis, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(b.xthuso[1], 0.8f);
  EXPECT_EQ(b.preq, (std::vector<int32_t>{1, 0}));
  EXPECT_FLOAT_EQ(b.xheuso[1], 0.7f);
  // Cuplas in palier order, fuels in their order: (PA01, GX1), (PA01, DX1), (PB02, FX1).
  EXPECT_EQ(b.ipcup, (std::vector<int32_t>{1, 1, 2}));
  EXPECT_EQ(b.icbcup, (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(b.kcupth, (std::vector<int32_t>{0, 2, 3}));
  EXPECT_EQ(b.marcas0, (std::vector<int32_t>{0, 0, 0}));
  // XCUP1 = sum of cost1 / FN x P / S x 0.001 / RTH:
  //   GX1: (40 x 0.1 + 30 / 2 x 0.3) / 0.4 x 0.001 / 2.3 = 0.02125 / 2.3
  //   DX1: (120 x 0.1 + 100 / 2 x 0.3) / 0.4 x 0.001 / 2.3 = 0.0675 / 2.3
  //   FX1: 80 x 0.001 / 2.5 = 0.032
  // XCUP2 takes the second values: (44 x 0.1 + 33 / 2 x 0.3) / 0.4 x 0.001 / 2.3, and so on.
  const float xcup1[] = {0.02125f / 2.3f, 0.0675f / 2.3f, 0.032f};
  const float xcup2[] = {0.023375f / 2.3f, 0.07375f / 2.3f, 0.0352f};
  for (int w : {1, 30, 52}) {
    for (int c = 0; c < 3; ++c) {
      const std::size_t i = static_cast<std::size_t>((w - 1) * 3 + c);
      EXPECT_NEAR(b.xcup[0][i], xcup1[c], 1e-8f) << "cupla " << c + 1 << " week " << w;
      EXPECT_EQ(b.xcup[1][i], b.xcup[0][i]);  // each table twice
      EXPECT_NEAR(b.xcup[2][i], xcup2[c], 1e-8f);
      EXPECT_EQ(b.xcup[4][i], 0.0f);
    }
  }
  // XPAL: the machines' last "cvpd" values whatever the class (M1: 120, 130, 6; M2: 100, 110,
  // 5), divided by FN and weighted by capacity: PA01 (120 x 0.1 + 50 x 0.3) / 0.4 x 0.001.
  auto xpal = [&](int p, int w, int j) { return b.xpal[static_cast<std::size_t>((j - 1) * 52 * 2 + (w - 1) * 2 + (p - 1))]; };
  EXPECT_FLOAT_EQ(xpal(1, 1, 1), 0.0675f);
  EXPECT_FLOAT_EQ(xpal(1, 52, 2), 0.07375f);
  EXPECT_FLOAT_EQ(xpal(1, 20, 3), 0.003375f);
  EXPECT_FLOAT_EQ(xpal(2, 1, 1), 0.08f);
  EXPECT_EQ(b.xthmnt, std::vector<float>(104, 0.0f));
  // PTHUSO: capacity in service x XTHUSO in every series, 0 included: 0.4 x 0.95 and 0.05 x 0.8.
  for (int z = 0; z <= 2; ++z) {
    EXPECT_FLOAT_EQ(b.pthuso[static_cast<std::size_t>(z * 104 + 0 * 52 + 10)], 0.38f) << z;
    EXPECT_FLOAT_EQ(b.pthuso[static_cast<std::size_t>(z * 104 + 1 * 52 + 51)], 0.04f) << z;
  }
  // PTHTD: the machines' "tdispam" powers: 90 + 270 MW, and 45 MW.
  EXPECT_FLOAT_EQ(b.pthtd[0], 0.36f);
  EXPECT_FLOAT_EQ(b.pthtd[52 + 51], 0.045f);
  EXPECT_EQ(b.argth2, "NORCEN");
  EXPECT_EQ(b.anth, "PAL_UNO     PAL_DOS     ");
  // Record 48: each palier, its count of fuels and their group numbers.
  {
    textio::LectorLibre lp(60);
    int32_t p = 0, m = 0, j1 = 0, j2 = 0;
    lp >> p >> m >> j1 >> j2;
    EXPECT_EQ(lp.Terminar(), 0);
    EXPECT_EQ((std::vector<int32_t>{p, m, j1, j2}), (std::vector<int32_t>{1, 2, 1, 3}));
  }
  {
    textio::LectorLibre lp(60);
    int32_t p = 0, m = 0, j1 = 0;
    lp >> p >> m >> j1;
    EXPECT_EQ(lp.Terminar(), 0);
    EXPECT_EQ((std::vector<int32_t>{p, m, j1}), (std::vector<int32_t>{2, 1, 2}));
  }
  // The second year's block follows.
  LectorBloque l2(60);
  EXPECT_EQ(l2.Enteros(4), (std::vector<int32_t>{2031, 2030, 2031, 1}));
}

TEST_F(GenthAnual, ThePalierWithoutGroupsInServiceAndTheSecondYear) {
  const DatosTermicos& d = datosTermicos;
  // 2031: M3 left service after 2030, so PB02 has no group in service.
  EXPECT_EQ(d.NGP(2), 0);
  EXPECT_EQ(d.RTH(2), 1.0f);
  for (int w : {1, 52}) {
    EXPECT_EQ(d.XCUP1(3, w), 0.0f);
    EXPECT_EQ(d.XCUP2(3, w), 0.0f);
    // The weighted mean of a palier without capacity is 0, not a division by zero.
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(d.XPAL(2, w, j), 0.0f);
    EXPECT_EQ(d.PTHUSO(w, 2, 0, 1), 0.0f);
    EXPECT_EQ(d.PTHTD(w, 2), 0.0f);
  }
  // M1's 2031 week 27 line: weeks 27..52 of GX1 at (50 x 0.1 + 15 x 0.3) / 0.4 x 0.001 / 2.3.
  EXPECT_NEAR(d.XCUP1(1, 26), 0.02125f / 2.3f, 1e-8f);
  EXPECT_NEAR(d.XCUP1(1, 27), 0.02375f / 2.3f, 1e-8f);
  // The later period wins at the shared bound 2031.
  EXPECT_EQ(d.SCBMAXA(2), 20.0f);
  EXPECT_EQ(d.SCBMAXA(1), 0.0f);
  EXPECT_EQ(dimensiones.NZE, 1);
  // The paliers' "#" lines, left in memory for the main model.
  EXPECT_EQ(temperaturaPalier.LimiteSuperior(2), 35.0f);
  EXPECT_EQ(temperaturaPalier.PendienteInferior(2), 0.001f);
  EXPECT_EQ(DigitoCombustiblePalier(3, 1), 2);
  // No palier was short of a cost: nothing in the error listing beyond its two blank lines.
  EXPECT_EQ(prueba::LeerArchivo("errCPVD.sal"), " \n \n");
}

// A palier's cost is missing when its machines' values are "not given" (-1.0) in a week of the
// year; weeks beyond NTE do not count.
class GenthCostoFaltante : public prueba::CasoGenth {
 protected:
  void Preparar(int32_t nte) {
    CopiarCaso("chico");
    // From week 40 of 2030 the DX1 costs of both machines are not given (a dated line runs to
    // the end of the study: the 2031 lines give them again).
    prueba::EscribirArchivo("cvpd", prueba::LeerArchivo("cvpd") +
                                        "2030 40 M1 DO -1 -1 -1\n2030 40 M2 DO -1 -1 -1\n"
                                        "2031 1 M1 DO 120 130 6\n2031 1 M2 DO 100 110 5\n");
    dimensiones.NTE = nte;
  }
};

TEST_F(GenthCostoFaltante, MarksThePalierInTheErrorListing) {
  Preparar(52);
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(prueba::LeerArchivo("errCPVD.sal"),
            " \n \n \t\n Los siguientes paliers no estan definidos correctamente en el CVPD\n"
            " Se detuvo la ejecuci\xF3n del programa\n N\xB0 Palier\tNombre Palier\n PA01\tPAL_UNO     \n");
  EXPECT_TRUE(Contiene(Consola(), "Error en CVPD. La ejecuci\xF3n se detuvo. Mirar \"errCPVD.sal\" para mas info"));
}

TEST_F(GenthCostoFaltante, WeeksBeyondNteDoNotCount) {
  Preparar(39);
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(prueba::LeerArchivo("errCPVD.sal"), " \n \n");
}

}  // namespace
}  // namespace vorda
