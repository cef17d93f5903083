#include "surveycoordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fieldnumber.h"
#include "packedangle.h"
#include "rounding.h"
#include "runfailure.h"
#include "stakes.h"

namespace lismera {

using common::checked;
using common::divide;
using common::power;

namespace {

[[noreturn]] void reject(const char* message) { throw common::InputRejected(message, ""); }

double requiredNumber(std::string_view text, const char* message)
{
    const auto value = common::exactNumber(text);
    if (!value)
        reject(message);
    return *value;
}

// Minutes and seconds of a packed angle must each be below 60.
bool wellFormed(double packed)
{
    const PackedAngle a = unpackAngle(packed);
    return a.M < 60 && cleanSeconds(a.S) < 60;
}

// A point whose foot lies this little beyond the end of the range (rounding
// of the coordinates) has its foot at the end.
constexpr double kEndTolerance = 1e-6;  // m

// The curve is searched for feet at steps over which its tangent turns by at
// most this much, so that no foot within the radius of curvature is passed over.
constexpr double kSearchTurn = 0.01;  // rad
constexpr double kMostSearchSteps = 100000;

}  // namespace

// (P − C)·t and (P − C)·n for the point C on the centre line with tangent t
// and right-hand normal n.
double ahead(const SurveyPoint& c, const MeasuredPoint& p)
{
    return (p.X - c.X) * std::cos(c.azimuth) + (p.Y - c.Y) * std::sin(c.azimuth);
}

double toTheRight(const SurveyPoint& c, const MeasuredPoint& p)
{
    return -(p.X - c.X) * std::sin(c.azimuth) + (p.Y - c.Y) * std::cos(c.azimuth);
}

std::optional<Foot> nearestFoot(const std::vector<double>& feet, const std::function<SurveyPoint(double)>& pointAt,
                                const MeasuredPoint& p)
{
    std::optional<Foot> nearest;
    double nearestDistance = 0;
    for (double k : feet) {
        const SurveyPoint q = pointAt(k);
        const double distance = std::hypot(p.X - q.X, p.Y - q.Y);
        if (!nearest || distance < nearestDistance) {
            nearest = Foot{k, checked(toTheRight(q, p))};
            nearestDistance = distance;
        }
    }
    return nearest;
}

SurveyInputs readSurveyInputs(std::string_view XJD, std::string_view YJD, std::string_view A1, bool rightTurn,
                              std::string_view d)
{
    SurveyInputs in;
    in.XJD = requiredNumber(XJD, "请在交点坐标X栏中输入一个数！");
    in.YJD = requiredNumber(YJD, "请在交点坐标Y栏中输入一个数！");
    in.A1 = requiredNumber(A1, "请在后视方位角栏中输入一个数（度分秒，如309°42′35″输入309.4235）！");
    if (in.A1 < 0 || in.A1 >= 360)
        reject("后视方位角应不小于0且小于360！");
    if (!wellFormed(in.A1))
        reject("后视方位角的分、秒应小于60！");
    in.k = rightTurn ? 1 : -1;
    const bool empty = d.find_first_not_of(" \t\n") == std::string_view::npos;
    in.d = empty ? 0 : requiredNumber(d, "请在边桩偏距栏中输入一个数，不设边桩时可空着！");
    // A side stake is set out within a road's width of the centre line.
    if (std::fabs(in.d) > kMostSideStakeOffset)
        reject(kSideStakeOffsetRange);
    return in;
}

MeasuredPoint readMeasuredPoint(std::string_view X, std::string_view Y)
{
    return {requiredNumber(X, "请在测点坐标X栏中输入一个数！"),
            requiredNumber(Y, "请在测点坐标Y栏中输入一个数！")};
}

double azimuthRadians(double packed)
{
    const PackedAngle a = unpackAngle(packed);
    return (a.D + a.M / 60 + cleanSeconds(a.S) / 3600) * std::numbers::pi / 180;
}

SurveyedCurve placeCurve(const CurveInputs& curve, const CurveElements& e, const SurveyInputs& in)
{
    checkCurveFits(e);
    if (!wellFormed(curve.alpha))
        reject("偏角角度α的分、秒应小于60！");
    // The tangent length T = (R + P)·tan(αr/2) + Q is the distance from the
    // ends to JD only for a turn below 180° on a positive radius.
    if (!(e.R > 0) || e.LS < 0 || !(e.alpha_r > 0) || e.alpha_r >= common::kPi)
        reject("坐标计算要求偏角大于0°且小于180°、曲线半径大于零、Lismera长度不小于零！");

    SurveyedCurve c;
    c.curve = curve;
    c.e = e;
    c.in = in;
    c.A1 = azimuthRadians(in.A1);
    c.A2 = c.A1 + in.k * e.alpha_r;
    c.ZH = {checked(in.XJD - e.Th * std::cos(c.A1)), checked(in.YJD - e.Th * std::sin(c.A1)), c.A1};
    c.HZ = {checked(in.XJD + e.Th * std::cos(c.A2)), checked(in.YJD + e.Th * std::sin(c.A2)), c.A2};
    return c;
}

TangentOffsets tangentOffsets(const CurveElements& e, double l)
{
    const double R = e.R;
    const double LS = e.LS;
    TangentOffsets o;
    if (LS > 0 && l <= LS) {
        // The clothoid's series to three terms each.
        const double RL = R * LS;
        o.x = checked(l - divide(power(l, 5), 40 * RL * RL) + divide(power(l, 9), 3456 * power(RL, 4)));
        o.y = checked(divide(power(l, 3), 6 * RL) - divide(power(l, 7), 336 * power(RL, 3)) +
                      divide(power(l, 11), 42240 * power(RL, 5)));
        o.tau = divide(l * l, 2 * RL);
    } else {
        // The arc, shifted by Q along the tangent and P square to it.
        const double phi = checked(divide(l - LS, R) + e.beta0);
        o.x = checked(e.Q + R * std::sin(phi));
        o.y = checked(e.P + R * (1 - std::cos(phi)));
        o.tau = phi;
    }
    return o;
}

SurveyPoint fromZH(const SurveyedCurve& c, double l)
{
    const TangentOffsets o = tangentOffsets(c.e, l);
    const double k = c.in.k;
    const double cosA = std::cos(c.A1), sinA = std::sin(c.A1);
    return {checked(c.ZH.X + o.x * cosA - k * o.y * sinA), checked(c.ZH.Y + o.x * sinA + k * o.y * cosA),
            c.A1 + k * o.tau};
}

SurveyPoint fromHZ(const SurveyedCurve& c, double l)
{
    const TangentOffsets o = tangentOffsets(c.e, l);
    const double k = c.in.k;
    const double cosA = std::cos(c.A2), sinA = std::sin(c.A2);
    return {checked(c.HZ.X - o.x * cosA - k * o.y * sinA), checked(c.HZ.Y - o.x * sinA + k * o.y * cosA),
            c.A2 - k * o.tau};
}

SurveyPoint pointAt(const SurveyedCurve& c, double K)
{
    const CurveElements& e = c.e;
    const auto onTangent = [K](const SurveyPoint& end, double from) {
        const double s = K - from;
        return SurveyPoint{checked(end.X + s * std::cos(end.azimuth)), checked(end.Y + s * std::sin(end.azimuth)),
                           end.azimuth};
    };
    if (K <= e.ZH)
        return onTangent(c.ZH, e.ZH);
    if (K >= e.HZ)
        return onTangent(c.HZ, e.HZ);
    const double l = K - e.ZH;
    return l <= e.Lh / 2 ? fromZH(c, l) : fromHZ(c, e.HZ - K);
}

SurveyPoint sideStake(const SurveyPoint& p, double d)
{
    // d·(cos(θ + 90°), sin(θ + 90°))
    return {checked(p.X - d * std::sin(p.azimuth)), checked(p.Y + d * std::cos(p.azimuth)), p.azimuth};
}

CoordinateTable coordinateTable(const SurveyedCurve& c)
{
    const CurveElements& e = c.e;
    std::vector<std::pair<double, std::string>> rows;
    if (e.LS == 0)
        rows = {{e.ZH, "ZY"}, {e.QZ, "QZ"}, {e.HZ, "YZ"}};
    else
        rows = {{e.ZH, "ZH"}, {e.HY, "HY"}, {e.QZ, "QZ"}, {e.YH, "YH"}, {e.HZ, "HZ"}};
    // Every whole ten metres strictly between the ends, the pegs a surveyor
    // sets out between the main points; counted from an integer so that no
    // sum of tens drifts.
    const double firstTen = std::floor(e.ZH / 10) + 1;
    for (double n = firstTen; 10 * n < e.HZ; ++n) {
        if (rows.size() == kMaxStakes)
            throw common::InputRejected(kTooManyStakes, "");
        rows.emplace_back(10 * n, std::string());
    }
    // Main points first among equal chainages, so that they are the ones kept.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    CoordinateTable table;
    table.d = c.in.d;
    for (const auto& [K, name] : rows) {
        if (!table.stakes.empty() && common::roundTo(table.stakes.back().K, 3) == common::roundTo(K, 3)) {
            if (table.stakes.back().name.empty() && !name.empty())
                table.stakes.pop_back();
            else
                continue;
        }
        CoordinateStake s;
        s.K = K;
        s.name = name;
        s.centre = pointAt(c, K);
        if (c.in.d != 0)
            s.side = sideStake(s.centre, c.in.d);
        table.stakes.push_back(std::move(s));
    }
    return table;
}

std::optional<Foot> footOf(const SurveyedCurve& c, const MeasuredPoint& p)
{
    const CurveElements& e = c.e;
    const double from = checked(e.ZH - e.Th);
    const double to = checked(e.HZ + e.Th);

    // Where the point lies ahead of the centre line's point falls from
    // positive to negative (or rises, beyond the centre of curvature) there is
    // a foot. The tangents are straight: their ends are enough there.
    std::vector<double> K{from};
    const double n = std::clamp(std::ceil((e.HZ - e.ZH) / (kSearchTurn * e.R)), 1.0, kMostSearchSteps);
    for (double i = 0; i <= n; ++i)
        K.push_back(e.ZH + (e.HZ - e.ZH) * (i / n));
    K.push_back(to);

    std::vector<double> f;
    for (double k : K)
        f.push_back(ahead(pointAt(c, k), p));
    if (f.front() < 0 && f.front() >= -kEndTolerance)
        f.front() = 0;
    if (f.back() > 0 && f.back() <= kEndTolerance)
        f.back() = 0;

    std::vector<double> feet;
    for (std::size_t i = 0; i < K.size(); ++i)
        if (f[i] == 0)
            feet.push_back(K[i]);
    for (std::size_t i = 0; i + 1 < K.size(); ++i) {
        if (!(f[i] * f[i + 1] < 0))
            continue;
        double lo = K[i], hi = K[i + 1];
        const bool aheadAtLo = f[i] > 0;
        for (int step = 0; step < 200; ++step) {
            const double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi)
                break;
            if ((ahead(pointAt(c, mid), p) > 0) == aheadAtLo)
                lo = mid;
            else
                hi = mid;
        }
        feet.push_back(lo + (hi - lo) / 2);
    }

    return nearestFoot(feet, [&c](double k) { return pointAt(c, k); }, p);
}

}  // namespace lismera
