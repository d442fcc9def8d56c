// Dense linear algebra over the solver's current basis, read straight from problemaLP: the basis
// matrix, its inverse, the basic values and the duals, to check the sparse representation.
//
// Basis columns: S/R positions 1..NT first, then the tree positions 1..V. Constraint rows: the
// S/R rows 1..NT first, then the vertices 1..V (global numbering).
#pragma once

#include <string>
#include <vector>

namespace vorda::prueba {

struct Densa {
  int n = 0;
  std::vector<double> a;  // row-major
  explicit Densa(int m = 0) : n(m), a(static_cast<std::size_t>(m) * m, 0.0) {}
  double& operator()(int i, int j) { return a[static_cast<std::size_t>(i) * n + j]; }
  double operator()(int i, int j) const { return a[static_cast<std::size_t>(i) * n + j]; }
};

int FilasTotales();  // NT + vertices
// Column of arc a (prepared numbering) or of group g of row t over the constraint rows.
std::vector<double> ColumnaArco(int a);
std::vector<double> ColumnaGrupo(int t);
// The block holding arc a.
int BloqueDeArco(int a);
Densa MatrizBase();
// Gauss-Jordan with partial pivoting; false when singular.
bool Invertir(Densa& m);
// The stored inverse of the working basis as a dense NT x NT matrix (row = S/R position).
Densa InversaGuardada();
// Solution of B x = column over the basis columns.
std::vector<double> Resolver(const Densa& inversa, const std::vector<double>& columna);

// Largest differences between the representation and dense algebra, with a text that names
// the first disagreement (empty when all agree within `tol`).
std::string CompararInversa(double tol);
std::string CompararValores(double tol);
std::string CompararDuales(double tol, bool conVertices = true);

}  // namespace vorda::prueba
