/*
 * Runs the over-cost program from end to end: it reads and checks the hand-over, opens the two
 * result files and has the calculations write to them in a fixed order. EjecutarSctd wraps Correr,
 * so early exits and exceptions pass through the same closing and freeing as a full run. The
 * result units live in resultadosSctd: opening sets them, the calculations receive them and
 * closing puts them back to -1.
 */
#include "overcost/sctd.h"

#include <exception>
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/casos_hrp.h"
#include "overcost/clasificaciones.h"
#include "overcost/costos_fijos.h"
#include "overcost/costos_variables.h"
#include "overcost/energias.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "overcost/maquinas_ter.h"
#include "overcost/remuneraciones.h"

namespace vorda {

constinit ResultadosSctd resultadosSctd;

namespace {

constexpr int32_t kUnidadConsola = 6;
constexpr int32_t kMaxSeriesSctd = 100;
// Carries no case number, so runs of different cases write to the same path, unlike the first
// result file.
constexpr std::string_view kArchivoResV = "sctd/output/sctdResV.csv";
constexpr std::string_view kArchivoDatosLibres = "sctd/internos/sctdGenDatosLibres";

void LineaConsola(std::string_view texto) { textio::EscribirLibre(kUnidadConsola, texto); }

// The series count and the years of "gvorda" must fit the tables, which the hand-over's years size.
int32_t VerificarGvorda() {
  const DatosGvorda& g = datosGvorda;
  int32_t st = 0;
  // The bounds themselves pass: 0 and 100 are accepted, 101 is refused.
  if (g.NZZ < 0 || g.NZZ > kMaxSeriesSctd) {
    EscribirLogSctd("En gvorda: NZZ = " + std::to_string(g.NZZ) + " fuera de 0 a " + std::to_string(kMaxSeriesSctd) + ".");
    st = 1;
  }
  // Both years are tested even after a failure, so the log names each bad one; a one-year run
  // outside the list logs its year twice.
  for (int32_t anio : {g.AnioInicial, g.AnioFinal}) {
    if (BuscarIndiceAnio(anio) >= 0) continue;
    std::string s = "En gvorda: el anio " + std::to_string(anio) + " no esta entre los anios " +
                    std::to_string(listaAnios.AnioInicial) + " a " + std::to_string(listaAnios.AnioFinal) + " de ";
    s.append(kArchivoDatosLibres).append(".");
    EscribirLogSctd(s);
    st = 1;
  }
  return st;
}

// Every input is read before the result files are opened, so that a run that cannot read its
// data leaves an earlier result of the case as it was.
int32_t LeerEntradas() {
  // The first reader that fails ends the sequence, and the later ones are not called.
  if (LeerSctdHRP() != 0) return 1;
  if (LeerSctdClasif() != 0 || LeerClasifMaqTer() != 0) return 1;
  if (EscribirDefMaqHidChicas() != 0) return 1;
  if (LeerGenDefMaqHid() != 0 || LeerClasifMaqHid() != 0) return 1;
  if (LeerDispMaqHid() != 0) return 1;
  if (LeerHyficSctd() != 0) return 1;
  // The renewable fixed costs' own inputs.
  return LeerDatosMaqRen();
}

int32_t Correr() {
  CrearDirectoriosSctd();
  // Must come before the log is opened, since the log takes its case number from datosGvorda;
  // until then failures can only go to the console.
  if (LeerGvorda() != 0) {
    LineaConsola(BufferMensaje.trim());
    return 1;
  }
  AbrirLogSctd(datosGvorda.Caso);
  if (estadoLogSctd.Unidad < 0) {
    LineaConsola(std::string("Error abriendo archivo: ").append(estadoLogSctd.Nombre.trim()));
    return 1;
  }
  if (LeerDatosLibres() != 0) {
    EscribirLogSctd(BufferMensaje.trim());
    return 1;
  }
  // Every refusal of the run's data is logged before it ends.
  int32_t st = VerificarGvorda();
  // Called even when the check above failed, so that one run reports both kinds of refusal; the
  // test below then skips LeerEntradas.
  if (AbrirEntradasSctd() != 0) st = 1;
  if (st != 0 || LeerEntradas() != 0) return 1;
  if (AbrirResultadosSctd() != 0) return 1;
  const ResultadosSctd& r = resultadosSctd;
  CalcularCostoFijoRen(r.UnidadRes, r.UnidadResV);
  CostoFijoTer(r.UnidadRes, r.UnidadResV);
  CostoFijoHid(r.UnidadRes, r.UnidadResV);
  EscribirFilasHRP();
  IniciarListaCasos();
  if (LeerGenDefMaqTer() != 0) return 1;
  // The energies, then what prices them; the rows follow in this order.
  if (LeerGenMWhTer() != 0) return 1;
  CalcularCVterCupla();
  CalcularRemTerMWh();
  if (CalcularMWhRemHid() != 0) return 1;
  CalcularRemRenMWh(r.UnidadRes, r.UnidadResV);
  // Closing here lets a failed write or close decide the run's status; EjecutarSctd closes again,
  // by then with both units at -1.
  return CerrarResultadosSctd();
}

void Liberar() {
  LiberarMemoriaSctd();
  LiberarMWhHidRen();
  LiberarMaquinasRen();
  LiberarListaCasos();
  LiberarMemoriaModuloVorda();
  LiberarListaAnios();
}

}  // namespace

int32_t EjecutarSctd() {
  int32_t st = 1;
  try {
    st = Correr();
  } catch (const std::exception&) {
    // Only the growth of a table while its file is read can throw.
    EscribirLogSctd("Error en 'Allocate': no hay memoria para las tablas");
    st = 1;
  }
  // A failed close turns a success into 1, but a good close leaves an earlier failure standing.
  // The log is closed after the results because closing them may still log an error.
  if (CerrarResultadosSctd() != 0) st = 1;
  CerrarEntradasSctd();
  CerrarLogSctdSilencioso();
  Liberar();
  return st;
}

int32_t AbrirResultadosSctd() {
  static const textio::Formato f("(A13,I3.3,A1,A)");
  ResultadosSctd& r = resultadosSctd;
  std::string nombre;
  // A13 fits the 13 characters of the prefix and I3.3 pads the case with zeros: case 7 gives
  // sctd/output/C007_sctdRes.csv.
  textio::ComponerFormato(nombre, f, "sctd/output/C", datosGvorda.Caso, "_", "sctdRes.csv");
  r.Nombre = nombre;
  r.UnidadRes = AbrirResultadoConCabecera(r.Nombre.trim());
  if (r.UnidadRes < 0) {
    EscribirLogSctd(std::string("Error abriendo archivo: ").append(r.Nombre.trim()));
    return 1;
  }
  r.UnidadResV = AbrirResultadoVConCabecera(kArchivoResV);
  // The first file stays open on this path; the close in EjecutarSctd releases it.
  if (r.UnidadResV < 0) {
    EscribirLogSctd(std::string("Error abriendo archivo: ").append(kArchivoResV));
    return 1;
  }
  return 0;
}

int32_t CerrarResultadosSctd() {
  ResultadosSctd& r = resultadosSctd;
  int32_t st = CerrarSalidaSctd(r.UnidadRes, r.Nombre.trim());
  // Runs whatever the first close returned, so one failure does not leave the other file open.
  if (CerrarSalidaSctd(r.UnidadResV, kArchivoResV) != 0) st = 1;
  r.UnidadRes = -1;
  r.UnidadResV = -1;
  return st;
}

void LiberarTablasTer() {
  LiberarMaquinasTer();
  LiberarTablasMWhTer();
}

void LiberarMemoriaSctd() {
  LiberarClasificaciones();
  LiberarTablasTer();
  LiberarSctd();
}

void MostrarPortadaSctd() {
  const std::string raya(48, '=');
  LineaConsola(raya);
  LineaConsola("Programa de Sobrecostos Transitorios de Despacho");
  LineaConsola(raya);
  LineaConsola("Archivos de Entrada Necesarios:");
  for (EntradaSctd e : {EntradaSctd::Clasif, EntradaSctd::ClasifMaqTer, EntradaSctd::ClasifMaqHid,
                        EntradaSctd::ClasifMaqRen, EntradaSctd::HRP, EntradaSctd::DispMaqHid, EntradaSctd::DispMaqRen})
    LineaConsola(Texto<30>(NombreEntradaSctd(e)).vista());
  LineaConsola("Previamente Correr Vorda");
  LineaConsola(raya);
  textio::EscribirRegistro(kUnidadConsola, "");
}

void MostrarFinSctd() {
  textio::EscribirRegistro(kUnidadConsola, "");
  LineaConsola(std::string(48, '='));
  LineaConsola("El Programa termino.");
  // The name outlives the close, which resets only the units; it is still unset if no run got as
  // far as opening its results.
  textio::EscribirLibre(kUnidadConsola, "Resultados: ", resultadosSctd.Nombre);
}

}  // namespace vorda
