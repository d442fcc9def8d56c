#include "modeldata/yearly/existencias.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "common/consola.h"
#include "common/cronicas.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/termicos.h"

namespace vorda {

namespace {

// One of the two stock families (lakes or fuels) as the steps below see it.
template <int L>
struct Familia {
  Arreglo<float, 0, 52, 1, L, 0, 100>& trayectoria;
  Arreglo<float, 1, L, 1, 100>& fin;
  int32_t& nLista;
  Arreglo<Texto<3>, 1, L>& lista;
};

Familia<kMaxLagosStock> Lagos() {
  VolumenesEmbalses& v = volumenesEmbalses;
  return {v.VE, v.VSLFIN, v.NSLLST, v.ASLLST};
}

Familia<kMaxCombustiblesExistencia> Combustibles() {
  StockCombustibles& c = stockCombustibles;
  return {c.SCN, c.SCNFIN, c.NCNLST, c.ACNLST};
}

int32_t Series() { return HastaTabla(dimensiones.NZZ, kMaxSeriesExistencia); }

// The stock year's block of a stock file: its entities become the listing, and the value of
// each at the step before the first week (the last step of the year before when it is week 1)
// starts each series. The file is read only in the first year and closed after it.
template <int L>
int32_t LeerArchivoExistencias(int32_t unidad, std::string_view nombre, int32_t anioStock, Familia<L> f) {
  Texto<80> archivo(nombre);
  const int st = textio::Abrir(unidad, archivo.vista(), "old");
  if (st != 0) {
    EscribirNotaCarga("Error al abrir el archivo de existencias iniciales '" + std::string(nombre) + "' (error " +
                      std::to_string(st) + ")");
    LoguearErrorPrograma();
    return 1;
  }
  int32_t anio = anioStock, pasos = 0, entidades = 0, cronicas = 0, enMemoriaDesde = -1, enMemoriaHasta = -1;
  LeerCronica3D(unidad, anio, std::span<float>(f.trayectoria.data(), f.trayectoria.size()), pasos, entidades,
                cronicas, 53, L, 101, 1.0f, std::span<Texto<3>>(f.lista.data(), L), enMemoriaDesde, enMemoriaHasta);
  textio::Cerrar(unidad);
  f.nLista = HastaTabla(entidades, L);
  if (cronicas != dimensiones.NZZ + 1) {
    EscribirBloqueCarga({" ERREUR EN LECTURE - INCOHERENCE NOMBRE DE CHRONIQUES",
                         LineaEntero(" ANNEE LUE                      : ", anioStock),
                         LineaEntero(" NO D UNITE LOGIQUE             : ", unidad),
                         LineaEntero(" NOMBRE DE CHRONIQUES LUS       : ", cronicas - 1),
                         LineaEntero(" NOMBRE DE CHRONIQUES DEMANDEES : ", dimensiones.NZZ)});
  }
  const int32_t nte = dimensiones.NTE;
  const int32_t k = ((SemanaInicial + nte - 2) % nte) + 1;
  for (int32_t s = 1; s <= Series(); ++s)
    for (int32_t e = 1; e <= f.nLista; ++e) f.fin(e, s) = f.trayectoria(k, e, s);
  return 0;
}

// The end of the year before, at step 52, to the nearest whole number (halves away from zero),
// for every entry of its listing: an entity of this year may match a listed one at a position
// beyond this year's count.
template <int L>
void TomarFinDelAnioAnterior(Familia<L> f) {
  for (int32_t s = 1; s <= Series(); ++s)
    for (int32_t e = 1; e <= HastaTabla(f.nLista, L); ++e) f.fin(e, s) = std::round(f.trayectoria(52, e, s));
}

// Steps 0..NTE of every series cleared; each entity starts at step J - 1 from the listing, else
// from the run parameters, else from 0 with a warning. Series 0 is cleared and not started.
template <int L, class Codigo, int P>
void IniciarTrayectorias(int32_t anio, Familia<L> f, int32_t n, Codigo codigo, int32_t nParametros,
                         const Arreglo<Texto<3>, 1, P>& codigosParametros, const Arreglo<float, 1, P>& inicial,
                         std::string_view etiqueta) {
  const int32_t nte = dimensiones.NTE, nzz = Series(), paso = SemanaInicial - 1;
  n = HastaTabla(n, L);
  for (int32_t e = 1; e <= n; ++e)
    for (int32_t s = 0; s <= nzz; ++s)
      for (int32_t k = 0; k <= nte; ++k) f.trayectoria(k, e, s) = 0.0f;
  for (int32_t e = 1; e <= n; ++e) {
    const Texto<3> c = codigo(e);
    int32_t enLista = 0;
    for (int32_t i = 1; i <= f.nLista && enLista == 0; ++i)
      if (f.lista(i) == c) enLista = i;
    if (enLista != 0) {
      for (int32_t s = 1; s <= nzz; ++s) f.trayectoria(paso, e, s) = f.fin(enLista, s);
      continue;
    }
    int32_t enParametros = 0;
    for (int32_t a = 1; a <= HastaTabla(nParametros, P) && enParametros == 0; ++a)
      if (codigosParametros(a) == c) enParametros = a;
    if (enParametros != 0) {
      for (int32_t s = 1; s <= nzz; ++s) f.trayectoria(paso, e, s) = inicial(enParametros);
      continue;
    }
    EscribirBloqueCarga({" WARNING - INITIALISATION DU STOCK A ZERO", LineaEntero(" ANNEE                          : ", anio),
                         LineaCodigo(etiqueta, c.vista())},
                        false);
  }
}

}  // namespace

int32_t FijarExistenciasIniciales(int32_t anio) {
  const ParametrosCorrida& p = parametrosCorrida;
  const DatosHidro& h = datosHidro;
  const DatosTermicos& th = datosTermicos;
  if (anio == p.JANDEB) {
    volumenesEmbalses.NSLLST = 0;
    stockCombustibles.NCNLST = 0;
    const int32_t anioStock = p.JTEDEB == 1 ? anio - 1 : anio;
    if (p.BSKINI == 1) {
      if (LeerArchivoExistencias(kUnidadVsl, "vsl", anioStock, Lagos()) != 0) return 1;
      if (LeerArchivoExistencias(kUnidadScn, "scn", anioStock, Combustibles()) != 0) return 1;
    }
  } else {
    TomarFinDelAnioAnterior(Lagos());
    TomarFinDelAnioAnterior(Combustibles());
  }
  IniciarTrayectorias(
      anio, Lagos(), h.NSL,
      [&h](int32_t l) {
        const int32_t sitio = h.ISHSL(l);
        return sitio >= 1 && sitio <= kMaxSitiosHidro ? h.ASH(sitio) : Texto<3>();
      },
      p.NSL, p.ASL, p.VSLDEB, " LAC                            : ");
  IniciarTrayectorias(
      anio, Combustibles(), dimensiones.NCN,
      [&th](int32_t c) {
        const int32_t k = th.KCBCN(c);
        return k >= 1 && k <= kMaxCombustibles ? th.ACB(k) : Texto<3>();
      },
      p.NCN, p.ACN, p.SCNDEB, " COMBUSTIBLE                    : ");
  return 0;
}

}  // namespace vorda
