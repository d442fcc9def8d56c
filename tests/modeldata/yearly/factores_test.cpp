// The factor tables of "FACT" and the weekly tables of "trcont" and "inter".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modeldata/prueba_carga.h"
#include "modeldata/yearly/factores.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/corrida.h"
#include "records/hidro.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"

namespace vorda::prueba {
namespace {

// Each test starts with three thermal plants, three hydro plants and two interconnections.
// CC_NORTE and ABC each stand twice, so a reader that stopped at the first match of a name would
// leave plant 3 unfilled.
class Factores : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    DatosTermicos& t = datosTermicos;
    dimensiones.NTH = 3;
    t.ANTH(1) = "CC_NORTE";
    t.ANTH(2) = "TV_SUR";
    t.ANTH(3) = "CC_NORTE";
    DatosHidro& h = datosHidro;
    h.NHY = 3;
    h.AHY(1) = "ABC";
    h.AHY(2) = "XYZ";
    h.AHY(3) = "ABC";
    DatosInterconexion& x = datosInterconexion;
    x.NCX = 2;
    x.ACX(1) = "VEC";
    x.ACX(2) = "OTR";
    IniciarFallasCarga();
  }
};

TEST_F(Factores, FactTablesTakeTheYearsRecordsAndKeepTheirValuesOtherwise) {
  FactoresFact& f = factoresFact;
  // Marks entry 7 of every table: 0.5 afterwards means that no record reached the table.
  for (int t = 1; t <= kTablasFact; ++t) f.FACT(7, t) = 0.5f;  // from an earlier year
  // Serie(53, b) gives b, b + 1 and so on, so entry i of a filled table holds b + i. The GAS
  // record breaks after its year, so its values must be found on the next line. Sub-key XXX has no
  // table and must not count as a load failure.
  Entrada(49, "FACT",
          "CLAVE SUB ANIO F0 F1..F52\n"
          "DEM TOT 2027" + Serie(53, 100.0) + "\n"
          "CVP CA 2027" + Serie(53, 200.0) + "\n"
          "TER ETV 2026" + Serie(53, 300.0) + "\n"
          "TER PNU 2027" + Serie(53, 400.0) + "\n"
          "TER XXX 2027" + Serie(53, 500.0) + "\n"
          "GAS TOT 2027\n" + Serie(53, 600.0) + "\n");
  LeerFact(2027);
  struct Caso {
    int32_t tabla;
    float entrada0;
    float entrada7;
  };
  // "CA" in the file is the sub-key "CA " of table 4; ETV's only record is of another year; DEM
  // is the demand generator's.
  const Caso casos[] = {{kFactGasTot, 600.0f, 607.0f}, {kFactCvpCa, 200.0f, 207.0f}, {kFactTerEtv, 0.0f, 0.5f},
                        {kFactTerPnu, 400.0f, 407.0f}, {kFactCvpDo, 0.0f, 0.5f},     {kFactTerEcc, 0.0f, 0.5f}};
  for (const Caso& k : casos) {
    EXPECT_EQ(f.FACT(0, k.tabla), k.entrada0) << k.tabla;
    EXPECT_EQ(f.FACT(7, k.tabla), k.entrada7) << k.tabla;
  }
  EXPECT_EQ(f.FACT(52, kFactGasTot), 652.0f);
  EXPECT_FALSE(HuboFallasCarga());
}

TEST_F(Factores, TrcontFillsItsPaliersAndInterconnectionsOverTheNeutralEntryZero) {
  tablaTrcont.XTRCONT(2, 1, 5) = 7.0f;  // from the year before
  // TV_SUR is plant 2 and OTR interconnection 2, so the values land in (2, 2, w), scaled by 0.001:
  // 1000 becomes 1.0 in week 1 and 1051 becomes 1.051 in week 52. The 2026 record names an unknown
  // XX, yet the call returns 0, because names matter only in records of the year asked for.
  Entrada(85, "trcont", "PALIER INTER ANIO\nTV_SUR OTR 2027" + Serie(52, 1000.0) + "\nXX 'VEC' 2026" + Serie(52, 1.0) + "\n");
  ASSERT_EQ(LeerTrcont(2027), 0);
  const TablaTrcont& t = tablaTrcont;
  for (int w : {1, 52}) {
    EXPECT_FLOAT_EQ(t.XTRCONT(2, 2, w), (1000.0f + w - 1) * 0.001f);
    for (int j = 1; j <= 15; ++j) EXPECT_EQ(t.XTRCONT(0, j, w), 900000.0f);
  }
  EXPECT_EQ(t.XTRCONT(2, 1, 5), 0.0f);
  // A file of its header only leaves every palier at 0.
  Entrada(85, "trcont2", "PALIER INTER ANIO\n");
  ASSERT_EQ(LeerTrcont(2027), 0);
  // The first read put 1.0 here, so 0 shows that the second one cleared it.
  EXPECT_EQ(t.XTRCONT(2, 2, 1), 0.0f);
  EXPECT_EQ(t.XTRCONT(0, 15, 52), 900000.0f);
}

TEST_F(Factores, TrcontNamingWhatTheDataLackEndsTheLoad) {
  struct Caso {
    const char* registro;
    int32_t ncx;
    const char* mensaje;
  };
  // The first record fails on its plant. In the second the plant exists and ACX still holds VEC,
  // but with NCX = 0 the leftover names must not be searched.
  const Caso casos[] = {
      {"CC_SUR VEC 2027", 2, "ERROR EN VORDA. Mensaje: error al leer TRCONT CC_SUR   VEC"},
      {"TV_SUR VEC 2027", 0, "ERROR EN VORDA. Mensaje: error al leer TRCONT TV_SUR   VEC"},
  };
  for (const Caso& k : casos) {
    datosInterconexion.NCX = k.ncx;
    Entrada(85, "trcont", std::string("PALIER INTER ANIO\n") + k.registro + Serie(52, 1.0) + "\n");
    EXPECT_EQ(LeerTrcont(2027), 1) << k.registro;
  }
  const auto log = Log();
  for (const Caso& k : casos) EXPECT_EQ(Cuenta(log, k.mensaje), 1) << Unir(log);
}

TEST_F(Factores, InterGivesEveryPalierAndPlantOfItsName) {
  // The quotes keep ABC DEF one field, and it still reaches the plants coded ABC. TV_SUR has only
  // a 2028 record and XYZ stands under a type that is neither HID nor TER, so both keep -1.0.
  Entrada(109, "inter",
          "TIPO NOMBRE ANIO\n"
          "HID 'ABC DEF' 2027" + Serie(52, 10.0) + "\n"
          "TER CC_NORTE 2027" + Serie(52, 20.0) + "\n"
          "TER TV_SUR 2028" + Serie(52, 30.0) + "\n"
          "OTR XYZ 2027" + Serie(52, 40.0) + "\n");
  LeerInter(2027);
  const TablaInter& t = tablaInter;
  for (int w : {1, 52}) {
    EXPECT_FLOAT_EQ(t.XINTHY(1, w), (10.0f + w - 1) * 0.001f);
    EXPECT_FLOAT_EQ(t.XINTHY(3, w), (10.0f + w - 1) * 0.001f);
    EXPECT_EQ(t.XINTHY(2, w), -1.0f);
    EXPECT_FLOAT_EQ(t.XINTTH(1, w), (20.0f + w - 1) * 0.001f);
    EXPECT_FLOAT_EQ(t.XINTTH(3, w), (20.0f + w - 1) * 0.001f);
    EXPECT_EQ(t.XINTTH(2, w), -1.0f);
  }
  EXPECT_EQ(Cuenta(Log(), "ERROR"), 0);
}

}  // namespace
}  // namespace vorda::prueba
