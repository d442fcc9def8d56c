// The first week of the example case dispatched as the main model dispatches it: the
// export-capacity pass, the units put back, the normal pass with and without the commitment
// stages, then both reserve passes on the week prepared for each. Every pass is solved; the
// normal pass's solution balances in every zone and block; a second run gives the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/driver/despachar_semana.h"
#include "dispatch/driver/prueba_despacho.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/prepare/preparar_semana.h"
#include "dispatch/semana_ejemplo.h"
#include "records/bloques_semana.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/orimal.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using prueba::SemanaEjemplo;

float X(int32_t arco) { return arco > 0 ? problemaLP.XRP(arco) : 0.0f; }
float G(int32_t grupo) { return grupo > 0 ? problemaLP.XS0(grupo) : 0.0f; }

// The energy that zone z receives in block b and the energy it gives, GWh, from the latest
// solution read entity by entity.
struct Balance {
  double entra = 0.0, sale = 0.0;
};

Balance BalanceZona(int32_t z, int32_t b) {
  const BloquesSemana& s = bloquesSemana;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const IndicesRegion& r = indicesRegion;
  const DatosTermicos& T = datosTermicos;
  const DatosHidro& h = datosHidro;
  const LlamadaDespacho& L = llamadaDespacho;
  const double f = s.FraccionBloque(b), horas = s.HorasBloque(b);
  Balance x;
  // Thermal paliers and parks, net of their own consumption.
  for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u) {
    if (r.ISSRG(r.IRGMAQ(u)) != z) continue;
    x.entra += (X(I.IABLQ(u, b)) + f * X(I.IAIMP(u))) * (1.0 - T.XTHAUX(u)) / T.RTH(u);
  }
  // Hydro plants, net of their losses: the base and the spread part of the flows by the block's
  // fraction, a run-of-river plant's peak share in its own block, a lake plant's block flow.
  for (int32_t e = 1; e <= h.NHY; ++e) {
    if (r.ISSRG(r.IRGHY(e)) != z) continue;
    const double ke = CoeficienteSemanal(e) * h.XHYARG(e), neto = (1.0 - h.XPEHY(e)) * ke;
    x.entra += f * neto * X(I.IABAS(e));
    if (h.IHFHY(e) != 0) {
      x.entra += f * neto * X(I.IAMOD(e, 1));
    } else if (h.IHSHY(e) != 0) {
      const double F = h.XHSPOI(h.IHSHY(e));
      for (int32_t i = 1; i <= s.NumBloques; ++i) x.entra += ((i == b ? F : 0.0) + f * (1.0 - F)) * neto * X(I.IAMOD(e, i));
    } else if (h.IHLHY(e) != 0) {
      x.entra += (h.ITYHY(e) == 3 ? -(1.0 + h.XPEHY(e)) * ke : neto) * X(I.IAMOD(e, b));
    }
  }
  const DatosInterconexion& c = datosInterconexion;
  for (int32_t k = 1; k <= c.NCX; ++k) {
    if (r.ISSRG(r.IRGCX(k)) != z) continue;
    x.entra += G(I.IGIMP1(k, b)) + G(I.IGIMP2(k, b));
    x.sale += X(I.IAEXP1(k, b)) + X(I.IAEXP2(k, b));
  }
  for (int32_t d = 1; d <= datosPardef.NDE; ++d) x.entra += G(I.IGDEF(z, d, b));
  // The TS entry supplies the zones in proportion to their demand and losses.
  double SB = 0.0;
  for (int32_t zz = 1; zz <= s.NumZonas; ++zz) SB += L.PerdidaZona(b, zz);
  const double denominador = SB / horas + s.DemandaZona(b, 0);
  for (int32_t i = 1; i <= datosPardef.NTS; ++i)
    if (denominador > 5e-6) x.entra += X(I.IATS(i, b)) * (L.PerdidaZona(b, z) / horas + s.DemandaZona(b, z)) / denominador;
  for (int32_t l = 1; l <= s.NumLineas; ++l) {
    const double recibido = 1.0 - L.XPELITrabajo(l);
    if (r.ISSFLI(l) == z) {
      x.entra += recibido * X(I.IALIN1(l, b));
      x.sale += X(I.IALIN2(l, b));
    }
    if (r.ISSDLI(l) == z) {
      x.entra += recibido * X(I.IALIN2(l, b));
      x.sale += X(I.IALIN1(l, b));
    }
  }
  x.sale += X(I.IAEXC(z, b));
  x.sale += (s.DemandaZona(b, z) + L.CargaInterZona(b, z)) * horas + L.PerdidaZona(b, z);
  return x;
}

void VerificarBalance(const std::string& paso) {
  for (int32_t z = 1; z <= bloquesSemana.NumZonas; ++z) {
    for (int32_t b = 1; b <= bloquesSemana.NumBloques; ++b) {
      const Balance x = BalanceZona(z, b);
      EXPECT_NEAR(x.entra, x.sale, 0.001) << paso << ", zone " << z << ", block " << b;
      EXPECT_GT(x.sale, 0.0) << paso << ", zone " << z << ", block " << b;
    }
  }
}

class SemanaEjemploDespachada : public SemanaEjemplo {
 protected:
  int32_t Despachar(int32_t modo, char etiqueta) {
    int32_t estado = 77;
    DespacharSemana(modo, estado, etiqueta);
    EXPECT_LE(estadoOrimal.EstadoOrimal, 10) << etiqueta;
    EXPECT_TRUE(std::equal(xheuso_.begin(), xheuso_.end(), datosTermicos.XHEUSO.begin())) << etiqueta;
    return estado;
  }

  // The units' imposed and available powers of copy c, or of copy A but for the "CC" units still
  // in the dispatch, as the main model resets them for a reserve pass.
  struct Copia {
    Arreglo<float, 1, 200> pthimp, potencia;
  };
  static Copia Tomar() { return {datosTermicos.PTHIMP, estadoUnidadesSemana.PotenciaDisponible}; }
  static void Reponer(const Copia& c) {
    datosTermicos.PTHIMP = c.pthimp;
    estadoUnidadesSemana.PotenciaDisponible = c.potencia;
  }
  static void ReponerParaReserva(const Copia& a) {
    for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u) {
      const int32_t t = datosTermicos.ITTH(u);
      const bool cc = t >= 1 && t <= kMaxTiposPalier && datosTermicos.ATT(t).vista().starts_with("CC");
      if (cc && estadoUnidadesSemana.PotenciaDisponible(u) > 5e-6f) continue;
      datosTermicos.PTHIMP(u) = a.pthimp(u);
      estadoUnidadesSemana.PotenciaDisponible(u) = a.potencia(u);
    }
  }

  // The week as the main model runs it, the normal pass with the stages and again without.
  void CorrerSemana() {
    PrepararSemanaComoModelo();
    xheuso_ = datosTermicos.XHEUSO;
    const Copia a = Tomar();
    ASSERT_EQ(Despachar(3, '-'), 0);
    Reponer(a);
    parametrosCorrida.TVOBLI = 1.0f;
    ASSERT_EQ(Despachar(1, '-'), 0);
    VerificarBalance("normal pass with the stages");
    Reponer(a);
    parametrosCorrida.TVOBLI = 0.0f;
    ASSERT_EQ(Despachar(1, '-'), 0);
    VerificarBalance("normal pass");
    const Copia b = Tomar();
    ReponerParaReserva(a);
    PrepararBloquesSemana('P');
    ASSERT_EQ(Despachar(2, 'P'), 0);
    Reponer(b);
    ReponerParaReserva(a);
    PrepararBloquesSemana('E');
    ASSERT_EQ(Despachar(1, 'E'), 0);
  }

  Arreglo<float, 1, 200> xheuso_;
};

TEST_F(SemanaEjemploDespachada, CadaPasadaSeResuelveYLaNormalCuadraEnCadaZonaYBloque) {
  parametrosCorrida.KHIMP = 1;
  ASSERT_NO_FATAL_FAILURE(CorrerSemana());
  // The export-capacity pass set the caps of the case's interconnection.
  EXPECT_LT(tablaTrcont.XTRCONT(0, 1, SemanaActual), 900000.0f);
  EXPECT_EQ(parametrosCorrida.KHIMP, 1);
}

TEST_F(SemanaEjemploDespachada, DosCorridasDanLosMismosArchivos) {
  parametrosCorrida.KHIMP = 1;
  const auto archivos = [] {
    std::vector<std::string> a;
    for (int32_t u : {17, 51, 55}) {
      textio::Cerrar(u);
      a.push_back(prueba::LeerArchivo("fort." + std::to_string(u)));
      std::remove(("fort." + std::to_string(u)).c_str());
    }
    textio::Cerrar(UnidadLogAnual);
    a.push_back(prueba::LeerArchivo("logs/VO_C001_2027.log"));
    return a;
  };
  // The export caps of the week stay until the year is loaded again: the second run starts from
  // the loaded ones.
  const auto topes = tablaTrcont.XTRCONT;
  ASSERT_NO_FATAL_FAILURE(CorrerSemana());
  std::vector<std::string> primera = archivos();
  tablaTrcont.XTRCONT = topes;
  ASSERT_EQ(textio::Abrir(UnidadLogAnual, "logs/VO_C001_2027.log", "replace"), 0);
  ASSERT_NO_FATAL_FAILURE(CorrerSemana());
  const std::vector<std::string> segunda = archivos();
  // The stage-0 header goes to the year log once in a process.
  const std::string cabecera = "  izz ite I_TVP ath athn  prant prnue pmintv  pthsup\n";
  const std::size_t p = primera[3].find(cabecera);
  ASSERT_NE(p, std::string::npos);
  primera[3].erase(p, cabecera.size());
  for (std::size_t i = 0; i < primera.size(); ++i) {
    EXPECT_FALSE(primera[i].empty()) << i;
    EXPECT_EQ(primera[i], segunda[i]) << i;
  }
}

}  // namespace
}  // namespace vorda
