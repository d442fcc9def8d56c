/*
 * Loads the wind and solar parks into the global datosRenSctd. The definition list comes first,
 * since the number of parks sizes the tables; the classifications and the availability then fill
 * them by year and park. LeerDatosMaqRen runs the three steps and stops at the first that fails.
 */
#include "overcost/maquinas_ren.h"

#include <limits>
#include <string>
#include <vector>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/clasificaciones.h"

namespace vorda {

constinit DatosRenSctd datosRenSctd;

int32_t LeerGenDefMaqRen() {
  DatosRenSctd& d = datosRenSctd;
  LiberarMaquinasRen();
  const std::string_view archivo = NombreEntradaSctd(EntradaSctd::GenDefMaqRen);
  const int32_t u = UnidadEntradaSctd(EntradaSctd::GenDefMaqRen);
  if (u < 0) return 1;
  std::vector<MaquinaRen> leidas;
  for (;;) {
    MaquinaRen m;
    const int r = LeerRegistroSctd(u, archivo, [&](const std::string& primero, textio::LectorLibre& l) {
      m.TIRNVBL = primero;
      l >> m.AEO;
      return true;
    });
    if (r < 0) return 1;
    if (r == 0) break;
    leidas.push_back(std::move(m));
  }
  const auto nr = static_cast<int32_t>(leidas.size());
  const int32_t ny = listaAnios.Cantidad;
  if (!ReservarTablaSctd(d.ClasifMaqRen, {1, ny, 1, kSemanasSctd, 1, nr}, -1, "ClasifMaqRen")) return 1;
  if (!ReservarTablaSctd(d.FijosMesRen, {1, ny, 1, kMesesSctd, 1, nr}, std::numeric_limits<float>::quiet_NaN(),
                         "FijosMesRen"))
    return 1;
  if (!d.MaquinasRen.Reservar({1, nr})) {
    LoguearFallaReserva("MaquinasRen");
    return 1;
  }
  for (int32_t j = 1; j <= nr; ++j) {
    MaquinaRen& m = d.MaquinasRen(j);
    // The move overwrites the whole record, so the index and the availability table are set after
    // it.
    m = std::move(leidas[static_cast<std::size_t>(j - 1)]);
    m.Indice = j;
    // The -1 lasts only until LeerDispMaqRen, which sets every cell to 0 before it reads its file.
    if (!ReservarTablaSctd(m.Disponibilidad, {1, ny, 1, kMesesSctd}, -1.0f, "Disponibilidad")) return 1;
  }
  // Stays 0 until all tables exist, so a failed load leaves no park for the lookups to find.
  d.NR = nr;
  return 0;
}

int32_t LeerDispMaqRen() {
  DatosRenSctd& d = datosRenSctd;
  const int32_t ny = listaAnios.Cantidad;
  // Each record sets its own year only; what no record sets is 0.
  for (int32_t j = 1; j <= d.NR; ++j) {
    ArregloDinamico<float, 2>& t = d.MaquinasRen(j).Disponibilidad;
    for (std::size_t i = 0; i < t.size(); ++i) t.data()[i] = 0.0f;
  }
  const std::string_view archivo = NombreEntradaSctd(EntradaSctd::DispMaqRen);
  const int32_t u = UnidadEntradaSctd(EntradaSctd::DispMaqRen);
  if (u < 0) return 1;
  // A file without its header is no error: all parks keep availability 0.
  if (!SaltarEncabezadoSctd(u)) return 0;
  for (;;) {
    Texto<8> nombre;
    int32_t anio = 0;
    float v[kMesesSctd];
    const int r = LeerRegistroMensualSctd(u, archivo, std::span<char>(nombre.data(), nombre.size()), anio, v);
    if (r < 0) return 1;
    if (r == 0) return 0;
    const int32_t y = BuscarIndiceAnio(anio);
    const int32_t j = BuscarIndiceMaqRen(nombre);
    // A record for an unknown park or a year outside the study is dropped without a message,
    // unlike the hydro reader, which logs an unknown plant.
    if (y < 1 || y > ny || j < 0) continue;
    for (int32_t m = 1; m <= kMesesSctd; ++m) d.MaquinasRen(j).Disponibilidad(y, m) = v[m - 1];
  }
}

int32_t LeerDatosMaqRen() {
  if (LeerGenDefMaqRen() != 0) return 1;
  if (LeerClasifMaqRen() != 0) return 1;
  return LeerDispMaqRen();
}

int32_t BuscarIndiceMaqRen(const Texto<8>& nombre) {
  const DatosRenSctd& d = datosRenSctd;
  for (int32_t j = 1; j <= d.NR; ++j)
    if (d.MaquinasRen(j).AEO == nombre) return j;
  return -1;
}

void LiberarMaquinasRen() {
  DatosRenSctd& d = datosRenSctd;
  d.MaquinasRen.Liberar();
  d.NR = 0;
  d.ClasifMaqRen.Liberar();
  d.FijosMesRen.Liberar();
}

}  // namespace vorda
