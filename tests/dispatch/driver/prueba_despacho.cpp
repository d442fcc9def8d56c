/*
 * Replaces the weekly solver with a scripted one and builds a small week to dispatch. A test fills
 * guion and installs Sustituto through UsarSustituto; each solve then logs what it saw in
 * guion.llamadas and fails, runs the real solver or writes the chosen solution.
 */
#include "dispatch/driver/prueba_despacho.h"

#include "dispatch/driver/despacho_interno.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/lp/semana_prueba.h"
#include "common/textio/unidades.h"
#include "records/estado_corrida.h"
#include "records/orimal.h"
#include "records/termicos.h"
#include "solver/orimal.h"
#include "support/fixture.h"

namespace vorda::prueba {

GuionSolver guion;

namespace {

void Sustituto() {
  GuionSolver& g = guion;
  if (g.observar) g.observar();
  // Taken before the push, so the first call has k = 0 and reads exitos[0].
  const std::size_t k = g.llamadas.size();
  g.llamadas.push_back({estadoOrimal.EstadoOrimal, llamadaDespacho.I_TVP_VUELTA,
                        controlOrimal.NBTYP == controlOrimal.NBGH, datosTermicos.XHEUSO(1),
                        datosTermicos.XCUP1M(1, SemanaActual)});
  if (k < g.exitos.size() && !g.exitos[k]) {
    estadoOrimal.EstadoOrimal = 99;
    return;
  }
  if (g.resolverDeVerdad) {
    ORIMAL();
    return;
  }
  // The solver rewrites the group bounds while it works.
  problemaLP.PMGROU.Llenar(-1.0f);
  // Runs after the fill, so group bounds written here survive; this path leaves EstadoOrimal alone
  // unless solucion sets it.
  if (g.solucion) g.solucion();
}

}  // namespace

void UsarSustituto() { resolvedorSemana = &Sustituto; }

void SemanaSencilla(int32_t zonas) {
  IniciarSemana({100, 68}, zonas);
  FijarDemanda(1, {0.2f, 0.1f});
  const int32_t f = AgregarCombustible("DOL", 0, 0.0f);
  const int32_t u = AgregarPalier(1, 0.5f, 2.0f, 0.1f, 0.6f);
  AgregarCupla(u, f, 0.04f);
}

std::vector<std::string> LineasUnidad(int32_t unidad) {
  textio::Cerrar(unidad);
  return LineasArchivo("fort." + std::to_string(unidad));
}

std::string TextoEntero(const std::string& texto, int32_t valor) {
  const std::string v = std::to_string(valor);
  // An int32_t prints in at most 11 characters, so the unsigned subtraction cannot wrap; 168 gets
  // nine blanks.
  return " " + texto + std::string(12 - v.size(), ' ') + v;
}

}  // namespace vorda::prueba
