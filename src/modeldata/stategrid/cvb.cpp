// The writer of the year blocks of "cvb".
#include "modeldata/stategrid/cvb.h"

#include <algorithm>

#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "records/grilla_estados.h"

namespace vorda {

namespace {

// A count as the tables can hold it: never below 0, never beyond the table.
int32_t Acotar(int32_t n, int32_t limite) { return std::clamp(n, 0, limite); }

// Collects the write statuses of one block. Only the first non-zero status is kept: with statuses
// 0, 5, 0, 7 the result is 5. A failure does not stop the block, and the records after it are
// still attempted.
struct Estado {
  int32_t primero = 0;
  void Tomar(int32_t st) {
    if (primero == 0) primero = st;
  }
};

}  // namespace

int32_t EscribirBloqueCvb(int32_t unidad, int32_t anio, int32_t primerAnio, int32_t ultimoAnio, int32_t pasoInicial,
                          int32_t pasoFinal, int32_t grupos) {
  const GrillaEstados& ge = grillaEstados;
  // The loops run on clamped counts, so a group count of 12 lists 10 groups and a negative one
  // lists none.
  const int32_t n = Acotar(grupos, kMaxGruposAnioGrilla);
  const auto reservorios = [&ge](int32_t g) { return Acotar(ge.EmbalsesGrupo(g), kMaxEmbalsesGrupo); };
  Estado st;

  st.Tomar(textio::EscribirLibre(unidad, anio, primerAnio, ultimoAnio, pasoInicial, pasoFinal));
  st.Tomar(textio::EscribirLibre(unidad, grupos));

  // The lists of records 3 to 9: per group, or per reservoir of every group in turn.
  const auto porGrupo = [&](auto valor) {
    // One writer per call makes the whole list a single record, however many lines it takes. The
    // reader tells records apart only by their order, so the calls below must stay in the sequence
    // that LeerBloque reads.
    textio::EscritorLibre e(unidad);
    for (int32_t g = 1; g <= n; ++g) e << valor(g);
    st.Tomar(e.Terminar());
  };
  const auto porReservorio = [&](auto valor) {
    textio::EscritorLibre e(unidad);
    for (int32_t g = 1; g <= n; ++g)
      for (int32_t j = 1; j <= reservorios(g); ++j) e << valor(j, g);
    st.Tomar(e.Terminar());
  };

  porGrupo([&](int32_t g) { return ge.EmbalsesGrupo(g); });
  {
    // At most 10 groups of 3 give 30 codes, which fill one line of 20 and a second of 10.
    static const textio::Formato kCodigos("(20A3)");
    textio::Escritor e(unidad, kCodigos);
    for (int32_t g = 1; g <= n; ++g)
      for (int32_t j = 1; j <= reservorios(g); ++j) e << ge.CodigoEmbalseGrupo(j, g);
    st.Tomar(e.Terminar());
  }
  porReservorio([&](int32_t j, int32_t g) { return ge.IntervalosEmbalse(j, g); });
  porReservorio([&](int32_t j, int32_t g) { return ge.PasoVolumenEmbalse(j, g); });
  porGrupo([&](int32_t g) { return ge.EstadosGrupo(g); });
  {
    textio::EscritorLibre e(unidad);
    // Starts at group 0, so n groups give n + 1 offsets, the number the reader asks for.
    for (int32_t g = 0; g <= n; ++g) e << ge.DesplazamientoGrupo(g);
    st.Tomar(e.Terminar());
  }
  porReservorio([&](int32_t j, int32_t g) { return ge.PasoIndiceEmbalse(j, g); });

  // Every state of one step, then the next step.
  {
    // The last group's offset counts the states of all groups: groups of 6 and 4 states with
    // offsets 0, 6, 10 give 10 values per step.
    const int32_t estados = Acotar(ge.DesplazamientoGrupo(n), kMaxEstadosGrilla);
    const int32_t desde = std::max(pasoInicial, 0);
    const int32_t hasta = std::min(pasoFinal, kUltimoPasoGrilla);
    textio::EscritorLibre e(unidad);
    for (int32_t k = desde; k <= hasta; ++k)
      for (int32_t s = 1; s <= estados; ++s) e << valoresBellman.V(k, s);
    st.Tomar(e.Terminar());
  }
  return st.primero;
}

}  // namespace vorda
