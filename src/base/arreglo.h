// Fixed-bounds arrays with the bounds the data model gives them (first index varies fastest).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vorda {

#if defined(VORDA_CHEQUEO_INDICES)
// Aborts instead of returning, so a checked index outside its bounds stops the run before the
// element is touched.
[[noreturn]] inline void FallaIndice(int dim, long valor, long lo, long hi) {
  std::fprintf(stderr, "vorda: index %ld outside %ld..%ld (dimension %d)\n", valor, lo, hi, dim);
  std::abort();
}
// The arguments are evaluated more than once here and not at all in the unchecked build, so they
// must have no side effects.
#define VORDA_INDICE(dim, v, lo, hi) \
  do {                               \
    if ((v) < (lo) || (v) > (hi)) ::vorda::FallaIndice(dim, v, lo, hi); \
  } while (0)
#else
// Without the check, keeping each index within its bounds is the caller's duty.
#define VORDA_INDICE(dim, v, lo, hi) ((void)0)
#endif

// Arreglo<T, lo1, hi1, lo2, hi2, ...>: element (i, j, ...) with i varying fastest, like the
// original column-major tables, so flat copies keep the original order.
template <class T, int... B>
class Arreglo {
  static_assert(sizeof...(B) >= 2 && sizeof...(B) % 2 == 0, "bounds come in pairs");
  static constexpr int R = sizeof...(B) / 2;
  // The bounds stay in lo, hi pairs: dimension k, counted from 0, has its low bound at 2k and its
  // high bound at 2k + 1.
  static constexpr std::array<int, sizeof...(B)> b_{B...};

  // Bounds are inclusive: 1..3 by 0..4 gives 3 * 5 = 15 elements.
  static constexpr std::size_t Total() {
    std::size_t n = 1;
    for (int k = 0; k < R; ++k) n *= static_cast<std::size_t>(b_[2 * k + 1] - b_[2 * k] + 1);
    return n;
  }

 public:
  static constexpr std::size_t N = Total();
  using value_type = T;

  // The elements live inside the object and start value-initialized, zero for numbers; a big table
  // therefore makes a big object wherever it is declared.
  T d[N]{};

  static constexpr int Rango() { return R; }
  static constexpr int Lo(int k) { return b_[2 * k]; }
  static constexpr int Hi(int k) { return b_[2 * k + 1]; }
  static constexpr int Extension(int k) { return b_[2 * k + 1] - b_[2 * k] + 1; }

  // Sums each index's distance from its low bound times the size of the dimensions before it. With
  // bounds 1..3 and 0..4, element (2, 1) is at (2 - 1) * 1 + (1 - 0) * 3 = 4.
  template <class... I>
  static std::size_t Desplazamiento(I... idx) {
    static_assert(sizeof...(I) == R, "wrong number of indices");
    const long v[] = {static_cast<long>(idx)...};
    std::size_t off = 0, paso = 1;
    for (int k = 0; k < R; ++k) {
      // Dimensions are reported from 1, though k, Lo and Hi count from 0.
      VORDA_INDICE(k + 1, v[k], b_[2 * k], b_[2 * k + 1]);
      off += static_cast<std::size_t>(v[k] - b_[2 * k]) * paso;
      paso *= static_cast<std::size_t>(b_[2 * k + 1] - b_[2 * k] + 1);
    }
    return off;
  }

  template <class... I>
  T& operator()(I... idx) { return d[Desplazamiento(idx...)]; }
  template <class... I>
  const T& operator()(I... idx) const { return d[Desplazamiento(idx...)]; }

  // Address of an element, for routines that take a column of a table.
  template <class... I>
  T* Direccion(I... idx) { return &d[Desplazamiento(idx...)]; }

  T* data() { return d; }
  const T* data() const { return d; }
  static constexpr std::size_t size() { return N; }
  T* begin() { return d; }
  T* end() { return d + N; }
  const T* begin() const { return d; }
  const T* end() const { return d + N; }
  void Llenar(const T& v) {
    for (auto& x : d) x = v;
  }
};

// Run-time-sized variant for the few records allocated while a program runs.
template <class T, int R>
class ArregloDinamico {
 public:
  // Holds no elements until Reservar succeeds, so nothing may be indexed before that.
  ArregloDinamico() = default;

  // lohi: lo1, hi1, lo2, hi2, ...
  bool Reservar(const std::array<int, 2 * R>& lohi) {
    b_ = lohi;
    std::size_t n = 1;
    for (int k = 0; k < R; ++k) {
      const int ext = b_[2 * k + 1] - b_[2 * k] + 1;
      // An empty dimension such as 1..0 has extent 0 and is accepted; only a smaller one is
      // refused.
      if (ext < 0) return false;
      n *= static_cast<std::size_t>(ext);
    }
    // A failed allocation becomes a false result instead of an exception. On success all elements
    // are reset, so reserving again discards the earlier contents.
    try {
      v_.assign(n, T{});
    } catch (...) {
      v_.clear();
      return false;
    }
    return true;
  }
  void Liberar() {
    // Swapping with an empty temporary gives the memory back, which clear() need not do.
    std::vector<T>().swap(v_);
    b_ = {};
  }
  // Judged by the element count, so a reservation with an empty dimension reads as not reserved.
  bool Reservado() const { return !v_.empty(); }
  int Lo(int k) const { return b_[2 * k]; }
  int Hi(int k) const { return b_[2 * k + 1]; }

  // Same layout as Arreglo, first index fastest, but with the bounds read at run time.
  template <class... I>
  std::size_t Desplazamiento(I... idx) const {
    static_assert(sizeof...(I) == R, "wrong number of indices");
    const long v[] = {static_cast<long>(idx)...};
    std::size_t off = 0, paso = 1;
    for (int k = 0; k < R; ++k) {
      VORDA_INDICE(k + 1, v[k], b_[2 * k], b_[2 * k + 1]);
      off += static_cast<std::size_t>(v[k] - b_[2 * k]) * paso;
      paso *= static_cast<std::size_t>(b_[2 * k + 1] - b_[2 * k] + 1);
    }
    return off;
  }
  template <class... I>
  T& operator()(I... idx) { return v_[Desplazamiento(idx...)]; }
  template <class... I>
  const T& operator()(I... idx) const { return v_[Desplazamiento(idx...)]; }
  T* data() { return v_.data(); }
  std::size_t size() const { return v_.size(); }

 private:
  std::array<int, 2 * R> b_{};
  std::vector<T> v_;
};

}  // namespace vorda
