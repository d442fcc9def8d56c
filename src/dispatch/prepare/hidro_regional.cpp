// The small regional hydro plants ("FIC") are not dispatched: their week's energy is placed into
// the load blocks of their region, a base part by the blocks' hours and a peak part on the
// steps of the demand, and taken off the region's requirement.
#include <algorithm>
#include <string>

#include "common/textio/formato.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/prepare/preparar_semana.h"
#include "records/bloques_semana.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "records/tabla_fdmimp.h"

namespace vorda {

using preparacion::DemandaRegion;
using preparacion::Dentro;

namespace {

// The planning listing, which no statement opens.
constexpr int32_t kUnidadPlanificacion = 17;

// The fixed words take 19 of the 25 characters of their field and the padding count is unsigned,
// so the plant's code may have at most six characters.
void AvisarEnergiaSinColocar(float energia, int32_t p) {
  static const textio::Formato linea1("(A50,F6.2,A25,2I6)"), linea2("(A80)");
  const std::string texto = " GWh en " + std::string(datosHidro.AHY(p).vista()) + " en HDMIMP ";
  textio::EscribirFormato(kUnidadPlanificacion, linea1, "No pude asignar toda la energia probable de punta ", energia,
                          std::string(25 - texto.size(), ' ') + texto, int32_t{0});
  const std::string_view aviso = "   puede ser que no se despache toda la energia disponible hid regional";
  textio::EscribirFormato(kUnidadPlanificacion, linea2, std::string(80 - aviso.size(), ' ') + std::string(aviso));
}

// The peak fraction of a plant: kept per run-of-river plant; none for the others.
float FraccionPunta(int32_t p) {
  // An index outside the run-of-river table gives 0, so the whole energy of such a plant goes into
  // the base part.
  const int32_t i = datosHidro.IHSHY(p);
  return Dentro(i, 1, kMaxUsinasPasada) ? datosHidro.XHSPOI(i) : 0.0f;
}

}  // namespace

// Needs the incremental inflows, weekly coefficients and largest flows of the current week, so it
// has to run after PrepararHidroSemana.
void ColocarHidroRegional() {
  const DatosHidro& h = datosHidro;
  BloquesSemana& bs = bloquesSemana;
  const int32_t n = std::min(datosDemanda.NPO, kBloquesSemana);
  const int32_t nrg = std::min(datosDemanda.NRG, kRegionesSemana);
  const float horas = preparacion::HorasPaso();
  Arreglo<float, 1, kRegionesSemana, 1, kBloquesSemana> energia;

  for (int32_t p = 1, nhy = std::min(h.NHY, kMaxUsinasAnio); p <= nhy && n >= 1; ++p) {
    if (h.AHYTYP(p) != "FIC") continue;
    const int32_t r = indicesRegion.IRGHY(p), k = h.ISYHY(p);
    if (!Dentro(r, 1, nrg)) {
      preparacion::AvisarUnaVez("PrepararSemana: la central FIC " + std::string(h.AHY(p).trim()) +
                                " no tiene region de demanda; su energia no se coloca en " + std::to_string(AnioActual));
      continue;
    }
    const float aporte = Dentro(k, 1, kSistemasHidroSemana) ? bs.AporteIncremental(k) : 0.0f;
    const float phi = FraccionPunta(p);
    const float w = aporte * CoeficienteSemanal(p) * (1.0f - h.XPEHY(p)) * h.XHYARG(p) * horas;
    // The two parts together make up the week's energy: with phi 0.25 and w 8, the base is 6 and
    // the peak part 2.
    const float base = (1.0f - phi) * w;
    float punta = phi * w;
    for (int32_t b = 1; b <= n; ++b) energia(r, b) += bs.FraccionBloque(b) * base;
    const float lugar = std::max(0.0f, bs.CaudalMaximoCentral(p) - (horas != 0.0f ? base / horas : 0.0f));
    // Blocks are filled from the first on, and each takes at most its hours times the drop in
    // demand to the next block, with lugar as the cap on that drop. A block whose demand is not
    // above the next one's takes nothing. With 2 to place and an x of 1.5 in block 1, 1.5 go there
    // and 0.5 pass on to block 2.
    for (int32_t b = 1; b <= n - 1; ++b) {
      const float x = static_cast<float>(bs.HorasBloque(b)) *
                      std::min(lugar, std::max(0.0f, DemandaRegion(b, r) - DemandaRegion(b + 1, r)));
      const float puesto = punta >= x ? x : punta;
      energia(r, b) += puesto;
      punta -= puesto;
    }
    const float x = static_cast<float>(bs.HorasBloque(n)) *
                    std::min(lugar, std::max(0.0f, DemandaRegion(n, r) - base * bs.FraccionBloque(n)));
    if (x > 0.0f && punta > 0.0f) {
      const float puesto = punta >= x ? x : punta;
      energia(r, n) += puesto;
      punta -= puesto;
    }
    // When the rest fits into a block, exactly that rest is subtracted and an exact 0 remains, so
    // the comparison needs no tolerance. What is left is reported and does not lower the
    // requirement.
    if (punta != 0.0f) AvisarEnergiaSinColocar(punta, p);
  }

  for (int32_t r = 1; r <= nrg; ++r)
    for (int32_t b = 1; b <= n; ++b) {
      const float fdmimp = Dentro(SemanaActual, 1, kSemanasFdmimp) ? tablaFdmimp.ValorSemana(SemanaActual, r) : 0.0f;
      // The floor keeps a region whose placed energy exceeds its need from getting a negative
      // requirement. A need of 0.6 over 40 hours is 24; with 10 placed and an XDHIMP of 0.8, 16
      // remain.
      bs.RequerimientoRegional(b, r) =
          std::max(0.0f, (DemandaRegion(b, r) * datosSistema.XDMIMP(r) + fdmimp) * static_cast<float>(bs.HorasBloque(b)) -
                             energia(r, b) * datosSistema.XDHIMP(r));
    }
}

}  // namespace vorda
