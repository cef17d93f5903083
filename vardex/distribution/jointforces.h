#pragma once
// Joint forces and transverse influence ordinates of a jointed deck by the
// force method. Members are numbered 1 .. N across the deck; joint j lies
// between members j and j + 1 and carries the moment m_j (variable 2j − 1)
// and the shear g_j (variable 2j). A unit load on member i is resisted by the
// joint shears; member k then carries η(i, k) = g_(k−1) − g_k, plus 1 when
// k = i.

#include <memory>

#include "jointedplate.h"
#include "reportsink.h"
#include "runfailure.h"

namespace distribution::jointed {

// The tables hold at most 50 members (100 joint variables), and the
// ordinates of the members from the edge to the middle, at most 25.
inline constexpr long kMaxMembers = 50;
using OrdinateRow = common::FixedArray<double, 0, kMaxMembers>;
using Ordinates = common::FixedArray<OrdinateRow, 0, kMaxMembers / 2>;

struct Stiffness {
    double gamma = 0;  // γ: torsion against bending of one member
    double beta = 0;   // β: flexibility of the flange cantilevers (or of the bearings)
    double betaM = 0;  // βm = β·(C / 2 / D1)²
};

// γ, β and βm of the section the run asks for. At mid-span γ comes from II and
// IT; β from the flange cantilevers, stiffened by intermediate cross beams when
// the joints are rigid. At the support the members twist freely (γ = 10⁷) and
// β comes from the rubber bearings.
Stiffness stiffness(const Input& in);

// H = Int(N / 2 + 0.5): the members from the edge to the middle.
long loadCases(double N);

// Solves the joint forces of the unit load cases 1 .. H and turns them into
// the ordinates η(i, k). A pivot of magnitude at most 1e-18 appends "WW=1";
// a zero pivot then fails the run on the division.
std::unique_ptr<Ordinates> ordinates(const Input& in, const Stiffness& st, common::ReportSink& sink);

// The joint-force stage of a run, report included: the stiffness
// parameters, the "Y=" block, the check of N, the joint forces and the
// influence-line section. N must be a whole number from 2 to 50.
std::unique_ptr<Ordinates> influenceLines(const Input& in, common::ReportSink& sink);

}  // namespace distribution::jointed
