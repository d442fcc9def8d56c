// The exchange, deficit, network, demand and price tables of the series report.
#include <algorithm>
#include <string>

#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "run/reporte_marco.h"

namespace vorda {

namespace {

int32_t Hasta(int32_t n, int32_t tope) { return std::clamp(n, 0, tope); }

}  // namespace

void EscribirTablasIntercambio(const MarcoReporte& marco) {
  const DatosInterconexion& cx = datosInterconexion;
  const AcumuladosAnuales& a = acumuladosAnuales;
  ResultadosCronica& r = resultadosCronica;
  MediasReporte& m = mediasReporte;
  const int32_t gwh = unidadesReporte.rGWH;
  static const char kClase[2] = {'C', 'S'};
  for (int32_t k = 1; k <= Hasta(cx.NCX, kMaxInterconexiones); ++k) {
    for (int32_t j = 1; j <= 2; ++j) {
      const std::string e = std::string(cx.ACX(k).vista()) + kClase[j - 1];
      const Texto<3> rcal = RcalRegion(indicesRegion.IRGCX(k));
      BloquesReporte exp, imp;
      for (int32_t b = 1; b <= marco.npo; ++b) {
        for (int32_t w = 1; w <= 52; ++w) {
          exp(w, b) = a.ExportacionBloque(b, k, j, w);
          imp(w, b) = a.ImportacionBloque(b, k, j, w);
        }
      }
      EscribirPotenciasBloque(marco, FilasBloqueComunes("EXP", e, "POT", "MW", rcal), exp);
      EscribirPotenciasBloque(marco, FilasBloqueComunes("IMP", e, "POT", "MW", rcal), imp);

      const FilaSemanalReporte fe = FilaSemanalComun(gwh, "EXP", e, "ENERGIA", "GWh", rcal, "s");
      const FilaSemanalReporte fi = FilaSemanalComun(gwh, "IMP", e, "ENERGIA", "GWh", rcal, "s");
      const float* ee = r.EnergiaExportacion.Direccion(1, k, j);
      const float* ei = r.EnergiaImportacion.Direccion(1, k, j);
      float* me = m.Exportacion.Direccion(1, k, j);
      float* mi = m.Importacion.Direccion(1, k, j);
      // Both energy rows, then both totals rows: the pair is written side by side.
      auto filas = [&](int32_t serie, const float* x, const float* y) {
        EscribirSemanalReporte(marco, fe, serie, x);
        EscribirSemanalReporte(marco, fi, serie, y);
        EscribirTotalReporte(marco, fe, serie, x);
        EscribirTotalReporte(marco, fi, serie, y);
      };
      filas(marco.serie, ee, ei);
      AcumularMedia(marco, me, ee);
      AcumularMedia(marco, mi, ei);
      if (marco.ultima) filas(0, me, mi);

      const int32_t qv = unidadesReporte.QVrGWH;
      EscribirQV(marco, qv, marco.serie, "IMP", e, {ei});
      EscribirQV(marco, qv, marco.serie, "EXP", e, {ee});
      if (marco.ultima) {
        EscribirQV(marco, qv, 0, "IMP", e, {mi});
        EscribirQV(marco, qv, 0, "EXP", e, {me});
      }
      EscribirQVBloques(marco, unidadesReporte.QVrBHRE, "EXP", e, exp);
      EscribirQVBloques(marco, unidadesReporte.QVrBHRE, "IMP", e, imp);
    }
  }
}

void EscribirTablasDeficitTS(const MarcoReporte& marco) {
  const DatosPardef& d = datosPardef;
  const AcumuladosAnuales& a = acumuladosAnuales;
  for (int32_t t = 1; t <= Hasta(d.NTS, kMaxEntradasTS); ++t) {
    BloquesReporte v;
    for (int32_t b = 1; b <= marco.npo; ++b)
      for (int32_t w = 1; w <= 52; ++w) v(w, b) = a.DeficitTSBloque(b, w);
    const std::string_view id = d.ATS(t).vista();
    EscribirPotenciasBloque(marco, FilasBloqueComunes("FAL", id, "POT", "MW", "TOT"), v);
    EscribirSemanalConMedia(marco, FilaSemanalComun(unidadesReporte.rGWH, "FAL", id, "ENERGIA", "GWh", "TOT", "s"),
                            resultadosCronica.EnergiaDeficitTS.Direccion(1, 0), mediasReporte.DeficitTS.Direccion(1, t));
  }
}

void EscribirTablasDeficit(const MarcoReporte& marco) {
  const DatosPardef& d = datosPardef;
  const DatosSistema& sis = datosSistema;
  const AcumuladosAnuales& a = acumuladosAnuales;
  ResultadosCronica& r = resultadosCronica;
  for (int32_t s = 1; s <= Hasta(sis.NSS, kMaxSubsistemas); ++s) {
    for (int32_t t = 1; t <= Hasta(d.NDE, kMaxTramosDeficit); ++t) {
      const std::string_view id = d.ADE(t).vista();
      const std::string_view zona = sis.ASS(s).vista();
      BloquesReporte v;
      for (int32_t b = 1; b <= marco.npo; ++b)
        for (int32_t w = 1; w <= 52; ++w) v(w, b) = a.DeficitBloque(b, t, s, w);
      EscribirPotenciasBloque(marco, FilasBloqueComunes("FAL", id, "POT", "MW", zona), v);
      float* energia = r.EnergiaDeficit.Direccion(1, t, s);
      float* media = mediasReporte.Deficit.Direccion(1, t, s);
      EscribirSemanalConMedia(marco, FilaSemanalComun(unidadesReporte.rGWH, "FAL", id, "ENERGIA", "GWh", zona, "s"),
                              energia, media);
      EscribirQVDoble(marco, unidadesReporte.QVrFAL, marco.serie, "FAL", id, zona, {energia});
      if (marco.ultima) EscribirQVDoble(marco, unidadesReporte.QVrFAL, 0, "FAL", id, zona, {media});
      for (int32_t b = 1; b <= marco.npo; ++b)
        EscribirQVBloqueDoble(marco, unidadesReporte.QVrBHFA, "FAL", id, zona, b, {v.Direccion(1, b)});
    }
  }
}

void EscribirTablasLineas(const MarcoReporte& marco) {
  const DatosSistema& sis = datosSistema;
  const AcumuladosAnuales& a = acumuladosAnuales;
  for (int32_t l = 1; l <= Hasta(sis.NLI, kMaxLineas); ++l) {
    const std::string_view linea = sis.ALI(l).vista();
    const std::string_view origen = linea.substr(0, 3), destino = linea.substr(3, 3);
    BloquesReporte flujo, perdida;
    for (int32_t b = 1; b <= marco.npo; ++b) {
      for (int32_t w = 1; w <= 52; ++w) {
        flujo(w, b) = a.FlujoLineaBloque(b, l, w);
        perdida(w, b) = a.PerdidaLineaBloque(b, l, w);
      }
    }
    // Lines name their two ends where other tables put the unit text and the zone.
    for (auto [concepto, v] : {std::pair<std::string_view, BloquesReporte*>{"POT", &flujo}, {"PER", &perdida}}) {
      FilasBloque f = FilasBloqueComunes("LIN", linea, concepto, origen, destino);
      const std::string_view total[6] = {linea, "--", "--", concepto, "MW", "--"};
      const std::string_view bh[5] = {linea, concepto, "MW", origen, destino};
      std::copy(total, total + 6, f.total);
      std::copy(bh, bh + 5, f.bh);
      EscribirPotenciasBloque(marco, f, *v);
    }
    // The third column has no source for a line: it holds 0.
    for (int32_t b = 1; b <= marco.npo; ++b)
      EscribirQVBloque(marco, unidadesReporte.QVrBHLI, "LIN", linea, b,
                       {flujo.Direccion(1, b), perdida.Direccion(1, b), CerosReporte()});
  }
}

void EscribirTablasPerdidas(const MarcoReporte& marco) {
  const AcumuladosAnuales& a = acumuladosAnuales;
  const DatosDemanda& dm = datosDemanda;
  BloquesReporte v;
  float energia[52] = {};
  for (int32_t b = 1; b <= marco.npo; ++b) {
    for (int32_t w = 1; w <= 52; ++w) {
      v(w, b) = a.PerdidaTotalBloque(b, w);
      energia[w - 1] = energia[w - 1] + v(w, b) * static_cast<float>(dm.NHE(b)) / 1000.0f;
    }
  }
  EscribirPotenciasBloque(marco, FilasBloqueComunes("PER", "TOT", "POT", "MW", "TOT"), v);
  float* media = mediasReporte.PerdidaTotal.data();
  EscribirSemanalConMedia(marco, FilaSemanalComun(unidadesReporte.rGWH, "PER", "TOT", "ENERGIA", "GWh", "TOT", "s"),
                          energia, media);
  EscribirQV(marco, unidadesReporte.QVrGWH, marco.serie, "PER", "TOT", {energia});
  if (marco.ultima) EscribirQV(marco, unidadesReporte.QVrGWH, 0, "PER", "TOT", {media});
  EscribirQVBloques(marco, unidadesReporte.QVrBHRE, "PER", "TOT", v);
}

void EscribirTablasDemanda(const MarcoReporte& marco) {
  const AcumuladosAnuales& a = acumuladosAnuales;
  const DatosDemanda& dm = datosDemanda;
  ResultadosCronica& r = resultadosCronica;
  BloquesReporte total;
  total.Llenar(0.0f);
  for (int32_t g = 1; g <= Hasta(dm.NRG, kMaxRegionesSistema); ++g) {
    const std::string_view region = dm.ARG(g).vista();
    const Texto<3> rcal = RcalRegion(g);
    BloquesReporte v;
    for (int32_t b = 1; b <= marco.npo; ++b) {
      for (int32_t w = 1; w <= 52; ++w) {
        v(w, b) = a.DemandaRegionBloque(b, g, w);
        total(w, b) = total(w, b) + v(w, b);
      }
    }
    EscribirPotenciasBloque(marco, FilasBloqueComunes("DEM", region, "POT", "MW", rcal), v);
    EscribirQVBloques(marco, unidadesReporte.QVrBHRE, "DEM", region, v);
    EscribirSemanalConMedia(marco, FilaSemanalComun(unidadesReporte.rGWH, "PER", region, "HID", "GWh", rcal, "S"),
                            r.PerdidaHidRegion.Direccion(1, g), mediasReporte.PerdidaHidRegion.Direccion(1, g));
  }

  FilasBloque filas = FilasBloqueComunes("DEM", "TOT", "POT", "MW", "---");
  filas.conBH = false;
  EscribirPotenciasBloque(marco, filas, total);
  float* energia = r.EnergiaDemandaRegion.Direccion(1, 0);
  float* media = mediasReporte.DemandaTotal.data();
  EscribirSemanalConMedia(marco, FilaSemanalComun(unidadesReporte.rGWH, "DEM", "TOT", "ENERGIA", "GWh", "---", "s"),
                          energia, media);
  EscribirQV(marco, unidadesReporte.QVrGWH, marco.serie, "DEM", "TOT", {energia});
  if (marco.ultima) EscribirQV(marco, unidadesReporte.QVrGWH, 0, "DEM", "TOT", {media});
}

void EscribirTablasPrecios(const MarcoReporte& marco) {
  const DatosSistema& sis = datosSistema;
  const CostosMarginales& c = costosMarginales;
  const ResultadosCronica& r = resultadosCronica;
  const int32_t serie = marco.serie;
  for (int32_t s = 1; s <= Hasta(sis.NSS, kMaxSubsistemas); ++s) {
    const std::string_view zona = sis.ASS(s).vista();
    // The area prices are held in k$/MWh: "PG" and "PB" are shown in $/MWh like the others.
    BloquesReporte pn, pg, pglim, cmo, pb;
    for (int32_t b = 1; b <= marco.npo; ++b) {
      for (int32_t w = 1; w <= 52; ++w) {
        pn(w, b) = r.PrecioPN(w, b, serie, s);
        pg(w, b) = c.PrecioPG(w, b, serie, s) * 1000.0f;
        pglim(w, b) = c.PrecioPGLIM(w, b, serie, s);
        cmo(w, b) = c.CostoMarginalOperacion(b, s, w, serie);
        pb(w, b) = c.PrecioPB(w, b, serie, s) * 1000.0f;
      }
    }
    const std::pair<std::string_view, BloquesReporte*> conceptos[5] = {
        {"PN", &pn}, {"PG", &pg}, {"PGLIM", &pglim}, {"CMO", &cmo}, {"PB", &pb}};
    for (const auto& [concepto, v] : conceptos)
      EscribirPotenciasBloque(marco, FilasBloqueComunes("SYS", zona, concepto, "$/MWh", zona), *v);
    for (int32_t b = 1; b <= marco.npo; ++b)
      for (const auto& [concepto, v] : conceptos)
        if (concepto != "PGLIM")
          EscribirQVBloqueDoble(marco, unidadesReporte.QVrBHSY, "SYS", zona, concepto, b, {v->Direccion(1, b)});
  }
}

}  // namespace vorda
