// The gas generator: switch file, files and units, keyword group AGAS, the temperature
// deviations, the base values and floors, the three methods and "internos\gengas".
#include "records/unidades_internos.h"
#include "generators/gengas/gengas.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

namespace {

using textio::Formato;
using textio::LectorLibre;

constexpr int kSgaapb = 74;
constexpr int kPajgas = 75;
constexpr int kTemphi = 78;
constexpr int kSgaapm = 79;
constexpr int kSgaapcoef = 700;
constexpr int kSgaapmax = 701;

constexpr int32_t kFalla = 1;
// KAJUS before the read: a group without it leaves this value, so its absence can be told.
constexpr int32_t kSinMetodo = INT32_MIN;
// Gas inputs are given in units of 7000 of the values the models work with.
constexpr float kEscalaGas = 7000.0f;

struct Corrida {
  int32_t unidadInternos = -1;  // "internos\gengas"
  int32_t estado = 0;           // 1 once an input could not be read to its end
  int32_t nga = 0;              // regions in use: NGA within the tables
  int32_t anios = 0;            // used year slots
};
Corrida corrida;

void Linea(std::string_view texto) {
  BufferMensaje = texto;
  EscribirConsolaYLog(BufferMensaje.vista());
}

void LineaConNota(std::string_view texto) {
  Linea(texto);
  LoguearErrorPrograma();
}

void ErrorDeLectura(std::string_view archivo, int unidad) {
  LineaConNota("GENGAS: Error al leer '" + std::string(archivo) + "' en la linea " +
               std::to_string(textio::NumeroRegistro(unidad)) + "; se deja de leer el archivo.");
  corrida.estado = kFalla;
}

int AbrirEntrada(int unidad, std::string_view nombre, std::string_view estado) {
  // Names pass through an 80-character name buffer, as every fixed-unit open of the program.
  Texto<80> buffer;
  CopiarTexto(nombre, buffer.data(), buffer.size());
  textio::Cerrar(unidad);  // an earlier program may have left its own file of the same name open
  return textio::Abrir(unidad, buffer.vista(), estado);
}

void FallaApertura(std::string_view nombre, int estado) {
  LineaConNota("GENGAS: Error al abrir '" + std::string(nombre) + "' (estado " + std::to_string(estado) + ").");
}

// The interface file is checked as it closes: its failure's status, else 0.
int32_t CerrarUnidadesGengas() {
  for (int u : {kSgaapb, kPajgas, kTemphi, kSgaapm, kSgaapcoef, kSgaapmax}) textio::Cerrar(u);
  int32_t falla = 0;
  if (corrida.unidadInternos > 0) falla = CerrarSalida(corrida.unidadInternos);
  corrida.unidadInternos = -1;
  return falla;
}

void LimpiarTablas() {
  DatosGas& g = datosGas;
  g.NZG = 0;
  g.DesvioTemperatura.Llenar(0.0f);
  g.Anios.Llenar(0);
  for (auto* t : {&g.T1, &g.T2, &g.T3, &g.T4, &g.GMAX}) t->Llenar(0.0f);
  g.SemanaInicial.Llenar(0);
  g.SemanaFinal.Llenar(0);
  for (auto* t : {&g.Base, &g.C1, &g.C2, &g.C3, &g.C4, &g.TopeSemanal}) t->Llenar(0.0f);
  g.Piso.Llenar(-1.0f);
  g.Resultado.Llenar(0.0f);
}

// First slot that holds the year, 0 when none.
int32_t BuscarAnio(int32_t anio) {
  for (int32_t i = 1; i <= corrida.anios; ++i)
    if (datosGas.Anios(i) == anio) return i;
  return 0;
}

int32_t BuscarRegion(const Texto<3>& codigo) {
  for (int32_t r = 1; r <= corrida.nga; ++r)
    if (datosGas.RGAS(r) == codigo) return r;
  return 0;
}

// 4. Keyword group AGAS.
int32_t LeerAgas() {
  DatosGas& g = datosGas;
  Dimensiones& n = dimensiones;
  int32_t kajus = kSinMetodo;
  textio::GrupoClave grupo("AGAS");
  grupo.Con("KAJUS", kajus).Con("NGA", n.NGA).Con("RGAS", g.RGAS).Con("MGAS", g.MGAS).Con("IDTEMP", g.IDTEMP);
  const int st = grupo.Leer(kPajgas);
  textio::Cerrar(kPajgas);
  if (st < 0) {
    LineaConNota("GENGAS: No se encontro el grupo AGAS en 'pajgas'.");
    return kFalla;
  }
  if (st > 0) {
    LineaConNota("GENGAS: Error al leer el grupo AGAS de 'pajgas': " + grupo.Error());
    return kFalla;
  }
  n.NTE = 52;
  if (kajus == kSinMetodo) {
    LineaConNota("GENGAS: El grupo AGAS de 'pajgas' no da KAJUS (metodo de las cronicas de gas).");
    return kFalla;
  }
  g.KAJUS = kajus;

  VerificarDimension(n.NGA, kGasRegiones, "NGA");
  // Regions beyond the tables would be written without their codes and values.
  if (n.NGA < 0 || n.NGA > kGasRegiones) return kFalla;
  corrida.nga = n.NGA;
  for (int32_t r = 1; r <= corrida.nga; ++r) {
    if (g.IDTEMP(r) >= 1 && g.IDTEMP(r) <= kGasSeries) continue;
    LineaConNota("GENGAS: La serie de temperatura IDTEMP = " + std::to_string(g.IDTEMP(r)) + " de la region de gas " +
                 std::string(g.RGAS(r).trim()) + " esta fuera de 1 a 25; su desvio se toma 0.");
  }
  return 0;
}

// 5. Temperature deviations of "temphi".
void LeerTemphi() {
  DatosGas& g = datosGas;
  const int32_t nte = std::clamp(dimensiones.NTE, 0, kGasSemanas);
  int32_t registros = 0;
  std::string titulo;
  if (textio::LeerRegistro(kTemphi, titulo) == 0) {
    int32_t c = 0;  // chronicle of the record last read, complete or not
    for (;;) {
      int32_t s = 0;
      Arreglo<float, 1, kGasSemanas> v;
      LectorLibre l(kTemphi);
      l >> c >> s >> std::span<float>(v.data(), static_cast<std::size_t>(nte));
      const int st = l.Terminar();
      if (st < 0) break;
      if (st > 0) {
        ErrorDeLectura("temphi", kTemphi);
        // A record that the end of the file cuts still has its chronicle counted below.
        if (st != textio::kErrorRegistroCortado) return;
        break;
      }
      ++registros;
      if (c < 1 || c > kGasCronicas || s < 1 || s > kGasSeries) {
        LineaConNota("GENGAS: 'temphi' linea " + std::to_string(textio::NumeroRegistro(kTemphi)) + ": cronica " +
                     std::to_string(c) + " (1 a 100) o serie " + std::to_string(s) +
                     " (1 a 25) fuera de las tablas; no se usa.");
        c = g.NZG;  // a refused record does not count as the chronicle last read
        continue;
      }
      for (int32_t w = 1; w <= nte; ++w) g.DesvioTemperatura(s, w, c) = v(w);
      g.NZG = c;
    }
    // The file ended inside a record of a new chronicle.
    if (c != g.NZG) {
      textio::ComponerLibre(BufferMensaje, "Error en cant. de cr\xF3n. de desv\xEDo de temperatura temphi.dat ", c,
                            g.NZG);
      EscribirConsolaYLog(BufferMensaje.vista());
      LoguearErrorPrograma();
    }
  }
  // The chronicle count comes from here: without records no gas chronicle is written at all.
  if (registros == 0) {
    LineaConNota("GENGAS: 'temphi' no tiene registros de desvio de temperatura: no hay cronicas de gas.");
    corrida.estado = kFalla;
  }
}

void LeerRegistrosSgaapb(int32_t& leidos);

// 6. Base values, thresholds, caps and windows of "sgaapb"; the year list.
void LeerSgaapb() {
  std::string titulo;
  // The study years come only from here ("unknown": a missing file is created empty): without
  // them "sgaapm" names years that nothing knows, so the file at fault is named first.
  int32_t leidos = 0;
  if (textio::LeerRegistro(kSgaapb, titulo) == 0) LeerRegistrosSgaapb(leidos);
  if (leidos == 0) {
    InformarArchivoVacio("sgaapb");
    corrida.estado = kFalla;
  }
}

void LeerRegistrosSgaapb(int32_t& leidos) {
  DatosGas& g = datosGas;
  for (;; ++leidos) {
    int32_t anio = 0, s1 = 0, s2 = 0;
    Texto<3> region;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, gmax = 0;
    Arreglo<float, 1, kGasSemanas> v;
    LectorLibre l(kSgaapb);
    l >> anio >> region >> t1 >> t2 >> t3 >> t4 >> gmax >> s1 >> s2 >> std::span<float>(v.data(), v.size());
    const int st = l.Terminar();
    if (st < 0) break;
    if (st > 0) {
      ErrorDeLectura("sgaapb", kSgaapb);
      return;
    }
    for (float& x : v) x *= kEscalaGas;
    gmax *= kEscalaGas;
    // The week window holds weeks of the year; the record is named by its first line.
    const int32_t linea = l.PrimeraLinea();
    if (s1 < 1 || s1 > kGasSemanas || s2 < 1 || s2 > kGasSemanas) {
      const bool primera = s1 < 1 || s1 > kGasSemanas;
      InformarFueraDeRango("sgaapb", linea, primera ? "la semana inicial" : "la semana final", primera ? s1 : s2, 1,
                           kGasSemanas);
      corrida.estado = kFalla;
      continue;
    }

    int32_t y = BuscarAnio(anio);
    if (y == 0) {
      if (corrida.anios >= kGasAnios) {
        LineaConNota("GENGAS: 'sgaapb' nombra mas de 15 anios: no se usa el registro del anio " + std::to_string(anio) +
                     " y la region " + std::string(region.trim()) + ".");
        continue;
      }
      y = ++corrida.anios;
      g.Anios(y) = anio;
    }
    const int32_t r = BuscarRegion(region);
    if (r == 0) {
      textio::ComponerLibre(BufferMensaje, "NO SE ENCUENTRA LA REGION DE GAS: --- ", region, " EN SGAAPB");
      EscribirConsolaYLog(BufferMensaje.vista());
      continue;
    }
    g.T1(y, r) = t1;
    g.T2(y, r) = t2;
    g.T3(y, r) = t3;
    g.T4(y, r) = t4;
    g.GMAX(y, r) = gmax;
    g.SemanaInicial(y, r) = s1;
    g.SemanaFinal(y, r) = s2;
    for (int32_t w = 1; w <= kGasSemanas; ++w) g.Base(y, w, r) = v(w);
  }
}

// 7. Weekly floors of "sgaapm".
void LeerSgaapm() {
  DatosGas& g = datosGas;
  std::string titulo;
  if (textio::LeerRegistro(kSgaapm, titulo) != 0) return;
  for (;;) {
    int32_t anio = 0;
    Texto<3> region;
    Arreglo<float, 1, kGasSemanas> v;
    LectorLibre l(kSgaapm);
    l >> anio >> region >> std::span<float>(v.data(), v.size());
    const int st = l.Terminar();
    if (st < 0) break;
    if (st > 0) {
      ErrorDeLectura("sgaapm", kSgaapm);
      return;
    }
    // A negative value means no floor in that week and stays as read.
    for (float& x : v)
      if (x >= 0.0f) x *= kEscalaGas;
    const int32_t y = BuscarAnio(anio);
    const int32_t r = BuscarRegion(region);
    if (y == 0 || r == 0) {
      textio::ComponerLibre(BufferMensaje, "NO SE ENCUENTRA ANIO - REGION DE GAS: --- ", region, " EN SGAAPM", anio);
      EscribirConsolaYLog(BufferMensaje.vista());
      continue;
    }
    for (int32_t w = 1; w <= kGasSemanas; ++w) g.Piso(y, w, r) = v(w);
  }
}

void RegistroDesconocido(std::string_view archivo, int32_t anio, const Texto<3>& region) {
  LineaConNota("GENGAS: '" + std::string(archivo) + "' da el anio " + std::to_string(anio) + " y la region " +
               std::string(region.trim()) + ", que 'sgaapb' y 'pajgas' no conocen: el registro no se usa.");
}

// Method 3: weekly thresholds of "sgaapcoef", each record from its week to the end of the horizon.
int32_t LeerSgaapcoef() {
  DatosGas& g = datosGas;
  for (auto* t : {&g.C1, &g.C2, &g.C3, &g.C4}) t->Llenar(0.0f);
  if (const int st = AbrirEntrada(kSgaapcoef, "sgaapcoef", "old"); st != 0) {
    FallaApertura("sgaapcoef", st);
    return kFalla;
  }
  std::string titulo;
  if (textio::LeerRegistro(kSgaapcoef, titulo) != 0) return 0;
  for (;;) {
    int32_t anio = 0, semana = 0;
    Texto<3> region;
    float c[4] = {0, 0, 0, 0};
    LectorLibre l(kSgaapcoef);
    l >> anio >> semana >> region >> c[0] >> c[1] >> c[2] >> c[3];
    const int st = l.Terminar();
    if (st < 0) break;
    if (st > 0) {
      ErrorDeLectura("sgaapcoef", kSgaapcoef);
      return 0;
    }
    const int32_t y = BuscarAnio(anio);
    const int32_t r = BuscarRegion(region);
    if (y == 0 || r == 0) {
      RegistroDesconocido("sgaapcoef", anio, region);
      continue;
    }
    if (semana < 1 || semana > kGasSemanas) {
      LineaConNota("GENGAS: 'sgaapcoef' da la semana " + std::to_string(semana) + " (fuera de 1 a 52) para el anio " +
                   std::to_string(anio) + " y la region " + std::string(region.trim()) + ": el registro no se usa.");
      continue;
    }
    auto poner = [&](int32_t slot, int32_t w) {
      g.C1(slot, w, r) = c[0];
      g.C2(slot, w, r) = c[1];
      g.C3(slot, w, r) = c[2];
      g.C4(slot, w, r) = c[3];
    };
    for (int32_t w = semana; w <= kGasSemanas; ++w) poner(y, w);
    for (int32_t s = y + 1; s <= corrida.anios; ++s)
      for (int32_t w = 1; w <= kGasSemanas; ++w) poner(s, w);
  }
  return 0;
}

// Method 3: weekly caps of "sgaapmax".
int32_t LeerSgaapmax() {
  DatosGas& g = datosGas;
  if (const int st = AbrirEntrada(kSgaapmax, "sgaapmax", "unknown"); st != 0) {
    FallaApertura("sgaapmax", st);
    return kFalla;
  }
  const int32_t nte = std::clamp(dimensiones.NTE, 0, kGasSemanas);
  std::string titulo;
  if (textio::LeerRegistro(kSgaapmax, titulo) != 0) return 0;
  for (;;) {
    int32_t anio = 0;
    Texto<3> region;
    Arreglo<float, 1, kGasSemanas> v;
    LectorLibre l(kSgaapmax);
    l >> anio >> region >> std::span<float>(v.data(), static_cast<std::size_t>(nte));
    const int st = l.Terminar();
    if (st < 0) break;
    if (st > 0) {
      ErrorDeLectura("sgaapmax", kSgaapmax);
      return 0;
    }
    const int32_t y = BuscarAnio(anio);
    const int32_t r = BuscarRegion(region);
    if (y == 0 || r == 0) {
      RegistroDesconocido("sgaapmax", anio, region);
      continue;
    }
    for (int32_t w = 1; w <= nte; ++w) g.TopeSemanal(y, w, r) = v(w) * kEscalaGas;
  }
  return 0;
}

void AvisarTope(int32_t anio, int32_t semana, const Texto<3>& region) {
  static const Formato f("(A11,I5,A5,I3,1X,A3,A20)");
  std::string s;
  textio::ComponerFormato(s, f, "SGAAPB a\xF1o:", anio, " ite:", semana, region, " es mayor que GMAX");
  Linea(s);
}

// The curve through the four thresholds; a deviation equal to a threshold takes the lower segment.
// Each segment is reached only when its interval is not empty, so no division is by zero.
float Curva(float base, float T, float t1, float t2, float t3, float t4, float tope) {
  if (T <= t1) return 0.0f;
  if (T <= t2) return base / (t2 - t1) * (T - t1);
  if (T <= t3) return base;
  if (T <= t4) return base + (tope - base) / (t4 - t3) * (T - t3);
  return tope;
}

float Desvio(int32_t r, int32_t w, int32_t c) {
  const int32_t s = datosGas.IDTEMP(r);
  if (s < 1 || s > kGasSeries) return 0.0f;  // reported after AGAS
  return datosGas.DesvioTemperatura(s, w, c);
}

// 8. The result by method. semanal: method 3 (weekly thresholds and caps, no week window).
void CalcularCurva(bool semanal) {
  DatosGas& g = datosGas;
  const int32_t nte = std::clamp(dimensiones.NTE, 0, kGasSemanas);
  for (int32_t y = 1; y <= corrida.anios; ++y)
    for (int32_t r = 1; r <= corrida.nga; ++r)
      for (int32_t w = 1; w <= nte; ++w)
        for (int32_t c = 1; c <= g.NZG; ++c) {
          const float base = g.Base(y, w, r);
          float res = base;
          const bool enVentana = semanal || (g.SemanaInicial(y, r) <= w && w <= g.SemanaFinal(y, r));
          if (enVentana) {
            const float tope = semanal ? g.TopeSemanal(y, w, r) : g.GMAX(y, r);
            const float t1 = semanal ? g.C1(y, w, r) : g.T1(y, r);
            const float t2 = semanal ? g.C2(y, w, r) : g.T2(y, r);
            const float t3 = semanal ? g.C3(y, w, r) : g.T3(y, r);
            const float t4 = semanal ? g.C4(y, w, r) : g.T4(y, r);
            if (base > tope && c == 1) AvisarTope(g.Anios(y), w, g.RGAS(r));
            if (t1 + t2 + t3 + t4 > 0.0f) res = Curva(base, Desvio(r, w, c), t1, t2, t3, t4, tope);
          }
          const float piso = g.Piso(y, w, r);
          if (piso >= 0.0f) res = std::max(res, piso);
          g.Resultado(y, w, r, c) = res;
        }
}

int32_t CalcularResultado() {
  DatosGas& g = datosGas;
  const int32_t nte = std::clamp(dimensiones.NTE, 0, kGasSemanas);
  switch (g.KAJUS) {
    case 1:
      for (int32_t y = 1; y <= corrida.anios; ++y)
        for (int32_t r = 1; r <= corrida.nga; ++r)
          for (int32_t w = 1; w <= nte; ++w)
            for (int32_t c = 1; c <= g.NZG; ++c) g.Resultado(y, w, r, c) = g.Base(y, w, r);
      return 0;
    case 2:
      EscribirLineaConsola("AJGAS:  cronicas segun temp. historica por variacion seccionalmente lineal");
      CalcularCurva(false);
      return 0;
    case 3:
      if (LeerSgaapcoef() != 0) return kFalla;
      if (LeerSgaapmax() != 0) return kFalla;
      CalcularCurva(true);
      return 0;
    default:
      g.Resultado.Llenar(0.0f);
      return 0;
  }
}

// 9. One line per year slot, chronicle and region.
void EscribirGengas() {
  const DatosGas& g = datosGas;
  static const Formato f("(I4,'\\t',I3,'\\t',A3,'\\t',52(F14.3,'\\t'))");
  Arreglo<float, 1, kGasSemanas> v;
  for (int32_t y = 1; y <= corrida.anios; ++y)
    for (int32_t c = 1; c <= g.NZG; ++c)
      for (int32_t r = 1; r <= corrida.nga; ++r) {
        for (int32_t w = 1; w <= kGasSemanas; ++w) v(w) = g.Resultado(y, w, r, c);
        textio::EscribirFormato(corrida.unidadInternos, f, g.Anios(y), c, g.RGAS(r),
                                std::span<const float>(v.data(), v.size()));
      }
}

int32_t CorrerGengas() {
  corrida = Corrida{};
  LimpiarTablas();

  corrida.unidadInternos = AbrirArchivoEscritura("internos\\gengas");
  unidadesInternos.gengas = corrida.unidadInternos;
  if (corrida.unidadInternos < 0) {
    LineaConNota("GENGAS: No se pudo abrir 'internos\\gengas'.");
    return kFalla;
  }
  static const struct {
    int unidad;
    const char* nombre;
  } desconocidos[] = {{kSgaapb, "sgaapb"}, {kTemphi, "temphi"}, {kSgaapm, "sgaapm"}};
  for (const auto& a : desconocidos) {
    if (const int st = AbrirEntrada(a.unidad, a.nombre, "unknown"); st != 0) {
      FallaApertura(a.nombre, st);
      return kFalla;
    }
  }
  if (AbrirEntrada(kPajgas, "pajgas", "old") != 0) {
    textio::ComponerLibre(BufferMensaje, "Error al abrir PAJGAS unit 75");
    EscribirConsolaYLog(BufferMensaje.vista());
    LoguearErrorPrograma();
    return kFalla;
  }

  if (LeerAgas() != 0) return kFalla;
  LeerTemphi();
  LeerSgaapb();
  LeerSgaapm();
  if (CalcularResultado() != 0) return kFalla;
  EscribirGengas();
  return corrida.estado;
}

}  // namespace

int32_t GENGAS(int32_t* numero) {
  NumeroPrograma = numero ? *numero : 1;
  if (textio::Existe("Corre_AJGAS.NO")) {
    EscribirConsolaYLog("GENGAS: ---");
    return 0;
  }
  int32_t st = kFalla;
  try {
    st = CorrerGengas();
  } catch (...) {
    st = kFalla;
  }
  if (CerrarUnidadesGengas() != 0 && st == 0) st = kFalla;
  return st;
}

}  // namespace vorda

extern "C" int32_t GENGAS(int32_t* numero) {
  try {
    return vorda::GENGAS(numero);
  } catch (...) {
    return 1;
  }
}
