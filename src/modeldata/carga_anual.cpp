#include "modeldata/carga_anual.h"

#include <limits>
#include <string>
#include <string_view>

#include "common/ayudas.h"
#include "common/consola.h"
#include "modeldata/grupos_anuales.h"
#include "modeldata/interface/lectores.h"
#include "modeldata/yearly/existencias.h"
#include "modeldata/yearly/factores.h"
#include "modeldata/yearly/lectura_anual.h"
#include "modeldata/yearly/limites.h"
#include "modeldata/yearly/tablas_semanales.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_internos.h"

namespace vorda {

namespace {

using Lector = int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*);

// An interface reader on the unit the model opened, for the year and the run's study years.
int32_t Leer(Lector lector, int32_t unidad, int32_t anio) {
  int32_t u = unidad, a = anio, desde = parametrosCorrida.JANDEB, hasta = parametrosCorrida.JANFIN;
  return lector(&u, &a, &desde, &hasta);
}

// A year that cannot be loaded: the reason on the console and in the run log, then the error
// note; the caller returns 1.
int32_t Fallar(int32_t anio, const std::string& motivo) {
  EscribirNotaCarga("Error al cargar el a\xF1o " + std::to_string(anio) + ": " + motivo);
  LoguearErrorPrograma();
  return 1;
}

void VerificarEscenarioCombustible() {
  const int32_t jzkcb = parametrosCorrida.JZKCB;
  if (jzkcb > 0 && jzkcb <= dimensiones.NZK) return;
  EscribirBloqueCarga({" ERREUR EN LECTURE NAMELIST PVORDA",
                       LineaEntero(" NOMBRE DE SCENARIO DE COUTS DE COMBUSTIBLE :", dimensiones.NZK),
                       LineaEntero(" SCENARIO DE COUTS DE COMBUSTIBLES (JZKCB)  :", jzkcb)});
}

// The position of a code among the first n entries of a table, 0 when absent.
template <class T>
int32_t Posicion(const T& tabla, int32_t n, std::string_view codigo) {
  for (int32_t i = 1; i <= n; ++i)
    if (IgualesConRelleno(tabla(i).vista(), codigo)) return i;
  return 0;
}

// The texts of a region or sub-system block: its heading, its year line, and the labels of the
// entity and of the code not found.
struct Rotulos {
  std::string_view cabecera;
  const std::string& anio;
  std::string_view entidad;
  std::string_view codigo;
};

// For entries 1..n: the index of each entry's code, or, when it is not found, the block, and the
// entry keeps the value it had.
template <int Lo, int Hi, class Buscar, class Entidad, class Codigo>
void Indexar(Arreglo<int32_t, Lo, Hi>& indice, int32_t n, const Rotulos& r, Buscar buscar, Entidad entidad,
             Codigo codigo) {
  for (int32_t i = 1; i <= n; ++i) {
    const std::string_view c = codigo(i);
    if (const int32_t k = buscar(c)) {
      indice(i) = k;
      continue;
    }
    EscribirBloqueCarga({std::string(r.cabecera), r.anio, LineaCodigo(r.entidad, entidad(i)), LineaCodigo(r.codigo, c)});
  }
}

// The region and sub-system checks, rebuilding the index tables.
void ConstruirIndicesRegion(int32_t anio) {
  IndicesRegion& ir = indicesRegion;
  const DatosDemanda& d = datosDemanda;
  const DatosSistema& s = datosSistema;
  const DatosInterconexion& x = datosInterconexion;
  const DatosTermicos& th = datosTermicos;
  const DatosHidro& h = datosHidro;
  ParametrosCorrida& pc = parametrosCorrida;
  const int32_t nrg = HastaTabla(d.NRG, kMaxRegionesSistema);
  const auto region = [&](std::string_view codigo) { return Posicion(d.ARG, nrg, codigo); };
  const std::string anio1 = LineaEntero(" ANNEE LUE                : ", anio);
  const std::string anio2 = LineaEntero(" ANNEE LUE                      : ", anio);
  const std::string_view vordat = " ERREUR EN LECTURE        : NAMELIST VORDAT";

  for (int32_t r = 1; r <= nrg; ++r) {
    if (s.ARGLU(r) == d.ARG(r)) continue;
    EscribirBloqueCarga({std::string(vordat), anio1, LineaCodigo(" NOM DE REGION DEMANDE    : ", d.ARG(r).vista()),
                         LineaCodigo(" NOM DE REGION LU (ARGLU) : ", s.ARGLU(r).vista())});
  }
  Indexar(ir.IRGCX, x.NCX, {vordat, anio1, " INTERCONNEXION           : ", " ARGCX = REGION INCONNUE  : "}, region,
          [&](int32_t i) { return x.ACX(i).vista(); }, [&](int32_t i) { return x.ARGCX(i).vista(); });
  // The parks follow the thermal paliers; a palier is named by the first 3 characters of its code.
  const Rotulos palier{" ERREUR EN LECTURE        : GENTH", anio1, " PALIER THERMIQUE         : ",
                       " ARGTH = REGION INCONNUE  : "};
  const auto codigoPalier = [&](int32_t p) { return th.ATH(p).vista().substr(0, 3); };
  Indexar(ir.IRGMAQ, HastaTabla(dimensiones.NTH + datosRenovables.NEO, kMaxPaliers), palier, region, codigoPalier,
          [&](int32_t p) { return th.ARGTH(p).vista(); });
  if (dimensiones.NEM == 0) {
    dimensiones.NEM = nrg;
    for (int32_t r = 1; r <= nrg; ++r) pc.AEM(r) = d.ARG(r);
  }
  const int32_t nem = HastaTabla(dimensiones.NEM, kMaxRegionesTermicas);
  Indexar(ir.IRGTH, HastaTabla(dimensiones.NTH, kMaxPaliers), palier,
          [&](std::string_view c) { return Posicion(pc.AEM, nem, c); }, codigoPalier,
          [&](int32_t p) { return th.ARGTH2(p).vista(); });
  Indexar(ir.IRGHY, HastaTabla(h.NHY, kMaxUsinasAnio),
          {" ERREUR EN LECTURE        : GENHY", anio1, " USINE HYDRAULIQUE        : ", " ARGHY = REGION INCONNUE  : "},
          region, [&](int32_t u) { return h.AHY(u).vista(); }, [&](int32_t u) { return h.ARGHY(u).vista(); });

  // A machine whose palier never found its region is counted in none.
  for (int32_t r = 1; r <= nrg; ++r) ir.NTCRG(r) = 0;
  for (int32_t c = 1; c <= HastaTabla(dimensiones.NTC, kMaxCuplas); ++c) {
    const int32_t p = th.IPCUP(c);
    if (p < 1 || p > kMaxPaliers) continue;
    const int32_t r = ir.IRGMAQ(p);
    if (r >= 1 && r <= kMaxRegionesSistema) ++ir.NTCRG(r);
  }

  const std::string_view sistema = " ERREUR EN LECTURE              : NAMELIST VORDAT";
  const int32_t nss = HastaTabla(s.NSS, kMaxSubsistemas);
  const auto subsistema = [&](std::string_view c) { return Posicion(s.ASS, nss, c); };
  const auto linea = [&](int32_t l) { return s.ALI(l).vista(); };
  const int32_t nli = HastaTabla(s.NLI, kMaxLineas);
  ir.ISSRG(0) = 1;
  Indexar(ir.ISSRG, nrg, {sistema, anio2, " REGION                         : ", " ASSRG = SOUS-SYSTEME INCONNU   : "},
          subsistema, [&](int32_t r) { return d.ARG(r).vista(); }, [&](int32_t r) { return s.ASSRG(r).vista(); });
  Indexar(ir.ISSDLI, nli, {sistema, anio2, " LIGNE                          : ", " ASSDLI = SOUS-SYSTEME INCONNU  : "},
          subsistema, linea, [&](int32_t l) { return s.ASSDLI(l).vista(); });
  Indexar(ir.ISSFLI, nli, {sistema, anio2, " LIGNE                          : ", " ASSFLI = SOUS-SYSTEME INCONNU  : "},
          subsistema, linea, [&](int32_t l) { return s.ASSFLI(l).vista(); });
}

}  // namespace

int32_t CargarDatosAnuales(int32_t& anio) {
  const ParametrosCorrida& p = parametrosCorrida;
  Dimensiones& dm = dimensiones;
  const UnidadesInternos& u = unidadesInternos;
  IniciarFallasCarga();

  // The year tables of "xtrmax" (and the regional table of the year) hold 15 study years.
  if (p.JANFIN - p.JANDEB + 1 > kMaxAniosEstudio)
    return Fallar(anio, "el estudio abarca " + std::to_string(p.JANFIN - p.JANDEB + 1) + " a\xF1os (" +
                            std::to_string(p.JANDEB) + " a " + std::to_string(p.JANFIN) + "); las tablas admiten " +
                            std::to_string(kMaxAniosEstudio));

  if (Leer(LeerGendm, u.gendm, anio) != 0) return 1;
  FijarOVerificarParametro(u.gendm, anio, dm.NTE, datosDemanda.NTEDM, "NTE");
  // Every weekly table holds 52 weeks, and the stocks start at step SemanaInicial - 1.
  if (dm.NTE < 1 || dm.NTE > 52)
    return Fallar(anio, "NTE = " + std::to_string(dm.NTE) + " semanas fuera de 1..52");
  if (SemanaInicial < 1 || SemanaInicial > dm.NTE)
    return Fallar(anio, "la semana inicial " + std::to_string(SemanaInicial) + " est\xE1 fuera de 1.." +
                            std::to_string(dm.NTE));
  VerificarCronicas(dm.JZZDM, datosDemanda.NZD, u.gendm, anio, 0, 100);

  if (Leer(LeerGenth, u.genth, anio) != 0) return Fallar(anio, "no se pudo leer 'internos\\genth'");
  if (Leer(LeerGeneo, u.geneo, anio) != 0) return Fallar(anio, "no se pudo leer 'internos\\geneo'");
  if (AgregarParquesComoMaquinas() != 0)
    return Fallar(anio, "los parques no caben en las tablas t\xE9rmicas");
  if (dm.NTH + datosRenovables.NEO > 0) FijarOVerificarParametro(u.genth, anio, dm.NTE, dm.NTETH, "NTE");
  VerificarCronicas(dm.JZZTH, dm.NZO, u.geneo, anio, 0, kMaxSeriesTermicas);
  VerificarEscenarioCombustible();
  if (dm.NGA != 0) LeerTablaGas(anio);
  if (dm.NCN != 0) LeerTablaScnap(anio);

  if (Leer(LeerGenhy, u.genhy, anio) != 0) return Fallar(anio, "no se pudo leer 'internos\\genhy'");
  const DatosHidro& h = datosHidro;
  if (h.NHY != 0) FijarOVerificarParametro(u.genhy, anio, dm.NTE, h.NTE, "NTE");
  VerificarCronicas(dm.JZZHY, h.NZT, u.genhy, anio, 0, kMaxSeriesTurbinas);
  VerificarCronicas(dm.JZZVI, datosRenovables.NZV, u.genhy, anio, 1, kEoSeries);
  // The inflow chronicle of a series is taken modulo NZH: only a choice below 1 leaves the table.
  if (anio == p.JANDEB && h.NHY != 0)
    VerificarCronicas(dm.JZZAP, h.NZH, u.genhy, anio, 1, std::numeric_limits<int32_t>::max());

  LeerTablaQapprv(anio);
  ConvertirAportesFicticios();
  if (FijarExistenciasIniciales(anio) != 0) return 1;

  if (CargarGrupoSystem(anio) != 0) return 1;
  if (CargarXtrmax(anio) != 0) return 1;
  if (CargarGrupoPardef(anio) != 0) return 1;
  if (CargarGrupoConnex(anio) != 0) return 1;
  if (datosInterconexion.NCX != 0) {
    LeerPexmax(anio);
    LeerPcxmaxipo(anio);
    LeerPimmax(anio);
  }
  ConstruirIndicesRegion(anio);

  LeerFact(anio);
  if (LeerTrcont(anio) != 0) return 1;
  LeerInter(anio);
  return HuboFallasCarga() ? 1 : 0;
}

}  // namespace vorda
