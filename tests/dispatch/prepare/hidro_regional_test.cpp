// The regional placement of the small-hydro energy: the base part by the blocks' hours, the
// peak part on the demand steps within the plant's room, the planning listing's records of what
// cannot be placed, and the regional requirement net of what was placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/prepare/preparar_semana.h"
#include "prueba_semana.h"
#include "records/tabla_fdmimp.h"

namespace vorda {
namespace {

using prueba::ArmarHidro;
using prueba::CasoSemana;

const auto& Req = bloquesSemana.RequerimientoRegional;

// The small-hydro plant HPQ (system 1) in CEN (demand 2.0 and 1.5 GW in blocks of 100 and 68
// hours), coefficient 1, no losses: its week's energy is 168 x its inflow. Its largest flow is
// its plant limit (one turbine of 1). CEN's requirement counts 0.2 of its demand plus 0.03 GW and
// the whole of the placed energy; SUR's counts half its demand and none of the placed energy.
class HidroRegional : public CasoSemana {
 protected:
  void Central(float aporte, float fraccionPunta, float limite, int32_t region = 2) {
    ArmarHidro({{"HPQ", "FIC", false, 0, aporte}});
    DatosHidro& h = datosHidro;
    h.NHS = 1;
    h.IHSHY(1) = 1;
    h.XHSPOI(1) = fraccionPunta;
    h.PHYMAX(1) = limite;
    indicesRegion.IRGHY(1) = region;
    DatosSistema& s = datosSistema;
    s.XDMIMP(2) = 0.2f;
    s.XDHIMP(2) = 1.0f;
    s.XDMIMP(3) = 0.5f;
    s.XDHIMP(3) = 0.0f;
    tablaFdmimp.ValorSemana(5, 2) = 0.03f;
  }
  // The records of the planning listing (unit 17).
  static std::vector<std::string> Listado() {
    textio::Cerrar(17);
    return prueba::LineasArchivo("fort.17");
  }
};

TEST_F(HidroRegional, WithoutAPeakPartTheEnergyIsSpreadByTheBlocksHours) {
  Central(0.05f, 0.0f, 10.0f);  // 8.4 GWh: 5 and 3.4 in the blocks
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f - 5.0f);
  EXPECT_FLOAT_EQ(Req(2, 2), 0.33f * 68.0f - 3.4f);
  EXPECT_TRUE(Listado().empty());
}

TEST_F(HidroRegional, ThePeakPartGoesOnTheDemandStepOfTheFirstBlock) {
  // 4.2 GWh of base (2.5 and 1.7) and 4.2 of peak; the step of 0.5 GW over 100 hours takes it.
  Central(0.05f, 0.5f, 10.0f);
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f - 6.7f);
  EXPECT_FLOAT_EQ(Req(2, 2), 0.33f * 68.0f - 1.7f);
  EXPECT_TRUE(Listado().empty());
}

TEST_F(HidroRegional, WhatTheRoomCannotTakeGoesToThePlanningListing) {
  // 84 GWh all peak, room 0.2 GW: 20 GWh on block 1's step, 13.6 in the last block, 50.4 left.
  Central(0.5f, 1.0f, 0.2f);
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f - 20.0f);
  EXPECT_FLOAT_EQ(Req(2, 2), 0.33f * 68.0f - 13.6f);
  EXPECT_EQ(Listado(), (std::vector<std::string>{
                           "No pude asignar toda la energia probable de punta  50.40    GWh en HPQ en HDMIMP      0",
                           "            puede ser que no se despache toda la energia disponible hid regional"}));
}

TEST_F(HidroRegional, WithoutRoomNothingOfThePeakIsPlaced) {
  Central(0.05f, 1.0f, 0.0f);
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f);
  EXPECT_FLOAT_EQ(Req(2, 2), 0.33f * 68.0f);
  EXPECT_EQ(Listado()[0], "No pude asignar toda la energia probable de punta   8.40    GWh en HPQ en HDMIMP      0");
}

TEST_F(HidroRegional, AFlatDemandTakesThePeakInTheLastBlockOnly) {
  // In SUR at 0.5 GW in both blocks: 1.68 GWh of peak, none of it lowers SUR's requirement.
  Central(0.01f, 1.0f, 10.0f, 3);
  datosDemanda.DemandaBloque(5, 2, 3, 3) = 0.5f;
  datosSistema.XDHIMP(3) = 1.0f;
  datosSistema.XDMIMP(3) = 0.1f;  // 0.05 x 68 = 3.4 GWh in block 2
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 3), 5.0f);
  EXPECT_FLOAT_EQ(Req(2, 3), 3.4f - 1.68f);
  EXPECT_TRUE(Listado().empty());
}

TEST_F(HidroRegional, ARegionWithoutSmallHydroKeepsItsDemandShareAndNeverGoesBelowZero) {
  Central(0.05f, 0.0f, 10.0f);
  datosSistema.XDHIMP(2) = 0.0f;  // the placed energy does not lower CEN's requirement
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f);
  EXPECT_FLOAT_EQ(Req(1, 3), 25.0f);
  EXPECT_FLOAT_EQ(Req(2, 3), 0.2f * 68.0f);
  EXPECT_EQ(Req(1, 1), 0.0f);

  datosSistema.XDHIMP(2) = 100.0f;
  PrepararSemana();
  EXPECT_EQ(Req(1, 2), 0.0f);
}

TEST_F(HidroRegional, ASmallHydroPlantOutsideTheRunOfRiverListHasNoPeakPart) {
  Central(0.05f, 1.0f, 0.0f);
  datosHidro.IHSHY(1) = 0;
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f - 5.0f);
  EXPECT_TRUE(Listado().empty());
}

TEST_F(HidroRegional, ASmallHydroPlantWithoutRegionIsLeftOutWithALogLineAYear) {
  Central(0.05f, 0.0f, 10.0f, 0);
  PrepararSemana();
  PrepararSemana();
  EXPECT_FLOAT_EQ(Req(1, 2), 43.0f);
  EXPECT_EQ(prueba::Cuenta(Log(), "la central FIC HPQ no tiene region de demanda; su energia no se coloca en 2027"), 1);
}

}  // namespace
}  // namespace vorda
