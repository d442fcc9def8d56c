// Chronicle files: tables of values per year, entity and series, kept as a sequence of blocks.
// Each block carries in its header the names and sizes of its three dimensions (the parameters:
// values per entity and series, entities, series) and the layout in which its own data lines
// are written, so that a reader needs nothing but the file to take the values back.
//
// Block, line by line: 80 asterisks; 8 titles (A80; a missing title t is the digit t followed
// by 79 blanks); 80 asterisks; "ANNEE"; the year (I4, or in layout A a first year in columns
// 1-4 and a last year in columns 6-9); "FORMAT DE LECTURE"; the data layout (A80); the three
// parameter names (A80) each followed by its value (I4); 80 asterisks. Then for each series a
// series key line, and for each entity an entity key line followed by the values of that entity
// and series written with the block's layout, on as many lines as the layout needs.
//
// Tables are passed as flat spans in the original's order (first index fastest): V(j, e, c) is
// element (j - 1) + (e - 1) * L1 + (c - 1) * L1 * L2. An Arreglo converts to a span as it is.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// The header of a chronicle block: the readers of layout A leave here the titles, names and
// layout of every block they read (not the title count); the simulation run fills all four
// before it writes its trajectories with EscribirCronicaNombrada.
struct CabeceraCronica {
  int32_t NumeroTitulos = 0;                   // titles to write, 0 to 8
  Arreglo<Texto<80>, 1, 8> Titulos;            // lines 2-9
  Arreglo<Texto<80>, 1, 3> NombresParametros;  // lines 15, 17 and 19
  Texto<80> FormatoLectura;                    // line 14: the layout of the data lines
};
extern CabeceraCronica cabeceraCronica;

// Reading state of the data readers: 0 normal (set at the start of every block unless it holds
// 2); 1 the file ended where a block should begin, the requested year was reported missing; 2
// set by a caller so that a missing year is not reported; 3 a missing year met under 2.
extern int32_t EstadoLecturaCronica;

// Message blocks the readers have written since the count was last set to 0 (each is an error:
// a missing year, a file that ends inside a block, a value that cannot be read, a layout that
// cannot be used, sizes or names that disagree). The readers return no status, so a program
// that must not end with 0 after such an error sets this to 0 before its reads and looks at it
// after them.
extern int32_t FallasLecturaCronica;

// ---- Writers. Each appends one whole block to a unit the caller opened for writing; they check
// nothing and report nothing. Values are written divided by the factor (single precision).

// Two-dimensional block V(L, ·): the third name becomes "X" in the caller's names and parameter
// 3 is written as 1; key lines: the third name (A80), then (A72,'=',I4,3X) per entity.
// `noUsado` is the table's second dimension, which the format does not need.
void EscribirCronica(int32_t unidad, int32_t anio, std::span<const float> V, int32_t parametro1,
                     int32_t parametro2, int32_t L, int32_t noUsado, std::span<const Texto<80>> titulos,
                     int32_t numeroTitulos, std::span<Texto<80>> nombres, std::string_view formato,
                     float factor);

// Lines 1 to 21 only.
void EscribirCabeceraCronica(int32_t unidad, int32_t anio, int32_t parametro1, int32_t parametro2,
                             int32_t parametro3, std::span<const Texto<80>> titulos, int32_t numeroTitulos,
                             std::span<const Texto<80>> nombres, std::string_view formato);

// Three-dimensional block V(L1, L2, ·); series key line (A72,'=  ',I4,1X), entity key line as
// EscribirCronica. `noUsado` is the table's third dimension.
void EscribirCronica3D(int32_t unidad, int32_t anio, std::span<const float> V, int32_t parametro1,
                       int32_t parametro2, int32_t parametro3, int32_t L1, int32_t L2, int32_t noUsado,
                       std::span<const Texto<80>> titulos, int32_t numeroTitulos,
                       std::span<const Texto<80>> nombres, std::string_view formato, float factor);

// Integers N(L, ·) written as they are; the third name becomes "X" and parameter 3 is 1. The
// entity key line of day e is (I6,' SEMAINE   =',I2,' TYPE =',I2) with the day's date (six
// digits: year, month, day), week and type taken at position e of the calendar's day lists.
void EscribirCronicaSemanal(int32_t unidad, int32_t anio, std::span<const int32_t> N, int32_t parametro1,
                            int32_t parametro2, int32_t L, int32_t noUsado, std::span<const Texto<80>> titulos,
                            int32_t numeroTitulos, std::span<Texto<80>> nombres, std::string_view formato,
                            std::span<const int32_t> fechaDia, std::span<const int32_t> semanaDia,
                            std::span<const int32_t> tipoDia);

// Three-dimensional block V(L1, L2, ·) under the header held in cabeceraCronica; series key line
// (I3,' <=== ',A71) with the third name, entity key line (A3,' <=== ',A71) with the entity's
// code and the second name, the form the readers of layout A take their codes from.
void EscribirCronicaNombrada(int32_t unidad, int32_t anio, std::span<const float> V, int32_t parametro1,
                             int32_t parametro2, int32_t parametro3, int32_t L1, int32_t L2, int32_t noUsado,
                             float factor, std::span<const Texto<3>> codigos);

// ---- Readers. They read forward from the unit's position, block after block, and never go
// back: a caller asks for its years in increasing order. Year 0 asks for the next block and
// comes back as that block's (first) year. The expected parameters are in/out: 0 takes the
// file's value, another value is compared with it once the year's block is read. Values are
// stored multiplied by the factor, and never outside the caller's table (L1 x L2 x L3, and the
// span). Messages go to standard output and straight to the run log.

// Layout A: a block serves its years first..last; `primerAnio`..`ultimoAnio` describe the block
// the table holds (a year inside returns at once). Entity codes are the first 3 characters of
// the entity key lines. One series per block.
void LeerCronica(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1, int32_t& parametro2,
                 int32_t L1, int32_t L2, float factor, std::span<Texto<3>> codigos, int32_t& primerAnio,
                 int32_t& ultimoAnio);

// As LeerCronica for integers: each value stored as the integer part of value x factor.
void LeerCronicaEntera(int32_t unidad, int32_t& anio, std::span<int32_t> V, int32_t& parametro1,
                       int32_t& parametro2, int32_t L1, int32_t L2, float factor, std::span<Texto<3>> codigos,
                       int32_t& primerAnio, int32_t& ultimoAnio);

// Layout A, every series: the codes of series 1 are stored, those of later series compared.
void LeerCronica3D(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1, int32_t& parametro2,
                   int32_t& parametro3, int32_t L1, int32_t L2, int32_t L3, float factor,
                   std::span<Texto<3>> codigos, int32_t& primerAnio, int32_t& ultimoAnio);

// Layout B: one year per block, every call reads at least one block; the header goes to the
// caller's titles (8), names (3) and layout; key lines are skipped.
void LeerCronicaAnual(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1,
                      int32_t& parametro2, int32_t L1, int32_t L2, std::span<Texto<80>> titulos,
                      std::span<Texto<80>> nombres, Texto<80>& formato, float factor);

void LeerCronicaAnual3D(int32_t unidad, int32_t& anio, std::span<float> V, int32_t& parametro1,
                        int32_t& parametro2, int32_t& parametro3, int32_t L1, int32_t L2, int32_t L3,
                        std::span<Texto<80>> titulos, std::span<Texto<80>> nombres, Texto<80>& formato,
                        float factor);

// Lines 1 to 21 of the next block (layout A and B). When there is no further block, `estado`
// is raised by 1. They touch neither EstadoLecturaCronica nor cabeceraCronica.
void LeerCabeceraCronica(int32_t unidad, int32_t& primerAnio, int32_t& ultimoAnio, int32_t& parametro1,
                         int32_t& parametro2, int32_t& parametro3, std::span<Texto<80>> titulos,
                         std::span<Texto<80>> nombres, Texto<80>& formato, int32_t& estado);

void LeerCabeceraCronicaAnual(int32_t unidad, int32_t& anio, int32_t& parametro1, int32_t& parametro2,
                              int32_t& parametro3, std::span<Texto<80>> titulos, std::span<Texto<80>> nombres,
                              Texto<80>& formato, int32_t& estado);

}  // namespace vorda
