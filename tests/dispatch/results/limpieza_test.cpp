// The clearings of the week's results at a year start and at a series start: each clears exactly
// its members and leaves every other one as it was.
#include <gtest/gtest.h>

#include "dispatch/results/resultados_semana.h"
#include "records/estado_corrida.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"

namespace vorda {
namespace {

// Every member of the results records at 1.
void LlenarResultados() {
  // The records are globals that outlive a test, so each test calls this first and does not depend
  // on what an earlier one left. With 1 everywhere, a 0 found afterwards can only come from the
  // clearing under test, and a 1 shows that it passed the element by.
  ResultadosCronica& R = resultadosCronica;
  // A braced list of pointers compiles only when they all have one type, so members share a loop
  // where their array types match and the others get a call of their own.
  for (auto* a : {&R.EnergiaDemandaRegion, &R.PerdidaHidRegion}) a->Llenar(1.0f);
  R.PerdidasLineasYCombustibles.Llenar(1.0f);
  R.DemandaBloqueSerie.Llenar(1.0f);
  R.DemandaZonaBloqueSerie.Llenar(1.0f);
  for (auto* a : {&R.EnergiaMaquina, &R.EnergiaMaquinaCuplas}) a->Llenar(1.0f);
  R.PotenciaTipoZona.Llenar(1.0f);
  R.EnergiaCombustibleSemana.Llenar(1.0f);
  for (auto* a : {&R.EnergiaCupla, &R.VolumenCupla, &R.CostoCupla, &R.CostoUnitarioCupla, &R.CostoCuplaG}) a->Llenar(1.0f);
  R.ExcedenteMaquina.Llenar(1.0f);
  R.FlujoLineaSemana.Llenar(1.0f);
  R.EnergiaImportacion.Llenar(1.0f);
  R.EnergiaExportacion.Llenar(1.0f);
  R.PotenciaDeficit.Llenar(1.0f);
  R.EnergiaDeficit.Llenar(1.0f);
  R.EnergiaDeficitTS.Llenar(1.0f);
  R.EnergiaDeficitZonaBloque.Llenar(1.0f);
  R.CostoMarginalSubsistema.Llenar(1.0f);
  R.PrecioPN.Llenar(1.0f);
  for (auto* a : {&R.EnergiaHidro, &R.VolumenErogado, &R.AporteSemana}) a->Llenar(1.0f);
  R.CaudalTurbinadoBloque.Llenar(1.0f);
  R.CaudalVertidoBloque.Llenar(1.0f);
  R.ErogadoPlanta.Llenar(1.0f);
  R.PotenciaUnidadBloque.Llenar(1.0f);
  R.CaudalCentralBloque.Llenar(1.0f);
  acumuladosAnuales.PotenciaMaquinaBloque.Llenar(1.0f);
  acumuladosAnuales.PerdidaTotalBloque.Llenar(1.0f);
  acumuladosAnuales.DemandaRegionBloque.Llenar(1.0f);
  ResultadosReserva& E = resultadosReserva;
  E.PotenciaTermicaReservaPico.Llenar(1.0f);
  E.PotenciaHidroReservaPico.Llenar(1.0f);
  E.ConsumoReservaEnergia.Llenar(1.0f);
  // The failure marks are filled with an integer 1, unlike the float results above.
  E.SemanaFallidaReservaPico.Llenar(1);
  E.SemanaFallidaReservaEnergia.Llenar(1);
}

// A is deduced from the array alone; v is then converted to its element type, so one template
// serves the float results and the integer marks. The comparison is exact, which holds because the
// values are only ever filled in or zeroed, not computed.
template <class A>
bool Todo(const A& a, typename A::value_type v) {
  for (const auto& x : a)
    if (x != v) return false;
  // An array with no elements also passes.
  return true;
}

TEST(Limpieza, InicioDeAnio) {
  LlenarResultados();
  LimpiarResultadosAnio();
  const ResultadosCronica& R = resultadosCronica;
  EXPECT_TRUE(Todo(acumuladosAnuales.PotenciaMaquinaBloque, 0.0f));
  EXPECT_TRUE(Todo(acumuladosAnuales.PerdidaTotalBloque, 0.0f));
  EXPECT_TRUE(Todo(acumuladosAnuales.DemandaRegionBloque, 0.0f));
  EXPECT_TRUE(Todo(R.CostoMarginalSubsistema, 0.0f));
  EXPECT_TRUE(Todo(R.PrecioPN, 0.0f));
  EXPECT_TRUE(Todo(R.ExcedenteMaquina, 0.0f));
  // What the series start clears, and what no one clears.
  EXPECT_TRUE(Todo(R.EnergiaMaquina, 1.0f));
  EXPECT_TRUE(Todo(R.PotenciaDeficit, 1.0f));
  EXPECT_TRUE(Todo(R.DemandaBloqueSerie, 1.0f));
  EXPECT_TRUE(Todo(R.DemandaZonaBloqueSerie, 1.0f));
  EXPECT_TRUE(Todo(R.EnergiaDeficitZonaBloque, 1.0f));
  // The reserve results have a clearing of their own, so a year start must not reach them.
  EXPECT_TRUE(Todo(resultadosReserva.ConsumoReservaEnergia, 1.0f));
}

TEST(Limpieza, InicioDeCronica) {
  LlenarResultados();
  LimpiarResultadosCronica();
  const ResultadosCronica& R = resultadosCronica;
  for (int32_t w = 1; w <= 52; ++w) {
    EXPECT_EQ(R.PerdidaHidRegion(w, 0), 1.0f) << w;
    for (int32_t r = 1; r <= 30; ++r) EXPECT_EQ(R.PerdidaHidRegion(w, r), 0.0f) << w << " " << r;
  }
  EXPECT_TRUE(Todo(R.EnergiaDemandaRegion, 0.0f));
  EXPECT_TRUE(Todo(R.PotenciaTipoZona, 0.0f));
  EXPECT_TRUE(Todo(R.EnergiaCombustibleSemana, 0.0f));
  EXPECT_TRUE(Todo(R.EnergiaMaquinaCuplas, 0.0f));
  EXPECT_TRUE(Todo(R.EnergiaMaquina, 0.0f));
  // The pointers are to const because R is a const reference here.
  for (const auto* a : {&R.EnergiaCupla, &R.VolumenCupla, &R.CostoCupla, &R.CostoUnitarioCupla, &R.CostoCuplaG})
    EXPECT_TRUE(Todo(*a, 0.0f));
  EXPECT_TRUE(Todo(R.EnergiaDeficit, 0.0f));
  EXPECT_TRUE(Todo(R.PotenciaDeficit, 0.0f));
  EXPECT_TRUE(Todo(R.EnergiaHidro, 0.0f));
  EXPECT_TRUE(Todo(R.CaudalTurbinadoBloque, 0.0f));
  EXPECT_TRUE(Todo(R.CaudalVertidoBloque, 0.0f));
  EXPECT_TRUE(Todo(R.AporteSemana, 0.0f));
  // The members that keep a value per series of the year, those set afresh each week, the
  // current week's and the year's.
  EXPECT_TRUE(Todo(R.CostoMarginalSubsistema, 1.0f));
  EXPECT_TRUE(Todo(R.PrecioPN, 1.0f));
  EXPECT_TRUE(Todo(R.ExcedenteMaquina, 1.0f));
  EXPECT_TRUE(Todo(R.DemandaBloqueSerie, 1.0f));
  EXPECT_TRUE(Todo(R.DemandaZonaBloqueSerie, 1.0f));
  EXPECT_TRUE(Todo(R.EnergiaDeficitZonaBloque, 1.0f));
  EXPECT_TRUE(Todo(R.PerdidasLineasYCombustibles, 1.0f));
  EXPECT_TRUE(Todo(R.FlujoLineaSemana, 1.0f));
  EXPECT_TRUE(Todo(R.EnergiaImportacion, 1.0f));
  // Kept, although EnergiaDeficit is cleared above.
  EXPECT_TRUE(Todo(R.EnergiaDeficitTS, 1.0f));
  // Kept, although EnergiaHidro and AporteSemana, filled in the same loop, are cleared.
  EXPECT_TRUE(Todo(R.VolumenErogado, 1.0f));
  EXPECT_TRUE(Todo(R.ErogadoPlanta, 1.0f));
  EXPECT_TRUE(Todo(R.PotenciaUnidadBloque, 1.0f));
  EXPECT_TRUE(Todo(R.CaudalCentralBloque, 1.0f));
  // The year start zeroes this one; a series start must leave it, or the year would lose what its
  // earlier series had added.
  EXPECT_TRUE(Todo(acumuladosAnuales.PotenciaMaquinaBloque, 1.0f));
  EXPECT_TRUE(Todo(resultadosReserva.PotenciaTermicaReservaPico, 1.0f));
}

TEST(Limpieza, ResultadosDeReserva) {
  LlenarResultados();
  LimpiarResultadosReserva();
  const ResultadosReserva& E = resultadosReserva;
  EXPECT_TRUE(Todo(E.PotenciaTermicaReservaPico, 0.0f));
  EXPECT_TRUE(Todo(E.PotenciaHidroReservaPico, 0.0f));
  EXPECT_TRUE(Todo(E.ConsumoReservaEnergia, 0.0f));
  EXPECT_TRUE(Todo(E.SemanaFallidaReservaPico, 0));
  EXPECT_TRUE(Todo(E.SemanaFallidaReservaEnergia, 0));
  // A series start zeroes this member, so its 1 shows that clearing the reserve results does not
  // touch the series' own.
  EXPECT_TRUE(Todo(resultadosCronica.EnergiaMaquina, 1.0f));
}

}  // namespace
}  // namespace vorda
