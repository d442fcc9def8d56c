#include "run/reporte_marco.h"

#include <algorithm>

#include "common/filas.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/sistema.h"

namespace vorda {

MediasReporte mediasReporte;

void LimpiarMediasReporte() {
  MediasReporte& m = mediasReporte;
  m.Exportacion.Llenar(0.0f);
  m.Importacion.Llenar(0.0f);
  m.DeficitTS.Llenar(0.0f);
  m.Deficit.Llenar(0.0f);
  m.PerdidaTotal.Llenar(0.0f);
  m.PerdidaHidRegion.Llenar(0.0f);
  m.DemandaTotal.Llenar(0.0f);
  m.EnergiaMaquina.Llenar(0.0f);
  m.EnergiaINTMaquina.Llenar(0.0f);
  m.EnergiaCupla.Llenar(0.0f);
  m.CostoCuplaG.Llenar(0.0f);
  m.CostoCupla.Llenar(0.0f);
  m.VolumenCupla.Llenar(0.0f);
  m.CostoUnitarioCupla.Llenar(0.0f);
  m.E1Central.Llenar(0.0f);
  m.E2Central.Llenar(0.0f);
  m.EnergiaHidro.Llenar(0.0f);
  m.AporteCentral.Llenar(0.0f);
  m.TurbinadoCentral.Llenar(0.0f);
  m.VertidoCentral.Llenar(0.0f);
  m.ValorAguaCentral.Llenar(0.0f);
  m.VolumenLagoCentral.Llenar(0.0f);
  m.ValorAguaSitio.Llenar(0.0f);
  m.EnergiaDespachada.Llenar(0.0f);
  m.EnergiaReserva.Llenar(0.0f);
  m.ReservaPico.Llenar(0.0f);
  m.DeficitZona.Llenar(0.0f);
}

MarcoReporte FormarMarcoReporte(int32_t anio) {
  const ParametrosCorrida& p = parametrosCorrida;
  MarcoReporte m;
  m.caso = IdentificadorCaso.vista().substr(0, 3);
  m.anio = anio;
  m.serie = CronicaActual;
  m.ultima = CronicaActual == dimensiones.NZZ;
  // The QV files are opened only with the report flag; the block QV writers do not test it and
  // would otherwise write to files nobody opened.
  m.qv = p.KQVREPORT > 0 && ReportesActivos;
  m.primeraQV = anio == p.JANDEB ? SemanaInicial : 1;
  m.ultimaQV = anio == p.JANFIN ? SemanaFinal : 52;
  m.npo = std::clamp(datosDemanda.NPO, 0, 5);
  return m;
}

void EscribirResultadosCronica(int32_t& anio) {
  const MarcoReporte marco = FormarMarcoReporte(anio);
  EscribirTablasIntercambio(marco);
  EscribirTablasDeficitTS(marco);
  EscribirTablasDeficit(marco);
  EscribirTablasLineas(marco);
  EscribirTablasPerdidas(marco);
  EscribirTablasDemanda(marco);
  EscribirTablasPrecios(marco);
  EscribirTablasTermicas(marco);
  EscribirTablasParques(marco);
  EscribirTablasCuplas(marco);
  EscribirTablasCombustibleReserva(marco);
  EscribirTablasHidro(marco);
  EscribirTablasReservaSistema(marco);
}

namespace {

// The weekly row buffer: the writers receive a copy, never the caller's table.
float filaReporte[52];
const float kCeros[52] = {};

void CopiarFila(const float* x) { std::copy(x, x + 52, filaReporte); }

void EscribirTotalDesde(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                        const float* x) {
  const float* valores = x;
  float millones[52];
  if (fila.totalEnMillones) {
    for (int32_t w = 0; w < 52; ++w) millones[w] = x[w] / 1000000.0f;
    valores = millones;
  }
  EscribirFila(unidadesReporte.rTOT, marco.caso.vista(), marco.anio, serie, fila.tipo.vista(), fila.total[0],
               fila.total[1], fila.total[2], fila.total[3], fila.total[4], fila.total[5], 0, valores);
}

}  // namespace

FilasBloque FilasBloqueComunes(const Texto<3>& tipo, std::string_view id1, std::string_view concepto,
                               std::string_view unidadTexto, std::string_view rcal) {
  FilasBloque f;
  f.tipo = tipo;
  f.rotulo1 = id1;
  f.concepto = concepto;
  f.rotulo4 = unidadTexto;
  f.rcal = rcal;
  const std::string_view total[6] = {id1, "--", "--", concepto, unidadTexto, rcal};
  const std::string_view bh[5] = {id1, concepto, unidadTexto, "---", rcal};
  std::copy(total, total + 6, f.total);
  std::copy(bh, bh + 5, f.bh);
  return f;
}

FilaSemanalReporte FilaSemanalComun(int32_t unidad, const Texto<3>& tipo, std::string_view id1,
                                    std::string_view concepto, std::string_view unidadTexto, std::string_view rcal,
                                    const Texto<1>& codigo) {
  FilaSemanalReporte f;
  f.unidad = unidad;
  f.tipo = tipo;
  f.codigo = codigo;
  const std::string_view rotulos[5] = {id1, concepto, unidadTexto, "---", rcal};
  const std::string_view total[6] = {id1, "--", "--", concepto, unidadTexto, rcal};
  std::copy(rotulos, rotulos + 5, f.rotulos);
  std::copy(total, total + 6, f.total);
  return f;
}

void EscribirPotenciasBloque(const MarcoReporte& marco, const FilasBloque& filas, BloquesReporte& v) {
  for (int32_t b = marco.npo + 1; b <= 5; ++b)
    for (int32_t w = 1; w <= 52; ++w) v(w, b) = 0.0f;
  for (int32_t b = 1; b <= marco.npo; ++b) {
    CopiarFila(v.Direccion(1, b));
    EscribirFilaSemanal(unidadesReporte.rTOT, unidadesReporte.rIDBH, marco.caso, marco.anio, marco.serie, filas.tipo,
                        filas.rotulo1, filas.concepto, DigitoBloque(b), filas.rotulo4, filas.rcal, filaReporte,
                        Texto<1>("#"));
    if (filas.conTotalBloques)
      EscribirFila(unidadesReporte.rTOT, marco.caso.vista(), marco.anio, marco.serie, filas.tipo.vista(),
                   filas.total[0], filas.total[1], filas.total[2], filas.total[3], filas.total[4], filas.total[5], b,
                   filaReporte);
  }
  if (filas.conBH)
    EscribirFilaBloques(unidadesReporte.rBH, marco.caso, marco.anio, marco.serie, filas.tipo, filas.bh[0],
                        filas.bh[1], filas.bh[2], filas.bh[3], filas.bh[4], v.data());
}

void EscribirSemanalReporte(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                            const float* x) {
  CopiarFila(x);
  EscribirFilaSemanal(unidadesReporte.rTOT, fila.unidad, marco.caso, marco.anio, serie, fila.tipo, fila.rotulos[0],
                      fila.rotulos[1], fila.rotulos[2], fila.rotulos[3], fila.rotulos[4], filaReporte, fila.codigo);
}

void EscribirTotalReporte(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                          const float* x) {
  EscribirTotalDesde(marco, fila, serie, x);
}

void EscribirSemanalYTotal(const MarcoReporte& marco, const FilaSemanalReporte& fila, int32_t serie,
                           const float* x) {
  EscribirSemanalReporte(marco, fila, serie, x);
  // The fuel report's writer may have rescaled the row buffer: the totals file carries it so.
  EscribirTotalDesde(marco, fila, serie, filaReporte);
}

void AcumularMedia(const MarcoReporte& marco, float* media, const float* x, int32_t desde, int32_t hasta) {
  const int32_t s = marco.serie;
  const double peso = s >= 1 && s <= 100 ? dimensiones.FZZ(s) : 0.0;
  desde = std::max(desde, 1);
  hasta = std::min(hasta, 52);
  for (int32_t w = desde; w <= hasta; ++w)
    media[w - 1] = static_cast<float>(static_cast<double>(media[w - 1]) + peso * static_cast<double>(x[w - 1]));
}

void EscribirMediaSemanal(const MarcoReporte& marco, const FilaSemanalReporte& fila, const float* media) {
  if (marco.ultima) EscribirSemanalYTotal(marco, fila, 0, media);
}

void EscribirSemanalConMedia(const MarcoReporte& marco, const FilaSemanalReporte& fila, const float* x,
                             float* media) {
  EscribirSemanalYTotal(marco, fila, marco.serie, x);
  AcumularMedia(marco, media, x);
  EscribirMediaSemanal(marco, fila, media);
}

void EscribirQV(const MarcoReporte& marco, int32_t unidad, int32_t serie, const Texto<3>& tipo,
                std::string_view rotulo, std::initializer_list<const float*> v) {
  if (!marco.qv) return;
  const float* a[8] = {};
  std::copy_n(v.begin(), std::min<std::size_t>(v.size(), 8), a);
  EscribirFilasQV(unidad, marco.caso, marco.anio, marco.primeraQV, marco.ultimaQV, serie, tipo, rotulo,
                  static_cast<int32_t>(v.size()), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

void EscribirQVDoble(const MarcoReporte& marco, int32_t unidad, int32_t serie, const Texto<3>& tipo,
                     std::string_view rotulo1, std::string_view rotulo2, std::initializer_list<float*> v) {
  if (!marco.qv) return;
  float* a[6] = {};
  std::copy_n(v.begin(), std::min<std::size_t>(v.size(), 6), a);
  EscribirFilasQVDoble(unidad, marco.caso, marco.anio, marco.primeraQV, marco.ultimaQV, serie, tipo, rotulo1,
                       rotulo2, static_cast<int32_t>(v.size()), a[0], a[1], a[2], a[3], a[4], a[5]);
}

void EscribirQVBloque(const MarcoReporte& marco, int32_t unidad, const Texto<3>& tipo, std::string_view rotulo,
                      int32_t bloque, std::initializer_list<const float*> v) {
  if (!marco.qv) return;
  const float* a[4] = {};
  std::copy_n(v.begin(), std::min<std::size_t>(v.size(), 4), a);
  EscribirFilasQVBloque(unidad, marco.caso, marco.anio, marco.primeraQV, marco.ultimaQV, marco.serie, tipo, rotulo,
                        bloque, static_cast<int32_t>(v.size()), a[0], a[1], a[2], a[3]);
}

void EscribirQVBloqueDoble(const MarcoReporte& marco, int32_t unidad, const Texto<3>& tipo,
                           std::string_view rotulo1, std::string_view rotulo2, int32_t bloque,
                           std::initializer_list<const float*> v) {
  if (!marco.qv) return;
  const float* a[4] = {};
  std::copy_n(v.begin(), std::min<std::size_t>(v.size(), 4), a);
  EscribirFilasQVBloqueDoble(unidad, marco.caso, marco.anio, marco.primeraQV, marco.ultimaQV, marco.serie, tipo,
                             rotulo1, rotulo2, bloque, static_cast<int32_t>(v.size()), a[0], a[1], a[2], a[3]);
}

void EscribirQVBloques(const MarcoReporte& marco, int32_t unidad, const Texto<3>& tipo, std::string_view rotulo,
                       const BloquesReporte& v) {
  for (int32_t b = 1; b <= marco.npo; ++b) EscribirQVBloque(marco, unidad, tipo, rotulo, b, {&v(1, b)});
}

const float* CerosReporte() { return kCeros; }

std::string_view DigitoBloque(int32_t b) {
  static constexpr std::string_view kDigitos = "0123456789";
  return b >= 0 && b <= 9 ? kDigitos.substr(static_cast<std::size_t>(b), 1) : std::string_view("*");
}

Texto<3> RcalRegion(int32_t r) {
  if (r < 0 || r > kMaxRegionesSistema) return Texto<3>();
  const int32_t z = indicesRegion.ISSRG(r);
  if (z < 1 || z > kMaxSubsistemas) return Texto<3>();
  return datosSistema.ASS(z);
}

}  // namespace vorda
