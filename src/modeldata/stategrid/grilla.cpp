// The state numbers of the grid and the water values of a group's grid intervals.
#include "modeldata/stategrid/grilla.h"

#include <cmath>
#include <string>

#include "modeldata/reservoirs/mensajes.h"
#include "records/estado_corrida.h"

namespace vorda {

namespace {

// Positions that the tables hold for a group, whatever its count says.
int32_t PosicionesGrupo(int32_t g) {
  const int32_t n = grillaEstados.EmbalsesGrupo(g);
  return n < kMaxEmbalsesGrupo ? n : kMaxEmbalsesGrupo;
}

// The year in which each group (slot 0: a group outside the grid) was last reported.
struct AvisosGrilla {
  bool avisado[kMaxGruposGrilla + 1] = {};
  int32_t anio[kMaxGruposGrilla + 1] = {};
};
constinit AvisosGrilla avisosGrilla;

void AvisarGrupo(int32_t g, const std::string& texto) {
  const int32_t slot = g >= 1 && g <= kMaxGruposGrilla ? g : 0;
  if (avisosGrilla.avisado[slot] && avisosGrilla.anio[slot] == AnioActual) return;
  avisosGrilla.avisado[slot] = true;
  avisosGrilla.anio[slot] = AnioActual;
  EscribirBloqueMensajes({Linea(texto)}, true);
}

// Why the group cannot be placed on its grid without reaching outside the tables; empty when it
// can.
std::string FaltaDeLugar(int32_t paso, int32_t g) {
  const std::string grupo = "Grilla de estados: grupo " + std::to_string(g);
  if (g < 1 || g > kMaxGruposGrilla) return grupo + " fuera de 1.." + std::to_string(kMaxGruposGrilla);
  if (paso < 0 || paso > kUltimoPasoGrilla)
    return grupo + ", paso " + std::to_string(paso) + " fuera de 0.." + std::to_string(kUltimoPasoGrilla);
  const int32_t n = grillaEstados.EmbalsesGrupo(g);
  if (n > kMaxEmbalsesGrupo)
    return grupo + " con " + std::to_string(n) + " embalses (a lo sumo " + std::to_string(kMaxEmbalsesGrupo) + ")";
  // The states the interval values reach: every coordinate from 0 to its position's intervals.
  const int64_t base = int64_t{grillaEstados.DesplazamientoGrupo(g)} - grillaEstados.EstadosGrupo(g) + 1;
  int64_t menor = base, mayor = base;
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t intervalos = grillaEstados.IntervalosEmbalse(j, g);
    if (intervalos > kMaxIntervalosGrilla)
      return grupo + ", embalse " + std::to_string(j) + " con " + std::to_string(intervalos) +
             " intervalos (a lo sumo " + std::to_string(kMaxIntervalosGrilla) + ")";
    if (intervalos <= 0) continue;
    const int64_t tramo = int64_t{intervalos} * grillaEstados.PasoIndiceEmbalse(j, g);
    if (tramo < 0) menor += tramo;
    else mayor += tramo;
  }
  if (menor < 1 || mayor > kMaxEstadosGrilla)
    return grupo + ", estados " + std::to_string(menor) + " a " + std::to_string(mayor) + " fuera de 1.." +
           std::to_string(kMaxEstadosGrilla);
  return {};
}

}  // namespace

void IndiceEstado(int32_t grupo, int32_t& numero, const CoordenadasGrupo& coordenadas) {
  // Taken in 64 bits and wrapped to 32, so that coordinates outside the grid give a number out
  // of range, never undefined arithmetic.
  int64_t s = int64_t{grillaEstados.DesplazamientoGrupo(grupo)} - grillaEstados.EstadosGrupo(grupo) + 1;
  for (int32_t j = 1; j <= PosicionesGrupo(grupo); ++j)
    s += int64_t{coordenadas(j)} * grillaEstados.PasoIndiceEmbalse(j, grupo);
  numero = static_cast<int32_t>(s);
}

void CoordenadasEstado(int32_t grupo, int32_t numero, CoordenadasGrupo& coordenadas) {
  int64_t r = int64_t{numero} - grillaEstados.DesplazamientoGrupo(grupo) + grillaEstados.EstadosGrupo(grupo) - 1;
  for (int32_t j = PosicionesGrupo(grupo); j >= 1; --j) {
    const int32_t paso = grillaEstados.PasoIndiceEmbalse(j, grupo);
    coordenadas(j) = paso == 0 ? 0 : static_cast<int32_t>(r / paso);
    r -= int64_t{coordenadas(j)} * paso;
  }
}

void UbicarEnGrilla(int32_t paso, int32_t grupo, const VolumenesGrupo& volumenes) {
  const std::string falta = FaltaDeLugar(paso, grupo);
  if (!falta.empty()) {
    AvisarGrupo(grupo, falta);
    return;
  }
  const auto& ge = grillaEstados;
  const int32_t n = ge.EmbalsesGrupo(grupo);

  // Nearest grid points. The distance starts at the volume itself, so point 0 wins ties and a
  // negative volume stays there.
  CoordenadasGrupo cerca;
  for (int32_t j = 1; j <= n; ++j) {
    cerca(j) = 0;
    const int32_t intervalos = ge.IntervalosEmbalse(j, grupo);
    if (intervalos <= 0) continue;
    const float dv = ge.PasoVolumenEmbalse(j, grupo);
    float mejor = volumenes(j);
    for (int32_t i = 1; i <= intervalos; ++i) {
      const float d = std::fabs(volumenes(j) - static_cast<float>(i) * dv);
      if (d < mejor) {
        cerca(j) = i;
        mejor = d;
      }
    }
  }

  // Each interval of each position, the other positions at their nearest points.
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t intervalos = ge.IntervalosEmbalse(j, grupo);
    const float dv = ge.PasoVolumenEmbalse(j, grupo);
    for (int32_t i = 1; i <= intervalos; ++i) {
      CoordenadasGrupo bajo = cerca, alto = cerca;
      bajo(j) = i - 1;
      alto(j) = i;
      int32_t sBajo = 0, sAlto = 0;
      IndiceEstado(grupo, sBajo, bajo);
      IndiceEstado(grupo, sAlto, alto);
      const float caida = valoresBellman.V(paso, sBajo) - valoresBellman.V(paso, sAlto);
      valoresBellman.ValorAguaGrilla(i, j) = dv == 0.0f ? 0.0f : caida / dv;
    }
  }
}

void OlvidarAvisosGrilla() { avisosGrilla = AvisosGrilla{}; }

}  // namespace vorda
