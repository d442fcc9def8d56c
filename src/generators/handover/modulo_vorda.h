// The hand-over module of the over-cost program: the study years, the thermal machines with their
// paliers and names, their weekly shares of their palier and their available power, and the
// week-to-month weights. GENTH fills it and saves it to "sctd/internos/sctdGenDatosLibres"; the
// over-cost program reads the file back into the same module.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"
#include "generators/genth/datos_termicos.h"

namespace vorda {

// The study years, slots 1..Cantidad; 0 marks a free slot.
struct ListaAnios {
  int32_t AnioInicial = 0;
  int32_t AnioFinal = 0;
  int32_t Cantidad = 0;
  ArregloDinamico<int32_t, 1> Anios;
};
extern ListaAnios listaAnios;

inline constexpr int kMesesModulo = 12;

// NY below is the count of the year list; in every three-index array the year slot runs fastest.
struct ModuloVorda {
  int32_t NMAQ = 0;  // thermal machines
  int32_t NPAL = 0;  // paliers
  ArregloDinamico<float, 3> SumaSemanalPalier;          // (NY, 52, NPAL)
  ArregloDinamico<float, 3> ParticipacionMaquina;       // (NY, 52, NMAQ)
  ArregloDinamico<int32_t, 1> PalierDeMaquina;          // (NMAQ)
  ArregloDinamico<Texto<12>, 1> NombresMaquinas;        // (NMAQ)
  ArregloDinamico<Texto<12>, 1> NombresPaliers;         // (NPAL)
  ArregloDinamico<int32_t, 3> ClasifMaqTer;             // (NY, 52, NMAQ), -1 = no classification
  ArregloDinamico<float, 2> HRP;                        // (NY, 12), NaN until read
  ArregloDinamico<float, 3> PotenciaDisponibleMaquina;  // (NY, 52, NMAQ), x 0.001
  // Work tables of the over-cost program's thermal fixed costs.
  ArregloDinamico<float, 3> PDispSemTer;   // (NY, 52, NMAQ)
  ArregloDinamico<float, 3> CoFijoSemTer;  // (NY, 52, NMAQ)
  ArregloDinamico<float, 3> FijosSemTer;   // (NY, 52, NMAQ)
  ArregloDinamico<float, 3> PDispMesTer;   // (NY, 12, NMAQ)
  ArregloDinamico<float, 3> CoFijoMesTer;  // (NY, 12, NMAQ)
  ArregloDinamico<float, 3> FijosMesTer;   // (NY, 12, NMAQ)
  // W(week, month, calendar): calendar 1 for years of 365 days, 2 for years of 366.
  Arreglo<float, 1, 52, 1, 12, 1, 2> PesosSemanaMesCopia;
};
extern ModuloVorda moduloVorda;

// The five values of "gvorda" that the over-cost program runs on.
struct DatosGvorda {
  int32_t AnioInicial = 0;
  int32_t AnioFinal = 0;
  int32_t Caso = 0;
  int32_t NZZ = 0;
  bool RotarSeries = false;
};
extern DatosGvorda datosGvorda;

// Year list. CrearListaAnios frees an earlier list first; status 0, or 1 when it cannot allocate.
int32_t CrearListaAnios(int32_t primero, int32_t ultimo);
int32_t AgregarAnio(int32_t anio);
int32_t BuscarIndiceAnio(int32_t anio);
int32_t ObtenerAnioIndice(int32_t indice);
int32_t CalcularTipoAnio(int32_t anio);
int32_t CalcularTipoAnioIndice(int32_t indice);
void LiberarListaAnios();

// Frees an earlier allocation, builds the year list and allocates the arrays; status 0, or
// non-zero when an allocation failed (the arrays after it are not allocated).
int32_t ReservarMemoriaModuloVorda(int32_t primero, int32_t ultimo, int32_t nmaq, int32_t npal);
int32_t CargarNombresModuloVorda(const Arreglo<int32_t, 1, kMaxGruposTermicos>& palierDeMaquina,
                                 const Arreglo<Texto<12>, 1, kMaxGruposTermicos>& nombresMaquinas,
                                 const Arreglo<Texto<12>, 1, kMaxPaliers>& nombresPaliers);
int32_t AcumularSemanasMaquina(int32_t indiceAnio, const float* valores52, int32_t maquina, int32_t palier);
void CalcularParticipacionMaquinas();
int32_t BuscarMaquinaTermica(const Texto<12>& nombre);
void CopiarPotenciaDisponible(const Arreglo<float, 1, kMaxAniosTermicos, 1, 52, 1, kMaxGruposTermicos>& potencia);
void CopiarPesosSemanaMes(const Arreglo<float, 1, 52, 1, 12, 1, 2>& pesos);

void CrearDirectoriosSctd();
// The file of the module; status 0, or 1 (with a log line) when it cannot be opened.
int32_t EscribirDatosLibres();
// Reads the file back into the module; status 0, or 1 (with a log line) when it cannot be opened
// or read, or when its counts do not fit the thermal tables. The line stays in BufferMensaje.
int32_t LeerDatosLibres();
void LiberarMemoriaModuloVorda();
// Directories, file and freeing; the status of EscribirDatosLibres.
int32_t FinalizarModuloVorda();
// Reads "gvorda" into datosGvorda; status 0, or 1 (with a log line, kept in BufferMensaje) when it
// cannot be opened or read.
int32_t LeerGvorda();

}  // namespace vorda
