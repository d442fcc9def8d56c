/*
 * Stores solver problems as whitespace-separated text and builds larger problems by repeating one.
 * The writer puts a count before each list; the reader resizes the vector to that count and then
 * fills it, so the two must change together. Keywords between the sections let the reader notice
 * when the counts and values have drifted apart. The scaling function works in memory only, and
 * shares nothing with the text format but the problem type.
 */
#include "solver/problema_archivo.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace vorda::prueba {

namespace {

std::string Real(float x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", static_cast<double>(x));
  return b;
}

}  // namespace

// PROBLEMA name
// FILAS n, then per row: secmem, group count, (bound cost) per group
// BLOQUES m, then per block: vertex count, arc count, the vertices' pcum, and per arc:
//   mg1 mg2 bound cost, coefficient count, (row value) per coefficient
// FIN
bool EscribirProblemas(const std::string& archivo, const std::vector<ProblemaNombrado>& problemas) {
  std::ofstream f(archivo, std::ios::binary);
  if (!f) return false;
  for (const auto& [nombre, p] : problemas) {
    // The name is read back as a single word, so it must hold no spaces: "week 1" would leave "1"
    // where FILAS is expected.
    f << "PROBLEMA " << nombre << "\nFILAS " << p.filas.size() << "\n";
    for (const auto& fila : p.filas) {
      f << Real(fila.secmem) << ' ' << fila.grupos.size();
      for (const auto& g : fila.grupos) f << ' ' << Real(g.cota) << ' ' << Real(g.coste);
      f << '\n';
    }
    f << "BLOQUES " << p.bloques.size() << "\n";
    for (const auto& b : p.bloques) {
      f << b.pcum.size() << ' ' << b.arcos.size() << '\n';
      for (std::size_t v = 0; v < b.pcum.size(); ++v) f << (v ? " " : "") << Real(b.pcum[v]);
      f << '\n';
      for (const auto& a : b.arcos) {
        f << a.mg1 << ' ' << a.mg2 << ' ' << Real(a.cota) << ' ' << Real(a.coste) << ' ' << a.coefs.size();
        for (const auto& [r, c] : a.coefs) f << ' ' << r << ' ' << Real(c);
        f << '\n';
      }
    }
    f << "FIN\n";
  }
  // Flushing first makes a failure to write the last buffered data show in the returned state.
  f.flush();
  return static_cast<bool>(f);
}

bool LeerProblemas(const std::string& archivo, std::vector<ProblemaNombrado>& problemas, std::string& error) {
  std::ifstream f(archivo, std::ios::binary);
  if (!f) {
    error = archivo + ": cannot be opened";
    return false;
  }
  std::string clave;
  // Problems are appended to the caller's vector, and those already read stay there if a later one
  // fails. An empty file is read as no problems and succeeds.
  while (f >> clave) {
    ProblemaNombrado n;
    std::size_t filas = 0, bloques = 0;
    std::string k1, k2, fin;
    if (clave != "PROBLEMA" || !(f >> n.nombre >> k1 >> filas) || k1 != "FILAS") {
      error = archivo + ": a problem's heading cannot be read";
      return false;
    }
    n.p.filas.resize(filas);
    // Once an extraction fails, the later ones do nothing and each new count stays 0, so the
    // single check after the loop covers all the rows.
    for (auto& fila : n.p.filas) {
      std::size_t g = 0;
      f >> fila.secmem >> g;
      fila.grupos.resize(g);
      for (auto& gr : fila.grupos) f >> gr.cota >> gr.coste;
    }
    f >> k2 >> bloques;
    if (!f || k2 != "BLOQUES") {
      error = archivo + ": the rows of problem " + n.nombre + " are cut or malformed";
      return false;
    }
    n.p.bloques.resize(bloques);
    for (auto& b : n.p.bloques) {
      std::size_t nv = 0, na = 0;
      f >> nv >> na;
      b.pcum.resize(nv);
      for (auto& pc : b.pcum) f >> pc;
      b.arcos.resize(na);
      for (auto& a : b.arcos) {
        std::size_t nc = 0;
        f >> a.mg1 >> a.mg2 >> a.cota >> a.coste >> nc;
        a.coefs.resize(nc);
        for (auto& [r, c] : a.coefs) f >> r >> c;
      }
    }
    // A count smaller than its list leaves a value here instead of FIN.
    f >> fin;
    if (!f || fin != "FIN") {
      error = archivo + ": the blocks of problem " + n.nombre + " are cut or malformed";
      return false;
    }
    problemas.push_back(std::move(n));
  }
  return true;
}

ProblemaP EscalarSemana(const ProblemaP& p, int k) {
  const int NT = static_cast<int>(p.filas.size());
  ProblemaP e;
  for (int c = 0; c < k; ++c) e.filas.insert(e.filas.end(), p.filas.begin(), p.filas.end());
  // An end of 0 means no vertex and must stay 0. Rows move by whole copies: with NT = 5, row 3 of
  // copy c = 2 becomes 13.
  const auto copiar = [&](const ArcoP& a, int c, int desplazamientoVertices) {
    ArcoP n = a;
    if (n.mg1 != 0) n.mg1 += desplazamientoVertices;
    if (n.mg2 != 0) n.mg2 += desplazamientoVertices;
    for (auto& [r, v] : n.coefs) r += c * NT;
    return n;
  };
  // The problem must have at least one block.
  const BloqueP& termico = p.bloques.front();
  const BloqueP& ultimo = p.bloques.back();
  BloqueP t;
  // The copies share one block, so their vertices are renumbered: with 4 vertices, vertex 2 of
  // copy c = 1 becomes 6.
  for (int c = 0; c < k; ++c) {
    const int nv = static_cast<int>(termico.pcum.size());
    t.pcum.insert(t.pcum.end(), termico.pcum.begin(), termico.pcum.end());
    for (const auto& a : termico.arcos) t.arcos.push_back(copiar(a, c, c * nv));
  }
  e.bloques.push_back(t);
  for (int c = 0; c < k; ++c) {
    // Vertices are numbered within their block, and each copy gets blocks of its own, so no vertex
    // shift is needed.
    for (std::size_t b = 1; b + 1 < p.bloques.size(); ++b) {
      BloqueP v;
      v.pcum = p.bloques[b].pcum;
      for (const auto& a : p.bloques[b].arcos) v.arcos.push_back(copiar(a, c, 0));
      e.bloques.push_back(v);
    }
  }
  // With a single block, first and last are the same one, already copied above.
  if (p.bloques.size() > 1) {
    BloqueP u;
    u.pcum = ultimo.pcum;
    for (int c = 0; c < k; ++c) {
      for (const auto& a : ultimo.arcos) u.arcos.push_back(copiar(a, c, 0));
      if (c == 0) continue;
      // A line joins two zone rows: -1 at the sending one and its loss factor at the other.
      for (const auto& a : ultimo.arcos) {
        // Lines are recognised by shape alone: exactly two coefficients, at least one of them
        // exactly -1.
        if (a.coefs.size() != 2 || (a.coefs[0].second != -1.0f && a.coefs[1].second != -1.0f)) continue;
        ArcoP n = a;
        // With NT = 5 and c = 1, rows 2 and 4 become 2 and 9. Copy 0 has no predecessor, so k
        // copies get k - 1 sets of links.
        n.coefs[0].first += (c - 1) * NT;
        n.coefs[1].first += c * NT;
        u.arcos.push_back(n);
      }
    }
    e.bloques.push_back(u);
  }
  return e;
}

std::string ArchivoDatosSolver(const std::string& nombre) { return std::string(VORDA_SOURCE_DIR) + "/tests/solver/data/" + nombre; }

}  // namespace vorda::prueba
