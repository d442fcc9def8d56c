// The frame of the hydro generator: switch file, files and units, keyword group PGENHY, the
// order of the phases and the loop over the study years.
#include "records/unidades_internos.h"
#include "generators/genhy/genhy.h"

#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/cronicas.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/unidades.h"
#include "generators/genhy/genhy_interno.h"

namespace vorda {

constinit EstadoGenhy estadoGenhy;

namespace {

using namespace unidades_genhy;
using textio::Formato;

// The outputs are checked as they are closed: the first failure's status, else 0.
int32_t CerrarUnidadesGenhy() {
  for (int u : {kPgenhy, kQhyap, kNtuent, kVslmax, kQhlmin, kQhlmax, kHyfic, kHdispam}) textio::Cerrar(u);
  int32_t falla = CerrarSalidas({kDesHid, kDihid, kMaquinas});
  if (estadoGenhy.UnidadInternos > 0) {
    const int32_t st = CerrarSalida(estadoGenhy.UnidadInternos);
    if (falla == 0) falla = st;
  }
  estadoGenhy.UnidadInternos = -1;
  estadoGenhy.ListadoAbierto = false;
  return falla;
}

int32_t CorrerGenhy() {
  EstadoGenhy& e = estadoGenhy;
  DatosHidro& d = datosHidro;
  e.EstadoDiferido = 0;
  e.ListadoAbierto = false;
  e.ListadoFallido = false;

  e.UnidadInternos = AbrirArchivoEscritura("internos\\genhy");
  unidadesInternos.genhy = e.UnidadInternos;
  if (e.UnidadInternos < 0) {
    // The open has logged its own line; the note names the program that could not go on.
    EscribirBloqueError(" ERREUR: IMPOSSIBLE D OUVRIR LE FICHIER internos\\genhy");
    return kGenhyFalla;
  }
  bool abiertos = true;
  abiertos &= AbrirEntradaGenhy(kPgenhy, "pgenhy", "old");
  abiertos &= AbrirEntradaGenhy(kQhyap, "qhyap", "old");
  abiertos &= AbrirEntradaGenhy(kVslmax, "vslmax", "old");
  abiertos &= AbrirEntradaGenhy(kQhlmin, "qhlmin", "old");
  abiertos &= AbrirEntradaGenhy(kQhlmax, "qhlmax", "old");
  abiertos &= AbrirEntradaGenhy(kHyfic, "hyfic", "unknown");
  abiertos &= AbrirEntradaGenhy(kHdispam, "hdispam", "old");
  if (!abiertos) return kGenhyFalla;

  d.ASHMAR.Llenar(Texto<3>());
  d.ASLOPT.Llenar(Texto<3>());
  d.ASLAYU.Llenar(Texto<3>());
  d.NTE = 0;
  d.NZT = 0;
  d.JANDZH = 0;
  d.NZH = 0;
  d.QDERIV.Llenar(0.0f);
  if (!AbrirEntradaGenhy(kMaquinas, "sctd/internos/sctdGenDefMaqHid", "replace", textio::Para::Escribir))
    return kGenhyFalla;

  int32_t st = LeerParametrosGenhy(kPgenhy);
  if (st != 0) return st;
  st = LeerSitios(kPgenhy);
  if (st != 0) return st;
  EncadenarSitios();

  if (d.NTE <= 0) {
    // Without the week count every weekly inflow of "hyfic" and "qhyap" would be dropped.
    static const Formato f(
        "(' ERREUR EN LECTURE : NAMELIST SITIO',/,"
        "' AUCUN SITE DE STOCKAGE AVEC TABLE D EVAPORATION (BSHSTO = 1, NFCEVA > 0)',/,"
        "' NOMBRE DE SEMAINES INCONNU (NTEEVA) : LES APPORTS NE PEUVENT PAS ETRE LUS')");
    EscribirBloqueError(textio::TextoFormato(f));
    return kGenhyFalla;
  }

  st = LeerHyfic(kHyfic);
  if (st != 0) return st;
  st = LeerQhyap(kQhyap);
  if (st != 0) return st;
  st = EscribirReporteFicticias();
  if (st != 0) return st;
  VerificarAportes();

  int32_t nus = 0;
  st = LeerUsinas(kPgenhy, nus);
  if (st != 0) return st;

  EscribirTextoConsola("GENHY: ");
  e.anosNtuent = e.anosVslmax = e.anosQhlmin = e.anosQhlmax = AniosEnMemoria{d.JANDEB, d.JANDEB - 1};
  static const Formato fAnio("(I5)");
  for (int32_t anio = d.JANDEB; anio <= d.JANFIN; ++anio) {
    const std::string a = textio::TextoFormato(fAnio, anio);
    if (anio == d.JANFIN) EscribirLineaConsola(a);
    else EscribirTextoConsola(a);

    st = ArmarTopologiaAnual(anio);
    if (st != 0) return st;
    st = LeerLimitesAnuales(anio);
    if (st != 0) return st;
    st = LeerDisponibilidad(anio);
    if (st != 0) return st;
    CalcularTurbinas(anio);
    EscribirGenhy(e.UnidadInternos, anio);
  }
  return e.EstadoDiferido;
}

}  // namespace

namespace {

template <class F>
void PorLinea(std::string_view texto, F escribir) {
  std::size_t i = 0;
  for (;;) {
    const std::size_t j = texto.find('\n', i);
    escribir(texto.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
}

}  // namespace

void EscribirBloqueError(std::string_view texto, bool conNota) {
  // The whole block to the console first, then the whole block to the run log.
  PorLinea(texto, [](std::string_view l) { textio::EscribirRegistro(6, l); });
  PorLinea(texto, [](std::string_view l) { EscribirDirectoLog(l); });
  if (conNota) LoguearErrorPrograma();
}

void EscribirBloqueConsola(std::string_view texto) {
  PorLinea(texto, [](std::string_view l) { textio::EscribirRegistro(6, l); });
}

bool AbrirEntradaGenhy(int32_t unidad, std::string_view nombre, std::string_view estado, textio::Para para) {
  // The names pass through an 80-character buffer, as every fixed-unit open of this program.
  Texto<80> buffer;
  CopiarTexto(nombre, buffer.data(), buffer.size());
  const int st = textio::Abrir(unidad, buffer.vista(), estado, para);
  if (st == 0) return true;
  static const Formato f(
      "(' ERREUR EN OUVERTURE DE FICHIER',/,' FICHIER           : ',A,/,"
      "' UNITE LOGIQUE     : ',I4,/,' STATUT D OUVERTURE: ',I6)");
  EscribirBloqueError(textio::TextoFormato(f, nombre, unidad, st));
  return false;
}

SerieRegistro ClasificarSerie(int32_t Y, int32_t S) {
  if (S == 1 && Y == 0) return SerieRegistro::Todas;
  if (S == 1 && Y < 0) return SerieRegistro::Invalida;
  if (S != 1 && (Y < 1 || S < 1)) return SerieRegistro::Invalida;
  return SerieRegistro::Una;
}

int32_t LeerParametrosGenhy(int32_t unidad) {
  DatosHidro& d = datosHidro;
  int32_t JANDEB = 0, JANFIN = 0;
  d.NZT = 0;
  d.JANDZH = 0;
  d.NZH = 0;
  d.NSLOPT = 0;
  d.ASLOPT.Llenar(Texto<3>());
  d.NSLVAL = 0;
  d.ASLAYU.Llenar(Texto<3>());
  d.JPAM = 1;
  d.KFIC = 0.0f;
  textio::GrupoClave g("PGENHY");
  g.Con("JANDEB", JANDEB).Con("JANFIN", JANFIN).Con("NZT", d.NZT).Con("JANDZH", d.JANDZH).Con("NZH", d.NZH)
      .Con("NSLOPT", d.NSLOPT).Con("ASLOPT", d.ASLOPT).Con("NSLVAL", d.NSLVAL).Con("ASLAYU", d.ASLAYU)
      .Con("JPAM", d.JPAM).Con("KFIC", d.KFIC);
  textio::Rebobinar(unidad);
  const int st = g.Leer(unidad);
  if (st != 0) {
    static const Formato fFalta("(' ERREUR EN LECTURE : NAMELIST PGENHY ABSENTE',/,' FICHIER           : pgenhy')");
    static const Formato fMal("(' ERREUR EN LECTURE : NAMELIST PGENHY',/,' FICHIER           : pgenhy',/,1X,A)");
    EscribirBloqueError(st < 0 ? textio::TextoFormato(fFalta) : textio::TextoFormato(fMal, g.Error()));
    return kGenhyFalla;
  }
  d.JANDEB = JANDEB;
  d.JANFIN = JANFIN;
  VerificarDimension(d.NSLOPT, kMaxVallesOptimizados, "NSLOPT");
  VerificarDimension(d.NZH, kMaxSeriesAporte, "NZHDIM");
  VerificarDimension(d.NZT, kMaxSeriesTurbinas, "NZTDIM");
  // ASLAYU holds as many codes as ASLOPT.
  VerificarDimension(d.NSLVAL, kMaxVallesOptimizados, "NSLVAL");
  // A negative count is as far outside its table as one above it.
  if (d.NSLOPT > kMaxVallesOptimizados || d.NZH > kMaxSeriesAporte || d.NZT > kMaxSeriesTurbinas ||
      d.NSLVAL > kMaxVallesOptimizados || d.NSLOPT < 0 || d.NZH < 0 || d.NZT < 0 || d.NSLVAL < 0)
    return kGenhyFalla;
  return 0;
}

}  // namespace vorda

namespace vorda {

int32_t GENHY(int32_t* numero) {
  NumeroPrograma = numero ? *numero : 3;
  if (textio::Existe("Corre_GENHY.NO")) {
    EscribirConsolaYLog("GENHY: ---");
    return 0;
  }
  int32_t st = kGenhyFalla;
  try {
    st = CorrerGenhy();
  } catch (...) {
    st = kGenhyFalla;
  }
  // Every unit of the program is closed, so that a later chain in the process reads its inputs
  // from their start and rewrites its outputs; an output not written fails the run.
  if (CerrarUnidadesGenhy() != 0 && st == 0) st = kGenhyFalla;
  // A stop inside the inflow phase must not leave the later chronicle readers silenced.
  if (EstadoLecturaCronica == 2) EstadoLecturaCronica = 0;
  return st;
}

}  // namespace vorda

extern "C" int32_t GENHY(int32_t* numero) {
  try {
    return vorda::GENHY(numero);
  } catch (...) {
    return 1;
  }
}
