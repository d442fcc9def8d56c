// The yearly build of the state grid and the copy of the following year's grid.
#include "watervalues/grilla_tavir.h"

#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "records/demanda.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "watervalues/mensajes_tavir.h"

namespace vorda {

namespace {

// The smallest flow that the passes use, held for one hour: 0.01 m3/s in hm3.
constexpr float kCaudalMinimoHora = 3.6e-05f;

// The dimension line of VerificarDimension, which only reaches the run log when logging is on,
// once more on the console and on the log's unit, then the error note.
int32_t RechazarDimension(int32_t valor, int32_t limite, std::string_view nombre) {
  VerificarDimension(valor, limite, nombre);
  static const textio::Formato kExceso(
      "(1X,'ERREUR DE DIMENSION SUR LA VARIABLE ',A6,' VALEUR=',I4,' > DIMENSION=',I4)");
  std::string linea;
  textio::Escritor e(&linea, kExceso);
  e << nombre << valor << limite;
  e.Terminar();
  EscribirRegistroConsolaYLog(linea);
  LoguearErrorPrograma();
  return 1;
}

// A group that the grid cannot describe: the reason on the console and the log's unit, the
// error note.
int32_t RechazarGrupo(int32_t g, const std::string& motivo) {
  EscribirRegistroConsolaYLog(" ERREUR GRILLE D ETATS : GROUPE " + std::to_string(g) + " : " + motivo);
  LoguearErrorPrograma();
  return 1;
}

}  // namespace

int32_t ConstruirGrillaEstados() {
  const DatosHidro& h = datosHidro;
  GrillaEstados& ge = grillaEstados;
  const float H = static_cast<float>(datosDemanda.HorasPaso);
  ge.DesplazamientoGrupo(0) = 0;
  for (int32_t g = 1; g <= h.NVO; ++g) {
    const int32_t v = h.IVAVO(g);
    ge.EmbalsesGrupo(g) = 0;
    if (v < 1 || v > h.NVA) return RechazarGrupo(g, "VALLEE " + std::to_string(v) + " INEXISTANTE");
    for (int32_t n = (v > 1 ? h.NSYVA(v - 1) : 0) + 1; n <= h.NSYVA(v); ++n) {
      const int32_t i = h.ISYORD(n);
      const int32_t l = h.ISLSY(i);
      if (l == 0) continue;
      const int32_t j = ge.EmbalsesGrupo(g) + 1;
      if (j > kMaxEmbalsesGrupo) return RechazarDimension(j, kMaxEmbalsesGrupo, "NVXD");
      ge.EmbalsesGrupo(g) = j;
      const int32_t s = h.ISHSL(l);
      if (h.NSK(s) < 1 || h.NSK(s) > kMaxIntervalosGrilla)
        return RechazarGrupo(g, "SITE " + std::string(h.ASH(s).vista()) + " NSK=" + std::to_string(h.NSK(s)) +
                                    " HORS DE 1 A " + std::to_string(kMaxIntervalosGrilla));
      ge.CodigoEmbalseGrupo(j, g) = h.ASH(s);
      ge.IntervalosEmbalse(j, g) = h.NSK(s);
      // Never below 0.01 m3/s held for the step, so that a small lake still has a usable step.
      const float dv = h.VSHSL(l) / static_cast<float>(h.NSK(s));
      ge.PasoVolumenEmbalse(j, g) = dv > kCaudalMinimoHora * H ? dv : kCaudalMinimoHora * H;
      if (!(ge.PasoVolumenEmbalse(j, g) > 0.0f))
        return RechazarGrupo(g, "SITE " + std::string(h.ASH(s).vista()) + " PAS DE VOLUME NUL");
      ge.GrupoEmbalse(l) = g;
      ge.PosicionEmbalse(l) = j;
      ge.EmbalseGrilla(j, g) = l;
    }
    const int32_t nres = ge.EmbalsesGrupo(g);
    if (nres == 0) return RechazarGrupo(g, "VALLEE SANS LAC");
    ge.PasoIndiceEmbalse(1, g) = 1;
    for (int32_t j = 2; j <= nres; ++j)
      ge.PasoIndiceEmbalse(j, g) = ge.PasoIndiceEmbalse(j - 1, g) * (ge.IntervalosEmbalse(j - 1, g) + 1);
    ge.EstadosGrupo(g) = ge.PasoIndiceEmbalse(nres, g) * (ge.IntervalosEmbalse(nres, g) + 1);
    ge.DesplazamientoGrupo(g) = ge.DesplazamientoGrupo(g - 1) + ge.EstadosGrupo(g);
    if (ge.DesplazamientoGrupo(g) > kMaxEstadosGrilla)
      return RechazarDimension(ge.DesplazamientoGrupo(g), kMaxEstadosGrilla, "NXX ");
  }
  return 0;
}

int32_t CopiarGrillaSiguiente() {
  GrillaEstados& ge = grillaEstados;
  const int32_t n = datosHidro.NVO;
  for (int32_t g = 1; g <= n; ++g) {
    const int32_t c = g + kMaxGruposAnioGrilla;
    ge.EmbalsesGrupo(c) = ge.EmbalsesGrupo(g);
    ge.EstadosGrupo(c) = ge.EstadosGrupo(g);
    ge.DesplazamientoGrupo(c) = ge.DesplazamientoGrupo(g);
    for (int32_t j = 1; j <= ge.EmbalsesGrupo(g); ++j) {
      ge.CodigoEmbalseGrupo(j, c) = ge.CodigoEmbalseGrupo(j, g);
      ge.PasoIndiceEmbalse(j, c) = ge.PasoIndiceEmbalse(j, g);
      ge.IntervalosEmbalse(j, c) = ge.IntervalosEmbalse(j, g);
      ge.PasoVolumenEmbalse(j, c) = ge.PasoVolumenEmbalse(j, g);
    }
  }
  return n;
}

}  // namespace vorda
