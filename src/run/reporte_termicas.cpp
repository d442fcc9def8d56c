// The thermal machine, park and machine-fuel tables of the series report.
#include <algorithm>
#include <string_view>

#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "run/reporte_marco.h"

namespace vorda {

namespace {

// The machine's unit type; a machine without type (index 0) shows a blank label.
Texto<3> TipoMaquina(int32_t m) {
  // The index is checked at both ends: 0 as well as a value above kMaxTiposPalier gives the blank
  // label, so ATT is read only for existing types.
  const int32_t t = datosTermicos.ITTH(m);
  return t >= 1 && t <= kMaxTiposPalier ? datosTermicos.ATT(t) : Texto<3>();
}

Texto<3> RcalMaquina(int32_t m) { return RcalRegion(indicesRegion.IRGMAQ(m)); }

// Turns the annual table, indexed by block, machine and week, into a week-by-block table for one
// machine, so that Direccion(1, b) yields the weeks of block b for the QV writers. Blocks past
// marco.npo are not touched and keep what the caller's table held.
void CopiarPotencias(const MarcoReporte& marco, int32_t m, BloquesReporte& v) {
  for (int32_t b = 1; b <= marco.npo; ++b)
    for (int32_t w = 1; w <= 52; ++w) v(w, b) = acumuladosAnuales.PotenciaMaquinaBloque(b, m, w);
}

// The labels of the thermal machines' block rows: the type where other tables put the unit text.
FilasBloque FilasBloqueTermica(std::string_view n8, std::string_view concepto, std::string_view tipo,
                               std::string_view rcal) {
  // The common helper fills all the labels first, with the type passed in the unit's place. Only
  // the total and bh labels are then replaced, because there the type and "MW" stand in separate
  // columns; the copies must therefore follow the call.
  FilasBloque f = FilasBloqueComunes("TER", n8, concepto, tipo, rcal);
  const std::string_view total[6] = {n8, "--", tipo, concepto, "MW", rcal};
  const std::string_view bh[5] = {n8, concepto, "MW", tipo, rcal};
  std::copy(total, total + 6, f.total);
  std::copy(bh, bh + 5, f.bh);
  return f;
}

// The weekly rows of a thermal machine: labels (N12, concept, unit, type, zone) and in rTOT
// (N12, "--", type, concept in the totals, unit, zone).
FilaSemanalReporte FilaTermica(std::string_view n12, std::string_view concepto, std::string_view unidadTexto,
                               std::string_view conceptoTotal, std::string_view tipo, std::string_view rcal,
                               const Texto<1>& codigo) {
  // The concept comes in twice because the rTOT row has a fixed "GWh" unit. An energy row marked
  // "INT(GWh)" in its weekly unit would look like the plain energy row there, so the caller passes
  // "ENERGIA-INT" as conceptoTotal to keep the two apart.
  FilaSemanalReporte f;
  f.unidad = unidadesReporte.rGWH;
  f.tipo = "TER";
  f.codigo = codigo;
  const std::string_view rotulos[5] = {n12, concepto, unidadTexto, tipo, rcal};
  const std::string_view total[6] = {n12, "--", tipo, conceptoTotal, "GWh", rcal};
  std::copy(rotulos, rotulos + 5, f.rotulos);
  std::copy(total, total + 6, f.total);
  return f;
}

// Number of weeks the year's energy sums and their means run over. The clamp keeps it within the
// 52-element arrays: an NTE of 53 gives 52, a negative one gives 0 and the loops do nothing.
int32_t SemanasAnio() { return std::clamp(dimensiones.NTE, 0, 52); }

}  // namespace

// Writes, machine by machine, the surplus, the block powers and the energy, first as weekly and
// total rows and then as QV rows. XINTTH splits the energy part in two: "INT" machines get their
// energy summed here from the block powers and a second set of rows, while the others take the
// energy already held in the chronicle's results. Both ways feed the same EnergiaMaquina mean,
// which is written under series number 0 with the last series.
void EscribirTablasTermicas(const MarcoReporte& marco) {
  const DatosTermicos& d = datosTermicos;
  ResultadosCronica& r = resultadosCronica;
  MediasReporte& medias = mediasReporte;
  const int32_t nte = SemanasAnio();
  const int32_t nth = std::clamp(dimensiones.NTH, 0, kMaxPaliers);
  for (int32_t m = 1; m <= nth; ++m) {
    const std::string_view n12 = d.ANTH(m).vista();
    // Block rows carry only the first eight characters of the name, weekly and QV rows the full
    // one. A shorter name passes through substr whole.
    const std::string_view n8 = n12.substr(0, 8);
    const Texto<3> tipo = TipoMaquina(m);
    const Texto<3> rcal = RcalMaquina(m);

    // a) The energy the machine could still have given.
    float* excedente = r.ExcedenteMaquina.Direccion(1, m, marco.serie);
    // The surplus is written for the series alone: no mean is accumulated for it, which is why the
    // series 0 rows in QVrTER hold zeros in its column.
    const FilaSemanalReporte fx = FilaTermica(n12, "EXCEDENT", "GWh", "EXCEDENT", tipo, rcal, "S");
    EscribirSemanalReporte(marco, fx, marco.serie, excedente);
    // The machine named "RE21TG" gets its weekly surplus row but no rTOT row. The trim lets the
    // comparison work on a name padded with blanks.
    if (d.ANTH(m).trim() != "RE21TG") EscribirTotalReporte(marco, fx, marco.serie, excedente);

    // b) Power per load block.
    BloquesReporte potencia;
    CopiarPotencias(marco, m, potencia);
    EscribirPotenciasBloque(marco, FilasBloqueTermica(n8, "POT", tipo, rcal), potencia);

    const FilaSemanalReporte fe = FilaTermica(n12, "ENERGIA", "GWh", "ENERGIA", tipo, rcal, "s");
    const float* ceros = CerosReporte();
    const int32_t qvTer = unidadesReporte.QVrTER;
    BloquesReporte inter;
    // Zero counts as an "INT" machine; only a negative first entry sends the machine to the other
    // branch.
    const bool esInter = tablaInter.XINTTH(m, 1) >= 0.0f;
    if (esInter) {
      // c) The "INT" power, held in thousands of MW, and the energies from the block powers. The
      // weeks past the year's last stay 0.
      float et[52] = {}, ei[52] = {};
      // Both sums end in GWh by different routes. The "INT" load is in thousands of MW, so load
      // times hours is already GWh, while the block power is in MW and needs the 0.001. In a block
      // of 50 hours, a load of 0.2 adds 0.2 * 50 = 10 GWh, and a power of 200 MW adds 200 * 50 *
      // 0.001 = 10 GWh.
      for (int32_t b = 1; b <= marco.npo; ++b) {
        const float h = static_cast<float>(datosDemanda.NHE(b));
        // The power table is filled for 52 weeks, whereas the energies below stop at nte.
        for (int32_t w = 1; w <= 52; ++w) inter(w, b) = CargaInterPalier(b, w, m) * 1000.0f;
        for (int32_t w = 1; w <= nte; ++w) {
          ei[w - 1] = ei[w - 1] + CargaInterPalier(b, w, m) * h;
          et[w - 1] = et[w - 1] + potencia(w, b) * h * 0.001f;
        }
      }
      EscribirPotenciasBloque(marco, FilasBloqueTermica(n8, "INT", tipo, rcal), inter);

      // d) Energy rows, the "INT" part beside the total.
      const FilaSemanalReporte fi = FilaTermica(n12, "ENERGIA", "INT(GWh)", "ENERGIA-INT", tipo, rcal, "s");
      EscribirSemanalReporte(marco, fe, marco.serie, et);
      EscribirSemanalReporte(marco, fi, marco.serie, ei);
      EscribirTotalReporte(marco, fe, marco.serie, et);
      EscribirTotalReporte(marco, fi, marco.serie, ei);
      float* mediaEt = medias.EnergiaMaquina.Direccion(1, m);
      float* mediaEi = medias.EnergiaINTMaquina.Direccion(1, m);
      // The means must take in this series before the block below writes them, or the last series
      // would be absent from the rows. The range 1 to nte matches the weeks that were summed.
      AcumularMedia(marco, mediaEi, ei, 1, nte);
      AcumularMedia(marco, mediaEt, et, 1, nte);
      if (marco.ultima) {
        EscribirSemanalReporte(marco, fi, 0, mediaEi);
        EscribirTotalReporte(marco, fi, 0, mediaEi);
        EscribirSemanalReporte(marco, fe, 0, mediaEt);
        EscribirTotalReporte(marco, fe, 0, mediaEt);
      }

      // f) The middle columns have no source for a machine: they hold 0.
      EscribirQV(marco, qvTer, marco.serie, "SAD", n12, {excedente, ceros, ceros, ceros, ceros, et});
      // The "INT" row repeats the machine's whole surplus; it differs from the "SAD" row only in
      // its last column.
      EscribirQV(marco, qvTer, marco.serie, "INT", n12, {excedente, ceros, ceros, ceros, ceros, ei});
      if (marco.ultima) {
        EscribirQV(marco, qvTer, 0, "SAD", n12, {ceros, ceros, ceros, ceros, ceros, mediaEt});
        EscribirQV(marco, qvTer, 0, "INT", n12, {ceros, ceros, ceros, ceros, ceros, mediaEi});
      }
    } else {
      // e)
      float* energia = r.EnergiaMaquina.Direccion(1, m);
      // The same mean slot that the "INT" branch uses for its total energy, so a machine's mean is
      // found in one place whichever branch wrote it.
      float* media = medias.EnergiaMaquina.Direccion(1, m);
      EscribirSemanalConMedia(marco, fe, energia, media);
      EscribirQV(marco, qvTer, marco.serie, "SAD", n12, {excedente, ceros, ceros, ceros, ceros, energia});
      if (marco.ultima) EscribirQV(marco, qvTer, 0, "SAD", n12, {ceros, ceros, ceros, ceros, ceros, media});
    }
    // Here each block is a call of its own with a single column. The inter table is filled only in
    // the "INT" branch, hence the same condition again.
    for (int32_t b = 1; b <= marco.npo; ++b) {
      EscribirQVBloque(marco, unidadesReporte.QVrBHTE, "SAD", n12, b, {potencia.Direccion(1, b)});
      if (esInter) EscribirQVBloque(marco, unidadesReporte.QVrBHTE, "INT", n12, b, {inter.Direccion(1, b)});
    }
  }
}

// Writes the parks' surplus, block power and energy tables. Parks share the machine tables with
// the thermal units and sit right behind them: with NTH = 30 and NEO = 5 they are machines 31 to
// 35, if kMaxPaliers leaves room. A negative NEO counts as no parks.
void EscribirTablasParques(const MarcoReporte& marco) {
  const DatosTermicos& d = datosTermicos;
  ResultadosCronica& r = resultadosCronica;
  const int32_t nth = std::clamp(dimensiones.NTH, 0, kMaxPaliers);
  const int32_t hasta = std::min(nth + std::max(datosRenovables.NEO, 0), kMaxPaliers);
  const float* ceros = CerosReporte();
  for (int32_t m = nth + 1; m <= hasta; ++m) {
    const std::string_view n12 = d.ANTH(m).vista();
    const std::string_view n8 = n12.substr(0, 8);
    // A park's type comes from its own label table, not through ITTH, and also serves as the
    // record type, where the thermal machines write "TER".
    const Texto<3> tipo = d.ATIRTH(m);
    const Texto<3> rcal = RcalMaquina(m);

    float* excedente = r.ExcedenteMaquina.Direccion(1, m, marco.serie);
    FilaSemanalReporte fx = FilaSemanalComun(unidadesReporte.rGWH, tipo, n12, "EXCEDENT", "GWh", rcal, "S");
    // Replaces the fourth label set by the common helper, so it has to come after that call.
    // Thermal rows show the unit type in this column.
    fx.rotulos[3] = "--";
    EscribirSemanalYTotal(marco, fx, marco.serie, excedente);

    BloquesReporte potencia;
    CopiarPotencias(marco, m, potencia);
    FilasBloque fb = FilasBloqueComunes(tipo, n8, "POT", "MW", rcal);
    // The same "--" for the bh labels, again after the helper has filled them.
    fb.bh[3] = "--";
    EscribirPotenciasBloque(marco, fb, potencia);

    FilaSemanalReporte fe = FilaSemanalComun(unidadesReporte.rGWH, tipo, n12, "ENERGIA", "GWh", rcal, "s");
    fe.rotulos[3] = "--";
    float* energia = r.EnergiaMaquina.Direccion(1, m);
    // Parks use the thermal machines' mean table; the slots cannot clash because m is above nth
    // here.
    float* media = mediasReporte.EnergiaMaquina.Direccion(1, m);
    EscribirSemanalConMedia(marco, fe, energia, media);

    EscribirQV(marco, unidadesReporte.QVrEOL, marco.serie, tipo, n12, {excedente, ceros, ceros, ceros, ceros, energia});
    if (marco.ultima)
      EscribirQV(marco, unidadesReporte.QVrEOL, 0, tipo, n12, {ceros, ceros, ceros, ceros, ceros, media});
    EscribirQVBloques(marco, unidadesReporte.QVrBHRE, tipo, n12, potencia);
  }
}

// Writes five weekly quantities for each machine and fuel pair: energy, two costs, fuel volume and
// unit cost. Labels come from the pair's machine and fuel, but results and means are indexed by
// the pair number j, so a machine burning two fuels has separate rows and means.
void EscribirTablasCuplas(const MarcoReporte& marco) {
  const DatosTermicos& d = datosTermicos;
  ResultadosCronica& r = resultadosCronica;
  MediasReporte& medias = mediasReporte;
  const int32_t ntc = std::clamp(dimensiones.NTC, 0, kMaxCuplas);
  for (int32_t j = 1; j <= ntc; ++j) {
    const int32_t m = d.IPCUP(j), f = d.ICBCUP(j);
    // A pair with either index out of range is skipped whole: no rows and no addition to its
    // means.
    if (m < 1 || m > kMaxPaliers || f < 1 || f > kMaxCombustibles) continue;
    const std::string_view n12 = d.ANTH(m).vista();
    const std::string_view combustible = d.ACB(f).vista();
    const Texto<3> tipo = TipoMaquina(m);
    const Texto<3> rcal = RcalMaquina(m);
    // Builds a row with the fuel as second label, the place where the machine tables put "--" in
    // rTOT. The unit text goes only to the rTOT labels. The flag millones is set for the two cost
    // rows, whose total unit is "MM$".
    auto fila = [&](std::string_view concepto, const Texto<1>& codigo, std::string_view unidadTexto, bool millones) {
      FilaSemanalReporte x;
      x.unidad = unidadesReporte.rCBT;
      x.tipo = "TER";
      x.codigo = codigo;
      x.totalEnMillones = millones;
      const std::string_view rotulos[5] = {n12, combustible, concepto, tipo, rcal};
      const std::string_view total[6] = {n12, combustible, tipo, concepto, unidadTexto, rcal};
      std::copy(rotulos, rotulos + 5, x.rotulos);
      std::copy(total, total + 6, x.total);
      return x;
    };
    const FilaSemanalReporte fEnergia = fila("GWhCup", "S", "GWh", false);
    const FilaSemanalReporte fCostoG = fila("$CosCupG", "S", "MM$", true);
    const FilaSemanalReporte fCosto = fila("$CosCup", "S", "MM$", true);
    const FilaSemanalReporte fVolumen = fila("VolCoCup", "S", d.UCB(f).vista(), false);
    const FilaSemanalReporte fUnitario = fila("$/MWhCup", "P", "$/MWh", false);
    float* energia = r.EnergiaCupla.Direccion(1, j);
    float* costoG = r.CostoCuplaG.Direccion(1, j);
    float* costo = r.CostoCupla.Direccion(1, j);
    float* volumen = r.VolumenCupla.Direccion(1, j);
    float* unitario = r.CostoUnitarioCupla.Direccion(1, j);
    float* mEnergia = medias.EnergiaCupla.Direccion(1, j);
    float* mCostoG = medias.CostoCuplaG.Direccion(1, j);

    EscribirSemanalConMedia(marco, fEnergia, energia, mEnergia);
    EscribirSemanalYTotal(marco, fCostoG, marco.serie, costoG);
    EscribirSemanalConMedia(marco, fCosto, costo, medias.CostoCupla.Direccion(1, j));
    // This cost takes the steps one by one: series rows, accumulation, then the mean rows, which
    // must follow the accumulation to include this series.
    AcumularMedia(marco, mCostoG, costoG);
    EscribirMediaSemanal(marco, fCostoG, mCostoG);
    // A gas fuel's volume is shown in thousands of its unit. The fuel report's writer rescales its
    // row so, but only while the report flag is on; the totals file, always written, takes the
    // same scale in any case.
    auto filasVolumen = [&](int32_t serie, const float* x) {
      EscribirSemanalReporte(marco, fVolumen, serie, x);
      float total[52];
      // The first letter of the fuel name decides the scaling, which goes into a local copy. The
      // vector x stays as it was, since the mean and the QV rows still need the unscaled volume.
      for (int32_t w = 0; w < 52; ++w) total[w] = combustible[0] == 'G' ? x[w] / 7000.0f : x[w];
      EscribirTotalReporte(marco, fVolumen, serie, total);
    };
    float* mVolumen = medias.VolumenCupla.Direccion(1, j);
    filasVolumen(marco.serie, volumen);
    // The mean is built from unscaled volumes and scaled only when written; accumulating the
    // scaled ones would apply the factor twice.
    AcumularMedia(marco, mVolumen, volumen);
    if (marco.ultima) filasVolumen(0, mVolumen);
    EscribirSemanalConMedia(marco, fUnitario, unitario, medias.CostoUnitarioCupla.Direccion(1, j));

    // The QV writer rescales the volume copy of a gas fuel as the fuel report shows it.
    auto filasQV = [&](int32_t serie, const float* e, const float* cg, const float* c, const float* v,
                       const float* u) {
      // All five columns are copied so that the writer's rescaling reaches neither the chronicle's
      // results nor the running means, which later series keep adding to.
      float copia[5][52];
      for (int32_t w = 0; w < 52; ++w) {
        copia[0][w] = e[w];
        copia[1][w] = cg[w];
        copia[2][w] = c[w];
        copia[3][w] = v[w];
        copia[4][w] = u[w];
      }
      EscribirQVDoble(marco, unidadesReporte.QVrCBT, serie, "TER", n12, combustible,
                      {copia[0], copia[1], copia[2], copia[3], copia[4]});
    };
    filasQV(marco.serie, energia, costoG, costo, volumen, unitario);
    if (marco.ultima)
      filasQV(0, mEnergia, mCostoG, medias.CostoCupla.Direccion(1, j), mVolumen,
              medias.CostoUnitarioCupla.Direccion(1, j));
  }
}

}  // namespace vorda
