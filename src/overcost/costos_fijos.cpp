/*
 * Prices each machine's available power with column 1 of its weekly classification and writes
 * monthly rows of power, unit cost and fixed cost. In each case the weekly unit costs are averaged
 * into months first, and the month's cost is then power x HRP x that mean. The renewable path
 * leaves its monthly costs in datosRenSctd.FijosMesRen and the thermal path fills weekly and
 * monthly tables of moduloVorda, while the hydro path keeps nothing beyond its rows. The
 * classification table and the machine-week indexes must be loaded before the calculations run;
 * CostoFijoRen reads the renewable inputs itself.
 */
#include "overcost/costos_fijos.h"

#include <string_view>

#include "common/ayudas.h"
#include "common/textio/libre.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/calendario.h"
#include "overcost/clasificaciones.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "overcost/remuneraciones.h"

namespace vorda {

namespace {

using Semanal = float[kSemanasSctd];
using Mensual = float[kMesesSctd];

// Called once per unclassified week, so a machine with no classification at all repeats the same
// line for each week of the year.
void MensajeSinClasificacion(std::string_view tipo, std::string_view nombre, int32_t anio) {
  Texto<80> m;
  textio::ComponerLibre(m, "CostoFijo ", tipo, ": ", SinBlancosFinales(nombre), " no tiene clasificacion en ", anio);
  EscribirLogSctd(m.trim());
}

// u(w): column 1 of the machine's classification in week w; 0, and the caller's message, in a
// week without one.
template <class M>
void CostoUnitarioSemanal(const ArregloDinamico<int32_t, 3>& clasif, int32_t p, int32_t maquina, Semanal& u,
                          M sinClasificacion) {
  for (int32_t w = 1; w <= kSemanasSctd; ++w) {
    // Zeroed before the lookup, so an unclassified week enters the monthly mean as a cost of 0
    // instead of being left out of it.
    u[w - 1] = 0.0f;
    const Clasificacion* c = ClasificacionDe(clasif(p, w, maquina));
    if (!c) {
      sinClasificacion();
      continue;
    }
    u[w - 1] = c->Valores(1);
  }
}

void Fila(int32_t unidad, int32_t unidadV, int32_t anio, std::string_view tipo, std::string_view maquina,
          std::string_view concepto, std::string_view etiqueta, const float* v) {
  EscribirFilaSctdRes(unidad, unidadV, datosGvorda.Caso, anio, 0, tipo, maquina, "-", concepto, etiqueta, v);
}

// Available power, unit fixed cost, fixed cost: the order of the hydro and renewable rows.
void FilasPotenciaCostoFijos(int32_t unidad, int32_t unidadV, int32_t anio, std::string_view tipo,
                             std::string_view maquina, const float* potencia, const float* costo, const float* fijos) {
  Fila(unidad, unidadV, anio, tipo, maquina, "PDisp", "MW", potencia);
  Fila(unidad, unidadV, anio, tipo, maquina, "CF", "coFIJO-$/MWh", costo);
  Fila(unidad, unidadV, anio, tipo, maquina, "CF", "$FIJOS", fijos);
}

// One park and year: its monthly unit fixed cost and available power, and its FijosMesRen.
void CostoFijoParque(int32_t p, int32_t anio, int32_t j, Mensual& costo, Mensual& potencia) {
  DatosRenSctd& d = datosRenSctd;
  const MaquinaRen& m = d.MaquinasRen(j);
  Semanal u;
  CostoUnitarioSemanal(d.ClasifMaqRen, p, j, u, [&] {
    std::string s = "Falta clasificacion REN: ";
    s.append(m.AEO.vista());
    EscribirLogSctd(s);
  });
  PromediarMensual(anio, u, costo);
  for (int32_t mes = 1; mes <= kMesesSctd; ++mes) {
    potencia[mes - 1] = m.Disponibilidad(p, mes);
    // For example 10 MW x HRP 300 x unit cost 5 gives 15000. The thermal path groups the same
    // three factors differently; regrouping floats can change the last digits of a result.
    d.FijosMesRen(p, mes, j) = (potencia[mes - 1] * moduloVorda.HRP(p, mes)) * costo[mes - 1];
  }
}

// Clears the whole table and not just the years of the run, so no month from an earlier
// calculation stays behind in a year this one skips.
void LimpiarFijosRen() {
  ArregloDinamico<float, 3>& f = datosRenSctd.FijosMesRen;
  for (std::size_t i = 0; i < f.size(); ++i) f.data()[i] = 0.0f;
}

}  // namespace

int32_t CostoFijoRen(int32_t unidad, int32_t unidadV, int32_t&) {
  // A failed read returns before the calculation, so FijosMesRen is not cleared and no row is
  // written.
  if (LeerDatosMaqRen() != 0) return 1;
  CalcularCostoFijoRen(unidad, unidadV);
  return 0;
}

void CalcularCostoFijoRen(int32_t unidad, int32_t unidadV) {
  DatosRenSctd& d = datosRenSctd;
  LimpiarFijosRen();
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t j = 1; j <= d.NR; ++j) {
      Mensual costo, potencia, fijos;
      CostoFijoParque(p, anio, j, costo, potencia);
      // Copied out because the row writer takes a pointer to consecutive months, while in the
      // table the months of one park lie a year dimension apart.
      for (int32_t mes = 1; mes <= kMesesSctd; ++mes) fijos[mes - 1] = d.FijosMesRen(p, mes, j);
      const MaquinaRen& m = d.MaquinasRen(j);
      FilasPotenciaCostoFijos(unidad, unidadV, anio, m.TIRNVBL, m.AEO, potencia, costo, fijos);
    }
  });
}

void CalcularCostoFijoRenClases(int32_t unidad) {
  DatosRenSctd& d = datosRenSctd;
  const TablaClasificaciones& t = tablaClasificaciones;
  LimpiarFijosRen();
  ArregloDinamico<float, 2> fraccion;
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t j = 1; j <= d.NR; ++j) {
      Mensual costo, potencia, monto;
      CostoFijoParque(p, anio, j, costo, potencia);
      const MaquinaRen& m = d.MaquinasRen(j);
      // CostoFijoParque has already stored this park's FijosMesRen here, but returning false
      // leaves the park without any of its rows.
      if (!CalcularFraccionMensualClases(fraccion, anio, p, j)) return false;
      for (int32_t k = 1; k <= t.Cantidad; ++k) {
        // With a month's fixed cost of 15000, a class holding a fraction of 0.25 gets 3750.
        for (int32_t mes = 1; mes <= kMesesSctd; ++mes) monto[mes - 1] = fraccion(k, mes) * d.FijosMesRen(p, mes, j);
        // A class that gets no money in any month has no row, which keeps the output to the
        // classes the park really uses.
        if (VerificarTodosCero(monto, kMesesSctd)) continue;
        EscribirFilaSctdResClasif(unidad, datosGvorda.Caso, anio, 0, m.TIRNVBL, m.AEO, "-", "CF",
                                  t.Clasificaciones(k).Nombre, "$FIJOS", monto);
      }
      // Power and unit cost belong to the park as a whole, so they are written once after the
      // class rows, with "-" in the classification column.
      EscribirFilaSctdResClasif(unidad, datosGvorda.Caso, anio, 0, m.TIRNVBL, m.AEO, "-", "PDisp", "-", "MW", potencia);
      EscribirFilaSctdResClasif(unidad, datosGvorda.Caso, anio, 0, m.TIRNVBL, m.AEO, "-", "CF", "-", "coFIJO-$/MWh",
                                costo);
    }
    return true;
  });
}

// Works in two stages: weekly power and cost for all machines, then monthly values and rows taken
// from those weekly tables. Both stages cover the same inclusive range of year indexes, p1 to p2.
void CostoFijoTer(int32_t unidad, int32_t unidadV) {
  ModuloVorda& mv = moduloVorda;
  const int32_t nmaq = static_cast<int32_t>(mv.NombresMaquinas.size());
  int32_t p1, p2;
  RangoAniosCorrida(p1, p2);
  // The loop below skips unclassified weeks without writing them, so these zeros are their final
  // values. Such a week loses its power as well as its cost, unlike in the renewable and hydro
  // paths, where only the cost becomes 0.
  for (auto* t : {&mv.PDispSemTer, &mv.CoFijoSemTer})
    for (std::size_t i = 0; i < t->size(); ++i) t->data()[i] = 0.0f;
  for (int32_t maq = 1; maq <= nmaq; ++maq)
    for (int32_t p = p1; p <= p2; ++p) {
      const int32_t anio = ObtenerAnioIndice(p);
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        const Clasificacion* c = ClasificacionDe(mv.ClasifMaqTer(p, w, maq));
        if (!c) {
          MensajeSinClasificacion("TER", mv.NombresMaquinas(maq), anio);
          continue;
        }
        // The factor brings the machine's power to the MW of the output row: a stored 0.35 becomes
        // 350.
        mv.PDispSemTer(p, w, maq) = mv.PotenciaDisponibleMaquina(p, w, maq) * 1000.0f;
        mv.CoFijoSemTer(p, w, maq) = c->Valores(1);
      }
    }
  for (auto* t : {&mv.PDispMesTer, &mv.CoFijoMesTer, &mv.FijosMesTer})
    for (std::size_t i = 0; i < t->size(); ++i) t->data()[i] = 0.0f;
  for (int32_t p = p1; p <= p2; ++p) {
    const int32_t anio = ObtenerAnioIndice(p);
    for (int32_t maq = 1; maq <= nmaq; ++maq) {
      Semanal potenciaSem, costoSem;
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        potenciaSem[w - 1] = mv.PDispSemTer(p, w, maq);
        costoSem[w - 1] = mv.CoFijoSemTer(p, w, maq);
      }
      Mensual potencia, costo, fijos;
      PromediarMensual(anio, potenciaSem, potencia);
      PromediarMensual(anio, costoSem, costo);
      for (int32_t mes = 1; mes <= kMesesSctd; ++mes) {
        mv.PDispMesTer(p, mes, maq) = potencia[mes - 1];
        mv.CoFijoMesTer(p, mes, maq) = costo[mes - 1];
        fijos[mes - 1] = (mv.HRP(p, mes) * costo[mes - 1]) * potencia[mes - 1];
        mv.FijosMesTer(p, mes, maq) = fijos[mes - 1];
      }
      const std::string_view nombre = mv.NombresMaquinas(maq);
      // The thermal rows start with the fixed cost, followed by power and unit cost, so
      // FilasPotenciaCostoFijos, which puts power first, does not fit here.
      Fila(unidad, unidadV, anio, "TER", nombre, "CF", "$FIJOS", fijos);
      Fila(unidad, unidadV, anio, "TER", nombre, "PDisp", "MW", potencia);
      Fila(unidad, unidadV, anio, "TER", nombre, "CF", "coFIJO-$/MWh", costo);
    }
  }
}

// Hydro availability is already monthly, so only the unit cost passes through PromediarMensual.
void CostoFijoHid(int32_t unidad, int32_t unidadV) {
  const DatosHidSctd& h = datosHidSctd;
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t i = 1; i <= h.NH; ++i) {
      const MaquinaHid& m = h.MaquinasHid(i);
      // A fictitious plant is priced through its small plants.
      if (m.TipoProporcion <= 0) continue;
      Semanal u;
      CostoUnitarioSemanal(h.ClasifMaqHid, p, i, u, [&] { MensajeSinClasificacion("HID", m.NEMO, anio); });
      Mensual costo, potencia, fijos;
      PromediarMensual(anio, u, costo);
      for (int32_t mes = 1; mes <= kMesesSctd; ++mes) {
        potencia[mes - 1] = h.DisponibilidadHid(p, mes, i);
        fijos[mes - 1] = (potencia[mes - 1] * moduloVorda.HRP(p, mes)) * costo[mes - 1];
      }
      FilasPotenciaCostoFijos(unidad, unidadV, anio, "HID", m.NEMO, potencia, costo, fijos);
    }
  });
}

}  // namespace vorda
