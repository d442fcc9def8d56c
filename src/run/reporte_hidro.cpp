// The hydro families of the series report: per hydro plant its block powers, "INT" power and
// energy, inflow, turbined and spilled flows and volumes, rule levels, inflow rows and QV rows;
// per plant group with a storage reservoir its water value and its lake volume and level.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/filas.h"
#include "common/numericos.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "run/reporte_marco.h"

namespace vorda {

namespace {

// The "INT" loads are held in thousands of MW and the flows in hm3 per hour; these divisions go
// through the single-precision reciprocal of the constant, so 0.25 reads 249.99998 before its
// three decimals.
constexpr float kInversoMilesimo = 1.0f / 0.001f;
constexpr float kInversoCaudal = 1.0f / 0.0036f;

using Semanal = Arreglo<float, 1, 52>;

// The storage reservoir of a plant (that of its group), 0 for none.
int32_t EmbalseDeCentral(int32_t p) {
  const DatosHidro& h = datosHidro;
  const int32_t g = h.ISYHY(p);
  if (g < 1 || g > kMaxUsinasAnio) return 0;
  const int32_t n = h.ISLSY(g);
  return n >= 1 && n <= kMaxEmbalses ? n : 0;
}

// The level/volume tables are kept by site: a reservoir's levels come from the table of its own
// site, whatever codes the plants on its lake carry.
Texto<3> SitioDelEmbalse(int32_t n) {
  const int32_t s = datosHidro.ISHSL(n);
  if (s < 1 || s > kMaxSitiosHidro) return Texto<3>();
  return datosHidro.ASH(s);
}

void VolumenesACotas(float* v, const Texto<3>& sitio) {
  for (int32_t w = 0; w < 52; ++w) ConvertirVolumenCota(v[w], v[w], sitio.vista(), "VOC");
}

// The rIDBH rows of a flow concept, one per load block, and its rBH row; the totals file takes
// such a flow once for the week, not per block.
void EscribirCaudalesBloque(const MarcoReporte& marco, const Texto<3>& tipo, std::string_view c,
                            std::string_view concepto, std::string_view rcal, BloquesReporte& v) {
  FilasBloque filas = FilasBloqueComunes(tipo, c, concepto, "m3/seg", rcal);
  filas.conTotalBloques = false;
  EscribirPotenciasBloque(marco, filas, v);
}

void EscribirCentral(const MarcoReporte& marco, int32_t p) {
  const DatosHidro& h = datosHidro;
  const ResultadosCronica& r = resultadosCronica;
  const AcumuladosAnuales& a = acumuladosAnuales;
  const ReporteReglasHidro& reglas = reporteReglasHidro;
  MediasReporte& m = mediasReporte;
  const int32_t npo = marco.npo;
  const int32_t nte = std::clamp(dimensiones.NTE, 0, 52);
  const Texto<3> tipo = h.ITYHY(p) == 3 ? "BOM" : "HID";
  const Texto<3> codigo = h.AHY(p);
  const Texto<3> region = RcalRegion(indicesRegion.IRGHY(p));
  const std::string_view c = codigo.vista();
  const std::string_view rcal = region.vista();
  const bool inter = tablaInter.XINTHY(p, 1) >= 0.0f;
  const int32_t rGWH = unidadesReporte.rGWH;
  // The weekly rows of most concepts of a plant go to rSE, with monthly and annual sums.
  const auto EnSE = [&](std::string_view concepto, std::string_view unidad) {
    return FilaSemanalComun(unidadesReporte.rSE, tipo, c, concepto, unidad, rcal, Texto<1>("S"));
  };

  // a) Block powers; they also fill the POT column of the block QV rows.
  BloquesReporte potencia;
  for (int32_t b = 1; b <= npo; ++b)
    for (int32_t w = 1; w <= 52; ++w) potencia(w, b) = a.PotenciaHidroBloque(b, p, w);
  EscribirPotenciasBloque(marco, FilasBloqueComunes(tipo, c, "POT", "MW", rcal), potencia);

  // b) The energy of the block powers and the "INT" energy, over the year's weeks only.
  Semanal e1;
  Semanal e2;
  for (int32_t w = 1; w <= nte; ++w) {
    for (int32_t b = 1; b <= npo; ++b) {
      const float horas = static_cast<float>(datosDemanda.NHE(b));
      e1(w) = e1(w) + a.PotenciaHidroBloque(b, p, w) * horas * 0.001f;
      e2(w) = e2(w) + CargaInterCentral(b, w, p) * horas;
    }
  }
  AcumularMedia(marco, m.E1Central.Direccion(1, p), e1.data(), 1, nte);

  const FilaSemanalReporte energia = FilaSemanalComun(rGWH, tipo, c, "ENERGIA", "GWh", rcal, Texto<1>("s"));
  BloquesReporte potenciaInter;
  if (inter) {
    // c) An "INT" plant reports its "INT" power and both energies.
    for (int32_t b = 1; b <= npo; ++b)
      for (int32_t w = 1; w <= 52; ++w) potenciaInter(w, b) = CargaInterCentral(b, w, p) * kInversoMilesimo;
    EscribirPotenciasBloque(marco, FilasBloqueComunes(tipo, c, "INT", "MW", rcal), potenciaInter);
    AcumularMedia(marco, m.E2Central.Direccion(1, p), e2.data(), 1, nte);
    const FilaSemanalReporte energiaInter{rGWH,
                                          tipo,
                                          {c, "ENERGIA", "INT(GWh)", "---", rcal},
                                          Texto<1>("s"),
                                          {c, "--", "--", "ENERGIA-INT", "GWh", rcal}};
    EscribirSemanalReporte(marco, energia, marco.serie, e1.data());
    EscribirSemanalReporte(marco, energiaInter, marco.serie, e2.data());
    EscribirTotalReporte(marco, energia, marco.serie, e1.data());
    EscribirTotalReporte(marco, energiaInter, marco.serie, e2.data());
    // The mean rows come "INT" energy first.
    EscribirMediaSemanal(marco, energiaInter, m.E2Central.Direccion(1, p));
    EscribirMediaSemanal(marco, energia, m.E1Central.Direccion(1, p));
  } else {
    // d) Any other plant reports the energy of the week's results.
    EscribirSemanalConMedia(marco, energia, &r.EnergiaHidro(1, p), m.EnergiaHidro.Direccion(1, p));
  }

  // e) Flows per load block, in m3/s.
  BloquesReporte aporte;
  BloquesReporte turbinado;
  BloquesReporte vertido;
  for (int32_t b = 1; b <= npo; ++b) {
    for (int32_t w = 1; w <= 52; ++w) {
      aporte(w, b) = r.AporteSemana(w, p) * kInversoCaudal;
      turbinado(w, b) = r.CaudalTurbinadoBloque(w, b, p) * kInversoCaudal;
      vertido(w, b) = r.CaudalVertidoBloque(w, b, p) * kInversoCaudal;
    }
  }
  Semanal caudal;
  EscribirCaudalesBloque(marco, tipo, c, "APORTE", rcal, aporte);
  for (int32_t w = 1; w <= 52; ++w) caudal(w) = r.AporteSemana(w, p) * kInversoCaudal;
  EscribirTotalReporte(marco, EnSE("APORTE", "m3/seg"), marco.serie, caudal.data());
  EscribirPotenciasBloque(marco, FilasBloqueComunes(tipo, c, "TURBINAD", "m3/seg", rcal), turbinado);
  EscribirCaudalesBloque(marco, tipo, c, "VERTIDO", rcal, vertido);
  // The spill flow is the same in every block: block 1 stands for the week.
  for (int32_t w = 1; w <= 52; ++w) caudal(w) = r.CaudalVertidoBloque(w, 1, p) * kInversoCaudal;
  EscribirTotalReporte(marco, EnSE("VERTIDO", "m3/seg"), marco.serie, caudal.data());

  // f) Weekly volumes, in hm3.
  Semanal volAporte;
  const float horasSemana = static_cast<float>(datosDemanda.HorasPaso);
  for (int32_t w = 1; w <= 52; ++w) volAporte(w) = r.AporteSemana(w, p) * horasSemana;
  const FilaSemanalReporte filaAporte = EnSE("APORTE", "Hm3");
  EscribirSemanalYTotal(marco, filaAporte, marco.serie, volAporte.data());
  if (parametrosCorrida.KHIMPVAG == 1) {
    Semanal copia = volAporte;
    EscribirFilaAportes(unidadesReporte.Aportes, marco.caso, marco.anio, marco.serie, tipo, std::string(c) + "     ",
                        "APORTE  ", "Hm3     ", copia.data());
  }
  AcumularMedia(marco, m.AporteCentral.Direccion(1, p), volAporte.data());
  EscribirMediaSemanal(marco, filaAporte, m.AporteCentral.Direccion(1, p));
  // The week's volumes are slot 0 of the flow tables.
  const float* volTurbinado = &r.CaudalTurbinadoBloque(1, 0, p);
  const float* volVertido = &r.CaudalVertidoBloque(1, 0, p);
  EscribirSemanalConMedia(marco, EnSE("TURBINAD", "Hm3"), volTurbinado, m.TurbinadoCentral.Direccion(1, p));
  EscribirSemanalConMedia(marco, EnSE("VERTIDO", "Hm3"), volVertido, m.VertidoCentral.Direccion(1, p));

  // g) Rule levels of the plants that have a minimum level; they have no mean.
  Semanal nivelMinimo;
  Semanal nivelAte;
  float sumaMinimos = 0.0f;
  for (int32_t w = 1; w <= 52; ++w) {
    nivelMinimo(w) = reglas.NivelMinimoCentral(w, p);
    nivelAte(w) = reglas.NivelAteCentral(w, p);
    sumaMinimos = sumaMinimos + nivelMinimo(w);
  }
  if (sumaMinimos > 0.0f) {
    EscribirSemanalYTotal(marco, EnSE("HMIN", "msnm"), marco.serie, nivelMinimo.data());
    EscribirSemanalYTotal(marco, EnSE("HATE", "msnm"), marco.serie, nivelAte.data());
    EscribirSemanalYTotal(marco, EnSE("HATE", "Hm3"), marco.serie, &reglas.VolumenAteCentral(1, p));
    EscribirSemanalYTotal(marco, EnSE("HMIN", "Hm3"), marco.serie, &reglas.VolumenMinimoCentral(1, p));
  }

  // h) QV rows.
  if (!marco.qv) return;
  const int32_t n = EmbalseDeCentral(p);
  Semanal valorAgua;
  Semanal cota;
  Semanal cotaMedia;
  if (n > 0) {
    const Texto<3> sitio = SitioDelEmbalse(n);
    for (int32_t w = 1; w <= 52; ++w) {
      valorAgua(w) = costosMarginales.ValorAguaCentral(w, p) * 1000.0f;
      cota(w) = volumenesEmbalses.VE(w, n, marco.serie);
    }
    AcumularMedia(marco, m.ValorAguaCentral.Direccion(1, p), valorAgua.data());
    AcumularMedia(marco, m.VolumenLagoCentral.Direccion(1, p), cota.data());
    VolumenesACotas(cota.data(), sitio);
    if (marco.ultima) {
      for (int32_t w = 1; w <= 52; ++w) cotaMedia(w) = m.VolumenLagoCentral(w, p);
      VolumenesACotas(cotaMedia.data(), sitio);
    }
  }
  const int32_t qvHid = unidadesReporte.QVrHID;
  const float* cero = CerosReporte();
  const float* medValorAgua = m.ValorAguaCentral.Direccion(1, p);
  const float* medAporte = m.AporteCentral.Direccion(1, p);
  const float* medTurbinado = m.TurbinadoCentral.Direccion(1, p);
  const float* medVertido = m.VertidoCentral.Direccion(1, p);
  EscribirQV(marco, qvHid, marco.serie, "SAD", c,
             {volAporte.data(), cota.data(), volTurbinado, valorAgua.data(), volVertido, e1.data(), nivelMinimo.data(),
              nivelAte.data()});
  if (marco.ultima) {
    EscribirQV(
        marco, qvHid, 0, "SAD", c,
        {medAporte, cotaMedia.data(), medTurbinado, medValorAgua, medVertido, m.E1Central.Direccion(1, p), cero, cero});
  }
  if (inter) {
    EscribirQV(marco, qvHid, marco.serie, "INT", c,
               {volAporte.data(), cota.data(), volTurbinado, valorAgua.data(), volVertido, e2.data(),
                nivelMinimo.data(), nivelAte.data()});
    if (marco.ultima) {
      EscribirQV(marco, qvHid, 0, "INT", c,
                 {medAporte, cotaMedia.data(), medTurbinado, medValorAgua, medVertido, m.E2Central.Direccion(1, p),
                  cero, cero});
    }
  }
  const int32_t qvBloques = unidadesReporte.QVrBHHI;
  for (int32_t b = 1; b <= npo; ++b) {
    EscribirQVBloque(marco, qvBloques, "SAD", c, b, {&aporte(1, b), &turbinado(1, b), &vertido(1, b), &potencia(1, b)});
    if (inter) {
      EscribirQVBloque(marco, qvBloques, "INT", c, b,
                       {&aporte(1, b), &turbinado(1, b), &vertido(1, b), &potenciaInter(1, b)});
    }
  }
}

// A plant group with a storage reservoir: its water value, lake volume and lake level, labelled
// by the group's plant.
void EscribirSitio(const MarcoReporte& marco, int32_t s) {
  const DatosHidro& h = datosHidro;
  MediasReporte& m = mediasReporte;
  const int32_t n = h.ISLSY(s);
  if (n < 1 || n > kMaxEmbalses) return;
  const int32_t q = h.IHYSY(1, s);
  if (q < 1 || q > kMaxUsinasAnio) return;
  const Texto<3> tipo = "HID";
  const Texto<3> codigo = h.AHY(q);
  const Texto<3> region = RcalRegion(indicesRegion.IRGHY(q));
  const std::string_view c = codigo.vista();
  const std::string_view rcal = region.vista();
  const int32_t rSE = unidadesReporte.rSE;
  // Values and levels of the months and the year are means.
  const Texto<1> medias("P");

  Semanal valorAgua;
  for (int32_t w = 1; w <= 52; ++w) valorAgua(w) = costosMarginales.ValorAguaCentral(w, q) * 1000.0f;
  EscribirSemanalConMedia(marco, FilaSemanalComun(rSE, tipo, c, "VAGUA", "$/MWh", rcal, medias), valorAgua.data(),
                          m.ValorAguaSitio.Direccion(1, s));

  VolumenesEmbalses& v = volumenesEmbalses;
  const FilaSemanalReporte volumen = FilaSemanalComun(rSE, tipo, c, "COTA", "Hm3", rcal, medias);
  const FilaSemanalReporte nivel = FilaSemanalComun(rSE, tipo, c, "COTA", "msnm", rcal, medias);
  const Texto<3> sitio = SitioDelEmbalse(n);
  Semanal cota;
  for (int32_t w = 1; w <= 52; ++w) cota(w) = v.VE(w, n, marco.serie);
  EscribirSemanalYTotal(marco, volumen, marco.serie, cota.data());
  VolumenesACotas(cota.data(), sitio);
  EscribirSemanalYTotal(marco, nivel, marco.serie, cota.data());
  // The mean volume is kept in series 0 of the lake volumes, where the year-end listing reads it.
  AcumularMedia(marco, v.VE.Direccion(1, n, 0), v.VE.Direccion(1, n, marco.serie));
  if (marco.ultima) {
    for (int32_t w = 1; w <= 52; ++w) cota(w) = v.VE(w, n, 0);
    EscribirSemanalYTotal(marco, volumen, 0, cota.data());
    VolumenesACotas(cota.data(), sitio);
    EscribirSemanalYTotal(marco, nivel, 0, cota.data());
  }
}

}  // namespace

void EscribirTablasHidro(const MarcoReporte& marco) {
  const int32_t nhy = std::min<int32_t>(datosHidro.NHY, kMaxUsinasAnio);
  for (int32_t p = 1; p <= nhy; ++p) EscribirCentral(marco, p);
  const int32_t nsy = std::min<int32_t>(datosHidro.NSY, kMaxUsinasAnio);
  for (int32_t s = 1; s <= nsy; ++s) EscribirSitio(marco, s);
}

}  // namespace vorda
