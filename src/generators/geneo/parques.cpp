// The parks of "pgeneo", their speed-to-power curves of "calvpt", the interpolation on a curve and
// the yearly block of "internos\geneo".
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/numericos.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/geneo/datos_renovables.h"
#include "generators/geneo/geneo_interno.h"

namespace vorda {

constinit CurvasParques curvasParques;

namespace {

using textio::Formato;
namespace u = unidades_geneo;

// No curve line at all: every park of the run would produce nothing.
int32_t SinCurvas() {
  if (datosRenovables.NEO <= 0) return 0;
  InformarArchivoVacio("calvpt");
  return 1;
}

// Whether a "calvpt" line holds its seven leading fields and the n values it announces.
bool LineaCompleta(const std::string& linea) {
  Texto<8> nombre;
  Texto<3> clase;
  int32_t s1 = 0, a1 = 0, s2 = 0, a2 = 0, n = 0;
  if (textio::LeerLibreTexto(linea, nombre, s1, a1, s2, a2, clase, n) != 0) return false;
  if (n < 0 || n > 100) return true;  // a count out of its range is refused on its own
  Arreglo<float, 1, 100> v;
  std::span<float> valores(v.data(), static_cast<std::size_t>(n));
  return textio::LeerLibreTexto(linea, nombre, s1, a1, s2, a2, clase, n, valores) == 0;
}

// The line of "calvpt" at hand: the file is read one line ahead, to tell the last line.
int32_t lineaCalvpt = 0;
std::string NumeroLinea() { return std::to_string(lineaCalvpt); }

}  // namespace

int32_t LeerParquesEolicos(int32_t unidad) {
  DatosRenovables& d = datosRenovables;
  int32_t estado = 0;
  int32_t n = 0;
  // Items that a group does not reset keep the previous group's value; before the first group of
  // the file they are blank or 0, so a rerun in the process starts alike.
  Texto<3> argeo;
  float pgemax = 0.0f;
  for (;;) {
    Texto<8> aeo("????????");
    Texto<3> tirnvbl("???");
    int32_t nae = 0;
    float pae = 0.0f, keo = 0.0f, keog = 0.0f, keoc = 0.0f, preq240 = 0.0f, fn = 0.0f, incerti = 0.0f;
    textio::GrupoClave g("PARQEO");
    g.Con("AEO", aeo)
        .Con("ARGEO", argeo)
        .Con("NAE", nae)
        .Con("PAE", pae)
        .Con("PGEMAX", pgemax)
        .Con("KEO", keo)
        .Con("KEOG", keog)
        .Con("KEOC", keoc)
        .Con("PREQ240", preq240)
        .Con("FN", fn)
        .Con("INCERTI", incerti)
        .Con("TIRNVBL", tirnvbl);
    const int st = g.Leer(unidad);
    if (st < 0) break;
    if (st > 0) {
      LineaGeneoConNota("GENEO: Error al leer el grupo PARQEO de 'pgeneo': " + g.Error());
      estado = 1;
      break;
    }
    ++n;
    VerificarDimension(n, kEoParques, "NEO");
    if (n <= kEoParques) {
      int32_t numero = n;
      d.CodigoParque(n) = "E" + ConvertirDosDigitos(numero).str();
      d.AEO(n) = aeo;
      d.ARGEO(n) = argeo;
      d.NAE(n) = nae;
      d.PAE(n) = pae * 0.001f;
      d.PGEMAX(n) = pgemax * 0.001f;
      d.KEO(n) = keo;
      d.KEOG(n) = keog;
      d.KEOC(n) = keoc;
      d.PREQ240(n) = TruncarEntero(preq240);
      d.FN(n) = fn;
      d.INCERTI(n) = incerti;
      d.TIRNVBL(n) = tirnvbl;
    }
    VerificarDimension(n, 40, "IEO");
  }
  d.NEO = std::min(n, kEoParques);
  return estado;
}

int32_t CURVVP(int32_t& primerAnio, int32_t& ultimoAnio) {
  CurvasParques& k = curvasParques;
  const DatosRenovables& d = datosRenovables;
  // A run starts again from curve 1 of every park.
  k.NumeroCurvas.Llenar(0);
  k.Curva.Llenar(0);
  k.NumeroPuntos.Llenar(0);
  k.Velocidad.Llenar(0.0f);
  k.Potencia.Llenar(0.0f);

  textio::Cerrar(u::kCalvpt);
  if (const int st = textio::Abrir(u::kCalvpt, "calvpt", "old"); st != 0) {
    LineaGeneoConNota("CURVVP: No se pudo abrir 'calvpt' (estado " + std::to_string(st) + ").");
    return 1;
  }
  std::string linea;
  // Parks without any curve would have no power at all: a file without lines is named.
  if (textio::LeerRegistro(u::kCalvpt, linea) != 0) {
    textio::Cerrar(u::kCalvpt);
    return SinCurvas();
  }
  const int32_t neo = std::clamp(d.NEO, 0, kEoParques);
  const auto anios = static_cast<int32_t>(std::clamp<int64_t>(int64_t{ultimoAnio} - primerAnio + 1, 0, kEoAnios));

  // The fields of a line that the line does not hold keep the value of the line before.
  Texto<8> nombre;
  Texto<3> clase;
  int32_t semana1 = 0, anio1 = 0, semana2 = 0, anio2 = 0, n = 0;
  Arreglo<float, 1, 100> v;
  // Both kinds count as seen before the first line, so that the first line starts a curve.
  bool vistaVto = true, vistaPot = true;
  // A line short of its fields or values: the values it lacks count as 0, unless the file ends
  // there, which cuts it.
  int32_t lineas = 0;
  std::string siguiente;
  int stSiguiente = textio::LeerRegistro(u::kCalvpt, siguiente);

  for (;; ++lineas) {
    const int st = stSiguiente;
    if (st < 0) break;
    lineaCalvpt = textio::NumeroRegistro(u::kCalvpt);
    linea.swap(siguiente);
    if (st > 0) {
      LineaGeneoConNota("CURVVP: Error al leer la linea " + NumeroLinea() + " de 'calvpt'.");
      return 1;
    }
    stSiguiente = textio::LeerRegistro(u::kCalvpt, siguiente);
    if (linea.size() > 500) linea.resize(500);
    // A blank line holds no field: taken as its predecessor it would start curves of no points.
    if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (stSiguiente < 0 && !LineaCompleta(linea)) {
      InformarErrorLectura("calvpt", lineaCalvpt, textio::kErrorRegistroCortado);
      return 1;
    }
    v.Llenar(0.0f);
    std::span<float> valores(v.data(), v.size());
    const int stl = textio::LeerLibreTexto(linea, nombre, semana1, anio1, semana2, anio2, clase, n, valores);
    if (stl > 0) {
      LineaGeneoConNota("CURVVP: Error al leer la linea " + NumeroLinea() + " de 'calvpt'.");
      return 1;
    }

    int32_t p = 0;
    for (int32_t i = 1; i <= neo && p == 0; ++i)
      if (d.AEO(i) == nombre) p = i;
    if (p == 0) {
      textio::ComponerLibre(BufferMensaje, "CURVVP: No se encontro parque eolico: ", nombre);
      BufferGeneoConNota();
      return 1;
    }
    const bool esVto = clase == "VTO";
    if (!esVto && !(clase == "POT")) {
      LineaGeneoConNota("CURVVP: La linea " + NumeroLinea() + " de 'calvpt' (parque " + std::string(nombre.trim()) +
                        ") es de tipo '" + std::string(clase.trim()) + "', ni VTO ni POT: no se usa.");
      continue;
    }
    if (n < 0 || n > kEoPuntos) {
      LineaGeneoConNota("CURVVP: La linea " + NumeroLinea() + " de 'calvpt' (parque " + std::string(nombre.trim()) +
                        ") da " + std::to_string(n) + " puntos; una curva tiene de 0 a 40.");
      return 1;
    }

    // Year slots in 64 bits: any year of the file, however far, only clips to the study.
    auto slot = [&](int32_t anio) {
      return static_cast<int32_t>(std::clamp<int64_t>(int64_t{anio} - primerAnio + 1, -1, kEoAnios + 1));
    };
    int32_t y1 = slot(anio1), y2 = slot(anio2), w1 = semana1, w2 = semana2;
    if (y1 < 1) {
      y1 = 1;
      w1 = 1;
    }
    if (y2 > anios) {
      y2 = anios;
      w2 = kEoSemanas;
    }

    if (vistaVto && vistaPot) {
      if (k.NumeroCurvas(p) >= kEoCurvas) {
        LineaGeneoConNota("CURVVP: La linea " + NumeroLinea() + " de 'calvpt' empieza la curva " +
                          std::to_string(k.NumeroCurvas(p) + 1) + " del parque " + std::string(nombre.trim()) +
                          "; un parque tiene a lo sumo 10.");
        return 1;
      }
      k.NumeroCurvas(p) += 1;
      k.NumeroPuntos(k.NumeroCurvas(p), p) = n;
      vistaVto = vistaPot = false;
    } else if (k.NumeroCurvas(p) == 0) {
      LineaGeneoConNota("CURVVP: La linea " + NumeroLinea() + " de 'calvpt' completa una curva del parque " +
                        std::string(nombre.trim()) + ", que no tiene ninguna empezada.");
      return 1;
    } else if (n != k.NumeroPuntos(k.NumeroCurvas(p), p)) {
      // The speeds and powers of a curve must pair up point by point: the points beyond the
      // shorter line have no partner.
      const int32_t antes = k.NumeroPuntos(k.NumeroCurvas(p), p);
      const int32_t menor = std::min(antes, n);
      LineaGeneoConNota("CURVVP: La curva " + std::to_string(k.NumeroCurvas(p)) + " del parque " +
                        std::string(nombre.trim()) + " tiene " + std::to_string(antes) + " y " + std::to_string(n) +
                        " puntos en sus lineas VTO y POT; se usan " + std::to_string(menor) + ".");
      k.NumeroPuntos(k.NumeroCurvas(p), p) = menor;
    }
    (esVto ? vistaVto : vistaPot) = true;
    const int32_t curva = k.NumeroCurvas(p);

    if (esVto) {
      if (v(1) < 0.0f) {
        static const Formato f(
            "(' ERROR - NAMELIST SITIO   : VSLEVA NEGATIVO ',/,' NOMBRE SITIO EOLICO      : ',A8,/,"
            "' VSLEVA  NEGATIF          : ',E9.3)");
        EscribirBloqueGeneo(textio::TextoFormato(f, d.AEO(p), v(1)));
        return 1;
      }
      for (int32_t i = 2; i <= n; ++i) {
        if (v(i) > v(i - 1)) continue;
        // Eight speeds a line, as many lines as the speeds need (two at least).
        std::string texto =
            "(' ERROR - NAMELIST SITIO   : VVIENTO NO CRECIENTE ',/,' NOMBRE SITIO EOLICO      : ',A8,/,"
            "' VVIENTO EN m/seg         : '";
        for (int32_t l = 0; l < std::max(2, (n + 7) / 8); ++l) texto += ",/,8E9.3";
        texto += ")";
        const Formato f(texto);
        EscribirBloqueGeneo(textio::TextoFormato(f, d.AEO(p), std::span<const float>(v.data(), static_cast<std::size_t>(n))));
        return 1;
      }
    }

    if (y2 < y1) continue;
    if (w1 < 1 || w1 > kEoSemanas || w2 < 1 || w2 > kEoSemanas) {
      LineaGeneoConNota("CURVVP: La linea " + NumeroLinea() + " de 'calvpt' (parque " + std::string(nombre.trim()) +
                        ") da las semanas " + std::to_string(semana1) + " y " + std::to_string(semana2) +
                        "; una semana va de 1 a 52.");
      return 1;
    }
    for (int32_t y = y1; y <= y2; ++y) {
      const int32_t desde = y == y1 ? w1 : 1;
      const int32_t hasta = y == y2 ? w2 : kEoSemanas;
      for (int32_t w = desde; w <= hasta; ++w) k.Curva(p, y, w) = curva;
    }
    auto& destino = esVto ? k.Velocidad : k.Potencia;
    for (int32_t i = 1; i <= n; ++i) destino(curva, i, p) = v(i);
  }
  textio::Cerrar(u::kCalvpt);
  return lineas == 0 ? SinCurvas() : 0;
}

void InterpolarCurvaParque(int32_t anio, int32_t semana, int32_t parque, float velocidad, float& potencia) {
  const CurvasParques& k = curvasParques;
  potencia = 0.0f;
  if (parque < 1 || parque > kEoParques || anio < 1 || anio > kEoAnios || semana < 1 || semana > kEoSemanas) return;
  const int32_t c = k.Curva(parque, anio, semana);
  if (c < 1 || c > kEoCurvas) return;
  const int32_t n = std::min(k.NumeroPuntos(c, parque), kEoPuntos);
  if (n < 2) return;
  // Outside the curve the power of its end point: a curve that models cut-in and cut-out does so
  // with points of power 0.
  if (velocidad < k.Velocidad(c, 1, parque)) {
    potencia = k.Potencia(c, 1, parque);
    return;
  }
  for (int32_t j = 2; j <= n; ++j) {
    if (!(velocidad < k.Velocidad(c, j, parque))) continue;
    const float x0 = k.Velocidad(c, j - 1, parque);
    const float t = (velocidad - x0) / (k.Velocidad(c, j, parque) - x0);
    potencia = k.Potencia(c, j, parque) * t + (1.0f - t) * k.Potencia(c, j - 1, parque);
    return;
  }
  potencia = k.Potencia(c, n, parque);
}

void EscribirGeneo(int32_t unidad, int32_t anio) {
  const DatosRenovables& d = datosRenovables;
  const int32_t neo = std::clamp(d.NEO, 0, kEoParques);
  const int32_t nte = std::clamp(d.NTEEO, 0, kEoSemanas);
  const int32_t nb = std::clamp(d.NumeroBloques, 0, kEoBloques);
  const int32_t nzv = std::clamp(d.NZV, 0, kEoSeries);

  textio::EscribirLibre(unidad, anio, d.PrimerAnio, d.UltimoAnio);
  textio::EscribirLibre(unidad, d.NTEEO, d.NEO, d.NZV, d.NumeroBloques);

  auto codigos = [&](const char* layout, const auto& tabla) {
    const Formato f(layout);
    textio::Escritor e(unidad, f);
    for (int32_t i = 1; i <= neo; ++i) e << tabla(i);
    e.Terminar();
  };
  codigos("(20A4)", d.CodigoParque);
  codigos("(20A8)", d.AEO);
  codigos("(20A3)", d.ARGEO);
  codigos("(20A3)", d.TIRNVBL);

  auto lista = [&](const auto& tabla) {
    textio::EscritorLibre e(unidad);
    for (int32_t i = 1; i <= neo; ++i) e << tabla(i);
    e.Terminar();
  };
  lista(d.NAE);
  lista(d.PAE);
  lista(d.PREQ240);
  lista(d.KEO);
  lista(d.KEOG);
  lista(d.KEOC);
  lista(d.INCERTI);

  textio::EscritorLibre e(unidad);
  for (int32_t s = 1; s <= nzv; ++s)
    for (int32_t p = 1; p <= neo; ++p)
      for (int32_t b = 1; b <= nb; ++b)
        for (int32_t w = 1; w <= nte; ++w) e << d.E(w, b, p, s);
  e.Terminar();
}

}  // namespace vorda
