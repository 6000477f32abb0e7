#include "corekit/services/Nnls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Column-major matrix view.
struct Matrix {
    double* data;
    int ld;
    double& operator()(int row, int col) const { return data[row + col * ld]; }
    double* Column(int col) const { return data + col * ld; }
};

// Householder reflection that zeroes u[l1..m-1] into the pivot u[p]. The vector's tail stays
// in u and its pivot part in up; u[p] receives the new pivot. Nothing happens when there is
// nothing to zero or u is zero.
void ConstructHouseholder(double* u, int p, int l1, int m, double& up) {
    if (p < 0 || p >= l1 || l1 >= m) return;
    double scale = std::fabs(u[p]);
    for (int i = l1; i < m; ++i) scale = std::max(scale, std::fabs(u[i]));
    if (scale <= 0) return;
    double sum = (u[p] / scale) * (u[p] / scale);
    for (int i = l1; i < m; ++i) sum += (u[i] / scale) * (u[i] / scale);
    double norm = scale * std::sqrt(sum);
    if (u[p] > 0) norm = -norm;
    up = u[p] - norm;
    u[p] = norm;
}

// Applies the reflection built by ConstructHouseholder to the vector c.
void ApplyHouseholder(const double* u, int p, int l1, int m, double up, double* c) {
    if (p < 0 || p >= l1 || l1 >= m) return;
    if (std::fabs(u[p]) <= 0) return;
    const double denominator = up * u[p];
    if (denominator >= 0) return;
    double sum = c[p] * up;
    for (int i = l1; i < m; ++i) sum += c[i] * u[i];
    if (sum == 0) return;
    sum /= denominator;
    c[p] += sum * up;
    for (int i = l1; i < m; ++i) c[i] += sum * u[i];
}

// Givens rotation (c, s) that maps (a, b) to (sqrt(a^2 + b^2), 0).
void ConstructGivens(double a, double b, double& c, double& s, double& radius) {
    if (std::fabs(a) > std::fabs(b)) {
        const double ratio = b / a;
        const double root = std::sqrt(1 + ratio * ratio);
        c = std::copysign(1 / root, a);
        s = c * ratio;
        radius = std::fabs(a) * root;
    } else if (b != 0) {
        const double ratio = a / b;
        const double root = std::sqrt(1 + ratio * ratio);
        s = std::copysign(1 / root, b);
        c = s * ratio;
        radius = std::fabs(b) * root;
    } else {
        c = 0;
        s = 1;
        radius = 0;
    }
}

void Rotate(double c, double s, double& x, double& y) {
    const double rotated = c * x + s * y;
    y = -s * x + c * y;
    x = rotated;
}

// Back substitution with the upper-triangular columns of the positive set: zz becomes the
// least-squares coefficients of those columns.
void SolveTriangular(const Matrix& a, const int* index, int setSize, double* zz) {
    for (int ip = setSize - 1; ip >= 0; --ip) {
        const int col = index[ip];
        zz[ip] /= a(ip, col);
        for (int i = 0; i < ip; ++i) zz[i] -= a(i, col) * zz[ip];
    }
}
}  // namespace

void SolveNNLS(double* aData, int mda, int m, int n, double* b, double* x, double& rnorm, double* w, double* zz,
               int* index, int& mode) {
    mode = 1;
    if (m <= 0 || n <= 0) {
        mode = 2;
        return;
    }
    const Matrix a{aData, mda};
    const int maxIterations = 3 * n;
    int iterations = 0;

    // index[0..setSize-1] is the positive set P, index[zFirst..n-1] the zero set Z.
    for (int j = 0; j < n; ++j) {
        x[j] = 0;
        index[j] = j;
    }
    int zFirst = 0;
    int setSize = 0;
    int nextRow = 0;  // first row below the triangular part

    while (zFirst < n && setSize < m) {
        // Dual vector of the zero set: the gradient that says which variable can still help.
        for (int iz = zFirst; iz < n; ++iz) {
            const int j = index[iz];
            double sum = 0;
            for (int l = nextRow; l < m; ++l) sum += a(l, j) * b[l];
            w[j] = sum;
        }

        // Find a column with positive dual whose trial coefficient is positive.
        int chosen = -1;
        int chosenAt = -1;
        double up = 0;
        while (true) {
            double wmax = 0;
            for (int iz = zFirst; iz < n; ++iz) {
                if (w[index[iz]] > wmax) {
                    wmax = w[index[iz]];
                    chosenAt = iz;
                }
            }
            if (wmax <= 0) break;
            const int j = index[chosenAt];
            const double saved = a(nextRow, j);
            ConstructHouseholder(a.Column(j), nextRow, nextRow + 1, m, up);
            double unorm = 0;
            for (int l = 0; l < setSize; ++l) unorm += a(l, j) * a(l, j);
            unorm = std::sqrt(unorm);
            // Accept only a column independent enough of the positive set.
            if ((unorm + std::fabs(a(nextRow, j)) * 0.01) - unorm > 0) {
                std::copy(b, b + m, zz);
                ApplyHouseholder(a.Column(j), nextRow, nextRow + 1, m, up, zz);
                if (zz[nextRow] / a(nextRow, j) > 0) {
                    chosen = j;
                    break;
                }
            }
            a(nextRow, j) = saved;
            w[j] = 0;
        }
        if (chosen < 0) break;  // no dual is positive: the solution is optimal

        // Move the column into the positive set and triangularise the rest against it.
        std::copy(zz, zz + m, b);
        index[chosenAt] = index[zFirst];
        index[zFirst] = chosen;
        ++zFirst;
        const int pivotRow = nextRow;
        setSize = ++nextRow;
        for (int iz = zFirst; iz < n; ++iz) {
            ApplyHouseholder(a.Column(chosen), pivotRow, nextRow, m, up, a.Column(index[iz]));
        }
        for (int l = nextRow; l < m; ++l) a(l, chosen) = 0;
        w[chosen] = 0;
        SolveTriangular(a, index, setSize, zz);

        // Step back toward feasibility while some coefficient of the positive set is not positive.
        while (true) {
            if (++iterations > maxIterations) {
                mode = 3;
                std::printf("\n NNLS quitting on iteration count.\n");
                std::fflush(stdout);
                break;
            }
            double alpha = 2;
            int blocking = -1;
            for (int ip = 0; ip < setSize; ++ip) {
                if (zz[ip] <= 0) {
                    const int l = index[ip];
                    const double t = -x[l] / (zz[ip] - x[l]);
                    if (alpha > t) {
                        alpha = t;
                        blocking = ip;
                    }
                }
            }
            if (blocking < 0) break;  // all coefficients positive
            for (int ip = 0; ip < setSize; ++ip) {
                const int l = index[ip];
                x[l] += alpha * (zz[ip] - x[l]);
            }

            // Move every variable that reached zero back to the zero set, keeping R triangular.
            int leaving = blocking;
            while (leaving >= 0) {
                const int col = index[leaving];
                x[col] = 0;
                for (int jp = leaving + 1; jp < setSize; ++jp) {
                    const int ii = index[jp];
                    index[jp - 1] = ii;
                    double c, s;
                    ConstructGivens(a(jp - 1, ii), a(jp, ii), c, s, a(jp - 1, ii));
                    a(jp, ii) = 0;
                    for (int l = 0; l < n; ++l) {
                        if (l != ii) Rotate(c, s, a(jp - 1, l), a(jp, l));
                    }
                    Rotate(c, s, b[jp - 1], b[jp]);
                }
                nextRow = --setSize;
                index[--zFirst] = col;
                leaving = -1;
                for (int ip = 0; ip < setSize; ++ip) {
                    if (x[index[ip]] <= 0) {
                        leaving = ip;
                        break;
                    }
                }
            }
            std::copy(b, b + m, zz);
            SolveTriangular(a, index, setSize, zz);
        }
        if (mode == 3) break;
        for (int ip = 0; ip < setSize; ++ip) x[index[ip]] = zz[ip];
    }

    double residual = 0;
    if (nextRow < m) {
        for (int l = nextRow; l < m; ++l) residual += b[l] * b[l];
    } else {
        std::fill(w, w + n, 0.0);
    }
    rnorm = std::sqrt(residual);
}
