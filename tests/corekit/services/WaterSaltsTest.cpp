/*
 * Checks the solver for least squares without negative amounts, and the matching of water salts to
 * an ion gap. Most results are not compared with fixed numbers; ExpectNonNegativeOptimum tests the
 * conditions that a best answer must meet, which also works when several answers are equally good.
 * Matrices are stored column by column, so row i of column j is at i + j * m. PlainSolve gives the
 * unconstrained answer for comparison. The salt tests use kSaltMatrix as their own copy of the
 * salt data, so it has to agree with what MatchWaterSalts uses.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "corekit/services/Nnls.h"
#include "corekit/services/WaterSalts.h"

namespace water_salts_test {
// ppm per gram per US gallon, one column per salt.
const std::vector<double> kSaltMatrix = {
    61.5, 0, 0, 147.4, 0, 0,   0, 0, 103.9, 0, 165.0, 0,  0, 26.1, 0, 103.0, 0, 0,
    72.0, 0, 0, 0, 127.4, 0,   0, 0, 72.0, 0, 0, 190.0,   105.8, 0, 0, 0, 0, 158.4,
};

// The optimality conditions of min |Ax - b| over x >= 0: no negative amount, the gradient
// A^T (b - Ax) zero where an amount is positive and not positive where it is zero.
void ExpectNonNegativeOptimum(const std::vector<double>& a, int m, int n, const std::vector<double>& b,
                              const double* x) {
    // Becomes b - Ax, the part of the target still unmet.
    std::vector<double> residual(b);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) residual[i] -= a[i + j * m] * x[j];
    double scale = 1;
    for (double v : a) scale = std::max(scale, std::fabs(v));
    for (double v : b) scale = std::max(scale, std::fabs(v));
    // The gradient multiplies matrix entries by residuals, so its rounding error grows with the
    // square of the scale. With 190 as the largest entry, the tolerance is about 3.6e-5.
    const double tolerance = 1e-9 * scale * scale;
    for (int j = 0; j < n; ++j) {
        double gradient = 0;
        for (int i = 0; i < m; ++i) gradient += a[i + j * m] * residual[i];
        EXPECT_GE(x[j], 0) << "column " << j;
        // A used column must have nothing left to gain in either direction. An unused one may have
        // a negative gradient, because only lowering it below zero would help.
        if (x[j] > 1e-12) EXPECT_NEAR(gradient, 0, tolerance) << "column " << j;
        else EXPECT_LE(gradient, tolerance) << "column " << j;
    }
}

struct Solved {
    std::vector<double> x;
    double rnorm = -1;
    int mode = 0;
};

// Takes the matrix and the target by value because the solver gets writable pointers to them,
// while callers still need the originals to check the answer.
Solved Solve(std::vector<double> a, int m, int n, std::vector<double> b) {
    Solved s;
    // An amount the solver forgets to write stays negative and fails the check.
    s.x.assign(n, -99);
    std::vector<double> w(n), zz(m);
    std::vector<int> index(n);
    // The first m is the distance between columns in memory, the second the number of rows; they
    // are equal as the columns are packed. w and index need n entries, zz needs m.
    SolveNNLS(a.data(), m, m, n, b.data(), s.x.data(), s.rnorm, w.data(), zz.data(), index.data(), s.mode);
    return s;
}

TEST(SolveNNLS, RefitsInsteadOfClamping) {
    // Plain least squares gives (5/3, -1/3); clamping would keep 5/3. With the second column
    // out, the first one alone fits best at 3/2.
    const std::vector<double> a = {1, 0, 1, 1, 1, 0};
    const std::vector<double> b = {2, -1, 1};
    const Solved s = Solve(a, 3, 2, b);
    EXPECT_EQ(s.mode, 1);
    EXPECT_NEAR(s.x[0], 1.5, 1e-12);
    EXPECT_EQ(s.x[1], 0);
    // With x = (1.5, 0) the residual is (0.5, -1, -0.5), whose squares are the three terms here.
    EXPECT_NEAR(s.rnorm, std::sqrt(0.25 + 1 + 0.25), 1e-12);
    ExpectNonNegativeOptimum(a, 3, 2, b, s.x.data());
}

TEST(SolveNNLS, OptimalOnAssortedProblems) {
    struct Case {
        int m, n;
        std::vector<double> a, b;
    };
    const Case cases[] = {
        {2, 2, {1, 0, 0, 1}, {3, 4}},                                 // interior solution
        {2, 3, {1, 1, 1, -1, 2, 1}, {1, 2}},                          // more columns than rows
        {4, 2, {1, 1, 1, 1, 1, 2, 3, 4}, {6, 5, 7, 10}},              // overdetermined
        {3, 3, {1, 2, 3, 2, 4, 6, 0, 0, 1}, {1, 1, 1}},               // dependent columns
        {3, 3, {-1, 0, 0, 0, -1, 0, 0, 0, -1}, {1, 2, 3}},            // nothing helps: all zero
        {4, 4, {4, -2, 1, 0, -2, 4, -2, 1, 1, -2, 4, -2, 0, 1, -2, 4}, {1, -3, 2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.m << "x" << c.n);
        const Solved s = Solve(c.a, c.m, c.n, c.b);
        EXPECT_EQ(s.mode, 1);
        ExpectNonNegativeOptimum(c.a, c.m, c.n, c.b, s.x.data());
    }
}

TEST(SolveNNLS, EmptyProblemLeavesXUntouched) {
    // The 7 in x is a marker: with no columns, and then with no rows, the solver must report mode
    // 2 and leave it alone.
    double a[1] = {1}, b[1] = {1}, x[1] = {7}, w[1], zz[1], rnorm = -1;
    int index[1], mode = 0;
    SolveNNLS(a, 1, 1, 0, b, x, rnorm, w, zz, index, mode);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(x[0], 7);
    SolveNNLS(a, 1, 0, 1, b, x, rnorm, w, zz, index, mode);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(x[0], 7);
}

using Ions = std::array<double, kIonCount>;
using Salts = std::array<double, kSaltCount>;

Salts Match(Ions gap, bool useChalk) {
    Salts salts;
    // Filled with an impossible amount so that an entry left unwritten fails the checks for zero
    // or for no negative amounts.
    salts.fill(-1);
    MatchWaterSalts(gap.data(), salts.data(), useChalk);
    return salts;
}

TEST(MatchWaterSalts, ExactAndEmptyGaps) {
    const Salts none = Match({0, 0, 0, 0, 0, 0}, true);
    for (double s : none) EXPECT_EQ(s, 0);
    // Salts can only add ions, so where the water already has too much of each, the best choice is
    // to add nothing.
    const Salts tooMuch = Match({-10, -5, -20, -30, -40, -50}, true);
    for (double s : tooMuch) EXPECT_EQ(s, 0);

    // This gap is the first column of kSaltMatrix, so exactly one gram of the first salt closes
    // it.
    const Salts gypsum = Match({61.5, 0, 0, 147.4, 0, 0}, true);
    EXPECT_NEAR(gypsum[SaltGypsum], 1, 1e-12);
    for (int i = 1; i < kSaltCount; ++i) EXPECT_NEAR(gypsum[i], 0, 1e-12) << i;
}

TEST(MatchWaterSalts, NeverNegativeAndOptimal) {
    const Ions gaps[] = {
        {100, 0, 0, 0, 0, 0},      // calcium alone: every salt brings a partner ion
        {0, 0, 50, 0, 0, 0},       // sodium alone: plain least squares goes negative here
        {50, 10, 20, 150, 60, 0},
        {-20, 5, 30, 80, -10, 100},
        {105.8, 0, 0, 0, 0, 158.4},  // one gram of chalk
    };
    for (bool useChalk : {true, false}) {
        for (const Ions& gap : gaps) {
            SCOPED_TRACE(::testing::Message() << "chalk " << useChalk << " calcium " << gap[0] << " sodium " << gap[2]);
            const Salts salts = Match(gap, useChalk);
            if (!useChalk) {
                EXPECT_EQ(salts[SaltChalk], 0);
            }
            const int n = useChalk ? kSaltCount : kSaltCount - 1;
            // Chalk is the last column, so leaving it out just means taking a shorter front part
            // of the matrix. The answer must then be the best one among the other five salts.
            const std::vector<double> columns(kSaltMatrix.begin(), kSaltMatrix.begin() + kIonCount * n);
            ExpectNonNegativeOptimum(columns, kIonCount, n, std::vector<double>(gap.begin(), gap.end()), salts.data());
        }
    }
}

// The square salt matrix solved without the sign constraint, to show the constraint matters.
Salts PlainSolve(Ions gap) {
    std::vector<double> a = kSaltMatrix;
    const int n = kSaltCount;
    for (int k = 0; k < n; ++k) {
        // Takes the largest entry left in the column as pivot. Without the row swap the second
        // step would divide by zero, since the second column has a zero in its second row.
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i + k * n]) > std::fabs(a[pivot + k * n])) pivot = i;
        for (int j = 0; j < n; ++j) std::swap(a[k + j * n], a[pivot + j * n]);
        // The target has to move along with its row, or the equations would no longer belong to
        // their right-hand sides.
        std::swap(gap[k], gap[pivot]);
        for (int i = k + 1; i < n; ++i) {
            const double f = a[i + k * n] / a[k + k * n];
            for (int j = k; j < n; ++j) a[i + j * n] -= f * a[k + j * n];
            gap[i] -= f * gap[k];
        }
    }
    Salts x{};
    // Works from the last unknown upwards, as each row needs the amounts that come after it.
    for (int k = n - 1; k >= 0; --k) {
        double v = gap[k];
        for (int j = k + 1; j < n; ++j) v -= a[k + j * n] * x[j];
        x[k] = v / a[k + k * n];
    }
    return x;
}

TEST(MatchWaterSalts, SodiumAloneWouldNeedNegativeSalts) {
    const Ions gap = {0, 0, 50, 0, 0, 0};
    const Salts plain = PlainSolve(gap);
    // The margin makes sure that the negative amount is a real one and not a rounding error around
    // zero.
    EXPECT_LT(*std::min_element(plain.begin(), plain.end()), -1e-3);
    const Salts salts = Match(gap, true);
    for (double s : salts) EXPECT_GE(s, 0);
    EXPECT_GT(salts[SaltTableSalt] + salts[SaltBakingSoda], 0);  // some sodium is still added
}
}  // namespace
