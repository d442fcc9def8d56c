// GENDM's input phase: keyword groups PGENDM and PVORDA, the checks, the values derived before
// the year loop, the agents of "agentes" and the sector files "pdmtyp", "tsean" and "edm".
#include <cmath>
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace u = unidades_gendm;
using textio::LectorLibre;

// These four records carry the run's input to the rest of GENDM. LeerEntradasDemanda fills them
// step by step, and later steps rely on values that earlier ones have checked or derived.
ParametrosGendm parametrosGendm;
AgentesDemanda agentesDemanda;
SectoresDemanda sectoresDemanda;
CalendarioDemanda calendarioDemanda;

namespace {

// "error en region. " keeps its trailing blank: the file name follows it directly.
void MensajeNombreDesconocido(std::string_view archivo, int32_t unidad, std::string_view nombre) {
  // The agent is left out of the calculation by the caller; here the name is logged and an error
  // counted, without ending the run.
  textio::ComponerLibre(BufferMensaje, "error en region. ", archivo, unidad, nombre);
  EscribirLineaLog(BufferMensaje.vista());
  LoguearErrorPrograma();
}

// Positions start at 1, so 0 is free to mean an unknown name. With a repeated name the first
// position wins.
int32_t BuscarAgente(const Texto<8>& nombre) {
  const auto& A = agentesDemanda;
  for (int32_t a = 1; a <= A.NumeroAgentes; ++a)
    if (A.NombreAgente(a) == nombre) return a;
  return 0;
}

// Serves any fatal input error, not just a table limit: it logs the text and returns -1, which the
// callers pass straight up.
int32_t FueraDeTabla(const std::string& mensaje) {
  LoguearErrorGendm(mensaje);
  return -1;
}

std::string Linea(int unidad) { return std::to_string(textio::NumeroRegistro(unidad)); }

// The keyword group PGENDM, bound item by item in the order of the group.
textio::GrupoClave GrupoPgendm() {
  // The items are bound to the records themselves, some in parametrosGendm and some in
  // datosDemanda or dimensiones, so reading the group writes there directly. The defaults must
  // therefore be in place before the group is read.
  auto& P = parametrosGendm;
  auto& D = datosDemanda;
  textio::GrupoClave g("PGENDM");
  g.Con("NAN", P.NAN_).Con("LDADEB", P.LDADEB).Con("NTY", P.NTY).Con("JTYOR", P.JTYOR)
      .Con("JTYSL", P.JTYSL).Con("JTYFE", P.JTYFE).Con("NRG", D.NRG).Con("ARG", D.ARG)
      .Con("NSR", P.NSR).Con("ASR", P.ASR).Con("ARGSR", P.ARGSR).Con("LDACNX", P.LDACNX)
      .Con("XDMTYP", P.XDMTYP).Con("BTSEAN", P.BTSEAN).Con("NSA", P.NSA).Con("JSADEB", P.JSADEB)
      .Con("LDAFE", P.LDAFE).Con("LDASL", P.LDASL).Con("NTE", dimensiones.NTE).Con("NPO", D.NPO)
      .Con("NHE", D.NHE).Con("XDMSIG", P.XDMSIG).Con("NZD", D.NZD).Con("BCOUPE", P.BCOUPE)
      .Con("BMOENE", P.BMOENE).Con("PDMPRV", P.PDMPRV).Con("XDMPRV", P.XDMPRV)
      .Con("BADETE", P.BADETE).Con("BMONOT", P.BMONOT).Con("BSORTO", P.BSORTO)
      .Con("BLOHOR", P.BLOHOR).Con("BOPTIM", P.BOPTIM).Con("COMAHUE", P.COMAHUE)
      .Con("KHIMPBH", P.KHIMPBH).Con("KHIMPZLK", P.KHIMPZLK).Con("KAGENTES", P.KAGENTES)
      .Con("KPDEMBH", P.KPDEMBH).Con("ARGTEMPHI", P.ARGTEMPHI);
  return g;
}

// Runs before PGENDM is read, so that an item the group leaves out does not bring in a value from
// an earlier run in the same process.
void PonerValoresPorOmision() {
  auto& P = parametrosGendm;
  auto& D = datosDemanda;
  P.NAN_ = 0;
  P.LDADEB = 0;
  P.NTY = 0;
  // Weekdays start as type 1, LDASL days as type 2 and LDAFE days as type 3; VerificarOpciones
  // later holds the types in use against NTY.
  P.JTYOR.Llenar(1);
  P.JTYSL = 2;
  P.JTYFE = 3;
  D.NRG = 0;
  for (int r = 1; r <= 30; ++r) D.ARG(r) = "";  // position 0 is left as it is: the shift sets it
  P.NSR = 0;
  P.ASR.Llenar(Texto<8>());
  P.ARGSR.Llenar(Texto<8>());
  P.LDACNX.Llenar(0);
  P.XDMTYP.Llenar(0.0f);
  P.BTSEAN = 0;
  P.NSA = 0;
  P.JSADEB.Llenar(0);
  dimensiones.NTE = 0;
  D.NPO = 0;
  D.NHE.Llenar(0);
  P.XDMSIG.Llenar(0.0f);
  D.NZD = 0;
  P.BCOUPE = 0;
  P.BMOENE = 0;
  P.PDMPRV = 0.0f;
  P.XDMPRV = 0.0f;
  P.BOPTIM = 0;
  P.COMAHUE = "COM";
  P.KHIMPBH = 0;
  P.KHIMPZLK = 0;
  entradasAnuales.FactorDemandaSemana.Llenar(0.0f);
}

// The eight counts against their tables: each line is logged, then the program ends.
bool VerificarDimensiones() {
  const auto& P = parametrosGendm;
  const auto& D = datosDemanda;
  const struct {
    int32_t valor, limite;
    const char* nombre;
  } cuentas[] = {{P.NAN_, 15, "NAN"}, {P.NTY, 7, "NTY"}, {D.NZD, 100, "NZD"}, {P.NSA, 12, "NSA"},
                 {D.NRG, 30, "NRG"}, {P.NSR, 300, "NSR"}, {dimensiones.NTE, 52, "NTE"}, {D.NPO, 5, "NPO"}};
  bool bien = true;
  // The loop does not stop at the first bad count, so one run shows them all. A negative count
  // fails as well as one over its limit.
  for (const auto& c : cuentas) {
    VerificarDimension(c.valor, c.limite, c.nombre);
    if (c.valor > c.limite || c.valor < 0) bien = false;
  }
  return bien;
}

// Options and codes that would take the run outside its tables or into a path no input feeds.
int32_t VerificarOpciones() {
  // Needs VerificarDimensiones to have passed, since the loop over JSADEB runs up to NSA and the
  // day types are held against NTY.
  const auto& P = parametrosGendm;
  if (P.BADETE != 0 && P.BADETE != 2)
    return FueraDeTabla("GENDM: BADETE = " + std::to_string(P.BADETE) +
                        " no se admite: 0 da series aleatorias y 2 series por temperatura.");
  if (P.BMOENE == 2)
    return FueraDeTabla("GENDM: BMOENE = 2 no se admite: ningun archivo da energias semanales.");
  // Each weekday's type later indexes the profile tables. NTY = 0 is refused here too, because
  // even the default type 1 is then out of range.
  for (int i = 1; i <= 7; ++i)
    if (P.JTYOR(i) < 1 || P.JTYOR(i) > P.NTY)
      return FueraDeTabla("GENDM: JTYOR(" + std::to_string(i) + ") = " + std::to_string(P.JTYOR(i)) +
                          " fuera de los tipos de dia 1 a NTY (" + std::to_string(P.NTY) + ").");
  // The type of a special day matters only if its list holds a date. With NTY = 1 and both lists
  // empty, the defaults 2 and 3 therefore pass.
  bool hayFE = false, haySL = false;
  for (int i = 1; i <= 300; ++i) hayFE = hayFE || P.LDAFE(i) != 0;
  for (int i = 1; i <= 150; ++i) haySL = haySL || P.LDASL(i) != 0;
  if (hayFE && (P.JTYFE < 1 || P.JTYFE > P.NTY))
    return FueraDeTabla("GENDM: JTYFE = " + std::to_string(P.JTYFE) + " fuera de los tipos de dia 1 a NTY (" +
                        std::to_string(P.NTY) + ").");
  if (haySL && (P.JTYSL < 1 || P.JTYSL > P.NTY))
    return FueraDeTabla("GENDM: JTYSL = " + std::to_string(P.JTYSL) + " fuera de los tipos de dia 1 a NTY (" +
                        std::to_string(P.NTY) + ").");
  // DerivarValores uses these weeks as loop bounds when it assigns weeks to seasons.
  for (int s = 1; s <= P.NSA; ++s)
    if (P.JSADEB(s) < 1 || P.JSADEB(s) > 52)
      return FueraDeTabla("GENDM: JSADEB(" + std::to_string(s) + ") = " + std::to_string(P.JSADEB(s)) +
                          " fuera de las semanas 1 a 52.");
  if (P.KPDEMBH == 1 && NumeroSeriesModelo() > 100)
    return FueraDeTabla("GENDM: NZZ = " + std::to_string(NumeroSeriesModelo()) +
                        " pasa de las 100 series del reporte rPDEMBH.");
  return 0;
}

// Outside the agents variant every sector is its own agent, of share 100 %.
void ArmarAgentesSimples() {
  // Maps sector s to agent s and back, so that the file readers can go from a name to an agent and
  // on to its sectors in the same way in both variants.
  auto& A = agentesDemanda;
  const auto& P = parametrosGendm;
  A.NumeroAgentes = P.NSR;
  for (int32_t s = 1; s <= P.NSR; ++s) {
    A.NombreAgente(s) = P.ASR(s);
    A.SectoresAgente(s) = 1;
    A.SectorAgente(s, 1) = s;
    A.AgenteSector(s) = s;
    A.ParticipacionSector(s) = 100.0f;
    // The divisor counts as 1 + divisor, so 0 leaves that term at 1.
    A.DivisorSector(s) = 0.0f;
    // No "agfact" row applies outside the variant, whatever an earlier run left.
    A.IndiceAgfactSector(s) = 0;
  }
}

void MensajeBloque(int32_t p, int32_t horas) {
  static const textio::Formato f("(A,A,A,I3,A,I3)");
  textio::Escritor e(BufferMensaje, f);
  e << "  ERREUR EN LECTURE : NAMELIST PGENDM " << "  DUREE DE POSTE INCORRECTE" << "  NUMERO DU POSTE   : " << p
    << "  DUREE EN HEURE    : " << horas;
  e.Terminar();
  EscribirLineaLog(BufferMensaje.vista());
  LoguearErrorPrograma();
}

int32_t DerivarValores() {
  auto& P = parametrosGendm;
  auto& D = datosDemanda;
  auto& C = calendarioDemanda;
  auto& S = sectoresDemanda;

  // Study years from the six-digit start date.
  const int32_t yy = P.LDADEB / 10000;
  // Two-digit years from 84 on belong to the 1900s: 950101 gives 1995, while 230101 gives 2023.
  D.PrimerAnio = yy < 84 ? 2000 + yy : 1900 + yy;
  // The first year counts: five years from 2023 end in 2027.
  D.UltimoAnio = D.PrimerAnio + P.NAN_ - 1;

  // The list given for ARG fills its positions from 0; region 0 is the whole system.
  for (int32_t r = D.NRG; r >= 1; --r) D.ARG(r) = D.ARG(r - 1);
  // Free to be set once the shift has moved its code to position 1. The shift runs downwards so
  // that no code is overwritten before it has moved: the list A, B ends as SIN, A, B.
  D.ARG(0) = "SIN";

  // Stays 0 when no region has the code. The search starts at 1, since position 0 is the whole
  // system and not a region of the list.
  C.RegionComahue = 0;
  for (int32_t r = 1; r <= D.NRG; ++r)
    if (D.ARG(r) == P.COMAHUE) {
      C.RegionComahue = r;
      break;
    }
  if (P.BOPTIM != 0 && C.RegionComahue == 0)
    LoguearErrorGendm("GENDM: ninguna region tiene el codigo COMAHUE '" + std::string(P.COMAHUE.trim()) +
                      "': los archivos historicos no se suman.");

  D.HorasPaso = 0;
  for (int32_t p = 1; p <= D.NPO; ++p) {
    // A block of 0 hours is reported and the run goes on; the next loop ends the run for a
    // negative one, after each bad block has been logged.
    if (D.NHE(p) < 1) MensajeBloque(p, D.NHE(p));
    D.HorasPaso += D.NHE(p);
  }
  for (int32_t p = 1; p <= D.NPO; ++p)
    if (D.NHE(p) < 0)
      return FueraDeTabla("GENDM: NHE(" + std::to_string(p) + ") = " + std::to_string(D.NHE(p)) +
                          " es negativo.");
  D.NTEDM = dimensiones.NTE;
  // 52 steps of 168 hours make 8736 and fit; with 169 hours they make 8788 and are refused, as a
  // leap year has 8784.
  C.HorasAnio = D.NTEDM * D.HorasPaso;
  if (C.HorasAnio > 8784)
    return FueraDeTabla("GENDM: las horas de los pasos del anio (NTE x suma de NHE = " +
                        std::to_string(C.HorasAnio) + ") pasan de las 8784 de un anio.");

  // Seasons; the weeks before the first season's start belong to season 1.
  if (P.NSA >= 1) {
    // Filled with 1 first, then overwritten season by season up to the week before the next start.
    // With starts at 10, 23 and 36, weeks 1 to 22 are season 1, 23 to 35 season 2 and 36 to 52
    // season 3.
    for (int w = 1; w <= 52; ++w) C.TemporadaSemana(w) = 1;
    for (int32_t s = 1; s <= P.NSA - 1; ++s)
      for (int32_t w = P.JSADEB(s); w <= P.JSADEB(s + 1) - 1; ++w)
        if (w >= 1 && w <= 52) C.TemporadaSemana(w) = s;
    for (int32_t w = P.JSADEB(P.NSA); w <= 52; ++w) C.TemporadaSemana(w) = P.NSA;
  } else {
    // Without seasons no profile applies: every demand of the run comes out 0.
    for (int w = 1; w <= 52; ++w) C.TemporadaSemana(w) = 1;
    EscribirLineaLog("GENDM: NSA = 0, sin temporadas: la demanda de los sectores queda en 0.");
  }

  // Special days; a position whose date is 0 holds no day.
  C.NumeroDiasLDAFE = 0;
  // Dates become serial days so that ArmarCalendario finds the day of the year by subtraction: a
  // date equal to the year's first day gives day 1.
  for (int i = 1; i <= 300; ++i) {
    C.DiasLDAFE(i) = 0;
    if (P.LDAFE(i) != 0) {
      ++C.NumeroDiasLDAFE;
      C.DiasLDAFE(i) = CalcularDiaSerial(P.LDAFE(i));
    }
  }
  C.NumeroDiasLDASL = 0;
  for (int i = 1; i <= 150; ++i) {
    C.DiasLDASL(i) = 0;
    if (P.LDASL(i) != 0) {
      ++C.NumeroDiasLDASL;
      C.DiasLDASL(i) = CalcularDiaSerial(P.LDASL(i));
    }
  }

  // The serial day does not depend on the study year, so it is computed once;
  // CalcularSemanasConexion turns it into a week for each year.
  for (int32_t s = 1; s <= P.NSR; ++s) S.DiaConexionSector(s) = CalcularDiaSerial(P.LDACNX(s));

  static const textio::Formato fRegion("(A,A,A,A8,A,A3)");
  for (int32_t s = 1; s <= P.NSR; ++s) {
    // Region 0 is not searched, so a sector that names SIN counts as unknown unless the list
    // itself holds that code.
    int32_t region = 0;
    for (int32_t r = 1; r <= D.NRG; ++r)
      if (D.ARG(r) == P.ARGSR(s)) {
        region = r;
        break;
      }
    // A sector whose region is unknown is counted in no region.
    S.RegionSector(s) = region;
    if (region == 0) {
      textio::Escritor e(BufferMensaje, fRegion);
      e << "  ERREUR EN LECTURE : NAMELIST PGENDM " << "  NOM DE REGION INCORRECT" << "  NOM DU SECTEUR    : "
        << P.ASR(s) << "  NOM DE REGION     : " << P.ARGSR(s).Sub(1, 3);
      e.Terminar();
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
    }
  }

  // In place, so this must run once per reading of the group: 350 MW becomes 0.35, and a second
  // pass would scale it again.
  P.PDMPRV = P.PDMPRV * 0.001f;  // MW as given, GW inside
  return 0;
}

// Reopens a plain file's unit on its agents-variant replacement.
int32_t AbrirVariante(int unidad, std::string_view nombre) {
  // The unit number stays the same, so the reader that follows needs no branch for the variant. It
  // must be closed first to take another file.
  textio::Cerrar(unidad);
  if (textio::Abrir(unidad, nombre, "old") != 0)
    return FueraDeTabla("GENDM: Error al abrir '" + std::string(nombre) + "'.");
  return 0;
}

// Fills the typical hourly profiles by the order of the records. The season code is compared with
// the previous one but not looked up, and the day type comes from a count that the code NUL
// restarts.
int32_t LeerPerfiles() {
  auto& A = agentesDemanda;
  auto& P = parametrosGendm;
  auto& S = sectoresDemanda;
  const char* archivo = P.KAGENTES == 1 ? "agpdmtyp" : "pdmtyp";
  if (P.KAGENTES == 1 && AbrirVariante(u::kPdmtyp, "agpdmtyp") != 0) return -1;
  // Profiles of this run only: what no record gives is 0.
  for (int32_t k = 1; k <= P.NSR; ++k)
    for (float* v = S.PerfilTipicoSector.Direccion(1, 1, 1, k), *fin = v + 24 * 7 * 12; v < fin; ++v) *v = 0.0f;

  // Position in the file, kept from one record to the next. An agent's records must stand
  // together, and within them those of a season: an agent that comes back later starts again at
  // season 1 and overwrites it.
  Texto<8> agenteRecordado;
  Texto<3> temporadaRecordada;
  int32_t temporada = 0, tipo = 0;
  std::string titulo;
  // Without profiles every demand of the run would be 0.
  if (textio::LeerRegistro(u::kPdmtyp, titulo) != 0) return ArchivoVacioGendm(archivo);
  for (int32_t leidos = 0;; ++leidos) {
    Texto<8> nombre;
    Texto<3> codTemporada, codTipo;
    Arreglo<float, 1, 24> v;
    LectorLibre l(u::kPdmtyp);
    l >> nombre >> codTemporada >> codTipo >> std::span<float>(v.data(), 24);
    const int st = l.Terminar();
    if (st < 0 && leidos == 0) return ArchivoVacioGendm(archivo);
    if (st < 0) break;
    if (st > 0) return FueraDeTabla("GENDM: Error al leer '" + std::string(archivo) + "' en la linea " +
                                    Linea(u::kPdmtyp) + ".");
    const int32_t a = BuscarAgente(nombre);
    if (a == 0) MensajeNombreDesconocido("pdmtyp", u::kPdmtyp, nombre.trim());
    // Clearing the remembered season makes the agent's first season code count as a change, which
    // takes the season from 0 to 1.
    if (!(nombre == agenteRecordado)) {
      agenteRecordado = nombre;
      temporada = 0;
      tipo = 0;
      temporadaRecordada = "";
    }
    if (!(codTemporada == temporadaRecordada)) {
      temporadaRecordada = codTemporada;
      ++temporada;
    }
    int32_t desde, hasta;
    // NUL gives day types 1 to 5 at once and sets the next type to 6, so the two records after it
    // take 6 and 7. An agent's first record without NUL would take type 0, which the range check
    // below refuses.
    if (codTipo == "NUL" || tipo == 1) {
      desde = 1;
      hasta = 5;
      tipo = 6;
    } else {
      desde = hasta = tipo;
      ++tipo;
    }
    // An unknown agent is dropped only here, after the season and type counts have followed its
    // record, and before the checks that end the run.
    if (a == 0) continue;
    if (temporada > 12)
      return FueraDeTabla("GENDM: '" + std::string(archivo) + "' linea " + Linea(u::kPdmtyp) + ": el agente " +
                          std::string(nombre.trim()) + " pasa de las 12 temporadas.");
    if (desde == hasta && (desde < 1 || desde > P.NTY))
      return FueraDeTabla("GENDM: '" + std::string(archivo) + "' linea " + Linea(u::kPdmtyp) + ": el tipo de dia " +
                          std::to_string(desde) + " del agente " + std::string(nombre.trim()) +
                          " esta fuera de 1 a NTY (" + std::to_string(P.NTY) + ").");
    for (int32_t i = 1; i <= A.SectoresAgente(a); ++i) {
      const int32_t k = A.SectorAgente(a, i);
      // The same hours go to each sector of the agent, scaled by 0.001: 850 becomes 0.85. The
      // sector's share is not applied here, because PrepararSectores reduces the profiles to a
      // shape; the share enters with the annual energies.
      for (int32_t d = desde; d <= hasta; ++d)
        for (int h = 1; h <= 24; ++h) S.PerfilTipicoSector(h, d, temporada, k) = v(h) * 0.001f;
    }
  }
  return 0;
}

// Applies when BTSEAN is 1; with 0, PrepararSectores derives the weekly coefficients from the
// profiles instead.
int32_t LeerCoeficientesSemanales() {
  auto& A = agentesDemanda;
  auto& P = parametrosGendm;
  auto& S = sectoresDemanda;
  if (P.BTSEAN != 1) return 0;
  const char* archivo = P.KAGENTES == 1 ? "agtsean" : "tsean";
  if (P.KAGENTES == 1 && AbrirVariante(u::kTsean, "agtsean") != 0) return -1;
  for (int32_t k = 1; k <= P.NSR; ++k)
    for (int w = 1; w <= 52; ++w) S.CoeficienteSemana(w, k) = 0.0f;
  std::string titulo;
  // Asked for (BTSEAN 1) and empty, the weekly coefficients would all be 0.
  if (textio::LeerRegistro(u::kTsean, titulo) != 0) return ArchivoVacioGendm(archivo);
  {
    for (int32_t leidos = 0;; ++leidos) {
      Texto<8> nombre;
      Arreglo<float, 1, 52> v;
      LectorLibre l(u::kTsean);
      l >> nombre >> std::span<float>(v.data(), 52);
      const int st = l.Terminar();
      if (st < 0 && leidos == 0) return ArchivoVacioGendm(archivo);
      if (st < 0) break;
      if (st > 0) return FueraDeTabla("GENDM: Error al leer '" + std::string(archivo) + "' en la linea " +
                                      Linea(u::kTsean) + ".");
      const int32_t a = BuscarAgente(nombre);
      if (a == 0) {
        MensajeNombreDesconocido("tsean", u::kTsean, nombre.trim());
        continue;
      }
      // Each sector of the agent takes the coefficients whole: they are relative weights, so no
      // share is applied.
      for (int32_t i = 1; i <= A.SectoresAgente(a); ++i)
        for (int w = 1; w <= 52; ++w) S.CoeficienteSemana(w, A.SectorAgente(a, i)) = v(w);
    }
  }
  // Brings each sector's coefficients to a mean of 1. If they add up to 104 the mean is 2, and a
  // week given as 3 becomes 1.5.
  for (int32_t s = 1; s <= P.NSR; ++s) {
    float suma = 0.0f;
    for (int w = 1; w <= 52; ++w) suma += S.CoeficienteSemana(w, s);
    const float media = suma / 52.0f;
    // Guards the division. The sector's coefficients stay as they are, and when they are 0 its
    // daily weights and its demand come out 0.
    if (media == 0.0f) {
      EscribirLineaLog("GENDM: 'tsean' suma 0 para el sector " + std::string(P.ASR(s).trim()) +
                       ": sus coeficientes semanales quedan en 0.");
      continue;
    }
    for (int w = 1; w <= 52; ++w) S.CoeficienteSemana(w, s) = S.CoeficienteSemana(w, s) / media;
  }
  return 0;
}

// Reads one energy per agent and year and spreads it over the agent's sectors. Year 1 of the table
// is PrimerAnio, so DerivarValores must have run.
int32_t LeerEnergiasAnuales() {
  auto& A = agentesDemanda;
  auto& P = parametrosGendm;
  auto& S = sectoresDemanda;
  const auto& D = datosDemanda;
  const char* archivo = P.KAGENTES == 1 ? "agedm" : "edm";
  if (P.KAGENTES == 1 && AbrirVariante(u::kEdm, "agedm") != 0) return -1;
  // Energies of this run only, so that a sector that "edm" leaves out is always reported.
  for (int32_t k = 1; k <= P.NSR; ++k) {
    S.NombreEdmSector(k) = "";
    for (int iy = 1; iy <= 15; ++iy) S.EnergiaAnualSector(iy, k) = 0.0f;
  }
  S.NumeroAniosEdm = 0;
  // Starting values outside any plausible year, so that the first row sets all three.
  int32_t anterior = -10000, menor = 100000, mayor = -1;
  std::string titulo;
  // Without annual energies every demand of the run would be 0.
  if (textio::LeerRegistro(u::kEdm, titulo) != 0) return ArchivoVacioGendm(archivo);
  {
    for (int32_t leidos = 0;; ++leidos) {
      Texto<8> nombre;
      int32_t anio = 0;
      float energia = 0.0f;
      LectorLibre l(u::kEdm);
      l >> nombre >> anio >> energia;
      const int st = l.Terminar();
      if (st < 0 && leidos == 0) return ArchivoVacioGendm(archivo);
      if (st < 0) break;
      if (st > 0) return FueraDeTabla("GENDM: Error al leer '" + std::string(archivo) + "' en la linea " +
                                      Linea(u::kEdm) + ".");
      // With 2023 as first year, a row of 2025 goes to position 3.
      const int32_t iy = anio - D.PrimerAnio + 1;
      // Counts changes of year between consecutive rows, so the file must be ordered by year with
      // the agents inside each. Ordered by agent, two agents of ten years each would count 20 and
      // be refused.
      if (iy != anterior) {
        ++S.NumeroAniosEdm;
        anterior = iy;
      }
      if (S.NumeroAniosEdm > 15)
        return FueraDeTabla("GENDM: '" + std::string(archivo) + "' da mas de 15 anios (linea " + Linea(u::kEdm) +
                            ").");
      // A separate limit from the count above: a single row far ahead in time would pass the count
      // and still fall outside the 15 positions.
      if (iy > 15)
        return FueraDeTabla("GENDM: '" + std::string(archivo) + "' linea " + Linea(u::kEdm) + ": el anio " +
                            std::to_string(anio) + " pasa de los 15 anios de estudio desde " +
                            std::to_string(D.PrimerAnio) + ".");
      const int32_t a = BuscarAgente(nombre);
      if (a == 0) MensajeNombreDesconocido("edm", u::kEdm, nombre.trim());
      // Unknown agents and years before the study also widen this range, as both are passed over
      // further down.
      if (anio < menor) menor = anio;
      if (anio > mayor) mayor = anio;
      if (iy < 1) {
        // The escape is a single Latin-1 byte; it ends at the "o", which is no hexadecimal digit.
        textio::EscribirLibre(u::kErrores, "error en EDM, a\xF1o ", anio);
        continue;
      }
      if (a == 0) continue;
      for (int32_t i = 1; i <= A.SectoresAgente(a); ++i) {
        const int32_t k = A.SectorAgente(a, i);
        // The name marks the sector as having received an energy; the check at the end compares it
        // with ASR.
        S.NombreEdmSector(k) = nombre;
        // 1200 GWh with a share of 40 gives the sector 480.
        S.EnergiaAnualSector(iy, k) = energia * A.ParticipacionSector(k) / 100.0f;
      }
    }
  }
  // Holds the first and last years read against the study period. A gap is logged as an error, but
  // the run goes on.
  if (menor > D.PrimerAnio || mayor < D.UltimoAnio) {
    static const textio::Formato f("(A,I2,A,A,I4,A,I4,A,A,I4,A,I4,A)");
    textio::Escritor e(BufferMensaje, f);
    e << "ERREUR EN LECTURE  : ANNEE MANQUANTE. UNITE LOGIQUE: " << u::kEdm << ". " << "ANNEE INITIALE LUE : "
      << menor << ". ANNEE FINALE LUE: " << mayor << ". " << "PERIODE ETUDIEE: ANNEE INITIALE: " << D.PrimerAnio
      << ". ANNEE FINALE: " << D.UltimoAnio << ". ";
    e.Terminar();
    EscribirLineaLog(BufferMensaje.vista());
    LoguearErrorPrograma();
  }
  static const textio::Formato fSector("(A,A,I3,A,A8,A,A8)");
  for (int32_t s = 1; s <= P.NSR; ++s) {
    // In both variants ASR holds the name the file uses, so a match means that a row within the
    // study years was found. A sector without one still has its blank name and is reported.
    if (S.NombreEdmSector(s) == P.ASR(s)) continue;
    textio::Escritor e(BufferMensaje, fSector);
    e << "  ERREUR EN LECTURE : ENERGIES ANNUELLES " << "  NUMERO D UNITE LOGIQUE : " << u::kEdm
      << "  NOM DU SECTEUR LU      : " << S.NombreEdmSector(s) << "  NOM DU SECTEUR DEMANDE : " << P.ASR(s);
    e.Terminar();
    EscribirLineaLog(BufferMensaje.vista());
    LoguearErrorPrograma();
  }
  return 0;
}

}  // namespace

// Replaces the sectors that PGENDM gave: the count, codes, regions, connection dates and rates are
// cleared and rebuilt. Each row is one sector, and rows that repeat a name belong to the same
// agent.
int32_t LeerAgentes() {
  auto& A = agentesDemanda;
  auto& P = parametrosGendm;
  P.NSR = 0;
  A.NumeroAgentes = 0;
  A.SectorAgente.Llenar(0);
  A.SectoresAgente.Llenar(0);
  A.ParticipacionSector.Llenar(0.0f);
  P.LDACNX.Llenar(0);
  P.XDMTYP.Llenar(0.0f);
  P.XDMSIG.Llenar(0.0f);
  P.ASR.Llenar(Texto<8>());
  P.ARGSR.Llenar(Texto<8>());
  std::string titulo;
  // The agents variant takes its sectors from here: none, and the run would have no demand.
  if (textio::LeerRegistro(u::kAgentes, titulo) != 0) return ArchivoVacioGendm("agentes");
  for (int32_t leidos = 0;; ++leidos) {
    Texto<8> nombre;
    Texto<3> region;
    float participacion = 0, conexion = 0, xdmtyp = 0, xdmsig = 0, divisor = 0;
    int32_t coeficiente = 0, serie = 0, agfact = 0;
    LectorLibre l(u::kAgentes);
    l >> nombre >> region >> participacion >> coeficiente >> serie >> conexion >> xdmtyp >> xdmsig >> divisor >>
        agfact;
    const int st = l.Terminar();
    if (st < 0 && leidos == 0) return ArchivoVacioGendm("agentes");
    if (st < 0) break;
    if (st > 0) return FueraDeTabla("GENDM: Error al leer 'agentes' en la linea " + Linea(u::kAgentes) + ".");
    const int32_t s = P.NSR + 1;
    if (s > 300) return FueraDeTabla("GENDM: 'agentes' da mas de 300 sectores (linea " + Linea(u::kAgentes) + ").");
    int32_t a = BuscarAgente(nombre);
    // A new name opens an agent; the limit is checked before the count grows, so the tables are
    // not written past 200.
    if (a == 0) {
      if (A.NumeroAgentes >= 200)
        return FueraDeTabla("GENDM: 'agentes' da mas de 200 agentes (linea " + Linea(u::kAgentes) + ").");
      a = ++A.NumeroAgentes;
      A.NombreAgente(a) = nombre;
    }
    if (A.SectoresAgente(a) >= 5)
      return FueraDeTabla("GENDM: el agente " + std::string(nombre.trim()) + " de 'agentes' tiene mas de 5 sectores (linea " +
                          Linea(u::kAgentes) + ").");
    // Written as a negation so that a NaN, which fails every comparison, is refused too. The bound
    // keeps the value within int32_t for the conversion below; a six-digit date is exact in a
    // float.
    if (!(std::fabs(conexion) < 2.0e9f))
      return FueraDeTabla("GENDM: 'agentes' linea " + Linea(u::kAgentes) + ": fecha de conexion invalida.");
    // The row number later indexes AgfactDefinido, where 0 stands for no correction.
    if (agfact < 0 || agfact > 100)
      return FueraDeTabla("GENDM: 'agentes' linea " + Linea(u::kAgentes) + ": la fila de 'agfact' " +
                          std::to_string(agfact) + " esta fuera de 0 a 100.");
    P.NSR = s;
    // Sectors of one agent share its name, so the sector number, not the name, tells them apart.
    P.ASR(s) = nombre;
    // Raised first, as the new count is also the sector's position in the agent's list.
    A.SectoresAgente(a) += 1;
    A.AgenteSector(s) = a;
    A.SectorAgente(a, A.SectoresAgente(a)) = s;
    P.ARGSR(s) = region;
    A.ParticipacionSector(s) = participacion;
    A.IndiceCoeficienteSector(s) = coeficiente;
    A.NumeroSerieTemperatura(s) = serie;
    P.LDACNX(s) = static_cast<int32_t>(conexion);  // a date yymmdd, truncated
    P.XDMTYP(s) = xdmtyp;
    P.XDMSIG(s) = xdmsig;
    A.DivisorSector(s) = divisor;
    A.IndiceAgfactSector(s) = agfact;
    // Reported as an error, though the sector stays in the run.
    if (coeficiente == 0 || serie == 0) {
      textio::ComponerLibre(BufferMensaje, "Indice temp o coef con valor cero. ", "agentes", u::kAgentes, P.ASR(s));
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
    }
    if (1.0f + divisor == 0.0f)
      EscribirLineaLog("GENDM: 1 + DivisorSector es 0 en el sector " + std::to_string(s) + " (" +
                       std::string(nombre.trim()) + ") de 'agentes': su demanda por agente queda en 0.");
  }
  return 0;
}

void VerificarParticipaciones() {
  const auto& A = agentesDemanda;
  for (int32_t a = 1; a <= A.NumeroAgentes; ++a) {
    float suma = 0.0f;
    for (int32_t i = 1; i <= A.SectoresAgente(a); ++i) suma += A.ParticipacionSector(A.SectorAgente(a, i));
    if (suma > 100.01f || suma < 99.99f) {
      textio::ComponerLibre(BufferMensaje, "La distribuci\xF3n de potencia del agente no es el 100%.  ", "agentes",
                            " 56 ", A.NombreAgente(a));
      EscribirLineaLog(BufferMensaje.vista());
      LoguearErrorPrograma();
    }
  }
}

// The order matters: defaults before the groups, checks before anything is indexed, agents before
// DerivarValores, which needs each sector's region and connection date, and DerivarValores before
// the energies, which need the first year.
int32_t LeerEntradasDemanda() {
  auto& P = parametrosGendm;

  PonerValoresPorOmision();
  // Read from the top, wherever the unit was left.
  textio::Rebobinar(u::kPgendm);
  {
    textio::GrupoClave g = GrupoPgendm();
    const int st = g.Leer(u::kPgendm);
    if (st == -1) return FueraDeTabla("GENDM: Error al leer 'pgendm': no tiene el grupo &PGENDM.");
    if (st != 0) return FueraDeTabla("GENDM: Error al leer 'pgendm': " + g.Error());
  }
  {
    textio::GrupoClave g("PVORDA");
    VincularPvorda(g);
    const int st = g.Leer(u::kPvorda);
    // Closed before the status is examined, so that a failed reading does not leave it open.
    textio::Cerrar(u::kPvorda);
    if (st == -1) return FueraDeTabla("GENDM: Error al leer 'pvorda': no tiene el grupo &PVORDA.");
    if (st != 0) return FueraDeTabla("GENDM: Error al leer 'pvorda': " + g.Error());
  }

  if (!VerificarDimensiones()) return -1;
  if (VerificarOpciones() != 0) return -1;

  // Comes after the checks on PGENDM, because LeerAgentes sets NSR anew and applies its own limit
  // of 300.
  if (P.KAGENTES == 1) {
    if (LeerAgentes() != 0) return -1;
  } else {
    ArmarAgentesSimples();
  }
  VerificarParticipaciones();

  if (P.KHIMPBH == 1 && ReportesActivos) AbrirReportesBloque();

  if (DerivarValores() != 0) return -1;
  if (LeerPerfiles() != 0) return -1;
  if (LeerCoeficientesSemanales() != 0) return -1;
  if (LeerEnergiasAnuales() != 0) return -1;

  auto& T = temperaturasDemanda;
  for (int r = 1; r <= 30; ++r) T.ARGTEMPHI(r) = P.ARGTEMPHI(r);
  if (P.BADETE == 2) {
    if (LeerEntradasTemperatura() != 0) return -1;
    const auto& M = modeloTemperatura;
    // The order of the indices changes on the way: the model holds the series before c, the demand
    // table c before the series.
    for (int w = 1; w <= 52; ++w)
      for (int i = 1; i <= 300; ++i)
        for (int c = 1; c <= 100; ++c) T.Temperatura(c, i, w) = M.TemperaturaSerie(i, c, w);
  } else {
    textio::EscribirLibre(u::kErrores, "No se generan cr\xF3nicas de demanda seg\xFAn temperatura");
    // Cleared so that temperatures of an earlier run do not stay in the table.
    T.Temperatura.Llenar(0.0f);
  }
  return 0;
}

}  // namespace vorda
