#include "overcost/costos_variables.h"

#include <string>
#include <string_view>

#include "common/textio/libre.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/calendario.h"
#include "overcost/clasificaciones.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_ter.h"
#include "overcost/sctd.h"

namespace vorda {

namespace {

using Semanal = float[kSemanasSctd];
using Mensual = float[kMesesSctd];

struct ColumnaVariable {
  std::string_view nombre;
  int32_t valor;  // its column of the classification's values
};
constexpr ColumnaVariable kColumnas[] = {{"CVGN", 7}, {"CVFG", 8},  {"CVBD", 9},  {"CVCM", 10},
                                         {"CVNU", 11}, {"CV01", 15}, {"CV02", 16}, {"CV03", 17}};

// The column of the first line of the machine list for the machine and the fuel (the fuel
// without its trailing blanks against the line's 3 characters); blank when no line has them.
Texto<4> ColumnaDe(int32_t maquina, std::string_view combustible) {
  const DatosTerSctd& d = datosTerSctd;
  const std::string_view buscado = SinBlancosFinales(combustible);
  for (int32_t i = 1; i <= d.N; ++i) {
    const MaquinaTer& m = d.MaquinasTer(i);
    if (m.IndiceMaquina == maquina && m.Combustible == buscado) return m.ColumnaCV;
  }
  return Texto<4>();
}

// The classification's value in the column; -999.9 and the message for a column that is none
// of the eight, each time it is asked.
float ValorDeColumna(int32_t clasificacion, const Texto<4>& columna) {
  for (const ColumnaVariable& c : kColumnas) {
    if (!(columna == c.nombre)) continue;
    const Clasificacion* k = ClasificacionDe(clasificacion);
    return k ? k->Valores(c.valor) : kValorFaltanteClasif;
  }
  std::string s = "Error en 'terpal' (o 'sctdClasif'): No existe la columna";
  s.append(columna.trim());
  EscribirLogSctd(s);
  return kValorFaltanteClasif;
}

void Fila(int32_t anio, int32_t serie, std::string_view tipo, std::string_view maquina, std::string_view id1,
          std::string_view concepto, std::string_view etiqueta, const float* valores) {
  const ResultadosSctd& r = resultadosSctd;
  EscribirFilaSctdRes(r.UnidadRes, r.UnidadResV, datosGvorda.Caso, anio, serie, tipo, maquina, id1, concepto, etiqueta,
                      valores);
}

// The per-series rows of a pair: its energy and its cost.
void FilasEnergiaCosto(int32_t anio, int32_t serie, std::string_view tipo, std::string_view maquina,
                       std::string_view id1, const Semanal& e, const Semanal& cv) {
  Semanal costo;
  for (int32_t w = 0; w < kSemanasSctd; ++w) costo[w] = e[w] * cv[w];
  Mensual meses;
  SumarMensual(anio, e, meses);
  Fila(anio, serie, tipo, maquina, id1, "MWhDesp", "MWh", meses);
  SumarMensual(anio, costo, meses);
  Fila(anio, serie, tipo, maquina, id1, "CV", "$CV", meses);
}

void FilaCostoUnitario(int32_t anio, int32_t serie, std::string_view tipo, std::string_view maquina,
                       std::string_view id1, const Semanal& cv) {
  Mensual meses;
  PromediarMensual(anio, cv, meses);
  Fila(anio, serie, tipo, maquina, id1, "CV", "coCV-$/MWh", meses);
}

}  // namespace

float ObtenerCVClasif(int32_t clasificacion, int32_t maquina, const Texto<8>& combustible) {
  return ValorDeColumna(clasificacion, ColumnaDe(maquina, combustible.vista()));
}

void CalcularCVterCupla() {
  textio::EscribirLibre(6, "CalcularCVterCupla");
  const EnergiasSctd& e = energiasSctd;
  const ModuloVorda& mv = moduloVorda;
  // Without energy rows the tables have no cells: the unit costs only.
  const bool conEnergias = e.MWhCuplaMaqTer.size() > 0;
  RecorrerAniosCorrida([&](int32_t y, int32_t anio) {
    for (int32_t r = 1; r <= e.NCuplasMaqTer; ++r) {
      const CuplaMaqTer& par = e.CuplasMaqTer(r);
      const int32_t m = par.IndiceMaquina;
      const Texto<4> columna = ColumnaDe(m, par.Combustible.vista());
      Semanal cv{};
      // A week without classification costs 0; the later weeks keep theirs.
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        const int32_t k = mv.ClasifMaqTer(y, w, m);
        if (k >= 1) cv[w - 1] = ValorDeColumna(k, columna);
      }
      std::string id1(par.Combustible.vista());
      id1.append(5, ' ');
      FilaCostoUnitario(anio, 0, "TER", par.Maquina, id1, cv);
      if (!conEnergias) continue;
      for (int32_t s = 1; s <= datosGvorda.NZZ; ++s) {
        Semanal energia;
        for (int32_t w = 1; w <= kSemanasSctd; ++w) energia[w - 1] = e.MWhCuplaMaqTer(1, y, s, w, r);
        FilasEnergiaCosto(anio, s, "TER", par.Maquina, id1, energia, cv);
      }
    }
  });
}

void CalcularCVterFila(const FilaGenMWh& f) {
  const ModuloVorda& mv = moduloVorda;
  const int32_t p = BuscarPalierTer(f.Id1);
  const int32_t y = BuscarAnioSctd(f.Anio, "CalcularCVterFila:");
  if (y < 1) return;
  for (int32_t m = 1; m <= mv.NMAQ; ++m) {
    if (mv.PalierDeMaquina(m) != p) continue;
    const Texto<4> columna = ColumnaDe(m, f.Id2.vista());
    Semanal energia, cv{};
    // An unclassified week keeps its energy, at no cost.
    for (int32_t w = 1; w <= kSemanasSctd; ++w) {
      energia[w - 1] = f.Semanas(w) * mv.ParticipacionMaquina(y, w, m);
      const int32_t k = mv.ClasifMaqTer(y, w, m);
      if (k >= 1) cv[w - 1] = ValorDeColumna(k, columna);
    }
    const std::string_view maquina = mv.NombresMaquinas(m).Sub(1, 8);
    Mensual meses;
    SumarMensual(f.Anio, energia, meses);
    Fila(f.Anio, f.Serie, f.Tipo, maquina, f.Id2, "MWhDesp", "MWh", meses);
    FilaCostoUnitario(f.Anio, f.Serie, f.Tipo, maquina, f.Id2, cv);
    Semanal costo;
    for (int32_t w = 0; w < kSemanasSctd; ++w) costo[w] = energia[w] * cv[w];
    SumarMensual(f.Anio, costo, meses);
    Fila(f.Anio, f.Serie, f.Tipo, maquina, f.Id2, "CV", "$CV", meses);
  }
}

}  // namespace vorda
