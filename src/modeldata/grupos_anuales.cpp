#include "modeldata/grupos_anuales.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/grupos.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/demanda.h"
#include "records/sistema.h"

namespace vorda {

namespace {

// AREA is accepted and used by nothing; it keeps what an earlier record gave it.
constinit Arreglo<Texto<4>, 1, kMaxRegionesSistema> areasSistema;

textio::GrupoClave GrupoSystem() {
  DatosSistema& s = datosSistema;
  textio::GrupoClave g("SYSTEM");
  g.Con("JANSSD", s.JANSSD).Con("JANSSF", s.JANSSF).Con("NSS", s.NSS).Con("ASS", s.ASS).Con("ITEFPI", s.ITEFPI)
      .Con("NRGLU", s.NRGLU).Con("ARGLU", s.ARGLU).Con("ASSRG", s.ASSRG).Con("XDMIMP", s.XDMIMP)
      .Con("XDHIMP", s.XDHIMP).Con("NLI", s.NLI).Con("ALI", s.ALI).Con("ASSDLI", s.ASSDLI).Con("ASSFLI", s.ASSFLI)
      .Con("PLIMAX", s.PLIMAX).Con("XPELI", s.XPELI).Con("MERCADO", s.MERCADO).Con("FCMCMT", s.FCMCMT)
      .Con("FHRVP", s.FHRVP).Con("PMINPIASS", s.PMINPIASS).Con("AREA", areasSistema).Con("NRES", s.NRES)
      .Con("ASSRES", s.ASSRES).Con("ARES", s.ARES).Con("FRES", s.FRES);
  return g;
}

void DefectosSystem() {
  DatosSistema& s = datosSistema;
  const DatosDemanda& d = datosDemanda;
  s.JANSSD = -1;
  s.JANSSF = -1;
  s.NSS = 1;
  s.ASS.Llenar("SYS");
  s.NRGLU = d.NRG;
  for (int32_t r = 1; r <= kMaxRegionesSistema; ++r) s.ARGLU(r) = d.ARG(r);
  s.ASSRG.Llenar("SYS");
  s.XDMIMP.Llenar(0.0f);
  s.XDHIMP.Llenar(0.0f);
  s.NLI = 0;
  s.ALI.Llenar("??????");
  s.ASSDLI.Llenar("???");
  s.ASSFLI.Llenar("???");
  s.PLIMAX.Llenar(0.0f);
  s.XPELI.Llenar(0.0f);
  s.NRES = 0;
  s.ASSRES.Llenar("---");
  s.ARES.Llenar("---");
  s.FRES.Llenar(0.0f);
}

textio::GrupoClave GrupoPardef() {
  DatosPardef& p = datosPardef;
  textio::GrupoClave g("PARDEF");
  g.Con("JANDED", p.JANDED).Con("JANDEF", p.JANDEF).Con("FORPI", p.FORPI).Con("NDE", p.NDE).Con("ADE", p.ADE)
      .Con("XDE", p.XDE).Con("KDEA", p.KDEA).Con("KDEB", p.KDEB).Con("NTS", p.NTS).Con("ATS", p.ATS)
      .Con("XTSMAX", p.XTSMAX).Con("KTSA", p.KTSA).Con("KTSB", p.KTSB).Con("KLIM", p.KLIM);
  return g;
}

void DefectosPardef() {
  DatosPardef& p = datosPardef;
  p.JANDED = -1;
  p.JANDEF = -1;
  p.FORPI.Llenar(-1.0f);
  p.NDE = 1;
  p.ADE.Llenar("???");
  p.XDE.Llenar(100.0f);
  p.NTS = 0;
  p.ATS.Llenar("???");
  p.XTSMAX.Llenar(100.0f);
  // The week limits of SYSTEM start again with every PARDEF search.
  datosSistema.ITEFPI.Llenar(52);
}

textio::GrupoClave GrupoConnex() {
  DatosInterconexion& x = datosInterconexion;
  textio::GrupoClave g("CONNEX");
  g.Con("JANCXD", x.JANCXD).Con("JANCXF", x.JANCXF).Con("NCX", x.NCX).Con("ACX", x.ACX).Con("ARGCX", x.ARGCX)
      .Con("PCXMAX", x.PCXMAX).Con("EFX", x.EFX).Con("PEXMXC", x.PEXMXC).Con("PIMMXC", x.PIMMXC)
      .Con("KIMC", x.KIMC).Con("KEXC", x.KEXC).Con("KIMS", x.KIMS).Con("KEXS", x.KEXS).Con("COMPEXP", x.COMPEXP);
  return g;
}

void DefectosConnex() {
  DatosInterconexion& x = datosInterconexion;
  x.JANCXD = -1;
  x.JANCXF = -1;
  x.NCX = 0;
  x.ACX.Llenar("???");
  x.ARGCX.Llenar("???");
  x.PCXMAX.Llenar(0.0f);
  x.PEXMXC.Llenar(0.0f);
  x.PIMMXC.Llenar(0.0f);
  // Imports priced above every deficit tranche of the PARDEF record in memory.
  x.KIMC.Llenar(10.0f * datosPardef.KMAXDEF);
  x.KEXC.Llenar(0.0f);
  x.KIMS.Llenar(10.0f * datosPardef.KMAXDEF);
  x.KEXS.Llenar(0.0f);
  x.COMPEXP.Llenar(0);
}

bool Cubre(int32_t desde, int32_t hasta, int32_t anio) { return desde <= anio && anio <= hasta; }

// From the unit's position, the first record whose range covers the year, or the defaults when
// none does: 0, -1 (none), or the status of a malformed record (reported; the next search goes
// on after it).
template <class Defectos, class Rango>
int Buscar(textio::GrupoClave& g, int32_t anio, Defectos defectos, Rango rango) {
  for (;;) {
    defectos();
    const int st = g.Leer(kUnidadPvorda);
    if (st == 0 && !rango(anio)) continue;
    if (st > 0) {
      EscribirNotaCarga("Error en " + NombreArchivoUnidad(kUnidadPvorda) + ": " + g.Error());
      LoguearErrorPrograma();
    }
    return st;
  }
}

// A count that does not fit its table ends the load: the tables keep their fixed sizes. A
// negative count walks no table.
bool CabeEnTabla(std::string_view grupo, int32_t anio, std::string_view nombre, int32_t valor, int32_t hasta,
                 int32_t desde = std::numeric_limits<int32_t>::min()) {
  if (valor >= desde && valor <= hasta) return true;
  EscribirNotaCarga("Error en " + NombreArchivoUnidad(kUnidadPvorda) + ", grupo " + std::string(grupo) +
                    " del a\xF1o " + std::to_string(anio) + ": " + std::string(nombre) + " = " + std::to_string(valor) +
                    (valor > hasta ? " pasa de " + std::to_string(hasta) : " es menor que " + std::to_string(desde)));
  LoguearErrorPrograma();
  return false;
}

}  // namespace

int32_t CargarGrupoSystem(int32_t anio) {
  DatosSistema& s = datosSistema;
  DatosDemanda& d = datosDemanda;
  if (Cubre(s.JANSSD, s.JANSSF, anio)) return 0;
  textio::GrupoClave g = GrupoSystem();
  textio::Rebobinar(kUnidadPvorda);
  // Without a record for the year the defaults hold; a malformed one would hide behind them.
  if (Buscar(g, anio, DefectosSystem, [&s](int32_t a) { return Cubre(s.JANSSD, s.JANSSF, a); }) > 0) return 1;

  FijarOVerificarParametro(kUnidadPvorda, anio, d.NRG, s.NRGLU, "NRG");
  VerificarDimension(d.NRG, kMaxRegionesSistema, "NRG");
  VerificarDimension(s.NSS, kMaxSubsistemas, "NSS");
  VerificarDimension(s.NLI, kMaxLineas, "NLI");
  if (!CabeEnTabla("SYSTEM", anio, "NRG", d.NRG, kMaxRegionesSistema) ||
      !CabeEnTabla("SYSTEM", anio, "NSS", s.NSS, kMaxSubsistemas) ||
      !CabeEnTabla("SYSTEM", anio, "NLI", s.NLI, kMaxLineas) ||
      !CabeEnTabla("SYSTEM", anio, "NRES", s.NRES, kMaxReservas)) {
    s.JANSSD = s.JANSSF = -1;  // the record is not kept
    return 1;
  }
  for (int32_t l = 1; l <= s.NLI; ++l) s.PLIMAX(l) = s.PLIMAX(l) * 0.001f;
  for (int32_t r = 1; r <= d.NRG; ++r) {
    if (s.ARGLU(r) == d.ARG(r)) continue;
    EscribirBloqueCarga({" ERREUR EN LECTURE - NAMELIST SYSTEM ",
                         LineaEntero(" NO D UNITE LOGIQUE             : ", kUnidadPvorda),
                         LineaCodigo(" NOM DE REGION LU               : ", s.ARGLU(r).vista()),
                         LineaCodigo(" NOM DE REGION ATTENDU          : ", d.ARG(r).vista())});
  }
  s.IRESSS.Llenar(0);
  for (int32_t r = 1; r <= s.NRES; ++r) {
    if (s.ARES(r) == "---") continue;
    for (int32_t z = 1; z <= s.NSS; ++z)
      if (s.ASSRES(z) == s.ARES(r)) s.IRESSS(z) = r;
  }
  return 0;
}

int32_t CargarGrupoPardef(int32_t anio) {
  DatosPardef& p = datosPardef;
  if (Cubre(p.JANDED, p.JANDEF, anio)) return 0;
  textio::GrupoClave g = GrupoPardef();
  const auto faltaAnio = [anio] {
    EscribirBloqueCarga({"ERREUR EN LECTURE : ANNEE MANQUANTE", LineaEntero("ANNEE MANQUANTE   : ", anio),
                         "NAMELIST          : PARDEF"});
  };
  // A malformed record is passed over and the search goes on after it; at the end of the file
  // no record is left to find.
  textio::Rebobinar(kUnidadPvorda);
  for (;;) {
    const int st = Buscar(g, anio, DefectosPardef, [&p](int32_t a) { return Cubre(p.JANDED, p.JANDEF, a); });
    if (st == 0) break;
    faltaAnio();
    if (st < 0) return 1;
  }

  VerificarDimension(p.NTS, kMaxEntradasTS, "NTS");
  VerificarDimension(p.NDE, kMaxTramosDeficit, "NDE");
  // Without a tranche the weekly program would have no last tranche to scale its costs by.
  if (!CabeEnTabla("PARDEF", anio, "NTS", p.NTS, kMaxEntradasTS) ||
      !CabeEnTabla("PARDEF", anio, "NDE", p.NDE, kMaxTramosDeficit, 1)) {
    p.JANDED = p.JANDEF = -1;
    return 1;
  }
  float kmax = 0.0f;
  for (int32_t t = 1; t <= p.NTS; ++t) {
    p.XTSMAX(t) = p.XTSMAX(t) * 0.01f;
    kmax = std::max({kmax, p.KTSA(t), p.KTSB(t)});
  }
  for (int32_t i = 1; i <= p.NDE; ++i) {
    p.XDE(i) = p.XDE(i) * 0.01f;
    kmax = std::max({kmax, p.KDEA(i), p.KDEB(i)});
  }
  p.KMAXDEF = kmax;
  p.XDE(p.NDE) = 1.001f;
  if (p.KLIM == 0.0f) p.KLIM = p.KTSB(1);
  return 0;
}

int32_t CargarGrupoConnex(int32_t anio) {
  DatosInterconexion& x = datosInterconexion;
  if (Cubre(x.JANCXD, x.JANCXF, anio)) return 0;
  textio::GrupoClave g = GrupoConnex();
  textio::Rebobinar(kUnidadPvorda);
  if (Buscar(g, anio, DefectosConnex, [&x](int32_t a) { return Cubre(x.JANCXD, x.JANCXF, a); }) > 0) return 1;
  VerificarDimension(x.NCX, kMaxInterconexiones, "NCX");
  if (!CabeEnTabla("CONNEX", anio, "NCX", x.NCX, kMaxInterconexiones)) {
    x.JANCXD = x.JANCXF = -1;
    return 1;
  }
  for (int32_t i = 1; i <= x.NCX; ++i) {
    x.PCXMAX(i) = x.PCXMAX(i) * 0.001f;
    x.PEXMXC(i) = x.PEXMXC(i) * 0.001f;
    x.PIMMXC(i) = x.PIMMXC(i) * 0.001f;
  }
  return 0;
}

}  // namespace vorda
