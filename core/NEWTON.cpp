// Newton's method for systems of up to three equations and the Gauss-Jordan inversion of its Jacobian.
#include "core/NEWTON.h"

#include <cmath>

namespace gerolan {

namespace {

// Newton's method converges in a handful of steps from the start vectors the program uses;
// a system that has not converged after this many steps is taken as having no solution.
constexpr int kMaxNewtonSteps = 100;
constexpr double kNewtonTolerance = 1e-11;

void exchangeRows(double m[3][3], int n, int a, int b) {
    for (int col = 0; col < n; ++col) {
        const double t = m[a][col];
        m[a][col] = m[b][col];
        m[b][col] = t;
    }
}

// Row j gets the largest pivot in column j among rows j..n-1; on ties the upper row stays.
void pivotRow(double w[3][3], double inv[3][3], int n, int j) {
    int best = j;
    double largest = std::fabs(w[j][j]);
    for (int row = j + 1; row < n; ++row) {
        if (std::fabs(w[row][j]) > largest) {
            largest = std::fabs(w[row][j]);
            best = row;
        }
    }
    if (best != j) {
        exchangeRows(w, n, j, best);
        exchangeRows(inv, n, j, best);
    }
}

} // namespace

bool invertMatrix(int n, const double A[3][3], double inv[3][3]) {
    double w[3][3];
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            w[i][j] = A[i][j];
            inv[i][j] = i == j ? 1.0 : 0.0;
        }
    }
    for (int j = 0; j < n; ++j) {
        if (j < n - 1) pivotRow(w, inv, n, j);
        const double pivot = w[j][j];
        if (pivot == 0) return false;
        for (int col = 0; col < n; ++col) {
            w[j][col] /= pivot;
            inv[j][col] /= pivot;
        }
        for (int row = 0; row < n; ++row) {
            if (row == j) continue;
            const double factor = w[row][j];
            for (int col = 0; col < n; ++col) {
                w[row][col] -= factor * w[j][col];
                inv[row][col] -= factor * inv[j][col];
            }
        }
    }
    return true;
}

bool solveNewton(GearPairState& s, int n, int system, EquationSystem evaluateSystem) {
    s.newtonSystem = system;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s.newtonJ[i][j] = 0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        evaluateSystem(s, system);
        // A singular Jacobian leaves the inverse as far as it got; the step goes on with it.
        invertMatrix(n, s.newtonJ, s.newtonJInv);
        double largest = 0;
        double correction[3] = {0, 0, 0};
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) correction[i] += s.newtonJInv[i][j] * s.newtonF[j];
            // Written so that a correction that is not a number keeps the iteration from converging.
            if (!(std::fabs(correction[i]) <= largest)) largest = std::fabs(correction[i]);
        }
        for (int i = 0; i < n; ++i) s.newtonU[i] -= correction[i];
        if (largest < kNewtonTolerance) return true;
    }
    return false;
}

} // namespace gerolan
