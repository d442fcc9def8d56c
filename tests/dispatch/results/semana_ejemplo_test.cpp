// Weeks 1 and 2 of 2027, series 1, of the example case, dispatched as the main model dispatches a
// week (the export-capacity solve, the normal solve, then both reserve passes), with the results
// extracted after the normal solve and the reserve results after each pass: the extracted values
// balance every zone's demand row and every storage reservoir's water.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/driver/despachar_semana.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/semana_ejemplo.h"
#include "records/bloques_semana.h"
#include "records/despacho_semana.h"
#include "records/existencias.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "solver/orimal.h"
#include "support/fixture.h"

namespace vorda {
namespace {

using prueba::SemanaEjemplo;

class ResultadosEjemplo : public SemanaEjemplo {
 protected:
  void SetUp() override {
    SemanaEjemplo::SetUp();
    parametrosCorrida.KHRES = 1;
    parametrosCorrida.KHRESE = 1;
    parametrosCorrida.KHIMP = 3;
    LimpiarResultadosCronica();
    LimpiarResultadosReserva();
  }

  // The week as the main model runs it; `alExtraer` sees the results right after the extraction,
  // while the program still holds the normal solve.
  template <class F>
  void DespacharComoModelo(F alExtraer) {
    DatosTermicos& t = datosTermicos;
    EstadoUnidadesSemana& eu = estadoUnidadesSemana;
    PrepararSemanaComoModelo();
    const Arreglo<float, 1, 200> pthimp = t.PTHIMP, potencia = eu.PotenciaDisponible;
    int32_t estado = 0;
    DespacharSemana(3, estado, '-');
    t.PTHIMP = pthimp;
    eu.PotenciaDisponible = potencia;
    DespacharSemana(1, estado, '-');
    ASSERT_EQ(estado, 0);
    ++resoluciones_;
    const Arreglo<float, 1, 200> pthimp2 = t.PTHIMP, potencia2 = eu.PotenciaDisponible;
    ExtraerResultadosSemana();
    alExtraer();
    for (char etiqueta : {'P', 'E'}) {
      if (etiqueta == 'E') {
        t.PTHIMP = pthimp2;
        eu.PotenciaDisponible = potencia2;
      }
      PrepararBloquesSemana(etiqueta);
      for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u) {
        const bool cc = datosTermicos.ITTH(u) >= 1 && datosTermicos.ATT(datosTermicos.ITTH(u)).vista().substr(0, 2) == "CC";
        if (cc && eu.PotenciaDisponible(u) > 5.0e-6f) continue;
        t.PTHIMP(u) = pthimp(u);
        eu.PotenciaDisponible(u) = potencia(u);
      }
      DespacharSemana(etiqueta == 'P' ? 2 : 1, estado, etiqueta);
      ExtraerResultadosReserva(etiqueta, estado);
    }
  }

  // Every zone and load block: what the extracted powers give the zone's demand row against its
  // demand, inter load and loss term, GWh.
  static void VerificarBalanceZonas() {
    const ResultadosCronica& R = resultadosCronica;
    const AcumuladosAnuales& A = acumuladosAnuales;
    const IndicesRegion& ir = indicesRegion;
    const IndicesProblemaLP& I = indicesProblemaLP;
    const LlamadaDespacho& L = llamadaDespacho;
    const BloquesSemana& s = bloquesSemana;
    const int32_t w = SemanaActual, c = CronicaActual;
    for (int32_t z = 1; z <= s.NumZonas; ++z) {
      for (int32_t b = 1; b <= s.NumBloques; ++b) {
        SCOPED_TRACE(testing::Message() << "zone " << z << " block " << b);
        const double h = s.HorasBloque(b);
        double oferta = 0.0;
        for (int32_t m = 1; m <= dimensiones.NTH + datosRenovables.NEO; ++m)
          if (ir.ISSRG(ir.IRGMAQ(m)) == z) oferta += (A.PotenciaMaquinaBloque(b, m, w) / 1000.0 + CargaInterPalier(b, w, m)) * h;
        for (int32_t p = 1; p <= datosHidro.NHY; ++p)
          if (ir.ISSRG(ir.IRGHY(p)) == z) oferta += (A.PotenciaHidroBloque(b, p, w) / 1000.0 + CargaInterCentral(b, w, p)) * h;
        for (int32_t k = 1; k <= datosInterconexion.NCX; ++k)
          if (ir.ISSRG(ir.IRGCX(k)) == z)
            for (int32_t j = 1; j <= 2; ++j) oferta += (A.ImportacionBloque(b, k, j, w) - A.ExportacionBloque(b, k, j, w)) / 1000.0 * h;
        for (int32_t d = 1; d <= datosPardef.NDE; ++d) oferta += R.PotenciaDeficitTramo(z, d, b) * h;
        double SB = 0.0;
        for (int32_t y = 1; y <= s.NumZonas; ++y) SB += L.PerdidaZona(b, y);
        const double D0 = R.DemandaBloqueSerie(w, b, c), Dz = R.DemandaZonaBloqueSerie(w, b, c, z);
        const double reparto = SB / h + D0 > 5e-6 ? (L.PerdidaZona(b, z) / h + Dz) / (SB / h + D0) : 0.0;
        for (int32_t t = 1; t <= datosPardef.NTS; ++t) oferta += reparto * R.PotenciaTS(t, b) * h;
        oferta -= problemaLP.XRP(I.IAEXC(z, b));
        for (int32_t l = 1; l <= s.NumLineas; ++l) {
          const double flujo = R.FlujoLineaSemana(w, b, l) * h, x = L.XPELITrabajo(l);
          if (ir.ISSFLI(l) == z) oferta += flujo - x * problemaLP.XRP(I.IALIN1(l, b));
          if (ir.ISSDLI(l) == z) oferta += -flujo - x * problemaLP.XRP(I.IALIN2(l, b));
        }
        const double demanda = (Dz + L.CargaInterZona(b, z)) * h + L.PerdidaZona(b, z);
        EXPECT_NEAR(oferta, demanda, 0.001);
      }
    }
  }

  // Every storage reservoir: its end volume is its system's water less its own plants' releases
  // plus what the plants upstream turbine or spill into it, hm3.
  static void VerificarEmbalses() {
    const DatosHidro& h = datosHidro;
    const ResultadosCronica& R = resultadosCronica;
    const int32_t w = SemanaActual, c = CronicaActual;
    ASSERT_GT(h.NSL, 0);
    for (int32_t j = 1; j <= h.NSL; ++j) {
      SCOPED_TRACE(j);
      const int32_t sy = h.ISYSL(j);
      double agua = bloquesSemana.AguaSemana(sy);
      for (int32_t p = 1; p <= h.NHY; ++p) {
        if (h.ISYHY(p) == sy) agua -= R.VolumenErogado(w, p);
        if (h.IVASY(h.ISYHY(p)) != h.IVASY(sy)) continue;
        if (h.ISYAVHY(p) == sy) agua += R.CaudalTurbinadoBloque(w, 0, p);
        if (h.ISYINFHY(p) == sy && h.ITYHY(p) != 3) agua += R.CaudalVertidoBloque(w, 0, p);
      }
      EXPECT_NEAR(volumenesEmbalses.VE(w, j, c), agua, 0.001);
    }
  }

  template <class A>
  static bool SinNaN(const A& a) {
    for (const auto& x : a)
      if (std::isnan(x)) return false;
    return true;
  }
  static bool SinNaN(const float* x, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (std::isnan(x[i])) return false;
    return true;
  }

  int32_t resoluciones_ = 0;
};

TEST_F(ResultadosEjemplo, LasDosPrimerasSemanasCuadranZonasYEmbalses) {
  for (int32_t semana = 1; semana <= 2; ++semana) {
    SCOPED_TRACE(semana);
    SemanaActual = semana;
    DespacharComoModelo([] {
      VerificarBalanceZonas();
      VerificarEmbalses();
      // The reserve passes pin each controlled plant's outflow to what it released in the week.
      PrepararBloquesSemana('P');
      const DatosHidro& h = datosHidro;
      for (int32_t p = 1; p <= h.NHY; ++p)
        if (h.IHLHY(p) != 0 && h.JHYMIN(p) == 1)
          EXPECT_FLOAT_EQ(bloquesSemana.CaudalMinimoSemana(h.IHLHY(p)),
                          resultadosCronica.ErogadoPlanta(p) / static_cast<float>(datosDemanda.HorasPaso));
    });
    EXPECT_GT(resultadosCronica.EnergiaDemandaRegion(semana, 0), 0.0f);
  }
  // No member holds a NaN.
  static_assert(sizeof(ResultadosCronica) % sizeof(float) == 0);
  EXPECT_TRUE(SinNaN(reinterpret_cast<const float*>(&resultadosCronica), sizeof(ResultadosCronica) / sizeof(float)));
  EXPECT_TRUE(SinNaN(reinterpret_cast<const float*>(&acumuladosAnuales), sizeof(AcumuladosAnuales) / sizeof(float)));
  EXPECT_TRUE(SinNaN(resultadosReserva.PotenciaTermicaReservaPico));
  EXPECT_TRUE(SinNaN(resultadosReserva.PotenciaHidroReservaPico));
  EXPECT_TRUE(SinNaN(resultadosReserva.ConsumoReservaEnergia));
  EXPECT_EQ(resultadosReserva.SemanaFallidaReservaPico(1) + resultadosReserva.SemanaFallidaReservaEnergia(1), 0);

  // Two lake lines a pass of each week.
  textio::Cerrar(368);
  EXPECT_EQ(prueba::LineasArchivo("fort.368").size(), static_cast<size_t>(4 * datosHidro.NSL));
  // A balance table after every solve of the year log: each after the solver's exit line.
  textio::Cerrar(UnidadLogAnual);
  const auto log = prueba::LineasArchivo("logs/VO_C001_2027.log");
  int32_t salidas = 0, tablas = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].find("Salida orimal con estados:---->:") != std::string::npos) {
      ++salidas;
      ASSERT_LT(i + 2, log.size());
      if (log[i + 2].rfind(" izz   se   bh        pth", 0) == 0) ++tablas;
    }
  }
  EXPECT_GE(salidas, 8);
  EXPECT_EQ(tablas, salidas);
}

}  // namespace
}  // namespace vorda
