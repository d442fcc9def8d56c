// The frame of GENDM: case number, error listing, switch file, the plan of files and units, the
// phases in their order, the console progress line and the closing of every file it opened.
#include "records/unidades_internos.h"
#include "generators/gendm/gendm.h"

#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "records/caso.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

namespace u = unidades_gendm;

EstadoGendm estadoGendm;

void LoguearErrorGendm(std::string_view mensaje) {
  BufferMensaje = mensaje;
  EscribirLineaLog(BufferMensaje.vista());
  LoguearErrorPrograma();
}

void CerrarSalidaGendm(int unidad) {
  if (CerrarSalida(unidad) != 0) estadoGendm.FallaPendiente = true;
}

int32_t ArchivoVacioGendm(std::string_view archivo) {
  InformarArchivoVacio(archivo);
  return -1;
}

void ArchivoVacioConFallaPendiente(std::string_view archivo) {
  InformarArchivoVacio(archivo);
  estadoGendm.FallaPendiente = true;
}

namespace {

// Every unit GENDM may have opened, the plain order of the original first; a second run in the
// same process then reads "agentes" and "agcofcua" from their start. The outputs are checked as
// they are closed.
void CerrarArchivosGendm() {
  for (int unidad : {u::kFact, u::kPgendm, u::kTsean, u::kPdmtyp, u::kEdm, u::kEsrmo}) textio::Cerrar(unidad);
  if (estadoGendm.UnidadInternos > 0) CerrarSalidaGendm(estadoGendm.UnidadInternos);
  for (int unidad : {u::kAjusde, u::kDeltat, u::kCofcua, u::kTemphi, u::kBlohor, u::kSdemt, u::kGendmCsv,
                     u::kErrores, u::kAgentes, u::kAgcofcua, u::kAgfact, u::kHistorico, u::kBlohorv, u::kPdembh,
                     u::kSiniDM, u::kPvorda})
    CerrarSalidaGendm(unidad);
  estadoGendm.UnidadInternos = -1;
  estadoGendm.ReportesBloque = false;
}

// A run whose files were not all written ends as a failed one, whatever it computed.
int32_t Terminar(int32_t estado) {
  CerrarArchivosGendm();
  return estado == 0 && estadoGendm.FallaPendiente ? -1 : estado;
}

bool AbrirEntrada(int unidad, const char* nombre, const char* estado, textio::Para para = textio::Para::Leer) {
  // Names pass through the program's 80-character name buffer.
  char buffer[80];
  CopiarTexto(nombre, buffer, sizeof buffer);
  if (textio::Abrir(unidad, std::string_view(buffer, sizeof buffer), estado, para) == 0) return true;
  LoguearErrorGendm("GENDM: Error al abrir '" + std::string(nombre) + "'.");
  return false;
}

int32_t Correr(int32_t numero, int32_t caso) {
  auto& G = estadoGendm;
  if (caso <= 0) EscribirLineaLog("Error en GENDM al determinar 'caso'");
  else datosCaso.caso = caso;
  G.TextoCaso = ConvertirTresDigitos(datosCaso.caso);
  NumeroPrograma = numero;
  G.FallaPendiente = false;

  if (!AbrirEntrada(u::kErrores, "errGenDM363.sal", "unknown", textio::Para::Escribir)) return Terminar(-1);
  if (textio::Existe("Corre_GENDM.NO")) {
    EscribirConsolaYLog("GENDM: ---");
    return Terminar(0);
  }

  G.UnidadInternos = AbrirArchivoEscritura(Texto<30>("internos\\gendm").vista());
  unidadesInternos.gendm = G.UnidadInternos;
  if (G.UnidadInternos == -1) {
    LoguearErrorPrograma();
    return Terminar(-1);
  }

  static const struct {
    int unidad;
    const char* nombre;
    const char* estado;
    textio::Para para = textio::Para::Leer;
  } entradas[] = {{u::kPgendm, "pgendm", "old"},   {u::kTsean, "tsean", "old"},       {u::kPdmtyp, "pdmtyp", "old"},
                  {u::kEdm, "edm", "old"},         {u::kEsrmo, "esrmo", "old"},       {u::kAgentes, "agentes", "unknown"},
                  {u::kAgcofcua, "agcofcua", "unknown"}, {u::kPvorda, "pvorda", "unknown"},
                  {u::kAjusde, "ajusde", "unknown"},     {u::kDeltat, "deltat", "unknown"},
                  {u::kCofcua, "cofcua", "unknown"},     {u::kTemphi, "temphi", "unknown"},
                  {u::kFact, "fact", "old"},             {u::kSdemt, "sdemt", "unknown", textio::Para::Escribir}};
  for (const auto& e : entradas)
    if (!AbrirEntrada(e.unidad, e.nombre, e.estado, e.para)) return Terminar(-1);

  if (LeerEntradasDemanda() != 0) return Terminar(-1);

  const auto& P = parametrosGendm;
  const auto& D = datosDemanda;
  if (PrepararSectores() != 0) return Terminar(-1);
  if (P.BADETE == 2 && CalcularFactoresTemperatura() != 0) return Terminar(-1);
  int32_t primerDia = CalcularDiaSerial(P.LDADEB);
  horasDemanda.EstadoAleatorio = 0;

  EscribirTextoConsola("GENDM: ");
  if (P.KAGENTES == 1) {
    textio::Cerrar(u::kEsrmo);
    if (!AbrirEntrada(u::kEsrmo, "agesrmo", "old")) return Terminar(-1);
    if (!AbrirEntrada(u::kAgfact, "agfact", "old")) return Terminar(-1);
  }

  static const textio::Formato fAnio("(I5)");
  for (int32_t anio = D.PrimerAnio; anio <= D.UltimoAnio; ++anio) {
    const int32_t iy = anio - D.PrimerAnio + 1;
    Texto<5> progreso;
    {
      textio::Escritor e(progreso, fAnio);
      e << anio;
      e.Terminar();
    }
    if (anio == D.UltimoAnio) EscribirLineaConsola(progreso.vista());
    else EscribirTextoConsola(progreso.vista());

    if (anio == D.PrimerAnio) EscribirSiniDM();
    if (ReportePorAgenteActivo(anio)) AbrirReportePorAgente(anio);
    if (LeerEntradasAnio(anio) != 0) return Terminar(-1);
    ArmarCalendario(primerDia);
    CalcularSemanasConexion(primerDia);
    if (CalcularAnio(anio, iy) != 0) return Terminar(-1);
    primerDia += calendarioDemanda.DiasAnio;
  }
  return Terminar(0);
}

}  // namespace

int32_t GENDM(int32_t* numero, int32_t* caso) {
  try {
    return Correr(numero ? *numero : 2, caso ? *caso : 0);
  } catch (...) {
    // Nothing may reach the host: what could not be done is a failed run.
    LoguearErrorGendm("GENDM: error interno, la corrida se interrumpe.");
    CerrarArchivosGendm();
    return -1;
  }
}

}  // namespace vorda

extern "C" int32_t GENDM(int32_t* numero, int32_t* caso) { return vorda::GENDM(numero, caso); }
