// The fuel, reserve and system families of the series report: the dispatched energy of each
// fuel, the energy the energy reserve pass adds per zone and fuel group, the thermal power the
// peak-power pass adds per zone and unit type, the deficit power per zone and load block, and
// the system rows of the long-format file.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/filas.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "run/reporte_marco.h"
#include "run/serie_semanas.h"

namespace vorda {

namespace {

using Semanal = Arreglo<float, 1, 52>;

// A week's energy in GWh shown as its average power over the 168 hours of the week, in whole MW,
// halves away from zero; the division goes through the single-precision reciprocal of 0.168.
constexpr float kInversoSemanaMW = 1.0f / 0.168f;
float PotenciaMediaSemana(float gwh) { return std::round(gwh * kInversoSemanaMW); }

// A week in which the market zone already fell short gets no peak-power reserve.
constexpr float kDeficitMercadoTolerado = 5.0e-6f;

// The weekly row (labels r1, r2, concepto, "MW", zona) and its rTOT copy (texts r1, r2, "--",
// concepto, "MW", zonaTotal) of one concept of these tables.
FilaSemanalReporte FilaDeZona(int32_t archivo, const Texto<3>& tipo, std::string_view r1, std::string_view r2,
                              std::string_view concepto, std::string_view zona, std::string_view zonaTotal,
                              std::string_view codigo) {
  return FilaSemanalReporte{
      archivo, tipo, {r1, r2, concepto, "MW", zona}, Texto<1>(codigo), {r1, r2, "--", concepto, "MW", zonaTotal}};
}

// The reserve zone of the market sub-system, 0 when there is none: no market deficit then.
int32_t ZonaMercado() {
  const int32_t mercado = BuscarIndiceMercado();
  if (mercado < 1 || mercado > kMaxSubsistemas) return 0;
  const int32_t zona = datosSistema.IRESSS(mercado);
  return zona >= 1 && zona <= kZonasReservaResultado ? zona : 0;
}

// The deficit rows of one zone per load block carry the block number in their rTOT row, which
// the weekly helpers leave at 0: they are written here.
void EscribirDeficitBloque(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t bloque, int32_t serie,
                           const float* x) {
  EscribirSemanalReporte(marco, fila, serie, x);
  EscribirFila(unidadesReporte.rTOT, marco.caso.vista(), marco.anio, serie, fila.tipo.vista(), fila.total[0],
               fila.total[1], fila.total[2], fila.total[3], fila.total[4], fila.total[5], bloque, x);
}

}  // namespace

void EscribirTablasCombustibleReserva(const MarcoReporte& marco) {
  const ResultadosCronica& r = resultadosCronica;
  MediasReporte& m = mediasReporte;
  const int32_t ncb = std::min<int32_t>(dimensiones.NCB, kCombustiblesResultado);
  for (int32_t c = 1; c <= ncb; ++c) {
    Semanal x;
    for (int32_t w = 1; w <= 52; ++w) x(w) = PotenciaMediaSemana(r.EnergiaCombustibleSemana(w, c));
    const std::string_view combustible = datosTermicos.ACB(c).vista();
    const FilaSemanalReporte fila =
        FilaDeZona(unidadesReporte.rCBT, "TER", "---", combustible, "ENE_DESPA", "---", "--", "S");
    EscribirSemanalConMedia(marco, fila, x.data(), m.EnergiaDespachada.Direccion(1, c));
  }

  if (parametrosCorrida.KHRESE == 0) return;
  const ResultadosReserva& rr = resultadosReserva;
  const int32_t nres = std::min<int32_t>(datosSistema.NRES, kZonasReserva);
  const int32_t ntcm = std::min<int32_t>(dimensiones.NTCM, kMaxClasesCombustible);
  for (int32_t k = 1; k <= nres; ++k) {
    const std::string_view zona = datosSistema.ARES(k).vista();
    for (int32_t j = 1; j <= ntcm; ++j) {
      Semanal x;
      for (int32_t w = 1; w <= 52; ++w) {
        if (rr.SemanaFallidaReservaEnergia(w) == 1) continue;
        x(w) = std::max(0.0f, PotenciaMediaSemana(rr.ConsumoReservaEnergia(w, k, j)));
      }
      const FilaSemanalReporte fila =
          FilaDeZona(unidadesReporte.rCBT, "TER", "---", datosTermicos.ALCB(j).vista(), "ENE_RESER", zona, zona, "P");
      EscribirSemanalConMedia(marco, fila, x.data(), m.EnergiaReserva.Direccion(1, k, j));
    }
  }
}

void EscribirTablasReservaSistema(const MarcoReporte& marco) {
  const ParametrosCorrida& p = parametrosCorrida;
  MediasReporte& m = mediasReporte;
  if (p.KHRES == 1) {
    const ResultadosCronica& r = resultadosCronica;
    const ResultadosReserva& rr = resultadosReserva;
    const int32_t mercado = ZonaMercado();
    const int32_t nres = std::min<int32_t>(datosSistema.NRES, kZonasReserva);
    const int32_t ntt = std::min<int32_t>(dimensiones.NTT, kTiposReserva);
    for (int32_t k = 1; k <= nres; ++k) {
      const std::string_view zona = datosSistema.ARES(k).vista();
      for (int32_t t = 1; t <= ntt; ++t) {
        Semanal x;
        for (int32_t w = 1; w <= 52; ++w) {
          const float deficit = mercado > 0 ? r.PotenciaDeficit(w, 0, mercado) : 0.0f;
          if (deficit > kDeficitMercadoTolerado || rr.SemanaFallidaReservaPico(w) == 1) continue;
          x(w) = (rr.PotenciaTermicaReservaPico(w, t, k) - r.PotenciaTipoZona(w, t, k)) / 0.001f;
        }
        const Texto<2> tipoUnidad = datosTermicos.ATT(t).vista();
        const FilaSemanalReporte fila =
            FilaDeZona(unidadesReporte.rSE, "TER", tipoUnidad.vista(), "1", "RESER_PI", zona, zona, "P");
        EscribirSemanalConMedia(marco, fila, x.data(), m.ReservaPico.Direccion(1, k, t));
      }
      for (int32_t b = 1; b <= marco.npo; ++b) {
        Semanal x;
        for (int32_t w = 1; w <= 52; ++w) x(w) = r.PotenciaDeficit(w, b, k) / 0.001f;
        const FilaSemanalReporte fila =
            FilaDeZona(unidadesReporte.rSE, "FAL", "REG", DigitoBloque(b), "POT", zona, zona, "P");
        float* media = m.DeficitZona.Direccion(1, k, b);
        EscribirDeficitBloque(marco, fila, b, marco.serie, x.data());
        AcumularMedia(marco, media, x.data());
        if (marco.ultima) EscribirDeficitBloque(marco, fila, b, 0, media);
      }
    }
  }

  // This model computes none of the system quantities that the file's columns name: they hold 0.
  if (p.K240IMP > 0) {
    const float* z = CerosReporte();
    EscribirQV(marco, unidadesReporte.QVrSY1, marco.serie, "SYS", "TOT", {z, z, z, z, z, z});
    if (marco.ultima) EscribirQV(marco, unidadesReporte.QVrSY1, 0, "SYS", "TOT", {z, z, z, z, z, z});
  }
}

}  // namespace vorda
