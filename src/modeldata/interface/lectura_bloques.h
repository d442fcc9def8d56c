// One reader's pass over the yearly blocks of an interface file. Every read statement of a block
// goes through it, so that a record that cannot be read, a file that ends too soon or a count
// that does not fit its table is reported once, naming the file, the wanted year, the block and
// the record, and the reader leaves the rest of the block unread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/textio/formato.h"
#include "common/textio/libre.h"

namespace vorda::interfaz {

// A count of a block's counts record: VerificarDimension checks it against `limite` (none when
// negative), and it must lie within 0..`tabla`, the size of the tables it bounds.
struct Cuenta {
  std::string_view nombre;
  int32_t valor;
  int32_t limite;
  int32_t tabla;
};

class LecturaBloques {
 public:
  // `lector` names the routine in the messages, `archivo` the file and `generador` the program
  // that wrote it (the name in the year block).
  LecturaBloques(int32_t unidad, std::string_view lector, std::string_view archivo, std::string_view generador,
                 int32_t anioBuscado);

  int32_t Unidad() const { return unidad_; }

  // Record 1 of the next block: its year, then the values given. False, after the report, when
  // the file has no further block or the record cannot be read.
  template <class... V>
  bool Cabecera(int32_t& anio, V&... v) {
    registro_ = 0;
    textio::LectorLibre l(unidad_);
    l >> anio;
    (void)(l >> ... >> v);
    const int estado = l.Terminar();
    if (estado != 0) {
      FallaCabecera(estado);
      return false;
    }
    anioBloque_ = anio;
    ++bloques_;
    registro_ = 1;
    return true;
  }

  // The year block when the file's years do not cover the model's (true when they do).
  bool Cobertura(int32_t primero, int32_t ultimo, int32_t primerModelo, int32_t ultimoModelo) const;

  // The dimension lines of every count, then the refusal of the first one outside its table.
  bool Cuentas(std::initializer_list<Cuenta> cuentas);

  // A value read from the file that must lie within desde..hasta to be used as an index.
  bool Dentro(std::string_view nombre, int32_t valor, int32_t desde, int32_t hasta);

  // The next record is record `n` of the block (for records that repeat, one per entity).
  void SiguienteEs(int n) { registro_ = n - 1; }

  // The status of the next record's read statement; false, after the report, when it is not 0.
  bool Fin(int estado, std::string_view nombre);

  // One free-form record: `valores` streams the record's values into the statement.
  template <class F>
  bool Registro(std::string_view nombre, F&& valores) {
    textio::LectorLibre l(unidad_);
    valores(l);
    return Fin(l.Terminar(), nombre);
  }

  // One free-form record of the entries desde..hasta of a table.
  template <class T>
  bool Lista(std::string_view nombre, T& tabla, int desde, int hasta) {
    return Registro(nombre, [&](textio::LectorLibre& l) {
      for (int i = desde; i <= hasta; ++i) l >> tabla(i);
    });
  }
  template <class T>
  bool Lista(std::string_view nombre, T& tabla, int hasta) {
    return Lista(nombre, tabla, 1, hasta);
  }

  // One free-form record of the given values.
  template <class... V>
  bool Valores(std::string_view nombre, V&... v) {
    return Registro(nombre, [&](textio::LectorLibre& l) { (void)(l >> ... >> v); });
  }

  // One free-form record of a weekly table: for each of its columns 1..n, the weeks 1..semanas.
  template <class T>
  bool Semanal(std::string_view nombre, T& tabla, int n, int semanas) {
    return Registro(nombre, [&](textio::LectorLibre& l) {
      for (int j = 1; j <= n; ++j)
        for (int w = 1; w <= semanas; ++w) l >> tabla(w, j);
    });
  }

  // One formatted record of the codes desde..hasta of a table, in the writer's layout: the
  // codes go on over further lines as the layout repeats, and a record of no codes still
  // takes its line.
  template <class T>
  bool Codigos(const textio::Formato& f, std::string_view nombre, T& tabla, int desde, int hasta) {
    textio::Lector l(unidad_, f);
    for (int i = desde; i <= hasta; ++i) l >> tabla(i);
    return Fin(l.Terminar(), nombre);
  }
  template <class T>
  bool Codigos(const textio::Formato& f, std::string_view nombre, T& tabla, int hasta) {
    return Codigos(f, nombre, tabla, 1, hasta);
  }

 private:
  void FallaCabecera(int estado);
  // "<lector>: '<archivo>', <where> (a\xF1o buscado <year>): <what>", to the console and the
  // run log, then the error note.
  void Informar(const std::string& donde, const std::string& que) const;
  std::string Bloque() const;

  int32_t unidad_;
  std::string_view lector_;
  std::string_view archivo_;
  std::string_view generador_;
  int32_t anioBuscado_;
  int32_t anioBloque_ = 0;
  int bloques_ = 0;
  int registro_ = 0;
};

}  // namespace vorda::interfaz
