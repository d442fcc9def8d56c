// The water-value model's run: its files, the start-up checks and the loop over the study years,
// the last year first.
#include "watervalues/tavir.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/carga_anual.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "modeldata/stategrid/cvb.h"
#include "modeldata/yearly/costos_anio.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/unidades_internos.h"
#include "watervalues/corrida_previa.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/iteraciones.h"
#include "watervalues/mensajes_tavir.h"
#include "watervalues/registros_tavir.h"
#include "watervalues/reportes_agua.h"
#include "watervalues/termicos_anio.h"

namespace vorda {

namespace {

constexpr int32_t kUnidadSgaap = 74;
constexpr int32_t kUnidadGeneo = 91;

// What the run opened, so that every return closes it.
struct ArchivosTavir {
  std::vector<int32_t> entradas;
  std::vector<int32_t> salidas;
};

// A message of the run: to the console and the run log's unit, then the error note.
void Informar(std::string_view linea) {
  EscribirRegistroConsolaYLog(linea);
  LoguearErrorPrograma();
}

bool AbrirFija(ArchivosTavir& a, int32_t unidad, std::string_view nombre, std::string_view estado,
               textio::Para para = textio::Para::Leer) {
  const int st = textio::Abrir(unidad, nombre, estado, para);
  if (st != 0) {
    textio::ComponerLibre(BufferMensaje, "Error abriendo archivo: ", nombre, " con error: ", int32_t{st});
    Informar(BufferMensaje.trim());
    return false;
  }
  (para == textio::Para::Escribir ? a.salidas : a.entradas).push_back(unidad);
  return true;
}

// The interface files, under the numbers of the unit counter.
bool AbrirInterfaz(ArchivosTavir& a, std::string_view nombre, int32_t& unidad) {
  unidad = AbrirArchivoLectura(Texto<30>(nombre).vista());
  if (unidad == -1) {
    // The counted open has logged its message in the buffer.
    EscribirRegistroConsolaYLog(BufferMensaje.trim());
    LoguearErrorPrograma();
    return false;
  }
  a.entradas.push_back(unidad);
  return true;
}

// Files 1 to 23 of the run; every one that does not open is reported. The three that the model
// never reads are opened only when they exist.
bool AbrirArchivos(ArchivosTavir& a) {
  UnidadesInternos& u = unidadesInternos;
  bool bien = true;
  bien &= AbrirInterfaz(a, "internos\\gendm", u.gendm);
  bien &= AbrirInterfaz(a, "internos\\genth", u.genth);
  bien &= AbrirInterfaz(a, "internos\\genhy", u.genhy);
  bien &= AbrirInterfaz(a, "internos\\geneo", u.geneo);
  bien &= AbrirInterfaz(a, "internos\\gengas", u.gengas);
  struct Fija {
    int32_t unidad;
    std::string_view nombre;
    std::string_view estado = "old";
    textio::Para para = textio::Para::Leer;
    bool siExiste = false;
  };
  static constexpr Fija kFijas[] = {
      {kUnidadPvorda, "pvorda"},
      {kUnidadVagua, "vagua", "old", textio::Para::Leer, true},
      {kUnidadQapprv, "qapprv"},
      {kUnidadSgaap, "sgaap", "old", textio::Para::Leer, true},
      {kUnidadScnap, "scnap"},
      {kUnidadPexmax, "pexmax"},
      {kUnidadPimmax, "pimmax"},
      {kUnidadXtrmax, "xtrmax"},
      // The run's own files are emptied as they open, so that one the run writes nothing to (no
      // group in any year) does not keep an earlier run's values.
      {kUnidadCvb, "cvb", "replace", textio::Para::Escribir},
      {kUnidadKvbvo, "kvbvo", "replace", textio::Para::Escribir},
      {kUnidadCalqhy, "calqhy"},
      {kUnidadAtechopba, "atechopba"},
      {kUnidadFact, "FACT"},
      {kUnidadPcxmaxipo, "pcxmaxipo"},
      {kUnidadTrcont, "trcont"},
      {kUnidadCcrestri, "ccrestri"},
      {kUnidadGeneo, "geneo", "old", textio::Para::Leer, true},
      {kUnidadInter, "inter"},
  };
  for (const Fija& f : kFijas) {
    if (f.siExiste && !textio::Existe(f.nombre)) continue;
    bien &= AbrirFija(a, f.unidad, f.nombre, f.estado, f.para);
  }
  return bien;
}

// Every file the run opened or wrote, the diagnostic rows' default file too; a file that could
// not be written whole makes the status 1.
int32_t CerrarArchivos(ArchivosTavir& a, int32_t estado) {
  for (const int32_t u : a.entradas) textio::Cerrar(u);
  a.salidas.push_back(kUnidadDiagnosticoKvbo);
  for (const int32_t u : a.salidas) {
    textio::FallaUnidad f;
    if (textio::Cerrar(u, &f) == 0) continue;
    Informar("Error escribiendo archivo: " + f.nombre + " en el registro " + std::to_string(f.registro) + ": " +
             f.causa);
    estado = 1;
  }
  a = ArchivosTavir{};
  return estado;
}

// The readers of the hydro rules and of the run parameters report their faults in the run log,
// which the water-value driver does not open: the console says which step failed.
int32_t FallaReglas(int32_t anio) {
  Informar("TAVIR: error al leer las reglas hidraulicas de 'calqhy' y 'atechopba'" +
           (anio != 0 ? " para " + std::to_string(anio) : std::string()));
  return 1;
}

// The start-up checks of the run parameters.
void VerificarParametros() {
  const ParametrosCorrida& p = parametrosCorrida;
  if (p.KMES > 0) LoguearErrorPrograma();
  // One study year is a horizon only for a run that takes the whole year and cuts it.
  if (p.JANDEB == p.JANFIN && !(p.JTEDEB == 1 && p.BCORTE != 0)) {
    EscribirRegistroConsolaYLog(textio::TextoLibre(" AGREGAR UN AnO AL HORIZONTE DE OPTIMIZACION "));
    LoguearErrorPrograma();
  }
  if (p.BCORTE == 1) dimensiones.NIT = std::max(dimensiones.NIT, 2);
}

void MostrarAnio(int32_t anio) {
  static const textio::Formato kAnio("(I5)");
  {
    textio::Escritor e(BufferMensaje, kAnio);
    e << anio;
  }
  // The years stand on one console line, which the first study year ends.
  if (anio == parametrosCorrida.JANDEB) EscribirLineaConsola(BufferMensaje.vista());
  else MostrarTexto(BufferMensaje.vista());
}

// One study year; status 0 or 1.
int32_t CorrerAnio() {
  const int32_t anio = AnioActual;
  MostrarAnio(anio);
  const int32_t siguientes = anio != parametrosCorrida.JANFIN ? CopiarGrillaSiguiente() : 0;

  // Each reader searches forward for its year's block: an earlier year is found from the start.
  const UnidadesInternos& u = unidadesInternos;
  for (const int32_t unidad : {u.gendm, u.genhy, u.genth, u.geneo}) textio::Rebobinar(unidad);
  SemanaInicial = 1;
  if (CargarDatosAnuales(AnioActual) != 0) return 1;
  // The rules after the load, so that they fall on this year's plants and reservoirs.
  if (LeerRestriccionesHidro(AnioActual) != 0) return FallaReglas(anio);
  EscalarCostosAnio();
  if (LeerCcrestriTavir(anio) != 0) return 1;

  SemanaInicial = 1;
  SemanaFinal = dimensiones.NTE;
  CurvaCostoTermico& curva = curvaCostoTermico;
  if (CorridaPreviaEtapa(curva.EnergiaTramo, curva.CostoTramo) != 0) return 1;
  CalcularCronicasPorClase();
  if (ConstruirGrillaEstados() != 0) return 1;
  if (IterarValoresAnio(anio, curva.EnergiaTramo, curva.CostoTramo, siguientes) != 0) return 1;

  const int32_t nvo = std::clamp(datosHidro.NVO, 0, kMaxGruposAnioGrilla);
  for (int32_t g = 1; g <= nvo; ++g) EscribirValoresAgua(kUnidadKvbvo, anio, g);
  EscribirBloqueCvb(kUnidadCvb, anio, parametrosCorrida.JANDEB, parametrosCorrida.JANFIN, SemanaInicial, SemanaFinal,
                    datosHidro.NVO);
  return 0;
}

int32_t Correr(int32_t numero) {
  NumeroPrograma = numero;
  ArchivosTavir archivos;
  if (!AbrirArchivos(archivos)) return CerrarArchivos(archivos, 1);
  ParametrosCorrida& p = parametrosCorrida;
  p.ModoPrograma = 0;
  if (LeerRestriccionesHidro(0) != 0) return CerrarArchivos(archivos, FallaReglas(0));
  if (LeerParametrosCorrida() != 0) {
    Informar("TAVIR: error al leer los parametros de corrida de 'pvorda'");
    return CerrarArchivos(archivos, 1);
  }
  dimensiones.NSL = p.NSL;
  VerificarParametros();
  EscribirTextoConsola("TAVIR: ");
  if (p.KHIMPKVBO == 1 &&
      !AbrirFija(archivos, kUnidadKvboMWh, "REPORT/KVBOMWh.CSV", "replace", textio::Para::Escribir))
    return CerrarArchivos(archivos, 1);

  for (AnioActual = p.JANFIN; AnioActual >= p.JANDEB; --AnioActual)
    if (CorrerAnio() != 0) return CerrarArchivos(archivos, 1);
  return CerrarArchivos(archivos, 0);
}

}  // namespace

int32_t TAVIR(int32_t* numero) { return Correr(numero ? *numero : 6); }

}  // namespace vorda

extern "C" int32_t TAVIR(int32_t* numero) {
  try {
    return vorda::TAVIR(numero);
  } catch (...) {
    return 1;
  }
}
