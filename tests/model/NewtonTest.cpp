// Newton's method for small systems and the Gauss-Jordan inversion of its Jacobian.
#include <gtest/gtest.h>

#include <cmath>

#include "core/NEWTON.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

// Only the leading n by n block is compared, so for a smaller system the remaining rows and
// columns may hold anything. The comparison allows a few units in the last place.
void expectMatrix(int n, const double actual[3][3], const double expected[3][3]) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) EXPECT_DOUBLE_EQ(actual[i][j], expected[i][j]) << "row " << i << " col " << j;
}

TEST(InvertMatrix, IdentityStaysIdentity) {
    const double A[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double inv[3][3] = {};
    EXPECT_TRUE(invertMatrix(3, A, inv));
    expectMatrix(3, inv, A);
}

// The first pivot is 0, so without an exchange of rows the first step would divide by zero. The
// swap of the first two rows is its own inverse, and the 2 turns into 0.5.
TEST(InvertMatrix, ExchangesRowsForTheLargerPivot) {
    const double A[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 2}};
    const double expected[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 0.5}};
    double inv[3][3] = {};
    EXPECT_TRUE(invertMatrix(3, A, inv));
    expectMatrix(3, inv, expected);
    EXPECT_EQ(A[2][2], 2) << "the matrix itself is not changed";
}

// Multiplying back needs no inverse worked out by hand. The tolerance is absolute because the
// zeros off the diagonal come out as small rounding remainders.
TEST(InvertMatrix, GeneralMatrixTimesItsInverseIsTheIdentity) {
    const double A[3][3] = {{2, -1, 0.5}, {4, 3, -2}, {-1, 0.25, 5}};
    double inv[3][3] = {};
    ASSERT_TRUE(invertMatrix(3, A, inv));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += A[i][k] * inv[k][j];
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-14) << i << "," << j;
        }
    }
}

TEST(InvertMatrix, ZeroColumnStopsTheInversionWhereItIs) {
    // Column 1 swaps rows 1 and 3 and clears column 1; column 2 is zero and ends it.
    const double A[3][3] = {{1, 0, 2}, {0, 0, 3}, {4, 0, 5}};
    // After the swap the first row is divided by 4, giving 0.25 in the third column, and
    // subtracted once from the last row, giving -0.25. The middle row had a zero in column 1 and
    // is still as it was in the identity.
    const double reached[3][3] = {{0, 0, 0.25}, {0, 1, 0}, {1, 0, -0.25}};
    double inv[3][3] = {};
    EXPECT_FALSE(invertMatrix(3, A, inv));
    expectMatrix(3, inv, reached);
}

TEST(InvertMatrix, OnEqualPivotsTheUpperRowStays) {
    // Singular, with equal pivot candidates: the partial inverse shows that no rows were exchanged.
    const double A[3][3] = {{1, 2, 0}, {-1, -2, 0}, {0, 0, 0}};
    // The first row is added to the second, which gives {1, 1}. Had the rows been exchanged first,
    // the top row would read {0, -1} instead of {1, 0}.
    const double reached[3][3] = {{1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    double inv[3][3] = {};
    EXPECT_FALSE(invertMatrix(2, A, inv));
    expectMatrix(2, inv, reached);
}

// u1^2 = 2, u2 = u1, u1*u3 = 1.
void squareRootSystem(GearPairState& s, int) {
    // Row i holds the derivatives of equation i. Four of the nine entries are zero and are not
    // written here, so this system relies on solveNewton to clear them.
    const double* u = s.newtonU;
    s.newtonJ[0][0] = 2 * u[0];
    s.newtonJ[1][0] = -1;
    s.newtonJ[1][1] = 1;
    s.newtonJ[2][0] = u[2];
    s.newtonJ[2][2] = u[0];
    s.newtonF[0] = u[0] * u[0] - 2;
    s.newtonF[1] = u[1] - u[0];
    s.newtonF[2] = u[0] * u[2] - 1;
}

TEST(SolveNewton, ConvergesAndClearsTheJacobianEntriesASystemLeavesUnwritten) {
    RecordingView view;
    GearPairState s;
    s.view = &view;
    // Without clearing, the 99s would stay in the unwritten entries and falsify the steps.
    for (auto& row : s.newtonJ)
        for (double& entry : row) entry = 99;  // left over from an earlier solve
    // From here the first Newton step leads to (1.5, 1.5, 1), already close to the root. A start
    // of u1 = 0 would make the Jacobian singular.
    s.newtonU[0] = 1;
    s.newtonU[1] = 0;
    s.newtonU[2] = 0;
    // Three unknowns, system number 2; the number must be found again in newtonSystem afterwards.
    EXPECT_TRUE(solveNewton(s, 3, 2, squareRootSystem));
    EXPECT_NEAR(s.newtonU[0], std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(s.newtonU[1], std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(s.newtonU[2], 1 / std::sqrt(2.0), 1e-14);
    EXPECT_EQ(s.newtonJ[0][1], 0);
    EXPECT_EQ(s.newtonJ[1][2], 0);
    EXPECT_EQ(s.newtonSystem, 2);
}

// Counted outside the state, and set back to 0 by the test before it solves.
int rootlessEvaluations = 0;

// u^2 + 1 = 0 has no real root: Newton's steps wander for ever.
void rootlessSystem(GearPairState& s, int) {
    ++rootlessEvaluations;
    s.newtonJ[0][0] = 2 * s.newtonU[0];
    s.newtonF[0] = s.newtonU[0] * s.newtonU[0] + 1;
}

TEST(SolveNewton, GivesUpAtItsStepBoundWhenThereIsNoRoot) {
    RecordingView view;
    GearPairState s;
    s.view = &view;
    // Not 0, where the derivative 2u vanishes and the solve could end on a singular Jacobian
    // instead of the step bound. From 0.5 the first step goes to -0.75.
    s.newtonU[0] = 0.5;
    rootlessEvaluations = 0;
    EXPECT_FALSE(solveNewton(s, 1, 1, rootlessSystem));
    // The exact count fixes the bound: a change of the step limit shows up here.
    EXPECT_EQ(rootlessEvaluations, 100);
}

} // namespace
} // namespace gerolan
